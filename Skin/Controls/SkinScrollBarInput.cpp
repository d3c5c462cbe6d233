// The scroll bar's input: presses on the buttons, the track and the thumb,
// the repeat while held, hover, keys and the wheel.

#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ArrowKeyFocus.h"
#include "Skin/Controls/SkinScrollBar.h"

namespace corvane {
namespace {

// Windows keeps timer ids per window, and calling SetTimer again with the same id replaces the
// interval, so one id serves both the first delay and the faster repeat.
constexpr std::uintptr_t kRepeatTimer = 1;
constexpr int kRepeatDelay = 500;
constexpr int kRepeatInterval = 50;

// RepeatKind values: what a held press keeps doing.
enum : int { rkNone = 0, rkDecrease = 1, rkIncrease = 2, rkPageToMin = 3, rkPageToMax = 4 };

bool IsButton(int part) {
    return part == sbpIncrease || part == sbpDecrease;
}

}  // namespace

void TskSkinScrollBar::WndProc(TMessage& m) {
    // When the bar can take the focus, FocusBeforePress sees the message first, and a false result
    // drops it before the base class gets it.
    if (canFocused_ && !FocusBeforePress(*this, m))
        return;
    TskSkinCustomControl::WndProc(m);
}

void TskSkinScrollBar::Dispatch(TMessage& m) {
    // Claiming the arrow keys here lets them reach KeyDown instead of moving the focus between
    // controls.
    if (m.Msg == CM_WANTSPECIALKEY && canFocused_ && IsArrowKey(m.WParam)) {
        m.Result = 1;
        return;
    }
    TskSkinCustomControl::Dispatch(m);
    if (m.Msg == WM_TIMER && m.WParam == kRepeatTimer)
        RepeatTick();
}

void TskSkinScrollBar::Step(int delta) {
    SetPosition(range_.Position + delta);
}

// An assigned handler replaces the built-in step, so the position then moves only if the handler
// moves it. Repeats from RepeatTick take the same path.
void TskSkinScrollBar::IncreaseClick() {
    if (OnUpButtonClick)
        OnUpButtonClick(this);
    else
        Step(smallChange_);
}

void TskSkinScrollBar::DecreaseClick() {
    if (OnDownButtonClick)
        OnDownButtonClick(this);
    else
        Step(-smallChange_);
}

void TskSkinScrollBar::StartRepeatTimer(int ms) {
    SetTimer(Handle(), kRepeatTimer, std::uint32_t(ms));
    timerRunning_ = true;
}

void TskSkinScrollBar::StopRepeatTimer() {
    if (!timerRunning_)
        return;
    KillTimer(Handle(), kRepeatTimer);
    timerRunning_ = false;
}

// The thumb's far edge is exclusive, in step with BeyondThumb: for a vertical thumb from 20 to 40,
// y = 19 lies before it, 20 to 39 level with it and 40 beyond it.
bool TskSkinScrollBar::BeforeThumb(int x, int y) const {
    const skin::TRect& t = layout_.Parts[sbpThumb];
    return kind_ == sbVertical ? y < t.Top : x < t.Left;
}

bool TskSkinScrollBar::BeyondThumb(int x, int y) const {
    const skin::TRect& t = layout_.Parts[sbpThumb];
    return kind_ == sbVertical ? y >= t.Bottom : x >= t.Right;
}

// --- hover --------------------------------------------------------------------

void TskSkinScrollBar::UpdateHover(int x, int y) {
    // A changed position moves the thumb, so the rectangles are worked out again before the hit
    // test reads them.
    CalcRects();
    int part = ScrollBarPartAt(layout_, skin::Point(x, y));
    // While a part is held only that part can be hot.
    if (downPart_ != sbpNone && part != downPart_)
        part = sbpNone;
    if (part == hotPart_)
        return;
    const int old = hotPart_;
    hotPart_ = part;
    if (old != sbpNone)
        PartLeft(old);
    if (part != sbpNone)
        PartEntered(part);
}

void TskSkinScrollBar::PartLeft(int part) {
    parts_[part].MouseIn = false;
    Repaint();
    // repeatKind_ is kept, so PartEntered can resume the same repeat at the short interval without
    // the first delay.
    if (part == downPart_ && IsButton(part))
        StopRepeatTimer();  // paused until the pointer comes back
}

void TskSkinScrollBar::PartEntered(int part) {
    parts_[part].MouseIn = true;
    Repaint();
    if (part == downPart_ && IsButton(part))
        StartRepeatTimer(kRepeatInterval);
}

void TskSkinScrollBar::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    // With a part held or a drag going on, the hover state stays as it is; UpdateHover and
    // ReleasePart settle it later.
    if (hotPart_ != sbpNone && downPart_ == sbpNone && !dragging_) {
        parts_[hotPart_].MouseIn = false;
        hotPart_ = sbpNone;
        Repaint();
    }
    // Paging towards the maximum stops when the pointer leaves; paging
    // towards the minimum goes on until the thumb passes the pointer.
    if (mouseIsDown_ && repeatKind_ == rkPageToMax) {
        StopRepeatTimer();
        repeatKind_ = rkNone;
    }
}

