#pragma once
// Binds the skin library's optional window routines to the window layer:
// layered windows (constant and per-pixel alpha) and the monitor queries.
// The scroll-bar query and desktop composition have no counterpart and stay
// unbound, so their callers fall back as on a system without them. Called
// once at start-up, after the bitmap and utilities units are initialised.

namespace corvane {

void InstallWindowBindings();

}  // namespace corvane
