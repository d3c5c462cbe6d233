#pragma once
// The state the platform's window system keeps for the whole process: the
// handle table, the capture, the application-wide message hooks, the posted
// message queue and the timers. Window layer only.

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/TimerQueue.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;
class TControl;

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

    // The last mouse position the translation saw (screen coordinates).
    TPoint LastCursorPos() const { return lastCursor_; }
    void SetLastCursorPos(TPoint p) {
        lastCursor_ = p;
        hasCursor_ = true;
    }
    bool HasCursorPos() const { return hasCursor_; }

    // The window with the keyboard focus. Moving it sends WM_KILLFOCUS to the
    // old window and then WM_SETFOCUS to the new one (each names the other in
    // WParam), whether or not Qt's window is active.
    HWND Focus() const { return focus_; }
    void MoveFocus(HWND to);
    // The window lost the focus to no window of ours.
    void LoseFocus(HWND wnd);

    TControl* CaptureControl() const { return capture_; }
    void SetCaptureControl(TControl* control) { capture_ = control; }
    void ForgetControl(TControl* control);

protected:
    bool event(QEvent* e) override;

private:
    TWindowSystem();
    void DeliverOnePosted(HWND wnd, TMessage message);
    void FireTimersSafely();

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
    HWND focus_ = nullptr;
    TShiftState keyShift_ = 0;
    TPoint lastCursor_;
    bool hasCursor_ = false;
};

}  // namespace corvane
