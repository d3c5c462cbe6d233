#pragma once
// The ordering mark on a window test's loop: runs it until what is queued now
// has been delivered, and what that queued in turn (paints and the window
// system's answers included), before a test looks at a window or checks that
// nothing more happens.

#include <QDeadlineTimer>
#include <functional>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "tests/support/QueuedEvents.h"

namespace corvane {

// False when the mark did not come within `timeoutMs`.
inline bool DeliverQueuedEvents(TGuiHarness& gui, int timeoutMs = 10000) {
    QDeadlineTimer deadline(timeoutMs);
    return test::RunQueued([&](const std::function<bool()>& done) {
        return gui.ProcessEventsUntil(done, static_cast<int>(deadline.remainingTime()));
    });
}

}  // namespace corvane
