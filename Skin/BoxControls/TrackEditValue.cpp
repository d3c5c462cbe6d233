/*
 * Holds the track edit's rules as plain functions without control state: which characters may be
 * typed, how text becomes a number, how it is limited, when the text must be rewritten, and where
 * the pop-up goes.
 */
#include "Skin/BoxControls/TrackEditValue.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace corvane {

std::optional<int> ParseTrackEditText(const std::string& text) {
    if (text.empty() || text == "-")
        return std::nullopt;
    std::int64_t n = 0;
    const bool negative = text[0] == '-';
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        n = n * 10 + (text[i] - '0');
        // Stopping here keeps the 64-bit sum from overflowing on long input. The extra 1 admits
        // "-2147483648"; the check after the loop refuses the same digits without the sign.
        if (n > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    n = negative ? -n : n;
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(n);
}

bool IsValidTrackEditChar(char16_t c, const std::string& text, bool readOnly) {
    // Read-only blocks backspace and printable characters, while other control codes still pass.
    if (readOnly && (c == 8 || (c >= 32 && c <= 255)))
        return false;
    if (c < 32)
        return c != 13;
    if (c == u'-')
        return text.find('-') == std::string::npos;
    return c >= u'0' && c <= u'9';
}

int ClampTrackValue(int v, int minValue, int maxValue) {
    // Equal bounds mean no limit. Reversed bounds are put in order below because std::clamp
    // requires low <= high.
    if (minValue == maxValue)
        return v;
    return std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

bool TrackTextNeedsCorrection(int typed, int clamped, int minValue) {
    // More digits move a number away from zero. With a range of -50 to -10, "-5" can still become
    // "-50" and stays, while "-70" is already past -50 and is corrected.
    const bool passed = clamped < 0 && typed < 0 ? typed < clamped : typed > clamped;
    return passed || (minValue > 0 && typed < 0);
}

TPoint PlaceTrackPopup(TPoint anchor, int editHeight, int popupWidth, int popupHeight,
                       const TRect& workArea) {
    TPoint p{anchor.X, anchor.Y + editHeight};
    if (p.X + popupWidth > workArea.Right)
        p.X = workArea.Right - popupWidth;
    else if (p.X < workArea.Left)
        p.X = workArea.Left;
    // Without room below, the pop-up's bottom edge sits on the edit's top edge instead.
    if (p.Y + popupHeight > workArea.Bottom)
        p.Y = anchor.Y - popupHeight;
    return p;
}

}  // namespace corvane
