/*
 * Places a thumb on its track from the value's share of the range, and turns an offset along the
 * track back into a value.
 */
#include "Skin/Controls/TrackBarGeometry.h"

#include <algorithm>

#include "Skin/Controls/ValueRange.h"

namespace corvane {

TskTrackBarLayout CalcTrackBarLayout(const skin::TRect& r, int thumbWidth, int thumbHeight, bool vertical,
                                     int min, int max, int value) {
    TskTrackBarLayout l;
    const double f = RangeFraction(min, max, value);
    const int hw = thumbWidth / 2;
    const int hh = thumbHeight / 2;
    if (vertical) {
        l.ThumbMin = r.Top + hh;
        l.ThumbMax = r.Bottom - hh;
        // A track shorter than the thumb keeps it at the start.
        l.ThumbOffset = RoundHalfEven(std::max(skin::RectHeight(r) - 2 * hh, 0) * f);
        // Offset 0 rests an even-sized thumb on the track's bottom edge; larger offsets lift it.
        const int top = l.ThumbMax - l.ThumbOffset - hh;
        const int left = r.Left + skin::RectWidth(r) / 2 - hw;
        l.Thumb = skin::Rect(left, top, left + thumbWidth, top + thumbHeight);
        return l;
    }
    l.ThumbMin = r.Left + hw;
    l.ThumbMax = r.Right - hw;
    l.ThumbOffset = RoundHalfEven(std::max(skin::RectWidth(r) - 2 * hw, 0) * f);
    // On a track from 2 to 98 with a thumb 8 wide, value 25 of 0..100 gives offset 22 and left
    // edge 24.
    const int left = r.Left + l.ThumbOffset;
    const int top = r.Top + skin::RectHeight(r) / 2 - hh;
    l.Thumb = skin::Rect(left, top, left + thumbWidth, top + thumbHeight);
    return l;
}

int TrackBarValueFromOffset(const TskTrackBarLayout& layout, int min, int max, int offset) {
    const int span = layout.ThumbMax - layout.ThumbMin;
    // A track with no room to travel yields the minimum instead of dividing by zero.
    const double g = span > 0 ? std::clamp(double(offset) / span, 0.0, 1.0) : 0.0;
    return ClampToRange(min + RoundHalfEven((max - min) * g), min, max);
}

}  // namespace corvane
