#pragma once
// Where a measured start-up ends, the same for the program and its
// yardsticks. By default the process ends once its first window has painted
// (as the user sees it): at the first paint of a visible widget the process
// ends as soon as the event loop is back, after the whole window's paint and
// its flush. With CORVANE_STARTUP_END=shown it ends as soon as the event
// loop is back after the show, before any paint (the earlier measure, in
// which a plain Qt window had not drawn anything yet). Either way it prints
// its peak memory ("peak <kB>") for the parent first.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/OwnPeak.h"

namespace bench {

inline bool EndsWhenShown() {
    const char* end = std::getenv("CORVANE_STARTUP_END");
    return end != nullptr && std::strcmp(end, "shown") == 0;
}

inline void EndSoon() {
    QTimer::singleShot(0, [] {
        std::printf("peak %ld\n", OwnPeakKb());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// Installed on the application before the first window is made.
class TEndAtFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_) {
            const auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && widget->isVisible()) {
                ending_ = true;
                EndSoon();
            }
        }
        return false;
    }

private:
    bool ending_ = false;
};

// Call once the application exists, before any window is made.
inline void WatchForFirstPaint() {
    if (EndsWhenShown())
        return;
    static TEndAtFirstPaint filter;
    qApp->installEventFilter(&filter);
}

// Call when the first window has been shown.
inline void WindowShown() {
    if (EndsWhenShown())
        EndSoon();
}

}  // namespace bench
