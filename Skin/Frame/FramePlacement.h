#pragma once
// Where a framed form goes when it is maximised, centred on first show, or
// dragged near the edges of its work area (magnetic snapping).

#include "Platform/Base/Geometry.h"

namespace corvane {

// The maximised bounds on a monitor: the whole monitor with `fullScreen`,
// else its work area; a work area as large as the primary monitor keeps a
// one-pixel gap on every side, so an auto-hidden task bar can still be
// reached.
TRect MaximizedArea(const TRect& monitor, const TRect& workArea, const TRect& primaryMonitor,
                    bool fullScreen);

// The top-left that centres a Width x Height form in `area`.
TPoint CentredPosition(const TRect& area, int width, int height);

// Extents of a layered border around the form (all 0 without one).
struct TskBorderExtents {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The edges a dragged form sticks to and where the cursor was when it
// snapped; cleared by every size change.
class TskMagneticSnap {
public:
    void Clear() { *this = {}; }
    // Adjusts the proposed Left and Top of a Width x Height form being
    // dragged in `area`, `margin` pixels being near.
    void Apply(int& left, int& top, int width, int height, const TRect& area, TPoint cursor, int margin,
               const TskBorderExtents& border = {});

private:
    bool left_ = false, top_ = false, right_ = false, bottom_ = false;
    int cursorX_ = 0, cursorY_ = 0;
};

}  // namespace corvane
