#pragma once
// Where a track bar's thumb lies for a value, and the value a thumb offset
// stands for. Pure functions, testable without a window.
//
//   horizontal: |<-hw->[thumb]..............................|   ThumbMin = R.Left + hw
//               R.Left                                   R.Right   ThumbMax = R.Right - hw
//   vertical: the minimum at the bottom, the thumb rises with the value.

#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

struct TskTrackBarLayout {
    int ThumbMin = 0;     // first thumb-centre coordinate along the track
    int ThumbMax = 0;     // last one
    int ThumbOffset = 0;  // the thumb's distance from its first position
    skin::TRect Thumb;
};

// The thumb of `thumbWidth` x `thumbHeight` on track `r` for `value` in min..max.
TskTrackBarLayout CalcTrackBarLayout(const skin::TRect& r, int thumbWidth, int thumbHeight, bool vertical,
                                     int min, int max, int value);

// The value for a thumb `offset` pixels from its first position.
int TrackBarValueFromOffset(const TskTrackBarLayout& layout, int min, int max, int offset);

}  // namespace corvane
