#pragma once
// Where a layered border's strip windows size the form from, and how one
// step of a drag through them changes the form's bounds. Pure functions of
// the cursor and the form's bounds, so both are testable without windows.
//
//   5 |       2        | 6      top strip: corners, top edge and, below the
//   --+----------------+--      corners, the upper ends of the side edges
//   1 |     form       | 3      side strips: their edge
//   --+----------------+--
//   7 |       4        | 8      bottom strip: corners, bottom edge, the lower
//                               ends of the side edges (1, 3)

#include <optional>

#include "Platform/Base/Geometry.h"

namespace corvane {

class TskDataSkinLayerFrame;

// Hit codes of a strip window: 0 none, 1 to 8 the edges and corners (as
// drawn above), 9 the caption object and 10 another frame object (only
// when the border draws the whole frame).
enum TskLayerHitCode {
    lhNone,
    lhLeft,
    lhTop,
    lhRight,
    lhBottom,
    lhTopLeft,
    lhTopRight,
    lhBottomLeft,
    lhBottomRight,
    lhCaption,
    lhObject
};

// How far the border reaches beyond the form and how big its corner zones
// are, from the layer frame's border rectangle and hit-test points.
struct TskLayerHitZones {
    int BorderLeft = 0, BorderTop = 0, BorderRight = 0, BorderBottom = 0;
    int LeftTopWidth = 0, LeftTopHeight = 0, RightTopWidth = 0, RightTopHeight = 0;
    int LeftBottomWidth = 0, LeftBottomHeight = 0, RightBottomWidth = 0, RightBottomHeight = 0;
    int HitTestSize = 0;

    static TskLayerHitZones From(const TskDataSkinLayerFrame& frame);
};

// The zone of `cursor` (screen) in the strip window of `side` (0 left, 1 top,
// 2 right, 3 bottom) at `window` (screen), around a form at `form`.
// `caption` is the screen rectangle of the caption, where the top strip's
// corners and side ends do not size.
int LayerHitTest(int side, TPoint cursor, const TRect& window, const TRect& form, const TskLayerHitZones& z,
                 const TRect& caption);

struct TskLayerSizeLimits {
    int MinWidth = 0, MaxWidth = 0, MinHeight = 0, MaxHeight = 0;
};

// The form's new bounds for a drag step of (dx, dy) through zone `hitCode`;
// nothing when the step changes nothing or would pass a limit on an edge
// that moves the form's position (the form then does not move at all).
std::optional<TRect> LayerDragBounds(int hitCode, const TRect& form, int dx, int dy,
                                     const TskLayerSizeLimits& limits);

// Where a caption drag step of (dx, dy) takes a form at `from`: `target` is
// the plain step, `snapped` the magnetic snap of it. A snap is taken only
// when it carries the form on in the drag's direction, never back against
// it; nothing when the form stays where it is.
std::optional<TPoint> LayerMoveTarget(TPoint from, TPoint target, TPoint snapped, int dx, int dy);

}  // namespace corvane
