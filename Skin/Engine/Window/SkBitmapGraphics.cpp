/*
 * Moves pictures between the window layer's graphics and the skin bitmap. Bitmaps are copied
 * straight from their pixel image, while any other graphic is drawn on a scratch canvas first and
 * picked up pixel by pixel. The way back goes through a canvas device, so the skin bitmap's own
 * drawing rules apply.
 */
#include "Skin/Engine/Window/SkBitmapGraphics.h"

#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Window/SkCanvasDevice.h"

namespace corvane {

namespace {

// Colours of an image, opaque, keeping the bitmap's flags.
void AssignOpaque(skin::TskBitmap& bitmap, const TPixelImage& image) {
    // Read before the assignment, which can change the flag, and put back once the alpha is forced
    // to 255.
    const bool alphaBlend = bitmap.AlphaBlend();
    bitmap.AssignImage(image);
    bitmap.SetAlpha(255);
    bitmap.SetAlphaBlend(alphaBlend);
}

}  // namespace

void AssignGraphic(skin::TskBitmap& bitmap, const TGraphic& source) {
    if (const auto* b = dynamic_cast<const TBitmap*>(&source)) {
        if (b->PixelFormat() == pf32bit)
            bitmap.AssignImage(b->Image());
        else
            AssignOpaque(bitmap, b->Image());
        return;
    }
    if (!bitmap.SetSize(source.Width(), source.Height()) || bitmap.Empty())
        return;
    // Fuchsia pixels are skipped by this call and keep what SetSize left there; SetAlpha then
    // makes them opaque like the rest.
    DrawGraphic(bitmap, source, Rect(0, 0, bitmap.Width(), bitmap.Height()));
    bitmap.SetAlpha(255);
}

void AssignPicture(skin::TskBitmap& bitmap, const TPicture& source) {
    const TGraphic* graphic = source.Graphic();
    if (!graphic)
        return;
    if (const auto* b = dynamic_cast<const TBitmap*>(graphic))
        AssignOpaque(bitmap, b->Image());
    else
        AssignGraphic(bitmap, *graphic);
}

void DrawGraphic(skin::TskBitmap& bitmap, const TGraphic& graphic, const TRect& rect) {
    if (bitmap.Empty())
        return;
    TBitmap scratch(bitmap.Width(), bitmap.Height(), pf32bit);
    TCanvas& canvas = scratch.Canvas();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clFuchsia);
    canvas.FillRect(Rect(-1, -1, bitmap.Width() + 1, bitmap.Height() + 1));
    canvas.StretchDraw(rect, graphic);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint8_t* p = scratch.Image().ScanLine(y) + 4 * x;
            // Compares the three colour bytes and ignores the fourth, so a pixel the graphic
            // itself painted pure fuchsia is skipped too.
            if (p[0] == 0xFF && p[1] == 0 && p[2] == 0xFF)
                continue;
            bitmap.SetPixel(x, y, skin::LoadPixel(p));
        }
}

void AssignToBitmap(const skin::TskBitmap& bitmap, TBitmap& dest) {
    dest.SetPixelFormat(pf32bit);
    dest.SetSize(bitmap.Width(), bitmap.Height());
    if (bitmap.Empty())
        return;
    TskCanvasDevice device(dest.Canvas());
    bitmap.Draw(device, 0, 0);
}

void LoadBitmapFromPng(skin::TskBitmap& bitmap, const TBitmap& png) {
    bitmap.AssignImage(png.Image());
    if (png.PixelFormat() != pf32bit)
        bitmap.CheckAlphaBlend();
}

}  // namespace corvane
