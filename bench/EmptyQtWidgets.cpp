// The smallest Qt Widgets program: one window of the login window's size,
// shown, and the process ends once it has painted (bench/StartupEnd.h),
// printing its peak memory ("peak <kB> threads <n>"). The yardstick of the start-up
// benchmark, as a program of its own so that none of the project's libraries
// is loaded with it.

#include <QApplication>
#include <QWidget>

#include "bench/StartupEnd.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    bench::WatchForFirstPaint();
    QWidget window;
    window.resize(412, 283);
    window.show();
    bench::WindowShown();
    bench::WindowSettled();
    return qt.exec();
}
