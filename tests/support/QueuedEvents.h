#pragma once
// An ordering mark instead of a quiet period, for tests on Qt's core loop:
// runs the loop until what is queued now has run, and what that queued in
// turn; deferred deletions of what ran are done too.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>

#include "tests/support/QtEventLoop.h"

namespace corvane::test {

// False when the mark did not come before the deadline.
inline bool RunQueued(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
    class TMark : public QObject {
    public:
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            arrived = true;
            return true;
        }
        bool arrived = false;
    };
    // Low priority: behind everything posted before it, and behind what that
    // posts in turn at the normal priority; a second mark follows what the
    // first turn's socket and timer events asked for.
    for (int round = 0; round < 2; ++round) {
        TMark mark;
        QCoreApplication::postEvent(&mark, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!PumpUntil([&] { return mark.arrived; }, deadline))
            return false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

}  // namespace corvane::test
