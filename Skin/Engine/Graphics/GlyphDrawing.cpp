/*
 * Picks one frame out of a horizontal glyph strip and paints it on a canvas bitmap, leaving out
 * the pixels that match the frame's corner colour.
 */
#include "Skin/Engine/Graphics/GlyphDrawing.h"

#include <algorithm>

namespace corvane::skin {

TRect GlyphFrameRect(int glyphWidth, int glyphHeight, int numGlyphs, int glyphNum) {
    if (glyphWidth <= 0 || glyphHeight <= 0)
        return TRect{};
    numGlyphs = std::clamp(numGlyphs, 1, 4);
    glyphNum = std::clamp(glyphNum, 1, numGlyphs);
    // Surplus columns stay unused: a strip 50 wide with 4 frames gives 12 each, so frame 2 spans
    // 12 to 24.
    const int w = glyphWidth / numGlyphs;
    return Rect(w * (glyphNum - 1), 0, w * glyphNum, glyphHeight);
}

void DrawGlyph(TskBitmap& canvas, int x, int y, const corvane::TPixelImage& glyph, int numGlyphs,
               int glyphNum) {
    const TRect frame = GlyphFrameRect(glyph.Width(), glyph.Height(), numGlyphs, glyphNum);
    if (IsNullRect(frame))
        return;
    // The mask drops the top byte, so alpha plays no part in the comparison.
    const std::uint32_t key = glyph.Pixel(frame.Left, frame.Bottom - 1) & 0xFFFFFF;
    for (int row = frame.Top; row < frame.Bottom; ++row)
        for (int col = frame.Left; col < frame.Right; ++col) {
            std::uint32_t c = glyph.Pixel(col, row) & 0xFFFFFF;  // 0x00BBGGRR
            if (c != key)
                canvas.SetPixel(x + col - frame.Left, y + row - frame.Top, ColorToPixel(c));
        }
}

}  // namespace corvane::skin
