/*
 * Turns mouse input on two buttons into steps of an integer position, repeating while a button is
 * held. Mouse events go through TestActiveButton, which finds the button under the pointer and
 * calls ButtonLeave and ButtonEnter when it changes; ButtonDown starts the repeat timer and
 * ButtonUp makes the closing step. The drawing methods read the active and pressed flags these
 * set, so a state change is followed by Repaint. Painting and hit testing share the rectangles
 * from CalcButtonRects, which has to run again after the skin parts, size, orientation or sizing
 * mode change.
 */
#include "Skin/BoxControls/SkinUpDown.h"

#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/BoxButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

constexpr std::uintptr_t kRepeatTimer = 1;
constexpr std::uint32_t kFirstDelay = 500;
constexpr std::uint32_t kRepeatInterval = 100;
constexpr std::uint32_t kReturnInterval = 50;

// Arrow kinds of DrawArrowImage.
constexpr int kArrowLeft = 1, kArrowRight = 2, kArrowUp = 3, kArrowDown = 4;

// Lets a skin omit a pressed picture: a null rectangle yields the fallback, which the callers set
// to the hot look.
skin::TRect OrFallback(const TskRect& r, const skin::TRect& fallback) {
    skin::TRect s = ToSkRect(r);
    return skin::IsNullRect(s) ? fallback : s;
}

}  // namespace

TskSkinUpDown::TskSkinUpDown(TComponent* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("hupdown");
    SetBounds(Left(), Top(), 50, 25);
}

TskSkinUpDown::~TskSkinUpDown() {
    StopRepeatTimer();
}

void TskSkinUpDown::SetPosition(int value) {
    // A step that would overshoot is dropped, not clamped: from 95 with an increment of 10 and a
    // maximum of 100, the position stays 95.
    if (value > max_ || value < min_)
        return;
    position_ = value;
    if (OnChange)
        OnChange(this);
}

void TskSkinUpDown::SetMin(int value) {
    min_ = value;
    // The position is pulled into range directly, so OnChange does not fire here; SetMax does the
    // same.
    if (position_ < min_)
        position_ = min_;
}

void TskSkinUpDown::SetMax(int value) {
    max_ = value;
    if (position_ > max_)
        position_ = max_;
}

void TskSkinUpDown::SetOrientation(TUDOrientation value) {
    orientation_ = value;
    CalcButtonRects();
    Repaint();
}

void TskSkinUpDown::SetUseSkinSize(bool value) {
    useSkinSize_ = value;
    CalcButtonRects();
    Repaint();
}

void TskSkinUpDown::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    if (const auto* e = dynamic_cast<const TskDataSkinUpDownControl*>(Skinned() ? Element() : nullptr)) {
        parts_.up = ToSkRect(e->UpButtonRect);
        parts_.activeUp = ToSkRect(e->ActiveUpButtonRect);
        parts_.downUp = OrFallback(e->DownUpButtonRect, parts_.activeUp);
        parts_.down = ToSkRect(e->DownButtonRect);
        parts_.activeDown = ToSkRect(e->ActiveDownButtonRect);
        parts_.downDown = OrFallback(e->DownDownButtonRect, parts_.activeDown);
        // The whole element is one picture at its own size, without a client
        // part; only this control's copy says so.
        geometry_.LeftTopPoint = geometry_.RightTopPoint = skin::Point(0, 0);
        geometry_.LeftBottomPoint = geometry_.RightBottomPoint = skin::Point(0, 0);
        geometry_.SkinClientRect = skin::Rect(0, 0, 0, 0);
        // The kind is derived from the geometry, so it is worked out again after the points and
        // client rectangle are cleared.
        elementKind_ = ElementKindOf(geometry_);
    }
    // Has to follow the copying of the parts, since in skin size mode the button rectangles are
    // those parts.
    CalcButtonRects();
}

void TskSkinUpDown::CalcButtonRects() {
    if (Skinned() && useSkinSize_) {
        buttons_[0].rect = parts_.up;
        buttons_[1].rect = parts_.down;
        return;
    }
    // The halves share one edge, and an odd pixel goes to the second half: at height 25 the upper
    // button covers 0 to 12 and the lower 12 to 25. Horizontally button 1 is the left half, so the
    // indexes run right to left.
    const int w = Width(), h = Height();
    if (orientation_ == udVertical) {
        buttons_[0].rect = Rect(0, 0, w, h / 2);
        buttons_[1].rect = Rect(0, h / 2, w, h);
    } else {
        buttons_[1].rect = Rect(0, 0, w / 2, h);
        buttons_[0].rect = Rect(w / 2, 0, w, h);
    }
}

