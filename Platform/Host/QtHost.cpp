#include "Platform/Host/QtHost.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "Platform/Base/Paths.h"

namespace corvane {

TQtHost::TQtHost() : context_(std::make_unique<QObject>()) {}

TQtHost::~TQtHost() = default;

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
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunGuarded(call); }, Qt::QueuedConnection);
}

bool TQtHost::PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    std::shared_ptr<MessageDispatcher> dispatcher;
    {
        std::lock_guard lock(dispatcherMutex_);
        dispatcher = dispatcher_;
    }
    if (!dispatcher)
        return false;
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
    const QString file = QString::fromStdString(path);
    // Without an output device Qt's sound effect neither plays nor reliably
    // ends, and may hang when destroyed: such a machine plays nothing.
    if (!QFileInfo(file).isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    // Loading and playing run on the loop; the effect removes itself when it
    // has played or the file cannot be decoded.
    auto* effect = new QSoundEffect(context_.get());
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(file));
    effect->play();
}

std::size_t TQtHost::PlayingSounds() const {
    return static_cast<std::size_t>(context_->findChildren<QSoundEffect*>().size());
}

void TQtHost::SetMessageDispatcher(MessageDispatcher dispatcher) {
    std::lock_guard lock(dispatcherMutex_);
    dispatcher_ = dispatcher ? std::make_shared<MessageDispatcher>(std::move(dispatcher)) : nullptr;
}

void TQtHost::SetExceptionHandler(ExceptionHandler handler) {
    exceptionHandler_ = std::move(handler);
}

}  // namespace corvane
