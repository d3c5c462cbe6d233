#pragma once
// The arithmetic of the ribbon's strip: tab widths narrowed to the room
// there is.

#include <vector>

#include "Platform/Gui/Types.h"

namespace corvane {

// The padding a tab adds to its caption's width, and the narrowest a
// narrowed tab gets.
constexpr int kRibbonTabPadding = 30;
constexpr int kRibbonMinTabWidth = 15;

// Narrows `widths` in proportion when their sum exceeds `available` (each
// truncated, at least kRibbonMinTabWidth); true when they were narrowed.
bool FitRibbonTabWidths(std::vector<int>& widths, int available);

}  // namespace corvane
