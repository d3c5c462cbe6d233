#pragma once
// Where a button's glyph and caption go inside its rectangle.

#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

// Layout: 0 glyph left of the caption, 1 right, 2 above, 3 below.
enum TButtonLayout { blGlyphLeft = 0, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TButtonPositions {
    int TextX = 0;
    int TextY = 0;
    int GlyphX = 0;
    int GlyphY = 0;
};

// Margin -1 centres glyph and caption together; the spacing counts only with a
// glyph. Positions a layout does not set keep the values passed in Pos; other
// layout values set nothing.
void CalcButtonLayout(int layout, const TRect& rect, int glyphWidth, int glyphHeight, int textWidth,
                      int textHeight, int spacing, int margin, TButtonPositions& pos);

}  // namespace corvane::skin
