/*
 * Turns a value within a range into a bar rectangle, a percentage and a caption.
 */
#include "Skin/Controls/GaugeGeometry.h"

#include "Skin/Controls/ValueRange.h"

namespace corvane {

// Only the moving edge changes: at a fraction of 0.25, an area from 10 to 110 ends at 35 across,
// or starts at 85 when vertical.
skin::TRect GaugeProgressRect(const skin::TRect& area, bool vertical, int min, int max, int value) {
    const double f = RangeFraction(min, max, value);
    skin::TRect r = area;
    if (vertical)
        r.Top = area.Bottom - RoundHalfEven(skin::RectHeight(area) * f);
    else
        r.Right = area.Left + RoundHalfEven(skin::RectWidth(area) * f);
    return r;
}

int GaugePercent(int min, int max, int value) {
    return RoundHalfEven(RangeFraction(min, max, value) * 100);
}

std::string GaugeText(const std::string& progressText, bool showProgressText, bool showPercent, int percent) {
    std::string text = showProgressText ? progressText : std::string();
    // Joined without a space: "Done" and 40 give "Done40%".
    if (showPercent)
        text += std::to_string(percent) + "%";
    return text;
}

}  // namespace corvane
