#include "Skin/Controls/ClientPartBands.h"

#include "Platform/Gui/Canvas.h"

namespace corvane {

bool DrawsTilesStraight(const TskElementGeometry& g, const TPixelImage& picture) {
    const skin::TRect src = skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top);
    return !g.StretchEffect && skin::RectWidth(src) >= kMinBandRows &&
           skin::RectHeight(src) >= kMinBandRows && src.Left >= 0 && src.Top >= 0 &&
           src.Right <= picture.Width() && src.Bottom <= picture.Height();
}

void DrawClientPartTiles(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                         const TPixelImage& picture) {
    TRect shown;
    if (!IntersectRect(shown, dest, canvas.PaintBounds()))
        return;
    const skin::TRect src = skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top);
    const int tw = skin::RectWidth(src), th = skin::RectHeight(src);
    for (int y = dest.Top + (shown.Top - dest.Top) / th * th; y < shown.Bottom; y += th) {
        for (int x = dest.Left + (shown.Left - dest.Left) / tw * tw; x < shown.Right; x += tw) {
            TRect piece;
            if (!IntersectRect(piece, Bounds(x, y, tw, th), shown))
                continue;
            canvas.DrawPixels(
                piece, picture,
                Bounds(src.Left + piece.Left - x, src.Top + piece.Top - y, piece.Width(), piece.Height()));
        }
    }
}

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
    if (DrawsTilesStraight(g, picture)) {
        DrawClientPartTiles(canvas, dest, g, picture);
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
