/*
 * Routes messages, timers, focus, activation and mouse capture through one process-wide object. A
 * message passes from Deliver through the hooks to the target's WindowProc; posted messages wait
 * in Qt's event queue first and then take the same path. Timers run from one QTimer that is armed
 * for the nearest deadline. Focus and activation are stored as handles, which Find turns into a
 * control, or into null once the window is unregistered.
 */
#include "Platform/Gui/WindowSystem.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 0x1C5);

class TPostedMessageEvent : public QEvent {
public:
    TPostedMessageEvent(HWND wnd, const TMessage& m) : QEvent(kPostedMessage), wnd(wnd), message(m) {}
    HWND wnd;
    TMessage message;
};

}  // namespace

TWindowSystem& TWindowSystem::Instance() {
    static TWindowSystem* instance = new TWindowSystem;  // lives as long as the process
    return *instance;
}

TWindowSystem::TWindowSystem() : timers_(&SystemClock::Instance()) {
    // Single shot, because each timeout fires what is due and then arms the timer again for the
    // next deadline.
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeTimer_, &QTimer::timeout, [this] {
        FireTimersSafely();
        RearmTimers();
    });
}

HWND TWindowSystem::Register(TWinControl* control) {
    std::lock_guard lock(handlesMutex_);
    // Handles are never reused, so a stale handle can never reach a new window.
    HWND wnd = reinterpret_cast<HWND>(nextHandle_);
    // The first window gets 0x10000, the second 0x10004, and so on.
    nextHandle_ += 4;
    handles_[wnd] = control;
    return wnd;
}

void TWindowSystem::Unregister(HWND wnd) {
    {
        // Held for the erase alone: the mutex is not recursive, and Find locks it too.
        std::lock_guard lock(handlesMutex_);
        handles_.erase(wnd);
    }
    timers_.KillAll(wnd);
    // The wake timer may have been waiting for one of the timers just killed.
    RearmTimers();
    if (focus_ == wnd)
        focus_ = nullptr;
    if (active_ == wnd)
        active_ = nullptr;
    qtRequests_.erase(std::remove(qtRequests_.begin(), qtRequests_.end(), wnd), qtRequests_.end());
    stack_.erase(std::remove(stack_.begin(), stack_.end(), wnd), stack_.end());
}

TWinControl* TWindowSystem::Find(HWND wnd) const {
    std::lock_guard lock(handlesMutex_);
    auto it = handles_.find(wnd);
    return it == handles_.end() ? nullptr : it->second;
}

bool TWindowSystem::Exists(HWND wnd) const {
    return Find(wnd) != nullptr;
}

int TWindowSystem::AddHook(TMessageHook hook) {
    int id = nextHookId_++;
    // Shared, so that the snapshot in DeliverConsumed keeps a hook's function alive when the hook
    // removes itself while running.
    hooks_.push_back({id, std::make_shared<TMessageHook>(std::move(hook))});
    return id;
}

void TWindowSystem::RemoveHook(int id) {
    hooks_.erase(
        std::remove_if(hooks_.begin(), hooks_.end(), [id](const THookEntry& e) { return e.id == id; }),
        hooks_.end());
}

LRESULT TWindowSystem::Deliver(TWinControl* target, TMessage& message) {
    DeliverConsumed(target, message);
    return message.Result;
}

bool TWindowSystem::DeliverConsumed(TWinControl* target, TMessage& message) {
    if (!target)
        return false;
    HWND wnd = target->Handle();
    // A copy of the list: hooks may add or remove hooks while they run; a hook
    // removed by an earlier one is skipped.
    std::vector<THookEntry> snapshot = hooks_;
    for (const auto& entry : snapshot) {
        bool stillThere =
            std::any_of(hooks_.begin(), hooks_.end(), [&](const THookEntry& e) { return e.id == entry.id; });
        if (stillThere && (*entry.hook)(wnd, message))
            return true;
        // A hook may have destroyed the window, and target would then dangle, so the message
        // counts as consumed.
        if (!Exists(wnd))
            return true;
    }
    target->WindowProc(message);
    return message.Result != 0;
}

bool TWindowSystem::Post(HWND wnd, const TMessage& message) {
    if (!Exists(wnd) || !QCoreApplication::instance())
        return false;
    // Qt takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(this, new TPostedMessageEvent(wnd, message));
    return true;
}

void TWindowSystem::DeliverPosted() {
    QCoreApplication::sendPostedEvents(this, kPostedMessage);
}

void TWindowSystem::DeliverOnePosted(HWND wnd, TMessage message) {
    try {
        // The window may have gone since the message was posted; the message is then dropped.
        if (TWinControl* target = Find(wnd))
            Deliver(target, message);
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(e);
    }
}

bool TWindowSystem::event(QEvent* e) {
    if (e->type() == kPostedMessage) {
        auto* posted = static_cast<TPostedMessageEvent*>(e);
        DeliverOnePosted(posted->wnd, posted->message);
        return true;
    }
    return QObject::event(e);
}

void TWindowSystem::SetClock(const IClock* clock, bool manual) {
    timers_.SetClock(clock ? clock : &SystemClock::Instance());
    manualClock_ = manual;
    RearmTimers();
}

