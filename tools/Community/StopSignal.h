#pragma once
// Ctrl+C (SIGINT) and SIGTERM end the Qt event loop: the signal handler
// only writes a byte into a pipe, which the loop reads like any socket.

#include <memory>

class QSocketNotifier;

class TStopSignal {
public:
    // Installs the handlers; the loop quits when one of the signals comes.
    TStopSignal();
    ~TStopSignal();
    TStopSignal(const TStopSignal&) = delete;
    TStopSignal& operator=(const TStopSignal&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};
