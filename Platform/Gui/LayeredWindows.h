#pragma once
// Whether per-pixel translucent (layered) top-level windows show as such.
// On X11 they need a compositing manager; without one their transparent
// pixels show black, so layered borders and glows must fall back to what
// the skin offers without them. The offscreen platform composes its windows
// itself and always has them.

#include <optional>

namespace corvane {

// X11: true while a compositing manager owns the _NET_WM_CM_S<screen>
// selection. The answer is kept until the screens change or the selection
// changes hands (its owner's window goes, it is cleared, or a manager
// announces itself with the MANAGER message); one older than two seconds is
// asked again at the next call, for managers that announce nothing.
bool IsLayeredWindowsAvailable();
// Pins the answer (tests of both paths on any platform); std::nullopt asks
// the window system again.
void SetLayeredWindowsAvailable(std::optional<bool> answer);

}  // namespace corvane
