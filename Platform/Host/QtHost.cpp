/*
 * Runs timers, posted calls and window messages on Qt's event loop, with context_ as the receiver
 * that brings queued work to the host's thread. Ticks and queued calls pass through RunGuarded, so
 * what they throw reaches HandleException. The mutex covers just the dispatcher, which PostMessage
 * reads from other threads; timers, handler and player are used without a lock.
 */
#include "Platform/Host/QtHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <iostream>

#include "Platform/Base/Paths.h"

namespace corvane {

TQtHost::TQtHost() : context_(std::make_unique<QObject>()) {}

TQtHost::~TQtHost() {
    // The sounds still playing go before the loop's context.
    player_.reset();
}

std::string TQtHost::ProgramFolder() const {
    return corvane::ProgramFolder();
}

const IClock& TQtHost::Clock() const {
    return SystemClock::Instance();
}

TimerId TQtHost::StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) {
    if (!onTick)
        return 0;
    TimerId id = nextTimer_++;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(static_cast<int>(intervalMs));
    QObject::connect(timer.get(), &QTimer::timeout, context_.get(), [this, id, tick = std::move(onTick)] {
        // The tick may stop this very timer: keep the callable alive meanwhile.
        if (timers_.count(id) == 0)
            return;
        auto keep = tick;
        RunGuarded(keep);
    });
    timer->start();
    // The timeout comes from the event loop, so this entry is in place before the first tick looks
    // for its id.
    timers_[id] = std::move(timer);
    return id;
}

void TQtHost::StopTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    // Deleting a timer from inside its own timeout is not safe: let the loop do it.
    it->second.release()->deleteLater();
    timers_.erase(it);
}

void TQtHost::Post(std::function<void()> call) {
    // Queued even on the main thread, so the call never runs inside Post; calls still waiting when
    // context_ dies are dropped.
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunGuarded(call); }, Qt::QueuedConnection);
}

bool TQtHost::PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    // The shared copy keeps the dispatcher alive for the queued delivery: a message posted before
    // SetMessageDispatcher replaces it still goes to the old one.
    std::shared_ptr<MessageDispatcher> dispatcher;
    {
        std::lock_guard lock(dispatcherMutex_);
        dispatcher = dispatcher_;
    }
    if (!dispatcher)
        return false;
    // True means queued, not delivered; the dispatcher's own result is discarded.
    return QMetaObject::invokeMethod(
        context_.get(),
        [this, dispatcher, window, msg, wParam, lParam] {
            RunGuarded([&] { (*dispatcher)(window, msg, wParam, lParam); });
        },
        Qt::QueuedConnection);
}

void TQtHost::HandleException(std::string_view what) {
    if (exceptionHandler_) {
        exceptionHandler_(what);
    } else {
        std::cerr << "unhandled exception: " << what << '\n';
    }
}

void TQtHost::PlaySoundFile(const std::string& path) {
    // Checked before the player is made, so a missing file does not use up the single try.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return;
    if (!player_ && makePlayer_) {
        player_ = makePlayer_();
        // One try: a missing player stays missing for the run.
        makePlayer_ = nullptr;
    }
    if (player_)
        player_->Play(path);
}

std::size_t TQtHost::PlayingSounds() const {
    return player_ ? player_->Playing() : 0;
}

void TQtHost::SetSoundPlayers(SoundPlayerFactory makePlayer) {
    makePlayer_ = std::move(makePlayer);
}

void TQtHost::SetMessageDispatcher(MessageDispatcher dispatcher) {
    std::lock_guard lock(dispatcherMutex_);
    // An empty function becomes a null pointer, which PostMessage takes as no dispatcher.
    dispatcher_ = dispatcher ? std::make_shared<MessageDispatcher>(std::move(dispatcher)) : nullptr;
}

void TQtHost::SetExceptionHandler(ExceptionHandler handler) {
    exceptionHandler_ = std::move(handler);
}

}  // namespace corvane
