#include "bench/StartupEnd.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/OwnPeak.h"

namespace bench {
namespace {

void EndSoon() {
    QTimer::singleShot(0, [] {
        std::printf("peak %ld threads %ld\n", OwnPeakKb(), OwnStatus("Threads:"));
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

}  // namespace

bool EndsWhenShown() {
    const char* end = std::getenv("CORVANE_STARTUP_END");
    return end != nullptr && std::strcmp(end, "shown") == 0;
}

void WatchForFirstPaint() {
    if (EndsWhenShown())
        return;
    static TEndAtFirstPaint filter;
    qApp->installEventFilter(&filter);
}

void WindowShown() {
    if (EndsWhenShown())
        EndSoon();
}

}  // namespace bench
