#pragma once
// Qt's event loop for non-GUI tests: a QCoreApplication for the whole test
// program (created before the first test, destroyed after the last) and
// pumping with a deadline instead of sleeping.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <memory>

#include "tests/support/QueuedEvents.h"

namespace corvane::test {

class QtCoreEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() == nullptr)
            app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }
    void TearDown() override {
        if (app_) {
            // Lets deferred deletions of the last test run before the loop goes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            app_.reset();
        }
    }

private:
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

inline ::testing::Environment* const qtCoreEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// Runs the event loop until `done()` holds or the deadline passes; returns done().
template <class Pred>
bool PumpUntil(Pred done, std::chrono::milliseconds deadline = std::chrono::seconds(5)) {
    QDeadlineTimer timer(deadline);
    // Wakes the waiting loop now and then to look at the deadline.
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (timer.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop for a while: for checking that something does NOT happen
// once everything that could cause it has been handed to the loop.
inline void PumpFor(std::chrono::milliseconds duration) {
    PumpUntil([] { return false; }, duration);
}

// The same with plain milliseconds.
template <class Pred>
bool PumpUntil(Pred done, int timeoutMs) {
    return PumpUntil(done, std::chrono::milliseconds(timeoutMs));
}
inline void PumpFor(int ms) {
    PumpFor(std::chrono::milliseconds(ms));
}

// The ordering mark on the core loop: false when it did not come before the
// deadline; deferred deletions of what ran are done too.
inline bool RunQueued(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    const bool arrived =
        RunQueued([&](const std::function<bool()>& done) { return PumpUntil(done, deadline); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return arrived;
}

}  // namespace corvane::test
