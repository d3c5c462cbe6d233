#pragma once
// The chat tool bar's controls flow left to right in rows; a control that
// would pass the bar's right edge starts the next row. So every control
// stays whole and visible at any width the room window allows, and the bar
// grows by a row instead of cutting its last controls off.

#include <vector>

#include "Platform/Base/Geometry.h"

struct TToolBarItem {
    int Width = 0;
    int Height = 0;
    int Gap = 0;  // space before the next control in the same row
};

struct TToolBarFlow {
    std::vector<corvane::TRect> Bounds;  // one per item, in the bar's client coordinates
    int Rows = 1;
};

// `width`: the bar's client width; each row is `rowHeight` high, its
// controls centred in it, the first `margin` pixels from the left edge and
// none closer than `margin` to the right one (unless it is alone in its row).
TToolBarFlow FlowToolBar(int width, const std::vector<TToolBarItem>& items, int rowHeight, int margin);
