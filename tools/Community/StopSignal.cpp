/*
 * Turns SIGINT and SIGTERM into a normal exit of the event loop through a pipe, whose ends are
 * globals because a signal handler gets no object; so only one instance may exist at a time.
 */
#include "tools/Community/StopSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

namespace {

// The pipe's ends: written from the signal handler, which may touch nothing else.
int gStopPipe[2] = {-1, -1};

void OnStopSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(gStopPipe[1], &byte, 1);
}

}  // namespace

TStopSignal::TStopSignal() {
    // Non-blocking, so the draining read below ends once the pipe is empty and a full pipe cannot
    // hold up the handler.
    if (pipe2(gStopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(gStopPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
        char byte = 0;
        while (read(gStopPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

TStopSignal::~TStopSignal() {
    // The handlers go first, so that no later signal writes to a closed descriptor.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    notifier_.reset();
    close(gStopPipe[0]);
    close(gStopPipe[1]);
    gStopPipe[0] = gStopPipe[1] = -1;
}
