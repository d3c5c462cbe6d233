#pragma once
// Where a measured start-up ends, the same for the program and its
// yardsticks. By default the process ends once its first window has painted
// (as the user sees it): at the first paint of a visible widget the process
// ends as soon as the event loop is back, after the whole window's paint and
// its flush. With CORVANE_STARTUP_END=shown it ends as soon as the event
// loop is back after the show, before any paint (the earlier measure, in
// which a plain Qt window had not drawn anything yet). Either way it prints
// its peak memory and the threads it runs then ("peak <kB> threads <n>") for
// the parent first.

namespace bench {

// True when CORVANE_STARTUP_END asks for the end at the show.
bool EndsWhenShown();
// Call once the application exists, before any window is made.
void WatchForFirstPaint();
// Call when the first window has been shown.
void WindowShown();

}  // namespace bench
