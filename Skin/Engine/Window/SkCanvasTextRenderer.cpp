#include "Skin/Engine/Window/SkCanvasTextRenderer.h"

#include "Platform/Gui/Bitmap.h"

namespace corvane {

TskCanvasTextRenderer::TskCanvasTextRenderer(const TFont& font) {
    measure_.Font().Assign(font);
}

skin::TRect TskCanvasTextRenderer::MeasureText(const std::string& text, const skin::TRect& box,
                                               unsigned flags) const {
    TRect r = box;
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
    // The text is drawn into a copy of the pixels, which then replaces them:
    // the skin bitmap keeps its own memory and stays out of the window layer.
    TBitmap surface(0, 0, pf32bit);
    surface.SetImage(target.Image());
    TCanvas& canvas = surface.Canvas();
    canvas.Font().Assign(measure_.Font());
    canvas.Font().SetColor(static_cast<TColor>(color & 0xFFFFFF));
    canvas.Brush().SetStyle(bsClear);
    draw(canvas);
    target.Image() = surface.Image();
}

void TskCanvasTextRenderer::DrawText(skin::TskBitmap& target, const std::string& text, const skin::TRect& box,
                                     unsigned flags, skin::TColor color) {
    OnBitmap(target, color, [&](TCanvas& canvas) {
        TRect r = box;
        canvas.DrawText(text, r, flags & ~static_cast<unsigned>(DT_CALCRECT));
    });
}

void TskCanvasTextRenderer::TextRect(skin::TskBitmap& target, const skin::TRect& clip, int x, int y,
                                     const std::string& text, skin::TColor color) {
    OnBitmap(target, color, [&](TCanvas& canvas) { canvas.TextRect(clip, x, y, text); });
}

}  // namespace corvane
