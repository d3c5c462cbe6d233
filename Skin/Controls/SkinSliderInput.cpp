// The slider's input: dragging the thumb, stepping by holding the ruler
// beside it, and the keys.

#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ArrowKeyFocus.h"
#include "Skin/Controls/SkinCustomSlider.h"

namespace corvane {
namespace {

constexpr std::uintptr_t kStepTimer = 1;
// Unlike the scroll bar there is no separate first delay; ticks come at this interval from the
// press on.
constexpr int kStepInterval = 400;

}  // namespace

void TskSkinCustomSlider::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case CM_WANTSPECIALKEY:
            if (IsArrowKey(m.WParam)) {
                m.Result = 1;
                return;
            }
            break;
        case WM_TIMER:
            if (m.WParam == kStepTimer) {
                // Stepping halts once the thumb reaches the pointer, or when the pointer crosses
                // to the other side. The timer keeps running until StopStepping, so stepping
                // resumes if the pointer moves further out on the original side.
                if (stepping_ && SideOf(lastPointer_.X, lastPointer_.Y) == stepSide_)
                    Step(stepSide_);
                return;
            }
            break;
        default:
            break;
    }
    TskSkinControl::Dispatch(m);
    // These messages are acted on only after the base class has handled them.
    switch (m.Msg) {
        case WM_SIZE:
            UpdateLayout();
            break;
        case CM_ENABLEDCHANGED:
            Invalidate();
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            if (options_ & soShowFocus)
                Invalidate();
            break;
        default:
            break;
    }
}

// Where a point lies beside the thumb: the step that moves the thumb towards it.
int TskSkinCustomSlider::SideOf(int x, int y) const {
    const TRect& t = thumbRect_;
    // Zero means level with the thumb along the slider's axis. For a vertical thumb from 50 to 60,
    // y = 49 gives ssUp, 55 gives 0 and 60 gives ssDown; a horizontal slider grows to the right,
    // so its left side is ssDown.
    if (Vertical())
        return y < t.Top ? ssUp : y >= t.Bottom ? ssDown : 0;
    return x < t.Left ? ssDown : x >= t.Right ? ssUp : 0;
}

// OnChanged is not raised here. MouseUp raises it once after a whole run of steps, and KeyDown
// after each key.
void TskSkinCustomSlider::Step(int step) {
    const int v = SliderSteppedValue(value_, min_, max_, increment_, step);
    if (v != value_)
        SetValue(v);
}

void TskSkinCustomSlider::Changed() {
    if (OnChanged)
        OnChanged(this);
}

void TskSkinCustomSlider::StopStepping() {
    if (timerRunning_)
        KillTimer(Handle(), kStepTimer);
    timerRunning_ = false;
    stepping_ = false;
}

void TskSkinCustomSlider::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseDown(button, shift, x, y);
    // The second press of a double click starts neither a drag nor a step.
    if (button != mbLeft || (shift & ssDouble))
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    if (PtInRect(thumbRect_, Point(x, y))) {
        dragging_ = true;
        thumbPressed_ = true;
        // The grip point is kept relative to the thumb's leading edge: with the edge at 40 and a
        // press at 46 the offset is 6, and a move to 70 asks MoveThumb for 64.
        grabOffset_ = Vertical() ? y - thumbRect_.Top : x - thumbRect_.Left;
        Repaint();
        return;
    }
    TRect ruler = RulerRect();
    // The ruler's hit area is widened by 3 pixels on both sides across the axis, so that a thin
    // ruler is easier to hit.
    if (Vertical()) {
        ruler.Left -= 3;
        ruler.Right += 3;
    } else {
        ruler.Top -= 3;
        ruler.Bottom += 3;
    }
    if (!PtInRect(ruler, Point(x, y)))
        return;
    stepping_ = true;
    lastPointer_ = {x, y};
    stepSide_ = SideOf(x, y);
    Step(stepSide_);
    SetTimer(Handle(), kStepTimer, kStepInterval);
    timerRunning_ = true;
}

void TskSkinCustomSlider::MouseMove(TShiftState shift, int x, int y) {
    // The timer has no pointer position of its own, so the latest one is stored for its side test.
    if (stepping_)
        lastPointer_ = {x, y};
    if (dragging_ && (shift & ssLeft))
        MoveThumb((Vertical() ? y : x) - grabOffset_);
    TskSkinControl::MouseMove(shift, x, y);
}

void TskSkinCustomSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The stepping state is cleared before Changed, so a handler finds the run already finished.
    // It is told even if the value did not move.
    if (stepping_) {
        StopStepping();
        Changed();
    }
    if (dragging_ && button == mbLeft) {
        dragging_ = false;
        thumbPressed_ = false;
        Repaint();
        Changed();
    }
    TskSkinControl::MouseUp(button, shift, x, y);
}

void TskSkinCustomSlider::KeyDown(std::uint16_t& key, TShiftState shift) {
    if ((shift & (ssShift | ssCtrl | ssAlt)) == 0) {
        int step = 0;
        if (key == VK_HOME)
            step = ssToMin;
        else if (key == VK_END)
            step = ssToMax;
        else if (!Vertical() && key == VK_LEFT)
            step = ssDown;
        else if (!Vertical() && key == VK_RIGHT)
            step = ssUp;
        else if (Vertical() && key == VK_UP)
            step = ssUp;
        else if (Vertical() && key == VK_DOWN)
            step = ssDown;
        if (step) {
            // Zeroing the key marks it as used before the base class sees it below.
            key = 0;
            Step(step);
            Changed();
        }
    }
    TskSkinControl::KeyDown(key, shift);
}

}  // namespace corvane
