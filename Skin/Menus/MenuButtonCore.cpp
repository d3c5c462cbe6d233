/*
 * Adds a drop-down menu to the press, hover and painting of TButton. A left press in the track
 * area runs DropMenu, which sets menuOpen_, puts the button down and calls ShowTrackMenu.
 * MenuClosed reverses that when the close message or the images menu's callback arrives. In
 * between, menuOpen_ keeps releases and hover changes from the base class and selects the open
 * look in painting. closedAtPress_ holds the serial of the press during which the menu closed, so
 * that the same press does not drop it again.
 */
#include "Skin/Menus/MenuButtonCore.h"

#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

template <class TButton>
TskMenuButtonCore<TButton>::TskMenuButtonCore(TComponent* owner) : TButton(owner) {
    this->SetSkinDataName("toolmenubutton");
}

template <class TButton>
TskMenuButtonCore<TButton>::~TskMenuButtonCore() = default;

template <class TButton>
void TskMenuButtonCore<TButton>::Notification(TComponent* component, TOperation operation) {
    TButton::Notification(component, operation);
    if (operation == opRemove)
        menus_.Forget(component);
}

template <class TButton>
void TskMenuButtonCore<TButton>::SetTrackButtonMode(bool value) {
    trackButtonMode_ = value;
    if (!this->Skinned())
        this->Repaint();
}

template <class TButton>
void TskMenuButtonCore<TButton>::FetchSkinParams() {
    TButton::FetchSkinParams();
    // Cleared first, so that an element of another kind leaves it empty; DrawSkinButton then falls
    // back to the plain button face.
    trackButtonRect_ = {};
    if (auto* d = dynamic_cast<const TskDataSkinMenuButtonControl*>(this->Element()))
        trackButtonRect_ = d->TrackButtonRect;
}

template <class TButton>
TRect TskMenuButtonCore<TButton>::StripRect() const {
    return Rect(this->Width() - kMenuStripWidth, 0, this->Width(), this->Height());
}

template <class TButton>
TRect TskMenuButtonCore<TButton>::TrackRectInControl() const {
    // Only a skinned element outside the tool family has a track rectangle of its own, given at
    // the skin's size and moved here to the control's. The others use the strip at the right edge.
    if (this->Skinned() && !IsToolButtonElement(this->SkinDataName()))
        return TrackRectAtSize(trackButtonRect_, this->ElementKind(), this->geometry_.SkinRect, this->Width(),
                               this->Height());
    return StripRect();
}

template <class TButton>
bool TskMenuButtonCore<TButton>::PointInTrackArea(int x, int y) const {
    // Without a menu there is no track area, and a press stays an ordinary click. With one, the
    // whole button drops it unless track mode narrows that to the rectangle.
    if (!menus_.PopupMenu() && !menus_.ImagesMenu())
        return false;
    if (!trackButtonMode_)
        return true;
    return InTrackRect(TrackRectInControl(), x, y);
}

template <class TButton>
void TskMenuButtonCore<TButton>::ShowTrackMenu() {
    // The menus get the button's rectangle in screen coordinates: a button of 80 by 24 at (100,
    // 50) gives (100, 50, 180, 74).
    const TPoint origin = this->ClientToScreen(Point(0, 0));
    const TRect r = Rect(origin.X, origin.Y, origin.X + this->Width(), origin.Y + this->Height());
    auto dropping = [this] {
        MenuDropping();
        if (OnShowTrackMenu)
            OnShowTrackMenu(this);
    };
    if (menus_.PopupMenu()) {
        dropping();
        // A menu that could not show sends no close: the button comes up now
        // rather than staying drawn pressed.
        if (!menus_.PopupMenu()->PopupFromRect(this, r, false))
            MenuClosed();
    }
    if (menus_.ImagesMenu()) {
        dropping();
        // Set before the menu shows, so that even a close during PopupFromRect brings the button
        // up.
        menus_.ImagesMenu()->OnInternalMenuClose = [this](TObject*) { MenuClosed(); };
        menus_.ImagesMenu()->PopupFromRect(r);
    }
}

template <class TButton>
void TskMenuButtonCore<TButton>::DropMenu() {
    // Open before the button goes down, so that it is drawn with its menu open.
    this->menuOpen_ = true;
    this->StopAnimation();
    if (!this->Down())
        this->SetDown(true);
    ShowTrackMenu();
}

template <class TButton>
void TskMenuButtonCore<TButton>::MenuClosed() {
    // Cleared before SetDown, so that any drawing from here on sees the menu as closed. The press
    // serial is noted whatever closed the menu; ClosedByThisPress compares it later.
    this->menuOpen_ = false;
    closedAtPress_ = TWindowSystem::Instance().PressSerial();
    this->SetDown(false);
    this->SetHotOnly(HotAfterMenu());
    if (OnHideTrackMenu)
        OnHideTrackMenu(this);
    this->Repaint();
}

template <class TButton>
bool TskMenuButtonCore<TButton>::ClosedByThisPress() const {
    // 0 stands for no menu closed yet and must not match a serial.
    return closedAtPress_ != 0 && closedAtPress_ == TWindowSystem::Instance().PressSerial();
}

template <class TButton>
void TskMenuButtonCore<TButton>::Dispatch(TMessage& m) {
    if (m.Msg == WM_SKINMENU_CLOSED) {
        MenuClosed();
        return;
    }
    TButton::Dispatch(m);
}

template <class TButton>
void TskMenuButtonCore<TButton>::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        this->SetHotOnly(true);
        // The press that closed the menu on its way here does not drop it again.
        if (ClosedByThisPress() && PointInTrackArea(x, y))
            return;
        if (PointInTrackArea(x, y)) {
            DropMenu();
            return;
        }
        // Outside the track area the press is an ordinary one, and the base class must not find
        // the menu marked open.
        this->menuOpen_ = false;
    }
    TButton::MouseDown(button, shift, x, y);
}

