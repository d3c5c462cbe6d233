#pragma once
// The platform's 3-D frame: top and left edges in one colour, bottom and right
// in another, `width` pixels deep; the rectangle shrinks by what was drawn.

#include "Platform/Gui/Canvas.h"

namespace corvane {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

}  // namespace corvane
