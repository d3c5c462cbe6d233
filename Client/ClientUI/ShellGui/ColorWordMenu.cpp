// The colour-word menu: the Qt-free catalogue fills the window layer's menu.

#include "Client/ClientUI/Shell/ColorWordManager.h"
#include "Platform/Gui/Menus.h"

using namespace corvane;

void TColorWordManager::FillMenu(TPopupMenu& menu) const {
    TMenuItem* items = menu.Items();
    items->Clear();
    for (const auto& [index, word] : words_) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(word.Name);
        item->SetGroupIndex(0);
        item->SetRadioItem(true);
        items->Add(item);
    }
}
