// The skinned list box's caption buttons: hover, press, release and the
// auto-repeat of a held up or down button.
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/Engine/Data/SkinBoxControls.h"

namespace corvane {

namespace {

constexpr std::uintptr_t kRepeatTimer = 1;
constexpr int kFirstRepeatDelay = 500;
constexpr int kRepeatInterval = 100;
constexpr int kResumeInterval = 50;

}  // namespace

// Finds the button under a point and turns a change of active button into ButtonLeave for the old
// one, then ButtonEnter for the new one. The rectangles it tests are laid out while
// DrawDefaultImage paints.
void TskSkinCustomListBox::TestActive(int x, int y) {
    if (!captionMode_ || !showCaptionButtons_)
        return;
    const int old = activeButton_;
    activeButton_ = -1;
    for (int i = UpButton; i <= CheckButton; ++i)
        if (buttons_[static_cast<std::size_t>(i)].R.Contains({x, y})) {
            activeButton_ = i;
            break;
        }
    // While one button is held, the others do not light up.
    if (capturedButton_ != -1 && activeButton_ != capturedButton_)
        activeButton_ = -1;
    if (old == activeButton_)
        return;
    if (old != -1)
        ButtonLeave(old);
    if (activeButton_ != -1)
        ButtonEnter(activeButton_);
}

void TskSkinCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Tests again at the press point, so a press with no move before it still finds its button.
    TestActive(x, y);
    if (activeButton_ != -1) {
        capturedButton_ = activeButton_;
        ButtonDown(activeButton_);
    }
    TskSkinCustomControl::MouseDown(button, shift, x, y);
}

void TskSkinCustomListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const int captured = capturedButton_;
    // The capture ends before ButtonUp, so an event handler raised from there runs with no button
    // captured.
    capturedButton_ = -1;
    if (captured != -1)
        ButtonUp(captured);
    TskSkinCustomControl::MouseUp(button, shift, x, y);
}

void TskSkinCustomListBox::MouseMove(TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseMove(shift, x, y);
    TestActive(x, y);
}

void TskSkinCustomListBox::CMMouseEnter(TMessage& m) {
    TskSkinCustomControl::CMMouseEnter(m);
    // This point lies in no button and so clears activeButton_, which CMMouseLeave leaves set.
    // Otherwise coming back straight onto the same button would count as no change, and it would
    // not light up.
    TestActive(-1, -1);
}

void TskSkinCustomListBox::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    bool changed = false;
    for (TCaptionButton& b : buttons_)
        if (b.MouseIn) {
            b.MouseIn = false;
            changed = true;
        }
    if (changed)
        Invalidate();
}

void TskSkinCustomListBox::ButtonEnter(int i) {
    TCaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    b.MouseIn = true;
    RedrawButton(i);
    // timerMode_ survives the KillTimer in ButtonLeave, so sliding back onto the held button
    // resumes the repeat.
    if (timerMode_ != 0 && b.Down)
        StartTimer(kResumeInterval);
}

void TskSkinCustomListBox::ButtonLeave(int i) {
    TCaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    b.MouseIn = false;
    RedrawButton(i);
    if (timerMode_ != 0 && b.Down)
        KillTimer(Handle(), kRepeatTimer);
}

const TNotifyEvent& TskSkinCustomListBox::ButtonEvent(int i) const {
    return i == UpButton ? OnUpButtonClick : i == DownButton ? OnDownButtonClick : OnCheckButtonClick;
}

void TskSkinCustomListBox::ButtonDown(int i) {
    TCaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    b.MouseIn = true;
    b.Down = true;
    RedrawButton(i);
    // An assigned event replaces the default step and its auto-repeat: the event is raised once,
    // on release.
    if (ButtonEvent(i))
        return;
    timerMode_ = i == UpButton ? 1 : i == DownButton ? 2 : 0;
    if (timerMode_ != 0) {
        waitMode_ = true;
        StartTimer(kFirstRepeatDelay);
    }
}

// A click needs the press and the release on the same button: released
// elsewhere, neither the event nor the default step runs.
void TskSkinCustomListBox::ButtonUp(int i) {
    TCaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    b.Down = false;
    // CMMouseLeave may have cleared MouseIn while activeButton_ still names this button, so the
    // click test below reads MouseIn and not activeButton_.
    if (i != activeButton_)
        b.MouseIn = false;
    RedrawButton(i);
    const bool clicked = b.MouseIn;
    if (clicked && ButtonEvent(i))
        ButtonEvent(i)(this);
    else if (clicked)
        ButtonAction(i);
    if (timerMode_ != 0)
        StopTimer();
}

void TskSkinCustomListBox::ButtonAction(int i) {
    if (i == UpButton)
        StepItem(-1);
    else if (i == DownButton)
        StepItem(1);
    else
        listBox_->Click();
}

void TskSkinCustomListBox::StepItem(int delta) {
    // The selection stops at both ends without wrapping. From index -1, a step down gives 0, while
    // a step up gives -2 and does nothing.
    const int index = ItemIndex() + delta;
    if (index >= 0 && index < listBox_->Count())
        SetItemIndex(index);
}

void TskSkinCustomListBox::StartTimer(int ms) {
    KillTimer(Handle(), kRepeatTimer);
    SetTimer(Handle(), kRepeatTimer, static_cast<std::uint32_t>(ms));
}

void TskSkinCustomListBox::StopTimer() {
    KillTimer(Handle(), kRepeatTimer);
    timerMode_ = 0;
}

void TskSkinCustomListBox::Dispatch(TMessage& m) {
    TskSkinCustomControl::Dispatch(m);
    if (m.Msg == WM_TIMER && m.WParam == kRepeatTimer)
        TimerTick();
    else if (m.Msg == WM_SIZE && listBox_) {
        UpdateLayout();
        UpdateScrollBars();
    }
}

// The first tick only ends the initial delay and switches to the shorter interval. A button held
// for 750 ms steps at about 600 and 700 ms, and its release in ButtonUp adds a third step.
void TskSkinCustomListBox::TimerTick() {
    if (waitMode_) {
        waitMode_ = false;
        StartTimer(kRepeatInterval);
        return;
    }
    if (timerMode_ == 1)
        StepItem(-1);
    else if (timerMode_ == 2)
        StepItem(1);
}

}  // namespace corvane
