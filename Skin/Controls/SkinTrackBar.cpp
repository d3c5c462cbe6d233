/*
 * Keeps a value within a range, shows it as a thumb on a track and changes it by mouse, keys and
 * wheel. Layout ties this together: it re-reads the skin element, works out the track and thumb
 * sizes and stores the thumb's rectangle, which painting and hit testing both use. A drag runs
 * from MouseDown through MouseMove to MouseUp, with dragging_ as the shared state. Value changes
 * by input go through SetValue, which raises OnChange; OnLastChange follows the end of a drag or a
 * key or wheel step.
 */
#include "Skin/Controls/SkinTrackBar.h"

#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ArrowKeyFocus.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Controls/ValueRange.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

TskSkinTrackBar::TskSkinTrackBar(TComponent* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("htrackbar");
    SetBounds(0, 0, 100, 20);
    SetTabStop(false);
}

// --- properties ---------------------------------------------------------------

void TskSkinTrackBar::SetValue(int value) {
    // Clamping comes before the comparison, so a step beyond a limit the value already sits on
    // neither repaints nor raises OnChange.
    value = ClampToRange(value, minValue_, maxValue_);
    if (value == value_)
        return;
    value_ = value;
    Repaint();
    if (OnChange)
        OnChange(this);
}

void TskSkinTrackBar::SetMinValue(int value) {
    minValue_ = value;
    // The value may move here without OnChange. If the minimum is for a moment above the maximum,
    // the minimum wins: going from 0..100 to -20..-10 by setting the maximum first gives 0, and
    // the new minimum then brings the value to -10.
    value_ = ClampToRange(value_, minValue_, maxValue_);
    Repaint();
}

void TskSkinTrackBar::SetMaxValue(int value) {
    maxValue_ = value;
    value_ = ClampToRange(value_, minValue_, maxValue_);
    Repaint();
}

void TskSkinTrackBar::SetVertical(bool value) {
    // Lasts only while no track bar element is found, since FetchSkinParams overwrites it with the
    // element's own orientation.
    vertical_ = value;
    Repaint();
}

void TskSkinTrackBar::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

bool TskSkinTrackBar::FocusedNow() const {
    return canFocused_ && Focused();
}

// --- skin and geometry --------------------------------------------------------

void TskSkinTrackBar::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinTrackBarControl*>(Element());
    // When the element is missing, the rectangles below keep their earlier values; Framed is what
    // stops the geometry from using them.
    hasElement_ = e != nullptr;
    if (!e)
        return;
    activeSkinRect_ = ToSkRect(e->ActiveSkinRect);
    trackArea_ = ToSkRect(e->TrackArea);
    buttonRect_ = ToSkRect(e->ButtonRect);
    // An element without a picture for the active thumb shows the normal one in that state.
    activeButtonRect_ =
        skin::IsNullRect(ToSkRect(e->ActiveButtonRect)) ? buttonRect_ : ToSkRect(e->ActiveButtonRect);
    vertical_ = e->Vertical;
    buttonTransparent_ = e->ButtonTransparent;
    buttonTransparentColor_ = SkinColorToColor(e->ButtonTransparentColor);
}

bool TskSkinTrackBar::Framed() const {
    return Skinned() && hasElement_;
}

void TskSkinTrackBar::CalcSkinSize(int& width, int& height) {
    TskSkinCustomControl::CalcSkinSize(width, height);
    if (!Framed())
        return;
    // Starts again from the element's own track on each call, because the growth added below would
    // otherwise pile up. For a picture 100 wide with its track at 10..90, a control 150 wide gets
    // a track of 10..140.
    trackAreaNow_ = trackArea_;
    if (elementKind_ < ekNinePart)
        return;
    // The track grows with the control along its length.
    if (vertical_)
        trackAreaNow_.Bottom += height - skin::RectHeight(geometry_.SkinRect);
    else
        trackAreaNow_.Right += width - skin::RectWidth(geometry_.SkinRect);
}

skin::TRect TskSkinTrackBar::TrackRect() const {
    // The 2-pixel inset on each side matches the 4 pixels ThumbSize takes off, so an unskinned
    // thumb fills the track's thickness.
    return Framed() ? trackAreaNow_ : skin::Rect(2, 2, Width() - 2, Height() - 2);
}

