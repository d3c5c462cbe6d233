/*
 * Works on whole pixel images: cutting a part out, filling an area with copies, and building
 * strips and borders that keep their ends at their own size while the middle grows. The functions
 * share no state. PageBackgroundSource picks or cuts the image that DrawBackgroundPicture can then
 * spread over an area. DrawHStrip and PageFrameAround turn skin rectangles into sizes and hand the
 * pixel building to the skin engine. Empty input gives an empty image or draws nothing, so callers
 * can pass on results without testing them.
 */
#include "Skin/Ribbon/RibbonPictures.h"

#include <algorithm>
#include <cstring>

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

TPixelImage PicturePart(const TPixelImage& picture, const TRect& part) {
    // The part is clipped to the picture first, so the row copies below stay inside its pixels: a
    // part of (-5, 0, 10, 10) in an 8 by 8 picture becomes (0, 0, 8, 8).
    const TRect r(std::max(part.Left, 0), std::max(part.Top, 0), std::min(part.Right, picture.Width()),
                  std::min(part.Bottom, picture.Height()));
    if (r.IsEmpty() || picture.Empty())
        return {};
    // The copy keeps the source's pixel depth, which lets each row be copied as plain bytes.
    TPixelImage out(r.Width(), r.Height(), picture.BitsPerPixel());
    const std::size_t rowBytes = static_cast<std::size_t>(r.Width()) * picture.BytesPerPixel();
    for (int y = 0; y < r.Height(); ++y)
        std::memcpy(out.ScanLine(y),
                    picture.ScanLine(r.Top + y) + std::size_t(r.Left) * picture.BytesPerPixel(), rowBytes);
    return out;
}

bool DrawBackgroundPicture(TCanvas& canvas, const TRect& area, const TPixelImage& source, bool stretchEffect,
                           int stretchType) {
    const int sw = source.Width(), sh = source.Height();
    // A source without pixels would tile by dividing by nothing.
    if (sw <= 0 || sh <= 0 || area.IsEmpty())
        return false;
    const TRect all(0, 0, sw, sh);
    if (stretchEffect && stretchType == 1) {
        // Copies are never narrowed: with an area 100 wide and a source 30 wide they start at 0,
        // 30, 60 and 90, and the last one ends at 120.
        for (int x = area.Left; x < area.Right; x += sw)
            canvas.DrawPixels(TRect(x, area.Top, x + sw, area.Bottom), source, all);
    } else if (stretchEffect && stretchType == 2) {
        for (int y = area.Top; y < area.Bottom; y += sh)
            canvas.DrawPixels(TRect(area.Left, y, area.Right, y + sh), source, all);
    } else if (stretchEffect) {
        canvas.DrawPixels(area, source, all);
    } else {
        // The division rounds down, so one more column and row cover the remainder: 100 / 30 + 1
        // gives 4 columns.
        const int columns = area.Width() / sw + 1, rows = area.Height() / sh + 1;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const int x = area.Left + column * sw, y = area.Top + row * sh;
                canvas.DrawPixels(TRect(x, y, x + sw, y + sh), source, all);
            }
    }
    return true;
}

TPixelImage PageBackgroundSource(const TskSkinData& skin, int bgIndex, const TPixelImage* picture,
                                 const TRect& skinRect, const TRect& clientRect) {
    // An index that gives no active picture falls through to the cut from the element's own
    // picture.
    if (bgIndex != -1)
        if (const TPixelImage* bg = skin.ActivePicture(bgIndex))
            return *bg;
    if (!picture)
        return {};
    // The client rectangle counts from the element's corner, so it is shifted into the picture: a
    // client left of 10 in an element at 200 is cut from 210.
    const TRect part(skinRect.Left + clientRect.Left, skinRect.Top + clientRect.Top,
                     skinRect.Left + clientRect.Right, skinRect.Top + clientRect.Bottom);
    return PicturePart(*picture, part);
}

void DrawHStrip(TCanvas& canvas, int x, int y, const TPixelImage& picture, const TRect& r, int left,
                int right, int width, bool stretch) {
    if (r.IsEmpty() || width <= 0)
        return;
    TPixelImage strip;
    skin::CreateHSkinImage(left, right, strip, picture, r, width, r.Height(), stretch);
    if (strip.Empty())
        return;
    TBitmap b;
    b.SetImage(ScreenImage(std::move(strip)));
    canvas.Draw(x, y, b);
}

void DrawPixelImage(TCanvas& canvas, int x, int y, TPixelImage image) {
    if (image.Empty())
        return;
    TBitmap b;
    b.SetImage(ScreenImage(std::move(image)));
    canvas.Draw(x, y, b);
}

TskPageFrame PageFrameAround(const TskFrameElement& e, const TPixelImage& picture, const TRect& page) {
    const TRect& sr = e.SkinRect;
    const TRect& cr = e.ClientRect;
    TskPageFrame frame;
    // Each side keeps the element's own border width. With an element 100 wide, a client part from
    // 10 to 90 and a page from 200 to 500, the frame runs from 190 to 510.
    frame.Bounds = TRect(page.Left - cr.Left, page.Top - cr.Top, page.Right + sr.Width() - cr.Right,
                         page.Bottom + sr.Height() - cr.Bottom);
    const TRect& f = frame.Bounds;
    if (f.Width() <= 0 || f.Height() <= 0)
        return frame;
    const int dw = f.Width() - sr.Width(), dh = f.Height() - sr.Height();
    skin::TSkinGeometry g;
    g.LTPt = g.NewLTPt = e.LeftTop;
    g.RTPt = e.RightTop;
    g.LBPt = e.LeftBottom;
    g.RBPt = e.RightBottom;
    g.ClRect = cr;
    // Only the right and bottom points move, by the growth in size, so the corners keep their
    // size. In the example above dw is 220 and the client part becomes 10 to 310, exactly the
    // page's 300.
    g.NewRTPt = TPoint(e.RightTop.X + dw, e.RightTop.Y);
    g.NewLBPt = TPoint(e.LeftBottom.X, e.LeftBottom.Y + dh);
    g.NewRBPt = TPoint(e.RightBottom.X + dw, e.RightBottom.Y + dh);
    g.NewClRect = TRect(cr.Left, cr.Top, cr.Right + dw, cr.Bottom + dh);
    skin::TSkinStretch s;
    s.LeftStretch = e.LeftStretch;
    s.TopStretch = e.TopStretch;
    s.RightStretch = e.RightStretch;
    s.BottomStretch = e.BottomStretch;
    skin::CreateSkinBorderImages(g, frame.Left, frame.Top, frame.Right, frame.Bottom, picture, sr, f.Width(),
                                 f.Height(), s);
    return frame;
}

}  // namespace corvane
