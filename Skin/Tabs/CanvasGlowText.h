#pragma once
// Glowing text on a window canvas, whose pixels cannot be read back: the glow
// is composed twice, over black and over white, and the two results give each
// pixel's colour and coverage, which are then blended onto the canvas.

#include <string>

#include "Platform/Gui/Canvas.h"

namespace corvane {

// The text in `font` (its colour) inside `rect`, with a thick glow of
// `glowColor` and radius `glowSize` around it.
void DrawThickGlowTextOnCanvas(TCanvas& canvas, const TFont& font, const TRect& rect, const std::string& text,
                               UINT flags, TColor glowColor, int glowSize);

}  // namespace corvane
