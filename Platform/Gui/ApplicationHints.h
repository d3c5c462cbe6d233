#pragma once
// The application's hints: the pointer resting on a control whose ShowHint
// holds shows the control's Hint after the hint pause (a disabled control's
// too, though its parent gets the pointer's input), through a hint window
// of the application's hint window class; leaving the control, a click or a
// key hides it, and so does the hide pause. Moving on to another control
// while a hint shows shows its hint after the short pause. A timer runs only
// while a hint waits to show or shows.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/HintWindow.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Timer.h"

namespace corvane {

class TApplication;
class TControl;

struct THintInfo {
    TControl* HintControl = nullptr;
    THintWindowClass HintWindowClass;
    TPoint HintPos;  // screen point of the hint's top-left
    int HintMaxWidth = 0;
    TColor HintColor = clInfoBk;
    TRect CursorRect;  // in the control's client coordinates
    TPoint CursorPos;  // in the control's client coordinates
    int ReshowTimeout = 0;
    int HideTimeout = 0;
    std::string HintStr;
};

using TShowHintEvent = std::function<void(std::string& hintStr, bool& canShow, THintInfo& hintInfo)>;

class TApplicationHints {
public:
    // How far below the pointer's hot spot a hint starts: the height of the
    // standard arrow below its tip.
    static constexpr int CursorHeightBelowHotSpot = 20;

    explicit TApplicationHints(TApplication& application);
    ~TApplicationHints();
    TApplicationHints(const TApplicationHints&) = delete;
    TApplicationHints& operator=(const TApplicationHints&) = delete;

    // Every mouse message a control receives, and every key.
    void MouseMessage(TControl* control, const TMessage& message);
    // The pointer left `control`.
    void MouseLeave(TControl* control);
    // A control going away is never shown or kept.
    void ControlDestroyed(TControl* control);
    // Hides the hint and forgets the control.
    void CancelHint();
    // Hides the hint; the control stays, so moving within it shows nothing new.
    void HideHint();
    // Shows the hint of the current control now (the pause has passed).
    void ActivateHint(TPoint cursorPos);
    // The window class changed: the next hint makes a new window.
    void ResetWindow();

    TControl* HintControl() const { return hintControl_; }
    THintWindow* HintWindow() const { return window_.get(); }
    bool HintShowing() const { return window_ && window_->Visible(); }

private:
    void StartTimer(int ms, void (TApplicationHints::*tick)());
    void StopTimer();
    void PauseOver();
    void HidePauseOver();

    TApplication& application_;
    TTimer timer_;
    void (TApplicationHints::*tick_)() = nullptr;
    TControl* hintControl_ = nullptr;
    // The control that gets the pointer's input for a disabled hint control
    // (its parent): leaving it leaves the disabled one.
    TControl* heldBy_ = nullptr;
    std::unique_ptr<THintWindow> window_;
    bool hintActive_ = false;  // a hint showed for the last control: the short pause
};

// The nearest of `control` and its parents whose ShowHint holds; null when none.
TControl* GetHintControl(TControl* control);
// The innermost disabled control under a screen point among the descendants
// of `control` (the window that got the pointer's input in its place), and
// what lies inside it there; null when the point is over no disabled one.
TControl* DisabledControlAt(TControl* control, TPoint screen);
// The text before "|" of a hint.
std::string GetShortHint(const std::string& hint);

}  // namespace corvane