// --- press and release --------------------------------------------------------

void TskSkinScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    mouseIsDown_ = true;
    lastMouseX_ = x;
    lastMouseY_ = y;
    FetchSkinParams();
    // Run before PressPart, while no part is held, this makes the pressed part hot and refreshes
    // the layout that the hit test below reads.
    UpdateHover(x, y);
    repeatKind_ = rkNone;
    firstTick_ = true;
    const int part = ScrollBarPartAt(layout_, skin::Point(x, y));
    if (part != sbpNone)
        PressPart(part, x, y);
    else if (skin::PtInRect(layout_.TrackRect, skin::Point(x, y)))
        PressTrack(x, y);
}

void TskSkinScrollBar::PressPart(int part, int x, int y) {
    downPart_ = part;
    parts_[part].Pressed = true;
    Repaint();
    if (part == sbpThumb) {
        // MouseMove adds the pointer's travel since the press to the thumb's offset at the press.
        // Pressed at 60 with the thumb at offset 40, a move to 75 gives 75 - 60 + 40 = 55, so the
        // thumb keeps its place under the pointer and rounding does not build up.
        dragStart_ = kind_ == sbVertical ? y : x;
        dragOffset_ = layout_.ThumbOffset;
        dragging_ = true;
        return;
    }
    // A button steps once at the press, then nominally after 500 ms and every 50 ms from there,
    // because RepeatTick shortens the interval.
    if (part == sbpIncrease) {
        IncreaseClick();
        repeatKind_ = rkIncrease;
    } else {
        DecreaseClick();
        repeatKind_ = rkDecrease;
    }
    StartRepeatTimer(kRepeatDelay);
}

void TskSkinScrollBar::PressTrack(int x, int y) {
    // The first page moves at once and the timer only continues it. downPart_ stays sbpNone for a
    // track press, which is why MouseUp has to end paging itself.
    if (BeforeThumb(x, y)) {
        SetPosition(range_.Position - largeChange_);
        repeatKind_ = rkPageToMin;
        StartRepeatTimer(kRepeatDelay);
        if (OnPageUp)
            OnPageUp(this);
        return;
    }
    SetPosition(range_.Position + largeChange_);
    repeatKind_ = rkPageToMax;
    StartRepeatTimer(kRepeatDelay);
    if (OnPageDown)
        OnPageDown(this);
}

void TskSkinScrollBar::MouseMove(TShiftState shift, int x, int y) {
    lastMouseX_ = x;
    lastMouseY_ = y;
    UpdateHover(x, y);
    if (dragging_) {
        const int offset = (kind_ == sbVertical ? y : x) - dragStart_ + dragOffset_;
        SetPosition(ScrollPositionFromOffset(layout_, range_, offset));
    }
    TskSkinCustomControl::MouseMove(shift, x, y);
}

void TskSkinScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    mouseIsDown_ = false;
    // This relies on the order of the RepeatKind values: only the two paging kinds lie above
    // rkIncrease. Button repeats are stopped in ReleasePart, which returns early when no part is
    // held.
    if (repeatKind_ > rkIncrease) {
        StopRepeatTimer();
        repeatKind_ = rkNone;
    }
    // Taken before ReleasePart clears downPart_, so that OnLastChange can still be raised once at
    // the end of a thumb drag.
    const bool wasThumb = downPart_ == sbpThumb;
    ReleasePart();
    if (wasThumb && button == mbLeft && OnLastChange)
        OnLastChange(this);
}

void TskSkinScrollBar::ReleasePart() {
    const int part = downPart_;
    downPart_ = sbpNone;
    if (part == sbpNone)
        return;
    parts_[part].Pressed = false;
    if (part != hotPart_)
        parts_[part].MouseIn = false;
    if (part == sbpThumb) {
        dragging_ = false;
    } else {
        StopRepeatTimer();
        repeatKind_ = rkNone;
    }
    Repaint();
}

// --- repeat -------------------------------------------------------------------

void TskSkinScrollBar::RepeatTick() {
    // The first tick ends the long delay by re-arming the timer with the short interval, and still
    // does its own step below.
    if (firstTick_) {
        firstTick_ = false;
        StartRepeatTimer(kRepeatInterval);
    }
    switch (repeatKind_) {
        case rkDecrease:
            DecreaseClick();
            break;
        case rkIncrease:
            IncreaseClick();
            break;
        case rkPageToMin:
            PageTick(true);
            break;
        case rkPageToMax:
            PageTick(false);
            break;
        default:
            break;
    }
}

void TskSkinScrollBar::PageTick(bool towardsMin) {
    // The previous page moved the thumb, so the layout is refreshed before the comparison. With a
    // vertical thumb at 100, the pointer at 30 and pages that move it by 40, the press brings it
    // to 60, one tick to 20, and the next tick stops because 30 is no longer before it.
    UpdateHover(lastMouseX_, lastMouseY_);
    const bool goOn =
        towardsMin ? BeforeThumb(lastMouseX_, lastMouseY_) : BeyondThumb(lastMouseX_, lastMouseY_);
    if (!goOn) {
        StopRepeatTimer();
        repeatKind_ = rkNone;
        return;
    }
    SetPosition(range_.Position + (towardsMin ? -largeChange_ : largeChange_));
    const TNotifyEvent& event = towardsMin ? OnPageUp : OnPageDown;
    if (event)
        event(this);
}

// --- keys and wheel -----------------------------------------------------------

void TskSkinScrollBar::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyDown(key, shift);
    if (!canFocused_)
        return;
    // Both pairs of arrows work whatever the bar's direction. Step is called directly, so the
    // button click handlers are not involved.
    if (key == VK_LEFT || key == VK_UP)
        Step(-smallChange_);
    else if (key == VK_RIGHT || key == VK_DOWN)
        Step(smallChange_);
}

void TskSkinScrollBar::WMMouseWheel(TMessage& m) {
    TskSkinCustomControl::WMMouseWheel(m);
    if (!canFocused_ || !Focused())
        return;
    // The wheel movement is signed: without the cast a turn of -120 would read as 65416 and scroll
    // the wrong way. Only the sign counts, so each message moves one small step however large the
    // turn.
    const auto delta = static_cast<std::int16_t>(HiWord(m.WParam));
    // Turned towards the user: further down the range.
    if (delta < 0)
        Step(smallChange_);
    else if (delta > 0)
        Step(-smallChange_);
}

}  // namespace corvane
