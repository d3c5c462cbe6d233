#pragma once
// The state the platform's window system keeps for the whole process: the
// handle table, the capture, the application-wide message hooks, the posted
// message queue and the timers. Window layer only.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/TimerQueue.h"
#include "Platform/Gui/Types.h"

class QWidget;

namespace corvane {

class TWinControl;
class TControl;

// Where the pointer is, in screen coordinates. The window system reads the
// real pointer; the test harness puts its simulated one in its place.
class ICursorSource {
public:
    virtual ~ICursorSource() = default;
    virtual TPoint CursorPos() const = 0;
};

// A hook sees a message before the window procedure; returning true consumes
// it (the procedure is not called).
using TMessageHook = std::function<bool(HWND wnd, TMessage& message)>;

class TWindowSystem : public QObject {
public:
    static TWindowSystem& Instance();

    HWND Register(TWinControl* control);
    void Unregister(HWND wnd);
    TWinControl* Find(HWND wnd) const;
    bool Exists(HWND wnd) const;

    // Hooks are kept in a list: any number of owners add and remove theirs in
    // any order. Removing during a dispatch takes effect at once.
    int AddHook(TMessageHook hook);
    void RemoveHook(int id);
    // Hooks, then the window procedure.
    LRESULT Deliver(TWinControl* target, TMessage& message);
    // The same, telling whether a hook or the procedure consumed the message
    // (a hook that answered it, or a non-zero result): translation stops there.
    bool DeliverConsumed(TWinControl* target, TMessage& message);
    bool Post(HWND wnd, const TMessage& message);
    // Delivers every posted message that is waiting (and those they post).
    void DeliverPosted();

    TTimerQueue& Timers() { return timers_; }
    // The clock timers run on; with `manual` they fire only from
    // AdvanceClock (tests), otherwise from the event loop.
    void SetClock(const IClock* clock, bool manual);
    const IClock& Clock() const { return *timers_.Clock(); }
    // Moves a manual clock forward by `ms`, firing every timer as its time
    // comes, in order.
    void AdvanceClock(ManualClock& clock, std::uint32_t ms);
    void RearmTimers();

    // Shift keys held during the key message being translated.
    TShiftState KeyShift() const { return keyShift_; }
    void SetKeyShift(TShiftState s) { keyShift_ = s; }

    // The pointer now (screen coordinates), wherever it is.
    TPoint CursorPos() const;
    // Null returns to the real pointer.
    void SetCursorSource(const ICursorSource* source) { cursorSource_ = source; }
    // While a mouse event is translated, the pointer is where the event says
    // (cheaper than asking the window system); null ends that.
    void SetEventCursor(const TPoint* p) {
        hasEventCursor_ = p != nullptr;
        if (p)
            eventCursor_ = *p;
    }

    // Each press of a mouse button (a double click too) is counted as its
    // translation begins: what a press did (a menu it closed) can be told
    // from what a later one does.
    std::uint64_t PressSerial() const { return pressSerial_; }
    // The button's client down message (WM_LBUTTONDOWN...) of that press.
    UINT PressMessage() const { return pressMessage_; }
    void CountPress(UINT buttonDown) {
        ++pressSerial_;
        pressMessage_ = buttonDown;
    }

    // The active top-level window: a form, never a pop-up. Moving it sends
    // WM_NCACTIVATE and WM_ACTIVATE (WA_INACTIVE) to the old window, then
    // WM_NCACTIVATE and WM_ACTIVATE (`how`) to the new one; each names the
    // other in LParam. Kept here so that it holds offscreen as well; the Qt
    // window follows where a window system exists.
    HWND Active() const { return active_; }
    void Activate(HWND to, WPARAM how);
    // Qt reports activation changes late, and reports those we asked for
    // too: a window we asked Qt to activate is remembered until Qt reports
    // it, and reports explained by such requests are echoes, not changes.
    void RequestQtActivation(HWND wnd) { qtRequests_.push_back(wnd); }
    // Whether Qt's report that `wnd` was activated is a change of its own
    // (true) or the echo of a request (false).
    bool AcceptQtActivation(HWND wnd);
    void ForgetQtActivationRequests() { qtRequests_.clear(); }

    // Top-level windows (forms and pop-ups) in stacking order, the topmost
    // last, for finding the window under a point.
    void Raise(HWND wnd);
    const std::vector<HWND>& Stack() const { return stack_; }

    // The windowed control running a move or size loop of its own (a child
    // moved by its caption or sized by its edges), fed by every mouse event.
    TWinControl* SizeMoveControl() const { return sizeMove_; }
    void SetSizeMoveControl(TWinControl* control) { sizeMove_ = control; }

    // The window with the keyboard focus. Moving it sends WM_KILLFOCUS to the
    // old window and then WM_SETFOCUS to the new one (each names the other in
    // WParam), whether or not Qt's window is active.
    HWND Focus() const { return focus_; }
    void MoveFocus(HWND to);
    // The window lost the focus to no window of ours.
    void LoseFocus(HWND wnd);

    TControl* CaptureControl() const { return capture_; }
    // A pop-up holding the capture also holds Qt's mouse grab on its window,
    // so that the pointer's events reach it outside all our windows (a menu
    // closes on a click elsewhere); giving the capture up releases the grab.
    void SetCaptureControl(TControl* control);
    void ForgetControl(TControl* control);

protected:
    bool event(QEvent* e) override;

private:
    TWindowSystem();
    void DeliverOnePosted(HWND wnd, TMessage message);
    void FireTimersSafely();
    void UpdateMouseGrab();

    mutable std::mutex handlesMutex_;
    std::map<HWND, TWinControl*> handles_;
    std::uintptr_t nextHandle_ = 0x10000;

    struct THookEntry {
        int id;
        std::shared_ptr<TMessageHook> hook;
    };
    std::vector<THookEntry> hooks_;
    int nextHookId_ = 1;

    TTimerQueue timers_;
    bool manualClock_ = false;
    QTimer wakeTimer_;
    TControl* capture_ = nullptr;
    QPointer<QWidget> grab_;  // the pop-up window holding Qt's mouse grab
    HWND focus_ = nullptr;
    HWND active_ = nullptr;
    std::vector<HWND> qtRequests_;
    std::vector<HWND> stack_;
    TWinControl* sizeMove_ = nullptr;
    TShiftState keyShift_ = 0;
    const ICursorSource* cursorSource_ = nullptr;
    TPoint eventCursor_;
    bool hasEventCursor_ = false;
    std::uint64_t pressSerial_ = 0;
    UINT pressMessage_ = 0;
};

}  // namespace corvane
