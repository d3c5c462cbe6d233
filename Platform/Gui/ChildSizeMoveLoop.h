#pragma once
// The move or size loop of a control that is not a form (a panel dragged by
// its caption, a status bar's size grip): started by WM_SYSCOMMAND from a
// caption or edge hit code, fed by the mouse events of our windows until the
// button is released. No nested event loop. WM_MOVING and WM_SIZING carry the
// proposed rectangle in screen coordinates; a handler may change it.

#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;

class TChildSizeMoveLoop {
public:
    // Sends WM_ENTERSIZEMOVE; `hit` is HTCAPTION to move, or an edge code.
    TChildSizeMoveLoop(TWinControl& control, int hit, TPoint cursor);
    // The pointer at `screen`, with the button still held or released
    // (which ends the loop with WM_EXITSIZEMOVE). False once ended.
    bool Feed(TPoint screen, bool released);
    bool Active() const { return active_; }

private:
    TRect ProposedBounds(TPoint screen);

    TWinControl& control_;
    int hit_;
    TPoint start_;
    TRect startBounds_;  // in screen coordinates
    bool active_ = true;
};

}  // namespace corvane
