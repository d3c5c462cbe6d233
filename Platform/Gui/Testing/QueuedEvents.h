#pragma once
// An ordering mark instead of a quiet period: runs the event loop until what
// is queued now has been delivered, and what that queued in turn (paints and
// the window system's answers included), before a test looks at a window or
// checks that nothing more happens.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>

#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {

// False when the mark did not come within `timeoutMs`.
inline bool DeliverQueuedEvents(TGuiHarness& gui, int timeoutMs = 10000) {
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
    // Paint requests are queued at low priority, so the mark is too; window
    // system events (expose, geometry) are delivered after the posted events
    // of the same turn, so a second mark follows what they asked for.
    QDeadlineTimer deadline(timeoutMs);
    for (int round = 0; round < 2; ++round) {
        TMark mark;
        QCoreApplication::postEvent(&mark, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!gui.ProcessEventsUntil([&] { return mark.arrived; }, static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return true;
}

}  // namespace corvane
