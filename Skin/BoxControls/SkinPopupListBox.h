#pragma once
// The skinned combo box's drop-down list: a skinned list box in a top-level
// tool window that never takes the activation, so the form stays active and
// the combo box keeps the focus while the list is open. Its inner list's
// input goes to the combo box (ListOwner), which tracks and closes it.
// With the owner's AlphaBlend the list is translucent, and with its
// AlphaBlendAnimation it fades in on a timer each time it opens.

#include "Skin/BoxControls/SkinListBox.h"

namespace corvane {

class TskSkinCustomComboBox;

class TskPopupListBox : public TskSkinListBox {
public:
    explicit TskPopupListBox(TComponent* owner);
    ~TskPopupListBox() override;

    TskSkinCustomComboBox* ListOwner() const { return listOwner_; }
    void SetListOwner(TskSkinCustomComboBox* value) { listOwner_ = value; }
    // Shown at the screen point, on top, without activating.
    void ShowAt(TPoint screen);
    // Hidden where it is; a fade in progress stops.
    void Hide();
    std::uint8_t CurrentAlpha() const { return currentAlpha_; }

    void ListBoxMouseMove(TShiftState shift, int x, int y) override;
    void ListBoxWProc(TMessage& m, bool& passOn) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& m) override;

private:
    void ApplyTranslucency();
    void FadeStep();
    void StopFade();

    TskSkinCustomComboBox* listOwner_ = nullptr;
    bool layeredOn_ = false;
    std::uint8_t currentAlpha_ = 0;
    std::uint8_t fadeAlpha_ = 0;
    bool fading_ = false;
};

}  // namespace corvane