void TskSkinTrackBar::ThumbSize(int& width, int& height) const {
    if (Framed()) {
        width = skin::RectWidth(buttonRect_);
        height = skin::RectHeight(buttonRect_);
    } else if (vertical_) {
        width = Width() - 4;
        height = width / 2;
    } else {
        // At the initial size of 100 x 20 the thumb is 16 high and 8 wide.
        height = Height() - 4;
        width = height / 2;
    }
}

TskTrackBarLayout TskSkinTrackBar::Layout() {
    // The order matters: the element sets vertical_ and the source rectangles, CalcSkinSize
    // derives trackAreaNow_ from them, and only then can TrackRect and ThumbSize answer. The width
    // and height are local copies, so nothing here resizes the control.
    FetchSkinParams();
    int w = Width(), h = Height();
    CalcSkinSize(w, h);
    int tw = 0, th = 0;
    ThumbSize(tw, th);
    layout_ = CalcTrackBarLayout(TrackRect(), tw, th, vertical_, minValue_, maxValue_, value_);
    return layout_;
}

// --- painting -----------------------------------------------------------------

void TskSkinTrackBar::DrawSkinImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawSkinImage(bitmap);
    Layout();
    if (!hasElement_ || !skinPicture_)
        return;
    TCanvas& c = bitmap.Canvas();
    const skin::TRect& t = layout_.Thumb;
    if (!skin::IsNullRect(activeSkinRect_)) {
        // The groove before the thumb's centre shows filled.
        TBitmap filled;
        CreateSkinControlImage(filled, skinPicture_, activeSkinRect_);
        // The filled part ends under the thumb's centre, where the thumb drawn afterwards covers
        // the seam. A vertical bar fills from the centre down, as its minimum is at the bottom.
        const int cx = (t.Left + t.Right) / 2, cy = (t.Top + t.Bottom) / 2;
        const skin::TRect part =
            vertical_ ? skin::Rect(0, cy, Width(), Height()) : skin::Rect(0, 0, cx, Height());
        DrawPicturePart(c, part.Left, part.Top, filled.Image(), part);
    }
    const skin::TRect& src = dragging_ || FocusedNow() ? activeButtonRect_ : buttonRect_;
    if (skin::IsNullRect(src))
        return;
    if (buttonTransparent_)
        DrawPicturePartKeyed(c, t.Left, t.Top, *skinPicture_, src, buttonTransparentColor_);
    else
        DrawPicturePart(c, t.Left, t.Top, *skinPicture_, src);
}

void TskSkinTrackBar::DrawDefaultImage(TBitmap& bitmap) {
    // Refreshes layout_, from which the thumb is drawn below.
    Layout();
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(Rect(0, 0, Width(), Height()));
    const TRect groove = vertical_ ? Rect(Width() / 2 - 1, 4, Width() / 2 + 1, Height() - 4)
                                   : Rect(4, Height() / 2 - 1, Width() - 4, Height() / 2 + 1);
    DrawFrame3D(c, groove, clBtnShadow, clBtnHighlight);
    // Colours in the platform's 0x00BBGGRR form.
    constexpr TColor kFrame = 0x800000, kDragFill = 0xB59385, kFocusFill = 0xD2BDB6;
    const bool marked = dragging_ || FocusedNow();
    // Dragging takes precedence over focus when both hold.
    c.Brush().SetColor(dragging_ ? kDragFill : FocusedNow() ? kFocusFill : clBtnFace);
    c.FillRect(layout_.Thumb);
    c.Brush().SetColor(marked ? kFrame : clBtnShadow);
    c.FrameRect(layout_.Thumb);
}

