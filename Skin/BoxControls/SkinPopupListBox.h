#pragma once
// The skinned combo box's drop-down list: a skinned list box in a top-level
// tool window that never takes the activation, so the form stays active and
// the combo box keeps the focus while the list is open. Its inner list's
// input goes to the combo box (ListOwner), which tracks and closes it.

#include "Skin/BoxControls/SkinListBox.h"

namespace corvane {

class TskSkinCustomComboBox;

class TskPopupListBox : public TskSkinListBox {
public:
    explicit TskPopupListBox(TComponent* owner);

    TskSkinCustomComboBox* ListOwner() const { return listOwner_; }
    void SetListOwner(TskSkinCustomComboBox* value) { listOwner_ = value; }
    // Shown at the screen point, on top, without activating.
    void ShowAt(TPoint screen);

    void ListBoxMouseMove(TShiftState shift, int x, int y) override;
    void ListBoxWProc(TMessage& m, bool& passOn) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& m) override;

private:
    TskSkinCustomComboBox* listOwner_ = nullptr;
};

}  // namespace corvane
