#pragma once
// The library's plain single-line edit, base of the skinned edits and the
// combo boxes' inner edit. Over the platform's edit it
// - keeps its own ReadOnly flag and refuses editing itself (typed
//   characters, Delete, cut, paste, clear, undo), while selecting and
//   copying keep working: the window itself is never read-only;
// - hands Enter and Esc to OnKeyPress and then to its form as dialog keys
//   (the default and cancel buttons), never into the text;
// - shows the skinned context menu instead of the system one;
// - can draw its text without background over what its owner painted
//   (Transparent);
// - keeps its letters in one case (CharCase): typed, pasted, set or
//   committed by an input method.

#include <functional>
#include <vector>

#include "Platform/Gui/Edit.h"
#include "Skin/BoxControls/EditBehaviour.h"
#include "Skin/BoxControls/EditContextMenu.h"
#include "Skin/BoxControls/EditMenuItems.h"

namespace corvane {

class TskCustomEdit : public TEdit {
public:
    explicit TskCustomEdit(TComponent* owner);
    ~TskCustomEdit() override;

    // The edit's own read-only flag (hides the platform's style, which stays off).
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // Focusing the edit selects its whole text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    TEditCharCase CharCase() const { return charCase_; }
    // Also converts the text there is.
    void SetCharCase(TEditCharCase value);

    // The context menu's items for the edit's present state.
    std::vector<TskEditMenuItem> ContextMenuItems() const;
    // What a chosen menu item does.
    void RunMenuCommand(TskEditCommand command);

    // After CM_CANCELMODE, with the control that takes the focus.
    std::function<void(TControl* sender)> OnEditCancelMode;

protected:
    void WndProc(TMessage& m) override;
    void Destroying() override;
    // Shows the built menu at a screen point. The skinned menus show it; an
    // edit on a form without a skinned frame shows nothing.
    virtual void PopupContextMenu(const std::vector<TskEditMenuItem>& items, TPoint screen);
    // Enter and Esc: OnKeyPress, then the form's dialog key handling.
    void HandOverDialogChar(TMessage& m);

private:
    void ContextMenu(TMessage& m);
    // The text messages with their text in CharCase; false when `m` is none of them.
    bool CaseMessage(TMessage& m);

    bool readOnly_ = false;
    bool autoSelect_ = true;
    bool transparent_ = false;
    TEditCharCase charCase_ = ecNormal;
    bool leftButtonDown_ = false;
    TskEditContextMenu contextMenu_{*this};
};

}  // namespace corvane
