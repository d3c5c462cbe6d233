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

// The box a button's caption is measured in: the button's size at (0, 0),
// less the glyph's width beside the caption or its height above or below it.
TRect CaptionMeasureBox(int layout, const TRect& rect, int glyphWidth, int glyphHeight);

// Where a button draws its glyph and caption, and where a colour marker goes.
struct TImageAndTextLayout {
    TPoint Glyph;
    // The caption's box: moved up one pixel for an odd font height and two
    // pixels wider than the measured text.
    TRect TextBox;
};

// The glyph and caption of a pressed button (Down) sit one pixel right and down.
TImageAndTextLayout LayoutImageAndText(int layout, const TRect& rect, int margin, int spacing, int glyphWidth,
                                       int glyphHeight, int textWidth, int textHeight, bool down,
                                       bool oddFontHeight);

}  // namespace corvane::skin
