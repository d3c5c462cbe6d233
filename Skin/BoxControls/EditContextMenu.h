#pragma once
// The context menu of a skinned edit or memo: a pop-up menu built afresh at
// each showing from the edit's items, shown through the form's skinned frame.
// The edit owns the menu and frees it when it hears of the command (the items
// must outlive their own click), at the next showing, or when it goes; an
// open chain is closed first.

#include <vector>

#include "Platform/Base/Geometry.h"
#include "Platform/Gui/CustomEdit.h"
#include "Skin/BoxControls/EditMenuItems.h"

namespace corvane {

class TskSkinPopupMenu;

class TskEditContextMenu {
public:
    explicit TskEditContextMenu(TCustomEdit& edit);
    ~TskEditContextMenu() = default;
    TskEditContextMenu(const TskEditContextMenu&) = delete;
    TskEditContextMenu& operator=(const TskEditContextMenu&) = delete;

    // Shows `items` at the screen point; nothing shows where the form has no
    // skinned frame with a skin.
    void Popup(const std::vector<TskEditMenuItem>& items, TPoint screen);
    // The edit got the menu's command message: the chosen item has run.
    void CommandDone();
    // Closes the menu's chain if it is open; the edit calls it as it goes.
    void Close();
    bool Shown() const;

private:
    TCustomEdit& edit_;
    TskSkinPopupMenu* menu_ = nullptr;
};

}  // namespace corvane
