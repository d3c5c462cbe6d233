/*
 * Moves or resizes a control by the distance the pointer has travelled since the loop began. The
 * constructor records the control's bounds in screen coordinates and announces the start; while
 * the button is held, Feed works out a rectangle, lets the control alter it by message, and
 * applies it in the coordinates the control's bounds use. Release ends the loop for good.
 */
#include "Platform/Gui/ChildSizeMoveLoop.h"

#include <algorithm>

#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

namespace {

// The origin of the coordinates a control's bounds are in, on the screen.
TPoint BoundsOrigin(const TWinControl& control) {
    if (!control.Parent() || control.IsPopup())
        return {0, 0};
    return control.Parent()->ClientOrigin();
}

}  // namespace

TChildSizeMoveLoop::TChildSizeMoveLoop(TWinControl& control, int hit, TPoint cursor)
    : control_(control), hit_(hit), start_(cursor) {
    startBounds_ = control.BoundsRect();
    TPoint o = BoundsOrigin(control);
    startBounds_.Offset(o.X, o.Y);
    TMessage enter{WM_ENTERSIZEMOVE, 0, 0, 0};
    TWindowSystem::Instance().Deliver(&control_, enter);
}

TRect TChildSizeMoveLoop::ProposedBounds(TPoint screen) {
    int dx = screen.X - start_.X, dy = screen.Y - start_.Y;
    // Starting from the original bounds each time keeps size limits and a handler's changes from
    // adding up between pointer events.
    TRect r = startBounds_;
    auto& ws = TWindowSystem::Instance();
    if (hit_ == HTCAPTION) {
        r.Offset(dx, dy);
        TMessage moving{WM_MOVING, 0, reinterpret_cast<LPARAM>(&r), 0};
        ws.Deliver(&control_, moving);
        return r;
    }
    TMinMaxInfo info{{0, 0}, {0, 0}};
    TMessage minmax{WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), 0};
    ws.Deliver(&control_, minmax);
    // An upper limit of 0 or less means none, and the lower limit wins if the two conflict.
    auto span = [](int v, int lo, int hi) { return std::max(lo, hi > 0 ? std::min(v, hi) : v); };
    bool left = hit_ == HTLEFT || hit_ == HTTOPLEFT || hit_ == HTBOTTOMLEFT;
    bool right = hit_ == HTRIGHT || hit_ == HTTOPRIGHT || hit_ == HTBOTTOMRIGHT;
    bool top = hit_ == HTTOP || hit_ == HTTOPLEFT || hit_ == HTTOPRIGHT;
    bool bottom = hit_ == HTBOTTOM || hit_ == HTBOTTOMLEFT || hit_ == HTBOTTOMRIGHT;
    // The opposite edge stays put: with Left 100, Right 200, dx 30 and a minimum of 80, the width
    // 70 becomes 80 and Left 120.
    if (left)
        r.Left = r.Right - span(r.Width() - dx, info.ptMinTrackSize.X, info.ptMaxTrackSize.X);
    if (right)
        r.Right = r.Left + span(r.Width() + dx, info.ptMinTrackSize.X, info.ptMaxTrackSize.X);
    if (top)
        r.Top = r.Bottom - span(r.Height() - dy, info.ptMinTrackSize.Y, info.ptMaxTrackSize.Y);
    if (bottom)
        r.Bottom = r.Top + span(r.Height() + dy, info.ptMinTrackSize.Y, info.ptMaxTrackSize.Y);
    TMessage sizing{WM_SIZING, static_cast<WPARAM>(hit_ - HTLEFT + 1), reinterpret_cast<LPARAM>(&r), 0};
    ws.Deliver(&control_, sizing);
    return r;
}

bool TChildSizeMoveLoop::Feed(TPoint screen, bool released) {
    if (!active_)
        return false;
    if (released) {
        // Cleared before the message goes out, so a Feed from its handler returns false.
        active_ = false;
        TMessage exit{WM_EXITSIZEMOVE, 0, 0, 0};
        TWindowSystem::Instance().Deliver(&control_, exit);
        return true;
    }
    TRect r = ProposedBounds(screen);
    TPoint o = BoundsOrigin(control_);
    r.Offset(-o.X, -o.Y);
    control_.SetBounds(r.Left, r.Top, r.Width(), r.Height());
    return true;
}

}  // namespace corvane
