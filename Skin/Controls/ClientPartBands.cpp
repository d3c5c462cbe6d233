#include "Skin/Controls/ClientPartBands.h"

#include "Platform/Gui/Canvas.h"

namespace corvane {

void DrawStretchedClientPart(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                             const TPixelImage& picture) {
    TRect shown;
    if (!IntersectRect(shown, dest, canvas.PaintBounds()))
        return;
    TPixelImage part(shown.Width(), shown.Height(), 32);
    FillClientPart(g, part, picture,
                   skin::Rect(dest.Left - shown.Left, dest.Top - shown.Top, dest.Right - shown.Left,
                              dest.Bottom - shown.Top));
    canvas.DrawPixels(shown, part, Rect(0, 0, shown.Width(), shown.Height()));
}

int ClientPartBandHeight(const TskElementGeometry& g, int height) {
    const int tile = skin::RectHeight(g.SkinClientRect);
    if (g.StretchEffect || tile <= 0 || height <= 0)
        return height;
    const int band = (kMinBandRows + tile - 1) / tile * tile;
    return band < height ? band : height;
}

void DrawClientPartBands(TCanvas& canvas, const TRect& dest, skin::TskComposedImage& kept,
                         const TskElementGeometry& g, const TPixelImage& picture, int variant) {
    const int w = dest.Width();
    const int h = dest.Height();
    if (g.StretchEffect) {
        DrawStretchedClientPart(canvas, dest, g, picture);
        return;
    }
    const int bandH = ClientPartBandHeight(g, h);
    if (w <= 0 || bandH <= 0)
        return;
    const TPixelImage& band =
        kept.Get({&picture, g.SkinClientRect, w, bandH, variant}, [&](TPixelImage& out) {
            out = TPixelImage(w, bandH, 32);
            FillClientPart(g, out, picture, skin::Rect(0, 0, w, bandH));
        });
    for (int y = 0; y < h; y += bandH) {
        const int rows = bandH < h - y ? bandH : h - y;
        canvas.DrawPixels(Bounds(dest.Left, dest.Top + y, w, rows), band, Rect(0, 0, w, rows));
    }
}

}  // namespace corvane
