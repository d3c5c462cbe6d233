#pragma once
// Item text of the skinned lists: one line centred in the item's height
// (one pixel higher for an odd font height) and clipped to it, or tabbed
// text at fixed stops.

#include <string>
#include <vector>

#include "Platform/Gui/Canvas.h"

namespace corvane {

// The text starts at Left + offset + 2; it is cut at the rectangle.
void DrawClippedTextOffset(TCanvas& canvas, const std::string& text, const TRect& r, int offset);

// A stop made only of the digits 0-9 is its decimal value; anything else,
// the empty text included, is 0.
int TabStopValue(const std::string& text);

// The text split at tabs; piece i > 0 starts at the i-th of the first ten
// stops (pixels from the canvas's left edge), or right after the previous
// piece when there are no more stops or the stop lies left of it.
void DrawTabbedString(TCanvas& canvas, const std::string& text, const std::vector<std::string>& tabWidths,
                      int offset, const TRect& r);

}  // namespace corvane