template <class TButton>
void TskMenuButtonCore<TButton>::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The release belongs to the press that dropped or closed the menu. Passed on, it would reach
    // the base class as the end of an ordinary click.
    if (this->menuOpen_ || ClosedByThisPress())
        return;
    TButton::MouseUp(button, shift, x, y);
}

template <class TButton>
void TskMenuButtonCore<TButton>::CMMouseEnter(TMessage& m) {
    // While the menu is open only the hover flag follows the pointer; the base class's own enter
    // and leave handling waits until it has closed.
    if (this->menuOpen_)
        this->SetHotOnly(true);
    else
        TButton::CMMouseEnter(m);
}

template <class TButton>
void TskMenuButtonCore<TButton>::CMMouseLeave(TMessage& m) {
    if (this->menuOpen_)
        this->SetHotOnly(false);
    else
        TButton::CMMouseLeave(m);
}

// Other elements than the tool family: while the menu is open in track mode
// the face is drawn hot and the track part of the down picture laid over it.
template <class TButton>
void TskMenuButtonCore<TButton>::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down,
                                                bool mouseIn) {
    const TPixelImage* picture = this->skinPicture_;
    const TskButtonElement& e = this->element_;
    if (IsToolButtonElement(this->SkinDataName()) && picture) {
        DrawToolFace(bitmap, down, mouseIn);
        return;
    }
    // The split face needs an open menu, track mode, a track rectangle, a down picture and the
    // skin's picture. If one is missing, the base class draws the whole button.
    if (!this->menuOpen_ || !trackButtonMode_ || trackButtonRect_.IsEmpty() || e.DownSkinRect.IsEmpty() ||
        !picture) {
        TButton::DrawSkinButton(bitmap, r, down, mouseIn);
        return;
    }
    // The hot face goes first, with down passed as false, because the pressed track part is laid
    // over it.
    TButton::DrawSkinButton(bitmap, e.ActiveSkinRect, false, true);
    DrawTrackPartDown(bitmap.Canvas(), *picture, trackButtonRect_, e.DownSkinRect, TrackRectInControl());
}

template <class TButton>
void TskMenuButtonCore<TButton>::DrawToolFace(TBitmap& bitmap, bool down, bool mouseIn) {
    const std::string& name = this->SkinDataName();
    const bool ninePart = name == "resizebutton" || name == "resizetoolbutton";
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    // The two parts meet at w - kMenuStripWidth and together cover the bitmap without overlapping.
    const TRect main = Rect(0, 0, w - kMenuStripWidth, h);
    const TRect strip = Rect(w - kMenuStripWidth, 0, w, h);
    const TskButtonElement& e = this->element_;
    const TPixelImage& picture = *this->skinPicture_;
    const TskElementGeometry& g = this->geometry_;
    const bool open = this->menuOpen_;
    TCanvas& c = bitmap.Canvas();
    // A button held down with the pointer outside it is not drawn pressed.
    const bool pressed = down && mouseIn;
    const TskFaceState whole = pressed   ? TskFaceState::Down
                               : mouseIn ? TskFaceState::Active
                                         : TskFaceState::Normal;
    // FaceHiddenAtRest counts only when the button is neither pressed, hot nor open; the caption
    // and marker are drawn in any case.
    const bool face = pressed || mouseIn || open || !FaceHiddenAtRest();
    if (face && trackButtonMode_) {
        DrawToolFacePart(c, picture, g, e, open ? TskFaceState::Active : whole, main, ninePart);
        DrawToolFacePart(c, picture, g, e, open ? TskFaceState::Down : whole, strip, ninePart);
    } else if (face) {
        DrawToolFacePart(c, picture, g, e, whole, Rect(0, 0, w, h), ninePart);
    }
    DrawFaceText(c, e, main, strip, pressed, mouseIn, &picture, MenuMarkerKey(this->Element()));
}

template <class TButton>
void TskMenuButtonCore<TButton>::DrawFaceText(TCanvas& c, const TskButtonElement& e, const TRect& main,
                                              const TRect& strip, bool pressed, bool mouseIn,
                                              const TPixelImage* markerPicture, TColor markerKey) {
    // The font must be set before the rest, as the arrow and the marker take their colour from the
    // canvas font.
    ApplyButtonFont(c, e, this->UseSkinFont(), this->UseSkinFontColor(), this->SkinData(),
                    this->DefaultFont(), this->Enabled(), pressed, mouseIn);
    DrawButtonContent(this, nullptr, c, main, ButtonContent(), this->Enabled(), pressed, mouseIn);
    if (UseArrowImage) {
        DrawArrowImage(c, strip, c.Font().Color(), ArrowImageKind);
        return;
    }
    const bool open = this->menuOpen_;
    // An open menu gives the marker its down state even when the pointer has left, and the arrow
    // colour then follows DownFontColor.
    DrawStripMarker(c, strip, markerPicture, e, markerKey, MarkerState(pressed, open, mouseIn),
                    open ? e.DownFontColor : c.Font().Color());
}

template <class TButton>
TskButtonContent TskMenuButtonCore<TButton>::ButtonContent() const {
    return menus_.FaceContent(TButton::ButtonContent());
}

// The member definitions live in this .cpp, so other units can link only against these two
// instantiations. A further button type needs a line here and a matching extern line in the
// header.
template class TskMenuButtonCore<TskSkinButton>;
template class TskMenuButtonCore<TskSkinSpeedButton>;

}  // namespace corvane
