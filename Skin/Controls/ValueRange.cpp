/*
 * Rounds, scales and clamps numbers for controls that show a value within a range.
 */
#include "Skin/Controls/ValueRange.h"

#include <algorithm>
#include <cmath>

namespace corvane {

int RoundHalfEven(double v) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

double RangeFraction(int min, int max, int value) {
    if (max == min)
        return 0.0;
    return std::clamp(double(value - min) / double(max - min), 0.0, 1.0);
}

int ClampToRange(int value, int min, int max) {
    return std::max(std::min(value, max), min);
}

}  // namespace corvane
