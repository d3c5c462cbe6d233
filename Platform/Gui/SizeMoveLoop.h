#pragma once
// The move and size loop of a window. A press on the caption or an edge (a
// hit-test code) starts it; each pointer position while the button is held
// proposes new bounds, which the window's procedure sees and may change
// before the window takes them; the release ends it:
//
//   WM_ENTERSIZEMOVE
//   per pointer move:  WM_MOVING (0, &rect)                      moving
//                      WM_GETMINMAXINFO, WM_SIZING (edge, &rect)  sizing
//                      -> the window's bounds := rect
//   WM_EXITSIZEMOVE
//
// Rectangles are in the coordinates the window's bounds are in (the screen
// for top-level windows). The loop runs on the mouse events of the window's
// own grab and never runs an event loop of its own; it is the same with or
// without a window manager, so these messages always arrive.

#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;

class TSizeMoveLoop {
public:
    // The least size a window is sized to when WM_GETMINMAXINFO asks no more.
    static constexpr int kMinTrackSize = 24;

    explicit TSizeMoveLoop(TWinControl& window) : window_(window) {}

    bool Active() const { return active_; }
    // HTCAPTION while moving, the sizing hit-test code while sizing.
    int HitCode() const { return hit_; }

    // Starts moving (HTCAPTION) or sizing (HTLEFT ... HTBOTTOMRIGHT) with the
    // pointer at `cursor` (screen); any other code starts nothing.
    void Begin(int hit, TPoint cursor);
    // The pointer is at `cursor` with the button held.
    void Track(TPoint cursor);
    // The button was released (or the loop is given up).
    void End();

    // The bounds a size drag of `edge` (WMSZ_) by `delta` proposes from
    // `start`: the dragged sides move, the size kept within `limits` (0: no
    // maximum) by holding the opposite sides.
    static TRect ProposedSize(const TRect& start, int edge, TPoint delta, const TMinMaxInfo& limits);

private:
    TRect ProposeMove(TPoint delta);
    TRect ProposeSize(TPoint delta);

    TWinControl& window_;
    bool active_ = false;
    int hit_ = 0;
    TPoint start_;
    TRect startBounds_;
};

}  // namespace corvane
