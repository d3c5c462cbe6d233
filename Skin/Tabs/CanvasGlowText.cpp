/*
 * Draws the text and glow into two off-screen layers, one filled black and one white, then derives
 * one straight-alpha picture from them and blends it onto the canvas. Both layers must get the
 * same box, font, flags and glow, because the recovery puts any difference between them down to
 * the background. If either layer cannot be sized, nothing is drawn.
 */
#include "Skin/Tabs/CanvasGlowText.h"

#include <algorithm>

#include "Skin/Engine/Graphics/GlowText.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"

namespace corvane {
namespace {

bool ComposeOver(skin::TskBitmap& layer, std::uint32_t background, const TFont& font, const TRect& box,
                 const std::string& text, UINT flags, TColor glowColor, int glowSize) {
    // The box already starts one margin in from the left and top, so this leaves equal room for
    // the glow on all four sides.
    if (!layer.SetSize(box.Right + glowSize, box.Bottom + glowSize) || layer.Empty())
        return false;
    layer.FillRect(skin::Rect(0, 0, layer.Width(), layer.Height()), background);
    TskCanvasTextRenderer renderer(font);
    skin::DrawThickGlowText(layer, renderer, box, text, flags, 0, glowColor, glowSize);
    return true;
}

// Over black a pixel is c * a; over white c * a + (1 - a): their difference
// is 1 - a, and the black result divided by a is the colour.
TPixelImage RecoverAlpha(const skin::TskBitmap& overBlack, const skin::TskBitmap& overWhite) {
    TPixelImage out(overBlack.Width(), overBlack.Height(), 32);
    for (int y = 0; y < out.Height(); ++y) {
        const std::uint8_t* b = overBlack.ScanLine(y);
        const std::uint8_t* w = overWhite.ScanLine(y);
        std::uint8_t* o = out.ScanLine(y);
        for (int x = 0; x < out.Width(); ++x, b += 4, w += 4, o += 4) {
            int spread = 0;
            for (int ch = 0; ch < 3; ++ch)
                spread = std::max(spread, w[ch] - b[ch]);
            // With 64 over black and 191 over white the spread is 127, so alpha is 128 and the
            // colour 64 * 255 / 128 = 127.
            const int alpha = 255 - std::clamp(spread, 0, 255);
            // Alpha 0 must not reach the division; the cap holds rounding errors, as 201 at alpha
            // 200 would give 256.
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255, b[ch] * 255 / alpha));
            o[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return out;
}

}  // namespace

void DrawThickGlowTextOnCanvas(TCanvas& canvas, const TFont& font, const TRect& rect, const std::string& text,
                               UINT flags, TColor glowColor, int glowSize) {
    const int margin = skin::ClampGlowSize(glowSize);
    const TRect box(margin, margin, margin + rect.Width(), margin + rect.Height());
    skin::TskBitmap overBlack;
    skin::TskBitmap overWhite;
    if (!ComposeOver(overBlack, 0xFF000000u, font, box, text, flags, glowColor, margin) ||
        !ComposeOver(overWhite, 0xFFFFFFFFu, font, box, text, flags, glowColor, margin))
        return;
    const TPixelImage layer = RecoverAlpha(overBlack, overWhite);
    // A 100 by 20 rect with margin 5 gives a 110 by 30 layer, so starting 5 pixels up and left
    // puts the text box exactly on rect.
    const TRect dest = Bounds(rect.Left - margin, rect.Top - margin, layer.Width(), layer.Height());
    canvas.DrawPixels(dest, layer, Bounds(0, 0, layer.Width(), layer.Height()), TCanvas::TPixelBlend::Alpha);
}

}  // namespace corvane
