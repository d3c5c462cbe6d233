#pragma once
// Frames of a glyph strip: NumGlyphs equal frames side by side, numbered from 1.

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkBitmap.h"

namespace corvane::skin {

// The frame's columns in the strip; NumGlyphs is held to 1..4 and GlyphNum to
// 1..NumGlyphs, so a bad count from a form never divides by zero or reads
// past the strip. Empty for an empty glyph.
TRect GlyphFrameRect(int glyphWidth, int glyphHeight, int numGlyphs, int glyphNum);
// Draws frame GlyphNum at (X, Y), transparently: pixels of the frame's
// bottom-left colour are skipped, as the platform bitmap's automatic
// transparent colour is. Nothing for an empty glyph.
void DrawGlyph(TskBitmap& canvas, int x, int y, const corvane::TPixelImage& glyph, int numGlyphs,
               int glyphNum);

}  // namespace corvane::skin
