#pragma once
// A skinned button that drops a skinned pop-up menu or an images menu: the
// whole button, or in track mode only the strip at its right edge (or the
// skin's track rectangle), opens the menu; the rest is an ordinary button.
// It stays down until the menu reports itself closed.

#include "Skin/Controls/SkinButton.h"
#include "Skin/Menus/ButtonMenuLinks.h"

namespace corvane {

class TskSkinMenuButton : public TskSkinButton {
public:
    explicit TskSkinMenuButton(TComponent* owner);
    ~TskSkinMenuButton() override;

    TskSkinPopupMenu* SkinPopupMenu() const { return menus_.PopupMenu(); }
    void SetSkinPopupMenu(TskSkinPopupMenu* menu) { menus_.SetPopupMenu(menu); }
    TskSkinImagesMenu* SkinImagesMenu() const { return menus_.ImagesMenu(); }
    // The button repaints when the menu's choice changes.
    void SetSkinImagesMenu(TskSkinImagesMenu* menu) { menus_.SetImagesMenu(menu); }
    // The face shows the images menu's chosen image (and caption) instead of its own.
    bool UseImagesMenuImage() const { return menus_.UseImagesMenuImage; }
    void SetUseImagesMenuImage(bool value) { menus_.UseImagesMenuImage = value; }
    bool UseImagesMenuCaption() const { return menus_.UseImagesMenuCaption; }
    void SetUseImagesMenuCaption(bool value) { menus_.UseImagesMenuCaption = value; }
    bool TrackButtonMode() const { return trackButtonMode_; }
    void SetTrackButtonMode(bool value);
    bool TrackActive() const { return trackActive_; }

    virtual bool PointInTrackArea(int x, int y) const;
    virtual void ShowTrackMenu();
    // Drops the menu as a press in the track area would (keyboard menu mode).
    void DropDownFromKey();

    TNotifyEvent OnShowTrackMenu;
    TNotifyEvent OnHideTrackMenu;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void WndProc(TMessage& m) override;
    void FetchSkinParams() override;
    void DrawDefaultImage(TBitmap& bitmap) override;
    void DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void CMMouseEnter(TMessage& m) override;
    void CMMouseLeave(TMessage& m) override;
    TskButtonContent ButtonContent() const override;

private:
    void TrackMenuClosed();
    void DropByKey();
    // The keys and accelerator of a focusable button with a pop-up menu; true: handled.
    bool MenuKey(TMessage& m);
    void DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn);
    bool UsesFixedStrip() const;
    TRect TrackRectInControl() const;

    TskButtonMenuLinks menus_{*this};
    bool trackButtonMode_ = false;
    TRect trackButtonRect_;
    bool trackActive_ = false;
};

}  // namespace corvane
