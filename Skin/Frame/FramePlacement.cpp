/*
 * Computes window positions from plain rectangles and touches no window itself. The maximised and
 * centred places depend on their arguments alone, while the magnetic snap keeps state from one
 * drag step to the next.
 */
#include "Skin/Frame/FramePlacement.h"

#include <cstdlib>

namespace corvane {

TRect MaximizedArea(const TRect& monitor, const TRect& workArea, const TRect& primaryMonitor,
                    bool fullScreen) {
    if (fullScreen)
        return monitor;
    TRect area = workArea;
    if (workArea.Width() == monitor.Width() && workArea.Height() == monitor.Height() &&
        monitor == primaryMonitor)
        area.Inflate(-1, -1);
    return area;
}

TPoint CentredPosition(const TRect& area, int width, int height) {
    return {area.Left + area.Width() / 2 - width / 2, area.Top + area.Height() / 2 - height / 2};
}

namespace {

// One axis: `pos` is the edge's coordinate in the form (left or top),
// `target` where that edge snaps, `cursor` the cursor on this axis.
void SnapAxis(int& pos, int edge, int target, int shift, bool& snapped, int& remembered, int cursor,
              int margin) {
    // Judged on the proposed edge, before any pull: with margin 10, a distance of 9 snaps and 10
    // does not.
    const bool near = std::abs(edge - target) < margin;
    if (near && !snapped) {
        pos = target - shift;
        remembered = cursor;
    } else if (snapped) {
        // Holds the edge until the cursor has left its remembered place by more than the margin.
        // Snapped to 0 at cursor 105 with margin 10, cursor 112 keeps 0 and 116 gives 11.
        if (std::abs(cursor - remembered) > margin)
            pos = cursor + target - shift - remembered;
        else
            pos = target - shift;
    }
    snapped = near;
}

}  // namespace

void TskMagneticSnap::Apply(int& left, int& top, int width, int height, const TRect& area, TPoint cursor,
                            int margin, const TskBorderExtents& border) {
    // Snapping works on the outer bounds, so the layered border's edge meets the area; the extents
    // are added back at the end.
    int l = left - border.Left;
    int t = top - border.Top;
    const int outerW = width + border.Right + border.Left;
    const int outerH = height + border.Bottom + border.Top;
    SnapAxis(l, l, area.Left, 0, left_, cursorX_, cursor.X, margin);
    SnapAxis(t, t, area.Top, 0, top_, cursorY_, cursor.Y, margin);
    SnapAxis(l, l + outerW, area.Right, outerW, right_, cursorX_, cursor.X, margin);
    SnapAxis(t, t + outerH, area.Bottom, outerH, bottom_, cursorY_, cursor.Y, margin);
    left = l + border.Left;
    top = t + border.Top;
}

}  // namespace corvane
