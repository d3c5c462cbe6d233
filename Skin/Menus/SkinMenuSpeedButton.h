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
    bool TrackButtonMode() const { return trackButtonMode_; }
    void SetTrackButtonMode(bool value);
    TskTrackPosition TrackPosition() const { return trackPosition_; }
    void SetTrackPosition(TskTrackPosition value);
    bool NewStyle() const { return newStyle_; }
    // True switches to the "resizetoolbutton" element (applied at the next skin read).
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
    void Dispatch(TMessage& m) override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;

private:
    void MenuClosed();
    void DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn);
    TRect StripRect() const;
    TRect TrackRectInControl() const;

    TskButtonMenuLinks menus_{*this};
    bool trackButtonMode_ = false;
    TskTrackPosition trackPosition_ = sktpRight;
    bool newStyle_ = false;
    TRect trackButtonRect_;
};

}  // namespace corvane
