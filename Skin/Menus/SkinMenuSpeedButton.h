#pragma once
// A windowless tool button that drops a skinned pop-up menu and/or an images
// menu: the whole button, or in track mode only a 15-pixel strip at its
// right (or bottom) edge, opens it; the button stays down while it is open.

#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Menus/ButtonMenuLinks.h"

namespace corvane {

enum TskTrackPosition { sktpRight, sktpBottom };

class TskSkinMenuSpeedButton : public TskSkinSpeedButton {
public:
    explicit TskSkinMenuSpeedButton(TComponent* owner);
    ~TskSkinMenuSpeedButton() override;

    TskSkinPopupMenu* SkinPopupMenu() const { return menus_.PopupMenu(); }
    void SetSkinPopupMenu(TskSkinPopupMenu* menu) { menus_.SetPopupMenu(menu); }
    TskSkinImagesMenu* SkinImagesMenu() const { return menus_.ImagesMenu(); }
    void SetSkinImagesMenu(TskSkinImagesMenu* menu) { menus_.SetImagesMenu(menu); }
    // The face shows the images menu's chosen image (and caption) instead of its own.
    bool UseImagesMenuImage() const { return menus_.UseImagesMenuImage; }
    void SetUseImagesMenuImage(bool value) { menus_.UseImagesMenuImage = value; }
    bool UseImagesMenuCaption() const { return menus_.UseImagesMenuCaption; }
    void SetUseImagesMenuCaption(bool value) { menus_.UseImagesMenuCaption = value; }
    bool TrackButtonMode() const { return trackButtonMode_; }
    void SetTrackButtonMode(bool value);
    TskTrackPosition TrackPosition() const { return trackPosition_; }
    void SetTrackPosition(TskTrackPosition value);
    bool NewStyle() const { return newStyle_; }
    // True switches to the "resizetoolbutton" element (applied at the next skin read).
    // The new style draws only from the skin's resize elements: a skin with
    // neither gives no face at all.
    void SetNewStyle(bool value);
    bool TrackMenuOpen() const { return trackMenuOpen_; }

    bool PointInTrackArea(int x, int y) const;
    void ShowTrackMenu();

    // Set by the MDI tabs bar: an arrow of this kind replaces the marker.
    bool UseArrowImage = false;
    int ArrowImageKind = 0;
    TNotifyEvent OnShowTrackMenu;
    TNotifyEvent OnHideTrackMenu;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void Paint() override;
    void Dispatch(TMessage& m) override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    TskButtonContent ButtonContent() const override;

private:
    void MenuClosed();
    void DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn);
    // False when the skin has neither resize element: nothing is drawn.
    bool DrawNewStyleFace(TBitmap& bitmap, bool down, bool mouseIn);
    void DrawFaceText(TCanvas& c, const TskButtonElement& e, const TRect& main, const TRect& strip,
                      bool pressed, bool mouseIn, const TPixelImage* markerPicture, TColor markerKey);
    void PaintTransparentIdle();
    bool SkinLoaded() const;
    TRect MainRect() const;
    TRect StripRect() const;
    TRect TrackRectInControl() const;

    TskButtonMenuLinks menus_{*this};
    bool trackButtonMode_ = false;
    TskTrackPosition trackPosition_ = sktpRight;
    bool newStyle_ = false;
    TRect trackButtonRect_;
};

}  // namespace corvane
