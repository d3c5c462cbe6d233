#include "Skin/Frame/LayerStrips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Skin/Engine/Data/SkinFormParts.h"

namespace corvane {

namespace {

// Whole 32-bit pixels move as they are; other depths go through the colour
// accessors (which leave the alpha of a 24-bit source at 0).
bool SameDepth32(const TPixelImage& to, const TPixelImage& from) {
    return to.BitsPerPixel() == 32 && from.BitsPerPixel() == 32;
}

// Copies `src` of `from` to (x, y) of `to`, clipped to both.
void Copy(TPixelImage& to, int x, int y, const TPixelImage& from, const TRect& src) {
    // Clip the source rectangle so that it lies in `from` and lands in `to`.
    const int left = std::max({src.Left, 0, src.Left - x});
    const int top = std::max({src.Top, 0, src.Top - y});
    const int right = std::min({src.Right, from.Width(), src.Left + to.Width() - x});
    const int bottom = std::min({src.Bottom, from.Height(), src.Top + to.Height() - y});
    if (right <= left || bottom <= top)
        return;
    const int dx = x + left - src.Left;
    for (int sy = top; sy < bottom; ++sy) {
        const int dy = y + sy - src.Top;
        if (SameDepth32(to, from)) {
            std::memcpy(to.ScanLine(dy) + static_cast<std::size_t>(dx) * 4,
                        from.ScanLine(sy) + static_cast<std::size_t>(left) * 4,
                        static_cast<std::size_t>(right - left) * 4);
            continue;
        }
        for (int sx = left; sx < right; ++sx)
            to.SetPixel(dx + sx - left, dy, from.Pixel(sx, sy));
    }
}

// `src` of `from` stretched (nearest pixel) over `dest` of `to`.
void Stretch(TPixelImage& to, const TRect& dest, const TPixelImage& from, const TRect& src) {
    if (dest.IsEmpty() || src.IsEmpty())
        return;
    const int left = std::max(dest.Left, 0), right = std::min(dest.Right, to.Width());
    if (right <= left)
        return;
    // The source column of each destination column, the same on every row.
    std::vector<int> columns(static_cast<std::size_t>(right - left));
    for (int dx = left; dx < right; ++dx)
        columns[static_cast<std::size_t>(dx - left)] =
            src.Left + (dx - dest.Left) * src.Width() / dest.Width();
    for (int dy = std::max(dest.Top, 0); dy < std::min(dest.Bottom, to.Height()); ++dy) {
        const int sy = src.Top + (dy - dest.Top) * src.Height() / dest.Height();
        if (SameDepth32(to, from) && sy >= 0 && sy < from.Height()) {
            std::uint8_t* out = to.ScanLine(dy) + static_cast<std::size_t>(left) * 4;
            const std::uint8_t* in = from.ScanLine(sy);
            for (const int sx : columns) {
                if (sx >= 0 && sx < from.Width())
                    std::memcpy(out, in + static_cast<std::size_t>(sx) * 4, 4);
                else
                    std::memset(out, 0, 4);
                out += 4;
            }
            continue;
        }
        for (int dx = left; dx < right; ++dx)
            to.SetPixel(dx, dy, from.Pixel(columns[static_cast<std::size_t>(dx - left)], sy));
    }
}

// A strip of three parts in a row: left corner, stretched middle, right corner.
TPixelImage Row(const TPixelImage& s, int fw, int top, int height, int leftEnd, int rightStart) {
    TPixelImage image(fw, height, 32);
    const int sw = s.Width();
    const int rightAt = fw - (sw - rightStart);
    Copy(image, 0, 0, s, Rect(0, top, leftEnd, top + height));
    Copy(image, rightAt, 0, s, Rect(rightStart, top, sw, top + height));
    Stretch(image, Rect(leftEnd, 0, rightAt, height), s, Rect(leftEnd, top, rightStart, top + height));
    return image;
}

// A side strip `width` x `height` from the source columns, tiled from the top.
TPixelImage Side(const TPixelImage& s, const TRect& src, int height, bool stretch) {
    if (height <= 0 || src.IsEmpty())
        return {};
    TPixelImage image(src.Width(), height, 32);
    if (stretch) {
        Stretch(image, Rect(0, 0, src.Width(), height), s, src);
        return image;
    }
    // A picture without side rows has nothing to tile: the strip stays empty
    // rather than dividing by its height.
    for (int y = 0; y < height; y += src.Height())
        Copy(image, 0, y, s,
             Rect(src.Left, src.Top, src.Right, src.Top + std::min(src.Height(), height - y)));
    return image;
}

}  // namespace

TskLayerStrips TskLayerStrips::Build(const TPixelImage& s, const TskDataSkinLayerFrame& f, int fw, int fh) {
    TskLayerStrips strips;
    if (s.Empty() || fw <= 0 || fh <= 0)
        return strips;
    const int sh = s.Height(), sw = s.Width();
    const int th = std::min(std::max(f.LeftTopPoint.Y, f.RightTopPoint.Y), fh);
    strips.Top = Row(s, fw, 0, th, f.LeftTopPoint.X, f.RightTopPoint.X);
    const int bh0 = sh - std::min(f.LeftBottomPoint.Y, f.RightBottomPoint.Y);
    const int bh = fh < th + bh0 ? fh - th : bh0;
    if (bh > 0)
        strips.Bottom = Row(s, fw, sh - bh, bh, f.LeftBottomPoint.X, f.RightBottomPoint.X);
    const int mh = fh - th - std::max(bh, 0);
    const TRect sideRows = Rect(0, th, 0, sh - bh);
    if (mh > 0 && sideRows.Bottom > sideRows.Top) {
        strips.Left = Side(s, Rect(0, sideRows.Top, f.ClientRect.Left, sideRows.Bottom), mh, f.FullStretch);
        strips.Right =
            Side(s, Rect(f.ClientRect.Right, sideRows.Top, sw, sideRows.Bottom), mh, f.FullStretch);
    }
    return strips;
}

TRect LayerBorderBounds(const TskDataSkinLayerFrame& f, TSize picture, const TRect& form) {
    const TRect& cr = f.ClientRect;
    const int x = form.Left + f.LeftOffset - cr.Left;
    const int y = form.Top + f.TopOffset - cr.Top;
    const int fw = form.Width() + f.WidthOffset + picture.cx - cr.Width();
    const int fh = form.Height() + f.HeightOffset + picture.cy - cr.Height();
    return Rect(x, y, x + fw, y + fh);
}

int ScaleLayerAlpha(int skinValue, int alpha) {
    return static_cast<int>(std::nearbyint(static_cast<double>(skinValue) * alpha / 255.0));
}

}  // namespace corvane
