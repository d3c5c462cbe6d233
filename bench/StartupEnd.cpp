#include "bench/StartupEnd.h"

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/OwnPeak.h"

namespace bench {
namespace {

// The widest paint of an edit's blinking caret (Qt's line edit repaints the
// caret with a few pixels either side).
constexpr int kCaretPaintWidth = 16;

// What the process had spent at its last paint.
struct TLastPaint {
    double cpuMs = 0;
    long faults = 0;
    long long atNs = 0;
};
TLastPaint gLast;

void EndSoon() {
    QTimer::singleShot(0, [] {
        std::printf("peak %ld threads %ld\n", OwnPeakKb(), OwnStatus("Threads:"));
        if (EndsAtFinalLook())
            std::printf("cpu %.3f faults %ld at %lld\n", gLast.cpuMs, gLast.faults, gLast.atNs);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

void NoteThePaint() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    gLast.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    gLast.faults = usage.ru_minflt + usage.ru_majflt;
    gLast.atNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
}

// Installed on the application before the first window is made.
class TEndAtFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The first event after a paint comes after the whole window's paint
        // and its flush: the look has changed by then.
        if (painted_ && event->type() != QEvent::Paint) {
            painted_ = false;
            NoteThePaint();
        }
        if (event->type() != QEvent::Paint)
            return false;
        const auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || !widget->isVisible())
            return false;
        if (EndsAtFinalLook()) {
            // A caret's blink (a paint a few pixels wide) changes no look.
            if (static_cast<QPaintEvent*>(event)->rect().width() <= kCaretPaintWidth)
                return false;
            painted_ = true;
        } else if (!ending_) {
            ending_ = true;
            EndSoon();
        }
        return false;
    }

private:
    bool ending_ = false;
    bool painted_ = false;
};

bool EndIs(const char* name) {
    const char* end = std::getenv("CORVANE_STARTUP_END");
    return end != nullptr && std::strcmp(end, name) == 0;
}

}  // namespace

bool EndsWhenShown() {
    return EndIs("shown");
}

bool EndsAtFinalLook() {
    return EndIs("final");
}

bool EndsOutside() {
    return EndIs("outside");
}

void WatchForFirstPaint() {
    if (EndsWhenShown() || EndsOutside())
        return;
    static TEndAtFirstPaint filter;
    qApp->installEventFilter(&filter);
}

void WindowShown() {
    if (EndsWhenShown())
        EndSoon();
}

void WindowSettled() {
    if (EndsAtFinalLook())
        QTimer::singleShot(kQuietMs, [] { EndSoon(); });
}

}  // namespace bench