void TskSkinUpDown::CalcSkinSize(int& width, int& height) {
    // At a free size the caller's width and height are left untouched, and UpdateSkinRegion
    // likewise skips the skin's shape.
    if (useSkinSize_)
        TskSkinCustomControl::CalcSkinSize(width, height);
}

void TskSkinUpDown::UpdateSkinRegion() {
    if (useSkinSize_)
        TskSkinCustomControl::UpdateSkinRegion();
}

int TskSkinUpDown::ArrowKind(int i) const {
    if (orientation_ == udVertical)
        return i == 0 ? kArrowUp : kArrowDown;
    return i == 0 ? kArrowRight : kArrowLeft;
}

// --- painting ----------------------------------------------------------------------

void TskSkinUpDown::DrawDefaultImage(TBitmap& bitmap) {
    CalcButtonRects();
    for (int i = 0; i < 2; ++i)
        DrawSkinButton(bitmap.Canvas(), i);
}

void TskSkinUpDown::DrawSkinImage(TBitmap& bitmap) {
    if (!useSkinSize_) {
        for (int i = 0; i < 2; ++i)
            DrawResizeButton(bitmap.Canvas(), i);
        return;
    }
    TskSkinCustomControl::DrawSkinImage(bitmap);
    for (int i = 0; i < 2; ++i)
        DrawSkinButton(bitmap.Canvas(), i);
}

void TskSkinUpDown::DrawSkinButton(TCanvas& canvas, int i) {
    const TButton& b = buttons_[i];
    if (!Skinned()) {
        DrawPlainBoxButton(canvas, b.rect, b.active, b.pressed);
        DrawArrowImage(canvas, b.rect, clBlack, ArrowKind(i));
        return;
    }
    skin::TRect part{};
    // A held button that the pointer has left is pressed but not active, so it gets no part and
    // shows its resting look.
    if (b.active && b.pressed)
        part = i == 0 ? parts_.downUp : parts_.downDown;
    else if (b.active)
        part = i == 0 ? parts_.activeUp : parts_.activeDown;
    if (!skinPicture_ || skin::IsNullRect(part))
        return;  // the resting look is part of the background picture
    DrawPicturePart(canvas, b.rect.Left, b.rect.Top, *skinPicture_, part);
}

void TskSkinUpDown::DrawResizeButton(TCanvas& canvas, int i) {
    const TButton& b = buttons_[i];
    if (DrawBoxButtonElement(canvas, SkinData(), "resizebutton", b.rect, b.active, b.pressed, ArrowKind(i)))
        return;
    // Plain white stands in when the skin element could not be drawn.
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(b.rect);
}

// --- mouse and repeat --------------------------------------------------------------

void TskSkinUpDown::TestActiveButton(int x, int y) {
    const int previous = activeButton_;
    activeButton_ = -1;
    for (int i = 0; i < 2; ++i)
        if (skin::IsPointInRect(buttons_[i].rect, Point(x, y))) {
            activeButton_ = i;
            break;
        }
    // While one button is held the other never lights up.
    if (pressedButton_ != -1 && activeButton_ != -1 && activeButton_ != pressedButton_)
        activeButton_ = -1;
    // Suppose button 0 is held and the pointer slides onto button 1: the active index goes from 0
    // to -1 and ButtonLeave pauses the repeat. Sliding back makes it 0 again, and ButtonEnter
    // resumes it.
    if (activeButton_ == previous)
        return;
    oldActiveButton_ = previous;
    if (previous != -1)
        ButtonLeave(previous);
    if (activeButton_ != -1)
        ButtonEnter(activeButton_);
}

void TskSkinUpDown::ButtonEnter(int i) {
    buttons_[1 - i].active = false;
    buttons_[i].active = true;
    Repaint();
    if (increment_ != 0 && i == pressedButton_)
        StartRepeatTimer(kReturnInterval);
}

void TskSkinUpDown::ButtonLeave(int i) {
    buttons_[i].active = false;
    Repaint();
    // Kills the timer without StopRepeatTimer, which would also clear repeatMode_ and leave the
    // resumed repeat with no direction.
    if (increment_ != 0 && i == pressedButton_ && timerRunning_) {
        KillTimer(Handle(), kRepeatTimer);
        timerRunning_ = false;
    }
}

