#pragma once
// Where the parts of a scroll bar lie for a given size, range, page and
// position, and the position a dragged thumb stands for. Pure functions, so
// the bar's geometry is testable without a window.
//
//   horizontal:  [< decrease]|====track===[ thumb ]======|[increase >]
//                           ^ThumbMin                ^ThumbMax
//   ThumbMin and ThumbMax are where the thumb's centre can go; ThumbOffset is
//   how far the thumb's start lies from the track's start.

#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

// Part numbers of the bar.
enum TskScrollBarPart { sbpNone = -1, sbpThumb = 0, sbpIncrease = 1, sbpDecrease = 2 };

// The range a bar shows.
struct TskScrollRange {
    int Min = 0;
    int Max = 100;
    int Position = 0;
    int PageSize = 0;
};

// What the skin element says about the bar's layout, in element coordinates.
struct TskScrollBarElement {
    skin::TRect SkinRect;
    skin::TPoint RightTopPoint, LeftBottomPoint;
    skin::TRect TrackArea, UpButtonRect, DownButtonRect, ThumbRect;
    int ThumbMinSize = 0;
    int ThumbMinPageSize = 0;
};

struct TskScrollBarShape {
    bool Vertical = false;
    int Width = 0;
    int Height = 0;
    // Unskinned horizontal bar: pixels left free at the right for the corner.
    int BothMarkerWidth = 0;
    // Null: the plain look.
    const TskScrollBarElement* Element = nullptr;
};

struct TskScrollBarLayout {
    skin::TRect Parts[3];  // by TskScrollBarPart
    skin::TRect TrackRect;
    int ThumbMin = 0;
    int ThumbMax = 0;
    int ThumbOffset = 0;
    int ThumbLength = 0;
};

TskScrollBarLayout CalcScrollBarLayout(const TskScrollBarShape& shape, const TskScrollRange& range);

// The highest position the range allows (never below Min).
int ScrollPositionLimit(const TskScrollRange& range);
// `value` within Min..ScrollPositionLimit.
int ClampScrollPosition(const TskScrollRange& range, int value);

// The position for a thumb whose start lies `offset` pixels from the
// track's start. A thumb that fills the whole track cannot move: the range's
// own position comes back.
int ScrollPositionFromOffset(const TskScrollBarLayout& layout, const TskScrollRange& range, int offset);

// The part under a point of the bar, sbpNone when none.
TskScrollBarPart ScrollBarPartAt(const TskScrollBarLayout& layout, skin::TPoint p);

}  // namespace corvane
