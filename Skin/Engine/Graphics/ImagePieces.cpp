#include "Skin/Engine/Graphics/ImagePieces.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace corvane::skin {

namespace {

// Nearest-pixel map in exact integer arithmetic: the first and last
// destination positions take the first and last source positions.
int MapExact(int i, int dstStart, int dstLen, int srcStart, int srcLen) {
    if (dstLen < 2)
        return srcStart + (srcLen - 1) / 2;
    return srcStart + static_cast<int>(static_cast<long long>(i - dstStart) * (srcLen - 1) / (dstLen - 1));
}

// Copies Src's pixels (any format) to Dest's position, converting between 24 and 32 bits.
void CopyPixel(std::uint8_t* d, int dBytes, const std::uint8_t* s, int sBytes) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    if (dBytes == 4)
        d[3] = sBytes == 4 ? s[3] : 255;
}

}  // namespace

TRect ImageBounds(const TPixelImage& image) {
    return Rect(0, 0, image.Width(), image.Height());
}

int BuiltImageBits(const TPixelImage& sb) {
    return sb.Empty() ? 32 : sb.BitsPerPixel();
}

TPixelImage ConvertedImage(const TPixelImage& image, int width, int height, int bitsPerPixel) {
    TPixelImage converted(std::max(width, 0), std::max(height, 0), bitsPerPixel);
    const TRect keep = IntersectRects(ImageBounds(image), ImageBounds(converted));
    const int db = converted.BytesPerPixel();
    const int sb = image.BytesPerPixel();
    for (int y = keep.Top; y < keep.Bottom; ++y) {
        std::uint8_t* d = converted.ScanLine(y);
        const std::uint8_t* s = image.ScanLine(y);
        for (int x = keep.Left; x < keep.Right; ++x)
            CopyPixel(d + x * db, db, s + x * sb, sb);
    }
    return converted;
}

void SetImageSize(TPixelImage& image, int width, int height, int bitsPerPixel) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (image.Width() == width && image.Height() == height && image.BitsPerPixel() == bitsPerPixel)
        return;
    image = ConvertedImage(image, width, height, bitsPerPixel);
}

void CopyPiece(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect) {
    if (IsNullRect(dstRect) || IsNullRect(srcRect))
        return;
    TRect s = IntersectRects(srcRect, ImageBounds(src));
    if (IsNullRect(s))
        return;
    TRect d = dstRect;
    const bool oneToOne =
        RectWidth(dstRect) == RectWidth(srcRect) && RectHeight(dstRect) == RectHeight(srcRect);
    if (oneToOne) {
        // The cut source keeps its place in the destination.
        d = Rect(dstRect.Left + s.Left - srcRect.Left, dstRect.Top + s.Top - srcRect.Top,
                 dstRect.Right + s.Right - srcRect.Right, dstRect.Bottom + s.Bottom - srcRect.Bottom);
    }
    TRect clip = IntersectRects(d, ImageBounds(dest));
    if (IsNullRect(clip))
        return;
    const int db = dest.BytesPerPixel();
    const int sb = src.BytesPerPixel();
    if (oneToOne && db == sb) {
        // Same size and format: whole rows at once.
        const std::size_t bytes = static_cast<std::size_t>(RectWidth(clip)) * static_cast<std::size_t>(db);
        for (int y = clip.Top; y < clip.Bottom; ++y)
            std::memcpy(
                dest.ScanLine(y) + static_cast<std::size_t>(clip.Left) * db,
                src.ScanLine(s.Top + y - d.Top) + static_cast<std::size_t>(s.Left + clip.Left - d.Left) * sb,
                bytes);
        return;
    }
    std::vector<int> columns(static_cast<std::size_t>(RectWidth(clip)));
    for (int x = clip.Left; x < clip.Right; ++x)
        columns[static_cast<std::size_t>(x - clip.Left)] =
            MapExact(x, d.Left, RectWidth(d), s.Left, RectWidth(s));
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        int row = oneToOne ? s.Top + y - d.Top : MapExact(y, d.Top, RectHeight(d), s.Top, RectHeight(s));
        const std::uint8_t* srow = src.ScanLine(row);
        std::uint8_t* drow = dest.ScanLine(y);
        for (int x = clip.Left; x < clip.Right; ++x) {
            int sx = oneToOne ? s.Left + x - d.Left : columns[static_cast<std::size_t>(x - clip.Left)];
            CopyPixel(drow + x * db, db, srow + sx * sb, sb);
        }
    }
}

void TileAcross(TPixelImage& dest, int start, int end, int top, int bottom, const TPixelImage& src,
                const TRect& srcRect) {
    const int w = RectWidth(srcRect);
    if (w <= 0)
        return;
    const int n = (end - start) / w;
    for (int k = 0; k <= n; ++k) {
        int cut = std::max(0, start + (k + 1) * w - end);
        if (w - cut <= 0)
            continue;
        CopyPiece(dest, Rect(start + k * w, top, start + (k + 1) * w - cut, bottom), src,
                  Rect(srcRect.Left, srcRect.Top, srcRect.Right - cut, srcRect.Bottom));
    }
}

void TileDown(TPixelImage& dest, int start, int end, int left, int right, const TPixelImage& src,
              const TRect& srcRect) {
    const int h = RectHeight(srcRect);
    if (h <= 0)
        return;
    const int n = (end - start) / h;
    for (int k = 0; k <= n; ++k) {
        int cut = std::max(0, start + (k + 1) * h - end);
        if (h - cut <= 0)
            continue;
        CopyPiece(dest, Rect(left, start + k * h, right, start + (k + 1) * h - cut), src,
                  Rect(srcRect.Left, srcRect.Top, srcRect.Right, srcRect.Bottom - cut));
    }
}

void TileArea(TPixelImage& dest, const TRect& area, const TRect& clip, const TPixelImage& src,
              const TRect& srcRect) {
    const int w = RectWidth(srcRect);
    const int h = RectHeight(srcRect);
    if (w <= 0 || h <= 0 || IsNullRect(area))
        return;
    TRect limit = IntersectRects(area, clip);
    for (int j = 0; j <= RectHeight(area) / h; ++j) {
        for (int i = 0; i <= RectWidth(area) / w; ++i) {
            TRect piece =
                Rect(area.Left + i * w, area.Top + j * h, area.Left + (i + 1) * w, area.Top + (j + 1) * h);
            TRect shown = IntersectRects(piece, limit);
            if (IsNullRect(shown))
                continue;
            CopyPiece(dest, shown, src,
                      Rect(srcRect.Left + shown.Left - piece.Left, srcRect.Top + shown.Top - piece.Top,
                           srcRect.Left + shown.Right - piece.Left, srcRect.Top + shown.Bottom - piece.Top));
        }
    }
}

void FillBand(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect,
              bool stretch, bool across) {
    if (stretch) {
        CopyPiece(dest, dstRect, src, srcRect);
    } else if (across) {
        TileAcross(dest, dstRect.Left, dstRect.Right, dstRect.Top, dstRect.Bottom, src, srcRect);
    } else {
        TileDown(dest, dstRect.Top, dstRect.Bottom, dstRect.Left, dstRect.Right, src, srcRect);
    }
}

}  // namespace corvane::skin
