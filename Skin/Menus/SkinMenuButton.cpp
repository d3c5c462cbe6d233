#include "Skin/Menus/SkinMenuButton.h"

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskSkinMenuButton::TskSkinMenuButton(TComponent* owner) : TskSkinButton(owner) {
    SetSkinDataName("toolmenubutton");
    SetForcedDown(false);
    keysEnabled_ = false;
}

TskSkinMenuButton::~TskSkinMenuButton() = default;

void TskSkinMenuButton::Notification(TComponent* component, TOperation operation) {
    TskSkinButton::Notification(component, operation);
    if (operation == opRemove)
        menus_.Forget(component);
}

void TskSkinMenuButton::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (!Skinned())
        Repaint();
}

void TskSkinMenuButton::FetchSkinParams() {
    TskSkinButton::FetchSkinParams();
    trackButtonRect_ = {};
    if (auto* d = dynamic_cast<const TskDataSkinMenuButtonControl*>(Element()))
        trackButtonRect_ = d->TrackButtonRect;
}

bool TskSkinMenuButton::UsesFixedStrip() const {
    return !Skinned() || IsToolButtonElement(SkinDataName());
}

TRect TskSkinMenuButton::TrackRectInControl() const {
    if (UsesFixedStrip())
        return Rect(Width() - kMenuStripWidth, 0, Width(), Height());
    return TrackRectAtSize(trackButtonRect_, ElementKind(), Geometry().SkinRect, Width(), Height());
}

bool TskSkinMenuButton::PointInTrackArea(int x, int y) const {
    if (!menus_.PopupMenu() && !menus_.ImagesMenu())
        return false;
    if (!trackButtonMode_)
        return true;
    return TrackRectInControl().Contains(Point(x, y));
}

void TskSkinMenuButton::ShowTrackMenu() {
    const TPoint origin = ClientToScreen(Point(0, 0));
    const TRect r = Rect(origin.X, origin.Y, origin.X + Width(), origin.Y + Height());
    if (menus_.PopupMenu()) {
        if (OnShowTrackMenu)
            OnShowTrackMenu(this);
        menus_.PopupMenu()->PopupFromRect(this, r, false);
    }
    if (menus_.ImagesMenu()) {
        if (OnShowTrackMenu)
            OnShowTrackMenu(this);
        menus_.ImagesMenu()->OnInternalMenuClose = [this](TObject*) { TrackMenuClosed(); };
        menus_.ImagesMenu()->PopupFromRect(r);
    }
}

void TskSkinMenuButton::DropDownFromKey() {
    StopHoverAnimation();
    if (!Down())
        SetDown(true);
    trackActive_ = true;
    ShowTrackMenu();
}

void TskSkinMenuButton::TrackMenuClosed() {
    trackActive_ = false;
    SetDown(false);
    SetHotOnly(WindowFromPoint(GetCursorPos()) == Handle());
    if (OnHideTrackMenu)
        OnHideTrackMenu(this);
    // The pointer left while the menu was open: the glow goes now.
    if (GlowShown() && !Hot())
        Perform(WM_BUTTON_HIDE_GLOW, 0, 0);
    Repaint();
}

void TskSkinMenuButton::DropByKey() {
    trackActive_ = true;
    SetDown(true);
    ShowTrackMenu();
}

// Space drops the menu (the whole button's menu only), its release and Enter
// click; while the menu is open the button keeps its keys.
bool TskSkinMenuButton::MenuKey(TMessage& m) {
    if (!CanFocused() || !menus_.PopupMenu())
        return false;
    switch (m.Msg) {
        case WM_KEYDOWN:
            if (m.WParam == VK_SPACE && trackActive_)
                return true;
            if (m.WParam == VK_SPACE && !trackButtonMode_ && PointInTrackArea(0, 0)) {
                DropByKey();
                return true;
            }
            if (m.WParam == VK_RETURN && !trackActive_) {
                if (OnClick)
                    OnClick(this);
                TskSkinButton::WndProc(m);
                // Answered, so the form does not click the button again as its default.
                m.Result = 1;
                return true;
            }
            return false;
        case WM_KEYUP:
            if (m.WParam != VK_SPACE)
                return false;
            if (!trackActive_) {
                SetDown(false);
                if (OnClick)
                    OnClick(this);
            }
            return true;
        case CM_DIALOGCHAR:
            if (trackButtonMode_ || !IsAccel(static_cast<char16_t>(m.WParam), Caption()) || !CanFocus())
                return false;
            SetFocus();
            DropByKey();
            m.Result = 1;
            return true;
        default:
            return false;
    }
}

void TskSkinMenuButton::WndProc(TMessage& m) {
    if (m.Msg == WM_SKINMENU_CLOSED) {
        TrackMenuClosed();
        return;
    }
    if (MenuKey(m))
        return;
    TskSkinButton::WndProc(m);
}

void TskSkinMenuButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button != mbLeft) {
        TskSkinButton::MouseDown(button, shift, x, y);
        return;
    }
    trackActive_ = PointInTrackArea(x, y);
    SetHotOnly(true);
    StopHoverAnimation();
    if (!trackActive_) {
        TskSkinButton::MouseDown(button, shift, x, y);
        return;
    }
    if (!Down())
        SetDown(true);
    ShowTrackMenu();
}

void TskSkinMenuButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (trackActive_)
        return;
    TskSkinButton::MouseUp(button, shift, x, y);
}

void TskSkinMenuButton::CMMouseEnter(TMessage& m) {
    if (trackActive_)
        SetHotOnly(true);
    else
        TskSkinButton::CMMouseEnter(m);
}

void TskSkinMenuButton::CMMouseLeave(TMessage& m) {
    if (trackActive_)
        SetHotOnly(false);
    else
        TskSkinButton::CMMouseLeave(m);
}

// The plain look: in track mode the main part and the strip are framed
// apart (menu open: main hot, strip pressed); the caption beside the strip,
// the arrow in it, pushed down while pressed or open.
void TskSkinMenuButton::DrawDefaultImage(TBitmap& bitmap) {
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const TRect main = Rect(0, 0, w - kMenuStripWidth, h);
    const TRect strip = Rect(w - kMenuStripWidth, 0, w, h);
    TCanvas& c = bitmap.Canvas();
    const bool pressed = Down() && Hot();
    const TskPartLook look = pressed                   ? TskPartLook::Pressed
                             : (Hot() || FocusedNow()) ? TskPartLook::Hot
                                                       : TskPartLook::Plain;
    if (trackButtonMode_) {
        PaintButtonPart(c, main, trackActive_ ? TskPartLook::Hot : look);
        PaintButtonPart(c, strip, trackActive_ ? TskPartLook::Pressed : look);
    } else {
        PaintButtonPart(c, Rect(0, 0, w, h), look);
    }
    c.Font().Assign(DefaultFont());
    c.Font().SetCharset(SkinCharset(SkinData(), DefaultFont()));
    if (!Enabled())
        c.Font().SetColor(clBtnShadow);
    DrawButtonContent(this, OnPaint, c, main, ButtonContent(), Enabled(), pressed, Hot());
    const int shift = (pressed || trackActive_) ? 2 : 0;
    DrawDropDownArrow(c, Rect(w - kMenuStripWidth + shift, shift, w + shift, h + shift), clBtnText);
}

// Other elements than the tool family: while the menu is open in track mode
// the face is drawn hot and the track part of the down picture laid over it.
void TskSkinMenuButton::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    if (IsToolButtonElement(SkinDataName()) && skinPicture_) {
        DrawToolFace(bitmap, down, mouseIn);
        return;
    }
    if (!trackActive_ || !trackButtonMode_ || trackButtonRect_.IsEmpty() || element_.DownSkinRect.IsEmpty() ||
        !skinPicture_) {
        TskSkinButton::DrawSkinButton(bitmap, r, down, mouseIn);
        return;
    }
    TskSkinButton::DrawSkinButton(bitmap, element_.ActiveSkinRect, false, true);
    DrawTrackPartDown(bitmap.Canvas(), *skinPicture_, trackButtonRect_, element_.DownSkinRect,
                      TrackRectInControl());
}

// The tool and resize faces: main part and strip apart in track mode, the
// caption beside the strip, the drop-down arrow in it.
void TskSkinMenuButton::DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn) {
    const bool ninePart = SkinDataName() == "resizebutton" || SkinDataName() == "resizetoolbutton";
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const TRect main = Rect(0, 0, w - kMenuStripWidth, h);
    const TRect strip = Rect(w - kMenuStripWidth, 0, w, h);
    TCanvas& c = bitmap.Canvas();
    const bool pressed = down && mouseIn;
    const TskFaceState whole = pressed   ? TskFaceState::Down
                               : mouseIn ? TskFaceState::Active
                                         : TskFaceState::Normal;
    if (trackButtonMode_) {
        DrawToolFacePart(c, *skinPicture_, Geometry(), element_, trackActive_ ? TskFaceState::Active : whole,
                         main, ninePart);
        DrawToolFacePart(c, *skinPicture_, Geometry(), element_, trackActive_ ? TskFaceState::Down : whole,
                         strip, ninePart);
    } else {
        DrawToolFacePart(c, *skinPicture_, Geometry(), element_, whole, Rect(0, 0, w, h), ninePart);
    }
    ApplyButtonFont(c, element_, UseSkinFont(), UseSkinFontColor(), SkinData(), DefaultFont(), Enabled(),
                    pressed, mouseIn);
    DrawButtonContent(this, nullptr, c, main, ButtonContent(), Enabled(), pressed, mouseIn);
    const auto* description = dynamic_cast<const TskDataSkinButtonControl*>(Element());
    const TColor key = description ? static_cast<TColor>(description->MenuMarkerTransparentColor) : clFuchsia;
    DrawStripMarker(c, strip, skinPicture_, element_, key, MarkerState(pressed, trackActive_, mouseIn),
                    trackActive_ ? element_.DownFontColor : c.Font().Color());
}

TskButtonContent TskSkinMenuButton::ButtonContent() const {
    return menus_.FaceContent(TskSkinButton::ButtonContent());
}

}  // namespace corvane
