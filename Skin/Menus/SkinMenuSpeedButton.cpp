#include "Skin/Menus/SkinMenuSpeedButton.h"

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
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
    SetMouseInOnly(false);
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
        SetMouseInOnly(true);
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
        SetMouseInOnly(true);
    else
        TskSkinSpeedButton::CMMouseEnter(m);
}

void TskSkinMenuSpeedButton::CMMouseLeave(TMessage& m) {
    if (trackMenuOpen_)
        SetMouseInOnly(false);
    else
        TskSkinSpeedButton::CMMouseLeave(m);
}

// The unskinned look: in track mode the main part and the strip are framed
// apart (menu open: main hot, strip pressed); the arrow sits in the strip.
void TskSkinMenuSpeedButton::DrawDefaultImage(TBitmap& bitmap) {
    const TRect strip = StripRect();
    const bool bottom = strip.Top > 0;
    TBitmap main(bottom ? Width() : std::max(Width() - kMenuStripWidth, 1),
                 bottom ? std::max(Height() - kMenuStripWidth, 1) : Height(), pf32bit);
    TskSkinSpeedButton::DrawDefaultImage(main);
    TCanvas& c = bitmap.Canvas();
    c.Draw(0, 0, main);
    const bool pressed = Down() && MouseIn();
    const TskPartLook look = (trackMenuOpen_ || pressed) ? TskPartLook::Pressed
                             : MouseIn()                 ? TskPartLook::Hot
                             : Flat()                    ? TskPartLook::Flat
                                                         : TskPartLook::Plain;
    PaintButtonPart(c, strip, look);
    TRect arrow = strip;
    if (pressed || trackMenuOpen_)
        arrow.Offset(2, 2);
    if (UseArrowImage)
        DrawArrowImage(c, arrow, clBtnText, ArrowImageKind);
    else
        DrawDropDownArrow(c, arrow, clBtnText);
}

}  // namespace corvane

namespace corvane {

// Elements other than the tool family: while the menu is open in track mode
// the face is drawn hot and the track part of the down picture laid over it.
void TskSkinMenuSpeedButton::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    const TskButtonElement& e = ButtonElement();
    if (IsToolButtonElement(SkinDataName()) && skinPicture_) {
        DrawToolFace(bitmap, down, mouseIn);
        return;
    }
    if (!trackMenuOpen_ || !trackButtonMode_ || trackButtonRect_.IsEmpty() || e.DownSkinRect.IsEmpty() ||
        !skinPicture_) {
        TskSkinSpeedButton::DrawSkinButton(bitmap, r, down, mouseIn);
        return;
    }
    TskSkinSpeedButton::DrawSkinButton(bitmap, e.ActiveSkinRect, false, true);
    TRect part = trackButtonRect_;
    part.Offset(e.DownSkinRect.Left, e.DownSkinRect.Top);
    const TRect target = TrackRectInControl();
    DrawPicturePart(bitmap.Canvas(), target.Left, target.Top, *skinPicture_, part);
}

// The tool and resize faces (menu open: main hot, strip pressed; a flat idle
// button draws no face), the caption beside the strip, the marker in it.
void TskSkinMenuSpeedButton::DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn) {
    const bool ninePart = SkinDataName() == "resizebutton" || SkinDataName() == "resizetoolbutton";
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const TRect main = Rect(0, 0, w - kMenuStripWidth, h);
    const TRect strip = Rect(w - kMenuStripWidth, 0, w, h);
    const TskButtonElement& e = ButtonElement();
    TCanvas& c = bitmap.Canvas();
    const bool pressed = down && mouseIn;
    const TskFaceState whole = pressed   ? TskFaceState::Down
                               : mouseIn ? TskFaceState::Active
                                         : TskFaceState::Normal;
    const bool face = pressed || mouseIn || trackMenuOpen_ || !Flat();
    if (face && trackButtonMode_) {
        DrawToolFacePart(c, *skinPicture_, geometry_, e, trackMenuOpen_ ? TskFaceState::Active : whole, main,
                         ninePart);
        DrawToolFacePart(c, *skinPicture_, geometry_, e, trackMenuOpen_ ? TskFaceState::Down : whole, strip,
                         ninePart);
    } else if (face) {
        DrawToolFacePart(c, *skinPicture_, geometry_, e, whole, Rect(0, 0, w, h), ninePart);
    }
    ApplyButtonFont(c, e, UseSkinFont(), UseSkinFontColor(), SkinData(), DefaultFont(), Enabled(), pressed,
                    mouseIn);
    TskButtonContent content{Caption(),    &Glyph(), NumGlyphs(), ImageList(),
                             ImageIndex(), Margin(), Spacing(),   ButtonLayout()};
    DrawButtonContent(this, nullptr, c, main, content, Enabled(), pressed, mouseIn);
    if (UseArrowImage)
        DrawArrowImage(c, strip, c.Font().Color(), ArrowImageKind);
    else
        DrawDropDownArrow(c, strip, trackMenuOpen_ ? e.DownFontColor : c.Font().Color());
}

}  // namespace corvane