void TskSkinTrackBar::WMEraseBkgnd(TMessage& m) {
    // A result of 1 tells Windows that the background is done, so it does not erase it before the
    // control is painted.
    m.Result = 1;
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

void TskSkinTrackBar::WMSetFocus(TMessage& m) {
    TskSkinCustomControl::WMSetFocus(m);
    if (canFocused_)
        Repaint();
}

void TskSkinTrackBar::WMKillFocus(TMessage& m) {
    TskSkinCustomControl::WMKillFocus(m);
    if (canFocused_)
        Repaint();
}

// --- input --------------------------------------------------------------------

void TskSkinTrackBar::WndProc(TMessage& m) {
    // A false answer from FocusBeforePress ends the message here, before the base class can turn
    // it into a mouse event.
    if (canFocused_ && !FocusBeforePress(*this, m))
        return;
    TskSkinCustomControl::WndProc(m);
}

void TskSkinTrackBar::Dispatch(TMessage& m) {
    // Claims the arrow keys for this control; otherwise the form would use them to move the focus
    // and KeyDown would not see them.
    if (m.Msg == CM_WANTSPECIALKEY && canFocused_ && IsArrowKey(m.WParam)) {
        m.Result = 1;
        return;
    }
    TskSkinCustomControl::Dispatch(m);
}

void TskSkinTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseDown(button, shift, x, y);
    if (!mouseSupport_)
        return;
    Layout();
    // A press beside the thumb starts no drag; it can still become a jump when the button is
    // released.
    if (!skin::IsPointInRect(layout_.Thumb, skin::Point(x, y)))
        return;
    // The pointer and the thumb offset are both kept from the moment of the press, so MouseMove
    // measures the whole distance each time and rounding does not add up.
    dragStart_ = vertical_ ? y : x;
    dragOffset_ = layout_.ThumbOffset;
    dragging_ = true;
    Repaint();
    if (OnStartDragButton)
        OnStartDragButton(this);
}

void TskSkinTrackBar::MouseMove(TShiftState shift, int x, int y) {
    if (dragging_ && mouseSupport_) {
        // Grabbed at 40 with the thumb at offset 30, a move to x = 45 gives 35. On a vertical bar
        // y falls as the value rises, so there a move to y = 35 gives 35.
        const int offset = vertical_ ? dragStart_ + dragOffset_ - y : x + dragOffset_ - dragStart_;
        SetValue(TrackBarValueFromOffset(Layout(), minValue_, maxValue_, offset));
    }
    TskSkinCustomControl::MouseMove(shift, x, y);
}

void TskSkinTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    if (!mouseSupport_)
        return;
    if (dragging_) {
        // Cleared before the repaint so that the thumb loses its dragged look, and before the
        // event so that a handler sees Dragging() as false.
        dragging_ = false;
        Repaint();
        if (OnLastChange)
            OnLastChange(this);
        // The release that ends a drag must not count as a click on the groove as well.
        return;
    }
    if (jumpWhenClick_)
        Jump(x, y);
}

void TskSkinTrackBar::Jump(int x, int y) {
    Layout();
    int tw = 0, th = 0;
    ThumbSize(tw, th);
    const skin::TRect track = TrackRect();
    // Half the thumb is taken off so that its centre lands on the click. At 100 x 20 unskinned, a
    // click at x = 50 gives 50 - 4 - 2 = 44 of 88 pixels, the middle of the range.
    const int offset = vertical_ ? Height() - y - th / 2 - (Framed() ? track.Top : 2)
                                 : x - tw / 2 - (Framed() ? track.Left : 2);
    SetValue(TrackBarValueFromOffset(layout_, minValue_, maxValue_, offset));
}

void TskSkinTrackBar::StepBy(int delta) {
    SetValue(value_ + delta);
    // Raised after each step, even when the value was already at its limit.
    if (OnLastChange)
        OnLastChange(this);
}

void TskSkinTrackBar::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyDown(key, shift);
    if (!canFocused_)
        return;
    // The keys mean the same in both orientations: left and down lower the value, up and right
    // raise it.
    if (key == VK_LEFT || key == VK_DOWN)
        StepBy(-1);
    else if (key == VK_UP || key == VK_RIGHT)
        StepBy(1);
}

void TskSkinTrackBar::WMMouseWheel(TMessage& m) {
    TskSkinCustomControl::WMMouseWheel(m);
    if (!FocusedNow())
        return;
    // The high word is signed: 0xFF88 is -120, a turn towards the user. Only the sign counts, so
    // one message is one step however far the wheel turned.
    const bool away = static_cast<std::int16_t>(HiWord(m.WParam)) > 0;
    // Vertical: away from the user raises the value; horizontal: it lowers it.
    StepBy(away == vertical_ ? 1 : -1);
}

}  // namespace corvane
