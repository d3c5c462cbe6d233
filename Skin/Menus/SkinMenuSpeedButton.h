#pragma once
// A windowless tool button that drops a skinned pop-up menu and/or an images
// menu: the whole button, or in track mode only a 15-pixel strip at its
// right (or bottom) edge, opens it; the button stays down while it is open.

#include "Skin/Menus/MenuButtonCore.h"

namespace corvane {

enum TskTrackPosition { sktpRight, sktpBottom };

class TskSkinMenuSpeedButton : public TskMenuButtonCore<TskSkinSpeedButton> {
public:
    explicit TskSkinMenuSpeedButton(TComponent* owner);
    ~TskSkinMenuSpeedButton() override;

    TskTrackPosition TrackPosition() const { return trackPosition_; }
    void SetTrackPosition(TskTrackPosition value);
    bool NewStyle() const { return newStyle_; }
    // True switches to the "resizetoolbutton" element (applied at the next skin read).
    // The new style draws only from the skin's resize elements: a skin with
    // neither gives no face at all.
    void SetNewStyle(bool value);

protected:
    void Paint() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) override;
    void MenuDropping() override;
    bool FaceHiddenAtRest() const override { return Flat(); }
    TRect StripRect() const override;
    // All four edges belong to the area.
    bool InTrackRect(const TRect& r, int x, int y) const override;

private:
    // False when the skin has neither resize element: nothing is drawn.
    bool DrawNewStyleFace(TBitmap& bitmap, bool down, bool mouseIn);
    void PaintTransparentIdle();
    bool SkinLoaded() const;
    TRect MainRect() const;

    TskTrackPosition trackPosition_ = sktpRight;
    bool newStyle_ = false;
};

}  // namespace corvane
