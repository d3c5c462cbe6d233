#pragma once
// The track edit's number rules, without any window: which characters and
// texts it takes, how a typed number is held in its range, and where its
// pop-up goes on the screen.

#include <optional>
#include <string>

#include "Platform/Base/Geometry.h"

namespace corvane {

// A whole number of at most one leading "-" and digits; nullopt for any other
// text and for a number beyond 32 bits.
std::optional<int> ParseTrackEditText(const std::string& text);

// Control characters but Enter, "-" (once) and digits; with `readOnly` none
// of Backspace or the printable ones.
bool IsValidTrackEditChar(char16_t c, const std::string& text, bool readOnly);

// `v` held between min and max; any value when the two are equal.
int ClampTrackValue(int v, int minValue, int maxValue);

// Whether the typed number `typed`, held to `clamped`, is rewritten at once:
// when it passed the range on the side it can no longer come back from while
// more digits are typed.
bool TrackTextNeedsCorrection(int typed, int clamped, int minValue);

// The pop-up's top-left: under the anchor (the edit's top-left on the screen,
// `editHeight` high), above it when it would pass the work area's bottom,
// shifted into the work area across.
TPoint PlaceTrackPopup(TPoint anchor, int editHeight, int popupWidth, int popupHeight, const TRect& workArea);

}  // namespace corvane
