/*
 * Draws one line of caption text with its effect, either onto a readable canvas or into a 32-bit
 * image with its own alpha. Both entry points measure the text, widen its box by a margin for the
 * effect, compose on a private copy of that patch and write the patch back. The alpha variant
 * composes twice, once over the colours and once over the alpha shown as grey, and joins the two
 * results pixel by pixel. Both passes need the same box and layer, or colour and coverage would
 * drift apart.
 */
#include "Skin/Frame/SkinCaptionText.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Base/TextFlags.h"
#include "Platform/Gui/Bitmap.h"
#include "Skin/Engine/Graphics/GlowText.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"

namespace corvane {

namespace {

// DT_NOPREFIX keeps an ampersand in a caption as a plain character. TextSize measures with it too,
// so the measured width fits what is drawn.
constexpr unsigned kTextFlags = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

// Room around the text for the effect: the vista glow reaches 12 pixels out.
int Margin(const TskCaptionTextLayer& layer) {
    // Only the larger offset counts, whichever its sign: offsets of -4 and 2 add 4 pixels on every
    // side.
    return 12 + std::max(std::abs(layer.GlowOffset), std::abs(layer.ReflectionOffset)) +
           skin::ClampGlowSize(layer.GlowSize);
}

// The text in the renderer's colour with the effect in `effectColor`, into `target` at `box`.
void Compose(skin::TskBitmap& target, TskCanvasTextRenderer& renderer, const TRect& box,
             const std::string& text, const TskCaptionTextLayer& layer, TColor effectColor) {
    switch (layer.Effect) {
        case TskCaptionEffect::Glow:
            skin::DrawGlowText(target, renderer, box, text, kTextFlags, layer.GlowOffset, effectColor,
                               layer.GlowSize);
            break;
        case TskCaptionEffect::VistaGlow:
            skin::DrawVistaGlowText(target, renderer, box, text, kTextFlags, effectColor);
            break;
        case TskCaptionEffect::Reflection:
            skin::DrawReflectionText(target, renderer, box, text, kTextFlags, layer.ReflectionOffset,
                                     effectColor);
            break;
        case TskCaptionEffect::None:
            // Without an effect the colour comes from the renderer's font and `effectColor` is
            // ignored, so a caller wanting another colour must change the font.
            renderer.DrawText(target, text, box, kTextFlags, renderer.FontColor());
            break;
    }
}

TSize TextSize(const TFont& font, const std::string& text) {
    TskCanvasTextRenderer renderer(font);
    const TRect r = renderer.MeasureText(text, TRect{}, DT_SINGLELINE | DT_NOPREFIX);
    return {r.Width(), r.Height()};
}

}  // namespace

bool DrawCaptionTextLayer(TCanvas& canvas, int x, int y, const std::string& text,
                          const TskCaptionTextLayer& layer) {
    // The text's origin serves as the probe: clNone there means the canvas gives no pixels to
    // compose on.
    if (canvas.Pixel(x, y) == clNone)
        return false;
    const TSize size = TextSize(canvas.Font(), text);
    const int m = Margin(layer);
    const TRect patch = Bounds(x - m, y - m, size.cx + 2 * m, size.cy + 2 * m);
    TBitmap under(patch.Width(), patch.Height(), pf32bit);
    under.Canvas().CopyRect(Rect(0, 0, patch.Width(), patch.Height()), canvas, patch);
    skin::TskBitmap work;
    work.AssignImage(under.Image());
    work.SetAlphaBlend(false);
    TskCanvasTextRenderer renderer(canvas.Font());
    Compose(work, renderer, Bounds(m, m, size.cx, size.cy), text, layer, layer.EffectColor);
    canvas.DrawPixels(patch, work.Image(), Rect(0, 0, patch.Width(), patch.Height()));
    return true;
}

void DrawCaptionTextAlpha(TPixelImage& image, const TFont& font, int x, int y, const std::string& text,
                          const TskCaptionTextLayer& layer) {
    const TSize size = TextSize(font, text);
    // Plain text stays within its measured box, so the patch needs no margin.
    const int m = layer.Effect == TskCaptionEffect::None ? 0 : Margin(layer);
    const TRect patch = Bounds(x - m, y - m, size.cx + 2 * m, size.cy + 2 * m);
    // B: the colours under the text, made opaque; M: their alpha as grey.
    skin::TskBitmap colours, alpha;
    if (!colours.SetSize(patch.Width(), patch.Height()) || !alpha.SetSize(patch.Width(), patch.Height()))
        return;
    auto inside = [&](int px, int py) {
        return px >= 0 && py >= 0 && px < image.Width() && py < image.Height();
    };
    for (int py = 0; py < patch.Height(); ++py)
        for (int px = 0; px < patch.Width(); ++px) {
            const int ix = patch.Left + px, iy = patch.Top + py;
            // The patch may reach past the image's edges; pixels there start as transparent black
            // and are skipped on the way back.
            const std::uint32_t p = inside(ix, iy) ? image.Pixel(ix, iy) : 0;
            const std::uint32_t a = p >> 24;
            colours.SetPixel(px, py, p | 0xFF000000u);
            alpha.SetPixel(px, py, 0xFF000000u | a << 16 | a << 8 | a);
        }
    const TRect box = Bounds(m, m, size.cx, size.cy);
    TskCanvasTextRenderer renderer(font);
    Compose(colours, renderer, box, text, layer, layer.EffectColor);
    TFont white;
    white.Assign(font);
    // White text and white effect raise the grey towards 255 wherever they cover it, which turns
    // drawing into coverage.
    white.SetColor(clWhite);
    TskCanvasTextRenderer whiteRenderer(white);
    Compose(alpha, whiteRenderer, box, text, layer, clWhite);
    for (int py = 0; py < patch.Height(); ++py)
        for (int px = 0; px < patch.Width(); ++px) {
            const int ix = patch.Left + px, iy = patch.Top + py;
            if (!inside(ix, iy))
                continue;
            const std::uint32_t g = alpha.GetPixel(px, py);
            // An untouched pixel of alpha 0x40 was stored as 0x404040 and averages back to 0x40;
            // one fully covered by white gives 0xFF.
            const std::uint32_t a = ((g & 0xFF) + ((g >> 8) & 0xFF) + ((g >> 16) & 0xFF)) / 3;
            image.SetPixel(ix, iy, (colours.GetPixel(px, py) & 0xFFFFFF) | a << 24);
        }
}

}  // namespace corvane
