/*
 * Builds a pop-up menu from a list of items, shows it for one edit and runs the chosen command on
 * that edit. `menu_` stays set from Popup until CommandDone, because an item's click handler lives
 * in the menu and must finish before the menu is freed.
 */
#include "Skin/BoxControls/EditContextMenu.h"

#include <utility>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Menus.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuHost.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskEditContextMenu::TskEditContextMenu(TCustomEdit& edit) : edit_(edit) {}

void TskEditContextMenu::Popup(const std::vector<TskEditMenuItem>& items, TPoint screen) {
    TCustomForm* form = GetParentForm(&edit_);
    if (!form)
        return;
    // Close needs `menu_` to find out whether there is anything to close, so it runs before
    // CommandDone frees the menu and clears it.
    Close();
    CommandDone();
    menu_ = new TskSkinPopupMenu(&edit_);
    menu_->MenuForm = form;
    for (const TskEditMenuItem& entry : items) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(entry.Caption);
        item->SetEnabled(entry.Enabled);
        const TskEditCommand command = entry.Command;
        if (command != TskEditCommand::None)
            item->OnClick = [this, command](TObject*) { RunEditCommand(edit_, command); };
        menu_->Items()->Add(item);
    }
    menu_->PopupForControl(&edit_, screen.X, screen.Y);
}

void TskEditContextMenu::CommandDone() {
    // The pointer is cleared before the menu is freed, so a second call finds nothing to free.
    if (TskSkinPopupMenu* menu = std::exchange(menu_, nullptr))
        menu->Free();
}

void TskEditContextMenu::Close() {
    if (!menu_)
        return;
    ISkinMenuHost* host = FindSkinForm(GetParentForm(&edit_));
    TskSkinMenu* engine = host ? host->SkinMenu() : nullptr;
    // The form's menu engine is shared, so the chain is closed only if it was dropped from this
    // edit.
    if (engine && engine->MenuVisible() && engine->DropControl() == &edit_)
        engine->CloseMenu();
}

bool TskEditContextMenu::Shown() const {
    // Tells whether a menu object is still held; Close alone does not make this false.
    return menu_ != nullptr;
}

}  // namespace corvane
