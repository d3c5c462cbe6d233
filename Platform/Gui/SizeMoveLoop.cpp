/*
 * Moves or sizes a window while the cursor is dragged, sending the messages Windows sends around
 * such a drag. Begin records the hit code, cursor and bounds; Track derives a rectangle from them,
 * lets the window alter it and applies it; End closes the drag. Outside a drag, Track and End do
 * nothing.
 */
#include "Platform/Gui/SizeMoveLoop.h"

#include <algorithm>

#include "Platform/Base/SizeMoveCodes.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

namespace {

int ClampSpan(int span, int least, int most) {
    // A `most` of 0 means no upper limit, and `least` wins over a smaller `most`.
    return std::max(least, most > 0 ? std::min(span, most) : span);
}

}  // namespace

void TSizeMoveLoop::Begin(int hit, TPoint cursor) {
    if (active_ || (hit != HTCAPTION && !IsSizingHitCode(hit)))
        return;
    // Set before WM_ENTERSIZEMOVE goes out, so a Begin from its handler is refused.
    active_ = true;
    hit_ = hit;
    start_ = cursor;
    startBounds_ = window_.BoundsRect();
    TMessage enter{WM_ENTERSIZEMOVE, 0, 0, 0};
    TWindowSystem::Instance().Deliver(&window_, enter);
}

void TSizeMoveLoop::Track(TPoint cursor) {
    if (!active_)
        return;
    // Measured from the start of the drag, not the last call, so clamping and handlers' changes do
    // not add up over many calls.
    TPoint delta{cursor.X - start_.X, cursor.Y - start_.Y};
    TRect r = hit_ == HTCAPTION ? ProposeMove(delta) : ProposeSize(delta);
    // The window may have gone in a handler.
    if (active_ && r != window_.BoundsRect())
        window_.SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TSizeMoveLoop::End() {
    if (!active_)
        return;
    // Cleared first, so an End called from the WM_EXITSIZEMOVE handler sends no second message.
    active_ = false;
    TMessage exit{WM_EXITSIZEMOVE, 0, 0, 0};
    TWindowSystem::Instance().Deliver(&window_, exit);
}

TRect TSizeMoveLoop::ProposeMove(TPoint delta) {
    TRect r = startBounds_;
    r.Offset(delta.X, delta.Y);
    // The message carries the address of the local `r`: a handler changes the rectangle in place,
    // and the pointer is good only during delivery.
    TMessage moving{WM_MOVING, 0, reinterpret_cast<LPARAM>(&r), 0};
    TWindowSystem::Instance().Deliver(&window_, moving);
    return r;
}

TRect TSizeMoveLoop::ProposeSize(TPoint delta) {
    TMinMaxInfo limits{{kMinTrackSize, kMinTrackSize}, {0, 0}};
    TMessage minmax{WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits), 0};
    TWindowSystem::Instance().Deliver(&window_, minmax);
    const int edge = SizingEdgeOfHitCode(hit_);
    TRect r = ProposedSize(startBounds_, edge, delta, limits);
    TMessage sizing{WM_SIZING, static_cast<WPARAM>(edge), reinterpret_cast<LPARAM>(&r), 0};
    TWindowSystem::Instance().Deliver(&window_, sizing);
    return r;
}

TRect TSizeMoveLoop::ProposedSize(const TRect& start, int edge, TPoint delta, const TMinMaxInfo& limits) {
    TRect r = start;
    const TPoint least = limits.ptMinTrackSize, most = limits.ptMaxTrackSize;
    // The opposite edge stays put. From 100..300 with a delta of 150 and a least width of 120, the
    // span 50 becomes 120 and Left becomes 180.
    if (SizingMovesLeft(edge))
        r.Left = r.Right - ClampSpan(start.Width() - delta.X, least.X, most.X);
    if (SizingMovesRight(edge))
        r.Right = r.Left + ClampSpan(start.Width() + delta.X, least.X, most.X);
    if (SizingMovesTop(edge))
        r.Top = r.Bottom - ClampSpan(start.Height() - delta.Y, least.Y, most.Y);
    if (SizingMovesBottom(edge))
        r.Bottom = r.Top + ClampSpan(start.Height() + delta.Y, least.Y, most.Y);
    return r;
}

}  // namespace corvane
