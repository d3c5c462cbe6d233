#pragma once
// Qt's event loop for tests that need one (sockets, timers, posted calls).

#include <functional>

namespace corvane::testing {

// Creates the process's QCoreApplication on first use (unless one exists, for
// example a QApplication made by GUI tests).
void EnsureQtApplication();

// Runs the event loop until `done` returns true or `timeoutMs` pass; returns
// the last value of `done`. Never sleeps blindly: it waits for events.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs the event loop for `ms` milliseconds (to show that nothing happens).
void PumpFor(int ms);

}  // namespace corvane::testing
