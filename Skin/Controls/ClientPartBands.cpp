/*
 * Paints a client part in one of three ways: stretched afresh, tiled straight from the skin
 * picture, or tiled from a small kept block. DrawClientPartBands makes the choice, testing for
 * stretch first. Both tiled ways end in DrawRepeated, which cuts the work down to the canvas's
 * paint bounds.
 */
#include "Skin/Controls/ClientPartBands.h"

#include "Platform/Gui/Canvas.h"

namespace corvane {

bool DrawsTilesStraight(const TskElementGeometry& g, const TPixelImage& picture) {
    // SkinClientRect is relative to SkinRect, so it is moved into picture coordinates before its
    // bounds are checked.
    const skin::TRect src = skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top);
    return !g.StretchEffect && skin::RectWidth(src) >= kMinBandRows &&
           skin::RectHeight(src) >= kMinBandRows && src.Left >= 0 && src.Top >= 0 &&
           src.Right <= picture.Width() && src.Bottom <= picture.Height();
}

void DrawRepeated(TCanvas& canvas, const TRect& dest, const TPixelImage& picture, const TRect& source) {
    TRect shown;
    const int tw = source.Width(), th = source.Height();
    if (tw <= 0 || th <= 0 || !IntersectRect(shown, dest, canvas.PaintBounds()))
        return;
    // Starts on the last tile edge at or before the shown area, so the pattern stays fixed to
    // `dest` whatever part is painted. With dest.Top 10, th 32 and shown.Top 80, y starts at 10 +
    // 70 / 32 * 32 = 74.
    for (int y = dest.Top + (shown.Top - dest.Top) / th * th; y < shown.Bottom; y += th) {
        for (int x = dest.Left + (shown.Left - dest.Left) / tw * tw; x < shown.Right; x += tw) {
            TRect piece;
            if (!IntersectRect(piece, Bounds(x, y, tw, th), shown))
                continue;
            // What the cut took off the tile's left and top is also skipped in the source.
            canvas.DrawPixels(piece, picture,
                              Bounds(source.Left + piece.Left - x, source.Top + piece.Top - y, piece.Width(),
                                     piece.Height()));
        }
    }
}

void DrawStretchedClientPart(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                             const TPixelImage& picture) {
    TRect shown;
    if (!IntersectRect(shown, dest, canvas.PaintBounds()))
        return;
    TPixelImage part(shown.Width(), shown.Height(), 32);
    // The full `dest` is passed relative to the small image, often with a negative left or top, so
    // the stretch keeps the scale of the whole part.
    FillClientPart(g, part, picture,
                   skin::Rect(dest.Left - shown.Left, dest.Top - shown.Top, dest.Right - shown.Left,
                              dest.Bottom - shown.Top));
    canvas.DrawPixels(shown, part, Rect(0, 0, shown.Width(), shown.Height()));
}

namespace {

// Whole tiles of `tile` pixels reaching at least kMinBandRows, at most `size`.
int BlockSide(int tile, int size) {
    // Rounds up to whole tiles: a tile of 10 gives 41 / 10 * 10 = 40, but a part only 25 long
    // gives 25.
    const int block = (kMinBandRows + tile - 1) / tile * tile;
    return block < size ? block : size;
}

}  // namespace

TSize ClientPartBlockSize(const TskElementGeometry& g, int width, int height) {
    const int tw = skin::RectWidth(g.SkinClientRect), th = skin::RectHeight(g.SkinClientRect);
    if (g.StretchEffect || tw <= 0 || th <= 0 || width <= 0 || height <= 0)
        return {width, height};
    return {BlockSide(tw, width), BlockSide(th, height)};
}

void DrawClientPartBands(TCanvas& canvas, const TRect& dest, skin::TskComposedImage& kept,
                         const TskElementGeometry& g, const TPixelImage& picture, int variant) {
    if (g.StretchEffect) {
        DrawStretchedClientPart(canvas, dest, g, picture);
        return;
    }
    if (DrawsTilesStraight(g, picture)) {
        DrawRepeated(canvas, dest, picture,
                     skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top));
        return;
    }
    const TSize block = ClientPartBlockSize(g, dest.Width(), dest.Height());
    if (block.cx <= 0 || block.cy <= 0)
        return;
    // The key holds the block's size, not the control's, so it stays the same while a control
    // larger than its block is resized.
    const TPixelImage& blockImage =
        kept.Get({&picture, g.SkinClientRect, block.cx, block.cy, variant}, [&](TPixelImage& out) {
            out = TPixelImage(block.cx, block.cy, 32);
            FillClientPart(g, out, picture, skin::Rect(0, 0, block.cx, block.cy));
        });
    DrawRepeated(canvas, dest, blockImage, Rect(0, 0, block.cx, block.cy));
}

}  // namespace corvane
