#pragma once
// Where a measured start-up ends, the same for the program and its
// yardsticks. By default the process ends once its first window has painted
// (as the user sees it): at the first paint of a visible widget the process
// ends as soon as the event loop is back, after the whole window's paint and
// its flush. With CORVANE_STARTUP_END=shown it ends as soon as the event
// loop is back after the show, before any paint (the earlier measure, in
// which a plain Qt window had not drawn anything yet). With
// CORVANE_STARTUP_END=final the start-up lasts until the window's last
// change: every paint of a visible widget is noted (but a caret's blink),
// and once the process says
// its window has settled (WindowSettled: nothing more is coming) it waits
// kQuietMs more for paints still queued, then ends with the figures of the
// last paint. Either way it prints its peak memory and the threads it runs
// then ("peak <kB> threads <n>") for the parent first; at the final look
// also "cpu <ms> faults <n> at <monotonic ns>" of its last paint. With
// CORVANE_STARTUP_END=outside it never ends by itself: it is measured from
// outside (bench/outside/) and ended by its watcher.

namespace bench {

inline constexpr int kQuietMs = 300;

// True when CORVANE_STARTUP_END asks for the end at the show.
bool EndsWhenShown();
// True when CORVANE_STARTUP_END asks for the end at the final look.
bool EndsAtFinalLook();
// True when CORVANE_STARTUP_END asks for no end (measured from outside).
bool EndsOutside();
// Call once the application exists, before any window is made.
void WatchForFirstPaint();
// Call when the first window has been shown.
void WindowShown();
// Call when nothing more will change the window (final look only).
void WindowSettled();

}  // namespace bench
