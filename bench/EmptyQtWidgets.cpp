// The smallest Qt Widgets program: one window of the login window's size,
// shown, and the process ends as soon as the event loop is back after the
// show, printing its peak memory ("peak <kB>"). The yardstick of the start-up benchmark, as a program of its
// own so that none of the project's libraries is loaded with it.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "bench/OwnPeak.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QWidget window;
    window.resize(412, 283);
    window.show();
    QTimer::singleShot(0, [] {
        std::printf("peak %ld\n", bench::OwnPeakKb());
        std::fflush(stdout);
        std::_Exit(0);
    });
    return qt.exec();
}
