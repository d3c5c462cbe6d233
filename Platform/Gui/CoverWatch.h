#pragma once
// Whether a top-level window is wholly covered by other windows. An X server
// tells a window that asks for it when it becomes fully obscured and when it
// is seen again; forms take their controls off the screen while covered, as
// while minimised, so animations rest (without a compositing manager: with
// one every window stays unobscured, and nothing changes).

namespace corvane {

class TCustomForm;

// Asks the window system to report the form's coverage from now on (its
// window must exist: call it once the form is shown). The form hears of it
// through TCustomForm::SetCovered. Nothing happens where the platform has no
// such reports (offscreen, Wayland).
void WatchCover(TCustomForm& form);

}  // namespace corvane
