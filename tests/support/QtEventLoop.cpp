/*
 * Creates a QCoreApplication on first need and runs its event loop until a condition holds or the
 * time is up.
 */
#include "tests/support/QtEventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <memory>

namespace corvane::testing {

void EnsureQtApplication() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    EnsureQtApplication();
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

void PumpFor(int ms) {
    EnsureQtApplication();
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                        static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
}

}  // namespace corvane::testing
