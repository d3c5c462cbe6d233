/*
 * Converts between a slider's value and its thumb position, with the vertical case mirrored, and
 * works out single value steps.
 */
#include "Skin/Controls/SliderGeometry.h"

#include <algorithm>

#include "Skin/Controls/ValueRange.h"

namespace corvane {

int SliderPositionOfValue(const TskSliderTrack& t, int value) {
    const int range = t.Max - t.Min;
    const int p = range == 0 ? 0 : RoundHalfEven(double(t.Travel) * (value - t.Min) / range);
    // With Travel 88 and a range of 0..100, value 25 gives p = 22 and position 28; if vertical,
    // with ClientHeight 110 and ThumbLength 10, it gives 72.
    const int position = t.Vertical ? t.ClientHeight - kSliderStart - p - t.ThumbLength : kSliderStart + p;
    return std::max(position, kSliderStart);
}

int SliderValueOfPosition(const TskSliderTrack& t, int position, bool smooth, int increment) {
    // A slider too short for its thumb has nowhere to travel: the minimum.
    if (t.Travel <= 0)
        return t.Min;
    if (t.Vertical)
        position = t.ClientHeight - position - t.ThumbLength;
    const double x = double(position - kSliderStart) * (t.Max - t.Min) / t.Travel;
    int v = RoundHalfEven(x);
    // Snapping happens before Min is added: with Min 3 and increment 5, 12 becomes 10 and the
    // value 13.
    if (!smooth && increment > 0)
        v = increment * RoundHalfEven(double(v) / increment);
    return std::min(std::max(v, 0) + t.Min, t.Max);
}

int SliderSteppedValue(int value, int min, int max, int increment, int step) {
    // Value 13 with increment 5 has base 15, so up gives 20 and down 10.
    const int base = increment > 0 ? increment * RoundHalfEven(double(value) / increment) : value;
    int v = value;
    switch (step) {
        case ssToMin:
            v = min;
            break;
        case ssToMax:
            v = max;
            break;
        case ssUp:
            v = base + increment;
            break;
        case ssDown:
            v = base - increment;
            break;
        default:
            break;
    }
    return ClampToRange(v, min, max);
}

}  // namespace corvane
