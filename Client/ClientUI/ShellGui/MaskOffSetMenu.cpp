// The switches' check menu in the chat frame.

#include "Client/ClientUI/Shell/MaskOffSet.h"
#include "Platform/Gui/Menus.h"

using namespace corvane;

void TMaskOffSet::FillMenu(TPopupMenu& menu) {
    menu_ = &menu;
    TMenuItem* items = menu.Items();
    items->Clear();
    for (int i = 0; i < SwitchCount; ++i) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(std::string(Caption(i)));
        item->SetChecked(IsMasked(static_cast<std::uint8_t>(i)));
        item->OnClick = [this, item](TObject*) {
            // A menu filled before the last one no longer sets anything.
            if (item->GetParentMenu() != menu_)
                return;
            item->SetChecked(!item->Checked());
            SetSwitch(static_cast<std::uint8_t>(item->MenuIndex()), item->Checked());
            Save();
        };
        items->Add(item);
    }
}
