#include "Skin/Menus/SkinMenuSpeedButton.h"

#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskSkinMenuSpeedButton::TskSkinMenuSpeedButton(TComponent* owner) : TskSkinSpeedButton(owner) {
    SetSkinDataName("toolmenubutton");
}

TskSkinMenuSpeedButton::~TskSkinMenuSpeedButton() = default;

void TskSkinMenuSpeedButton::Notification(TComponent* component, TOperation operation) {
    TskSkinSpeedButton::Notification(component, operation);
    if (operation == opRemove)
        menus_.Forget(component);
}

void TskSkinMenuSpeedButton::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (!Skinned())
        Repaint();
}

void TskSkinMenuSpeedButton::SetTrackPosition(TskTrackPosition value) {
    trackPosition_ = value;
    Repaint();
}

void TskSkinMenuSpeedButton::SetNewStyle(bool value) {
    newStyle_ = value;
    if (value)
        SetSkinDataName("resizetoolbutton");
}

void TskSkinMenuSpeedButton::FetchSkinParams() {
    TskSkinSpeedButton::FetchSkinParams();
    trackButtonRect_ = {};
    if (auto* d = dynamic_cast<const TskDataSkinMenuButtonControl*>(Element()))
        trackButtonRect_ = d->TrackButtonRect;
}

TRect TskSkinMenuSpeedButton::StripRect() const {
    if (newStyle_ && trackPosition_ == sktpBottom)
        return Rect(0, Height() - kMenuStripWidth, Width(), Height());
    return Rect(Width() - kMenuStripWidth, 0, Width(), Height());
}

TRect TskSkinMenuSpeedButton::TrackRectInControl() const {
    if (Skinned() && !IsToolButtonElement(SkinDataName()))
        return TrackRectAtSize(trackButtonRect_, ElementKind(), geometry_.SkinRect, Width(), Height());
    return StripRect();
}

bool TskSkinMenuSpeedButton::PointInTrackArea(int x, int y) const {
    if (!menus_.PopupMenu() && !menus_.ImagesMenu())
        return false;
    if (!trackButtonMode_)
        return true;
    const TRect r = TrackRectInControl();
    // All four edges belong to the area.
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

void TskSkinMenuSpeedButton::ShowTrackMenu() {
    const TPoint origin = ClientToScreen(Point(0, 0));
    const TRect r = Rect(origin.X, origin.Y, origin.X + Width(), origin.Y + Height());
    auto prepare = [this] {
        if (Flat() && !Transparent())
            SetTransparentNoRepaint(true);
        if (OnShowTrackMenu)
            OnShowTrackMenu(this);
    };
    if (menus_.PopupMenu()) {
        prepare();
        menus_.PopupMenu()->PopupFromRect(this, r, false);
    }
    if (menus_.ImagesMenu()) {
        prepare();
        menus_.ImagesMenu()->OnInternalMenuClose = [this](TObject*) { MenuClosed(); };
        menus_.ImagesMenu()->PopupFromRect(r);
    }
}

void TskSkinMenuSpeedButton::MenuClosed() {
    trackMenuOpen_ = false;
    SetDown(false);
    SetHotOnly(false);
    if (OnHideTrackMenu)
        OnHideTrackMenu(this);
    Repaint();
}

void TskSkinMenuSpeedButton::Dispatch(TMessage& m) {
    if (m.Msg == WM_SKINMENU_CLOSED) {
        MenuClosed();
        return;
    }
    TskSkinSpeedButton::Dispatch(m);
}

void TskSkinMenuSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        trackMenuOpen_ = PointInTrackArea(x, y);
        SetHotOnly(true);
        if (trackMenuOpen_) {
            if (!Down())
                SetDown(true);
            ShowTrackMenu();
            return;
        }
    }
    TskSkinSpeedButton::MouseDown(button, shift, x, y);
}

void TskSkinMenuSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (trackMenuOpen_)
        return;
    TskSkinSpeedButton::MouseUp(button, shift, x, y);
}

void TskSkinMenuSpeedButton::CMMouseEnter(TMessage& m) {
    if (trackMenuOpen_)
        SetHotOnly(true);
    else
        TskSkinSpeedButton::CMMouseEnter(m);
}

void TskSkinMenuSpeedButton::CMMouseLeave(TMessage& m) {
    if (trackMenuOpen_)
        SetHotOnly(false);
    else
        TskSkinSpeedButton::CMMouseLeave(m);
}

TskButtonContent TskSkinMenuSpeedButton::ButtonContent() const {
    return menus_.FaceContent(TskSkinSpeedButton::ButtonContent());
}

}  // namespace corvane