void TWindowSystem::AdvanceClock(ManualClock& clock, std::uint32_t ms) {
    std::uint32_t left = ms;
    for (;;) {
        auto next = timers_.MsUntilNext();
        // With a repeating 100 ms timer and ms = 250, the loop stops at 100 and at 200, then finds
        // 100 > 50 and leaves the last 50 ms to the step below.
        if (!next || *next > left)
            break;
        clock.Advance(*next);
        left -= *next;
        FireTimersSafely();
    }
    clock.Advance(left);
    FireTimersSafely();
}

void TWindowSystem::FireTimersSafely() {
    try {
        timers_.FireDue();
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(e);
    }
}

void TWindowSystem::RearmTimers() {
    // Without an application object there is no event loop to run a QTimer.
    if (manualClock_ || !QCoreApplication::instance()) {
        wakeTimer_.stop();
        return;
    }
    auto next = timers_.MsUntilNext();
    if (!next) {
        wakeTimer_.stop();
        return;
    }
    // QTimer takes an int, so a longer wait is cut short: it wakes early, finds nothing due and is
    // armed again for the rest.
    wakeTimer_.start(static_cast<int>(std::min<std::uint32_t>(*next, 0x7FFFFFFF)));
}

void TWindowSystem::MoveFocus(HWND to) {
    if (to == focus_)
        return;
    HWND from = focus_;
    // Stored before any message goes out, so handlers already see the new focus and a nested
    // MoveFocus shows up in the check below.
    focus_ = to;
    if (TWinControl* old = Find(from)) {
        TMessage kill{WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0, 0};
        Deliver(old, kill);
    }
    if (focus_ != to)
        return;  // a handler moved it on
    if (TWinControl* now = Find(to)) {
        TMessage set{WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0, 0};
        Deliver(now, set);
    }
}

void TWindowSystem::LoseFocus(HWND wnd) {
    if (wnd != focus_ || !wnd)
        return;
    focus_ = nullptr;
    if (TWinControl* old = Find(wnd)) {
        TMessage kill{WM_KILLFOCUS, 0, 0, 0};
        Deliver(old, kill);
    }
}

void TWindowSystem::SetCaptureControl(TControl* control) {
    capture_ = control;
    UpdateMouseGrab();
}

void TWindowSystem::UpdateMouseGrab() {
    QWidget* wanted = nullptr;
    if (capture_) {
        // A control without a window of its own captures through its parent's window.
        TWinControl* host = capture_->IsWindowed() ? static_cast<TWinControl*>(capture_) : capture_->Parent();
        TWinControl* top = host ? host->TopLevel() : nullptr;
        if (top && top->IsPopup() && top->Widget()->isVisible())
            wanted = top->Widget();
    }
    if (wanted == grab_)
        return;
    // Qt may have moved the grab to another widget since, and that one must keep it. A destroyed
    // pop-up has already turned grab_ null.
    if (grab_ && QWidget::mouseGrabber() == grab_)
        grab_->releaseMouse();
    grab_ = wanted;
    if (wanted)
        wanted->grabMouse();
}

void TWindowSystem::ForgetControl(TControl* control) {
    if (capture_ == control) {
        capture_ = nullptr;
        UpdateMouseGrab();
    }
    if (sizeMove_ == control)
        sizeMove_ = nullptr;
}

TPoint TWindowSystem::CursorPos() const {
    // The position of the event being translated wins over a replaced source, and that over the
    // real pointer.
    if (hasEventCursor_)
        return eventCursor_;
    if (cursorSource_)
        return cursorSource_->CursorPos();
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void TWindowSystem::Activate(HWND to, WPARAM how) {
    if (to == active_)
        return;
    HWND from = active_;
    active_ = to;
    if (TWinControl* old = Find(from)) {
        TMessage nc{WM_NCACTIVATE, 0, reinterpret_cast<LPARAM>(to), 0};
        Deliver(old, nc);
        TMessage deactivate{WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(to), 0};
        Deliver(old, deactivate);
    }
    if (active_ != to)
        return;  // a handler moved it on
    if (TWinControl* now = Find(to)) {
        // Raised before the messages, so handlers that look at Stack find the window on top.
        Raise(to);
        TMessage nc{WM_NCACTIVATE, 1, reinterpret_cast<LPARAM>(from), 0};
        Deliver(now, nc);
        TMessage activate{WM_ACTIVATE, how, reinterpret_cast<LPARAM>(from), 0};
        Deliver(now, activate);
    }
}

bool TWindowSystem::AcceptQtActivation(HWND wnd) {
    auto it = std::find(qtRequests_.begin(), qtRequests_.end(), wnd);
    if (it != qtRequests_.end()) {
        // Reports are expected in the order of the requests, so a match also drops the older ones:
        // with A, B, C waiting, a report for B removes A and B and leaves C.
        qtRequests_.erase(qtRequests_.begin(), it + 1);
        return false;
    }
    // A change Qt made itself (the user, the window manager): what we asked
    // for before no longer counts.
    qtRequests_.clear();
    return true;
}

void TWindowSystem::Raise(HWND wnd) {
    // Taken out first so that a handle stands in the stack once; a window not yet in it is simply
    // added on top.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), wnd), stack_.end());
    stack_.push_back(wnd);
}

}  // namespace corvane
