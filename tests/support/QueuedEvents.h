#pragma once
// Runs Qt's event loop until what is queued now has been delivered, and what
// that queued in turn: an ordering mark instead of a quiet period, for the
// core loop's tests and the window tests offscreen and in a real X server
// alike (each passes its own way of running the loop).

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <functional>

namespace corvane::test {

// Posted behind what is queued; it notes that it arrived.
class TQueueMark : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        arrived_ = true;
        return true;
    }
    bool Arrived() const { return arrived_; }

private:
    bool arrived_ = false;
};

// `runUntil` runs the event loop until its condition holds, false when its
// deadline passed first. Paint requests are queued at low priority, so the
// mark is too; window system events (expose, geometry) are delivered after
// the posted events of the same turn, so a second mark follows what they
// asked for.
inline bool RunQueued(const std::function<bool(const std::function<bool()>&)>& runUntil) {
    for (int round = 0; round < 2; ++round) {
        TQueueMark mark;
        QCoreApplication::postEvent(&mark, new QEvent(QEvent::User), Qt::LowEventPriority);
        if (!runUntil([&] { return mark.Arrived(); }))
            return false;
    }
    return true;
}

}  // namespace corvane::test
