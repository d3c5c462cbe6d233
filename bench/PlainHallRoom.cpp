// The yardstick of the memory benchmark: the hall and a room window built of
// plain Qt widgets, of the same sizes and with the same kinds and numbers of
// widgets (the hall's top bar, navigation list, search and page; the room's
// top bar, two chat views, chat editor with its font bar, user list and
// columns), filled with as many rows and lines. Once both windows have
// painted it prints its peak memory in kB ("VmHWM") and ends.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench/PlainHallRoomWindows.h"

namespace {

long PeakKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

// Prints the peak memory once every watched window has painted.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(int windows) : left_(windows) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->property("painted").isNull()) {
            watched->setProperty("painted", true);
            if (--left_ == 0)
                QTimer::singleShot(0, [] {
                    std::printf("%ld\n", PeakKb());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
        }
        return false;
    }

private:
    int left_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    std::unique_ptr<QWidget> hall = bench::PlainHall();
    std::unique_ptr<QWidget> room = bench::PlainRoom().window;
    TPaintWatch watch(2);
    hall->installEventFilter(&watch);
    room->installEventFilter(&watch);
    hall->show();
    room->show();
    return qt.exec();
}
