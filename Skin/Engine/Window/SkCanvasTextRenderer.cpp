/*
 * Measures and draws text for the skin library, using a private canvas that holds a copy of the
 * font. Both drawing calls go through one helper, which sets up a temporary canvas over the
 * target's pixels, gives it the font and colour, and runs the drawing step passed in.
 */
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"

#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/QtBridge.h"

namespace corvane {

TskCanvasTextRenderer::TskCanvasTextRenderer(const TFont& font) {
    measure_.Font().Assign(font);
}

skin::TRect TskCanvasTextRenderer::MeasureText(const std::string& text, const skin::TRect& box,
                                               unsigned flags) const {
    TRect r = box;
    // DT_CALCRECT makes the call write the needed size into `r` and draw nothing.
    measure_.DrawText(text, r, flags | DT_CALCRECT);
    return r;
}

skin::TColor TskCanvasTextRenderer::FontColor() const {
    return ColorToRGB(measure_.Font().Color());
}

template <class Draw>
void TskCanvasTextRenderer::OnBitmap(skin::TskBitmap& target, skin::TColor color, Draw draw) {
    if (target.Empty())
        return;
    // The canvas paints straight into the skin bitmap's own pixels, through a
    // wrapper that copies nothing (the bitmap stays out of the window layer).
    TDeviceContext context(WrapPixels(target.Image(), TPixelAlpha::Ignore));
    TCanvas canvas;
    canvas.SetHandle(&context);
    canvas.Font().Assign(measure_.Font());
    // Keeps the low 24 bits only, so 0xFF102030 becomes 0x102030.
    canvas.Font().SetColor(static_cast<TColor>(color & 0xFFFFFF));
    canvas.Brush().SetStyle(bsClear);
    draw(canvas);
    // Detaches the canvas while the local context still exists.
    canvas.SetHandle(nullptr);
}

void TskCanvasTextRenderer::DrawText(skin::TskBitmap& target, const std::string& text, const skin::TRect& box,
                                     unsigned flags, skin::TColor color) {
    OnBitmap(target, color, [&](TCanvas& canvas) {
        TRect r = box;
        // With DT_CALCRECT left in, the call would only measure and no text would appear.
        canvas.DrawText(text, r, flags & ~static_cast<unsigned>(DT_CALCRECT));
    });
}

void TskCanvasTextRenderer::TextRect(skin::TskBitmap& target, const skin::TRect& clip, int x, int y,
                                     const std::string& text, skin::TColor color) {
    OnBitmap(target, color, [&](TCanvas& canvas) { canvas.TextRect(clip, x, y, text); });
}

}  // namespace corvane