void TskSkinUpDown::ButtonDown(int i) {
    buttons_[i].active = true;
    buttons_[i].pressed = true;
    Repaint();
    // Pressing alone does not move the position; that is left to the timer and to the release.
    // With an increment of 0 there is no repeat, and the buttons just raise their click events.
    if (increment_ == 0)
        return;
    repeatMode_ = i == 0 ? 2 : 1;
    firstDelay_ = true;
    StartRepeatTimer(kFirstDelay);
}

void TskSkinUpDown::ButtonUp(int i) {
    if (increment_ != 0)
        StopRepeatTimer();
    buttons_[i].pressed = false;
    // Released away from the button, it goes dark and the method ends below without a step or a
    // click event.
    if (i != activeButton_)
        buttons_[i].active = false;
    Repaint();
    if (!buttons_[i].active)
        return;
    if (i == 0) {
        // The release adds one step even after repeats, and does so before the click event, so a
        // handler reads the new position.
        if (increment_ != 0)
            SetPosition(position_ + increment_);
        if (OnUpButtonClick)
            OnUpButtonClick(this);
    } else {
        if (increment_ != 0)
            SetPosition(position_ - increment_);
        if (OnDownButtonClick)
            OnDownButtonClick(this);
    }
}

void TskSkinUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Hit testing comes before pressedButton_ is set, so on a fresh press ButtonEnter lights the
    // button without starting the short return interval.
    TestActiveButton(x, y);
    const int other = activeButton_ == -1 ? 0 : 1 - activeButton_;
    buttons_[other].active = false;
    oldActiveButton_ = other;
    if (activeButton_ != -1) {
        pressedButton_ = activeButton_;
        ButtonDown(activeButton_);
    }
    TskSkinCustomControl::MouseDown(button, shift, x, y);
}

void TskSkinUpDown::MouseMove(TShiftState shift, int x, int y) {
    TestActiveButton(x, y);
    TskSkinCustomControl::MouseMove(shift, x, y);
}

void TskSkinUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (pressedButton_ != -1)
        ButtonUp(pressedButton_);
    pressedButton_ = -1;
    TskSkinCustomControl::MouseUp(button, shift, x, y);
}

void TskSkinUpDown::StartRepeatTimer(std::uint32_t ms) {
    // Setting a timer under an id already in use replaces its interval, which is how RepeatTick
    // changes pace without a KillTimer.
    SetTimer(Handle(), kRepeatTimer, ms);
    timerRunning_ = true;
}

void TskSkinUpDown::StopRepeatTimer() {
    // The destructor comes through here too, and must not ask for a handle when no window exists.
    if (timerRunning_ && HandleAllocated())
        KillTimer(Handle(), kRepeatTimer);
    timerRunning_ = false;
    repeatMode_ = 0;
}

void TskSkinUpDown::RepeatTick() {
    // The first tick only switches to the shorter interval. Held for 850 ms without leaving, a
    // button ticks at about 500, 600, 700 and 800 ms, which makes three steps, and the release
    // adds a fourth.
    if (firstDelay_) {
        firstDelay_ = false;
        StartRepeatTimer(kRepeatInterval);
        return;
    }
    if (repeatMode_ == 1)
        SetPosition(position_ - increment_);
    else if (repeatMode_ == 2)
        SetPosition(position_ + increment_);
}

void TskSkinUpDown::Dispatch(TMessage& m) {
    if (m.Msg == WM_TIMER && m.WParam == kRepeatTimer) {
        RepeatTick();
        return;
    }
    TskSkinCustomControl::Dispatch(m);
}

void TskSkinUpDown::WMSize(TMessage& m) {
    TskSkinCustomControl::WMSize(m);
    CalcButtonRects();
}

void TskSkinUpDown::CMMouseEnter(TMessage& m) {
    // Forgetting the old index makes the next hit test count as a change; otherwise returning to
    // the same button would leave it unlit.
    activeButton_ = oldActiveButton_ = -1;
    TskSkinCustomControl::CMMouseEnter(m);
}

void TskSkinUpDown::CMMouseLeave(TMessage& m) {
    activeButton_ = oldActiveButton_ = -1;
    TskSkinCustomControl::CMMouseLeave(m);
    // The index was reset without ButtonLeave, so the active flags are cleared here; pressed flags
    // stay until the release.
    for (TButton& b : buttons_)
        if (b.active) {
            b.active = false;
            Repaint();
        }
}

}  // namespace corvane
