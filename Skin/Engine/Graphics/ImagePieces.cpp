/*
 * Copies, stretches, tiles and converts rectangles of 24-bit and 32-bit pictures. Tiling and band
 * filling come down to CopyPiece calls: PlanPiece cuts the rectangles and decides between a 1:1
 * and a stretched copy, then the pixels move by whole rows or, between formats or within one
 * picture, one at a time. Resizing and changing format go through ConvertedPart instead, which
 * builds a new picture without scaling.
 */
#include "Skin/Engine/Graphics/ImagePieces.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace corvane::skin {

namespace {

// Nearest-pixel map in exact integer arithmetic: the first and last
// destination positions take the first and last source positions.
int MapExact(int i, int dstStart, int dstLen, int srcStart, int srcLen) {
    // A single destination position takes the middle source pixel, which also keeps the division
    // below from dividing by zero.
    if (dstLen < 2)
        return srcStart + (srcLen - 1) / 2;
    // Three source pixels over five positions give i * 2 / 4, that is 0 0 1 1 2. The product is
    // formed in 64 bits so that large sizes do not overflow.
    return srcStart + static_cast<int>(static_cast<long long>(i - dstStart) * (srcLen - 1) / (dstLen - 1));
}

// Copies Src's pixels (any format) to Dest's position, converting between 24 and 32 bits.
void CopyPixel(std::uint8_t* d, int dBytes, const std::uint8_t* s, int sBytes) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
    // A 24-bit source has no alpha to give, so its pixels become opaque.
    if (dBytes == 4)
        d[3] = sBytes == 4 ? s[3] : 255;
}

// Where a piece lands: the destination pixels Clip of the piece D, drawn from
// the source rectangle S (already cut to the source picture).
struct TPiecePlan {
    TRect clip;
    TRect d;
    TRect s;
    // Set when the two rectangles had equal sizes before any cutting; rows and columns are then
    // found by an offset alone.
    bool oneToOne = false;
};

// False means there is nothing to draw, and the plan may then be only partly filled in.
bool PlanPiece(const TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect,
               TPiecePlan& plan) {
    if (IsNullRect(dstRect) || IsNullRect(srcRect))
        return false;
    plan.s = IntersectRects(srcRect, ImageBounds(src));
    if (IsNullRect(plan.s))
        return false;
    const TRect& s = plan.s;
    plan.d = dstRect;
    // Compares the uncut source rectangle: with the cut one, a same-size piece hanging over the
    // picture's edge would count as stretched.
    plan.oneToOne = RectWidth(dstRect) == RectWidth(srcRect) && RectHeight(dstRect) == RectHeight(srcRect);
    // A source from 0 to 10 in a picture 8 wide, drawn to 100 to 110, lands on 100 to 108. A
    // stretched piece instead spreads the cut source over its whole destination.
    if (plan.oneToOne) {
        // The cut source keeps its place in the destination.
        plan.d = Rect(dstRect.Left + s.Left - srcRect.Left, dstRect.Top + s.Top - srcRect.Top,
                      dstRect.Right + s.Right - srcRect.Right, dstRect.Bottom + s.Bottom - srcRect.Bottom);
    }
    plan.clip = IntersectRects(plan.d, ImageBounds(dest));
    return !IsNullRect(plan.clip);
}

int SourceRow(const TPiecePlan& p, int y) {
    return p.oneToOne ? p.s.Top + y - p.d.Top
                      : MapExact(y, p.d.Top, RectHeight(p.d), p.s.Top, RectHeight(p.s));
}

// The source column of each destination column of Clip, stepped without a
// division per column: the same values as MapExact.
std::vector<int> SourceColumns(const TPiecePlan& p) {
    const int n = RectWidth(p.clip);
    std::vector<int> columns(static_cast<std::size_t>(n));
    const int dstLen = RectWidth(p.d);
    const int srcLen = RectWidth(p.s);
    // These cases are kept apart because the stepping below divides by dstLen - 1. For a
    // destination under two pixels MapExact ignores its position arguments, so zeros will do.
    if (p.oneToOne || dstLen < 2) {
        for (int i = 0; i < n; ++i)
            columns[static_cast<std::size_t>(i)] =
                p.oneToOne ? p.s.Left + p.clip.Left + i - p.d.Left : MapExact(0, 0, dstLen, p.s.Left, srcLen);
        return columns;
    }
    const long long den = dstLen - 1;
    const long long num = srcLen - 1;
    // Starts at the clip's distance into the piece, so a clipped stretch shows the same columns as
    // a full one.
    const long long first = static_cast<long long>(p.clip.Left - p.d.Left) * num;
    long long whole = first / den;
    long long part = first % den;
    const long long stepWhole = num / den;
    const long long stepPart = num % den;
    // Carries quotient and remainder along: for three source and five destination columns each
    // step adds 2 to part, and every second step reaches den = 4, giving 0 0 1 1 2.
    for (int i = 0; i < n; ++i) {
        columns[static_cast<std::size_t>(i)] = p.s.Left + static_cast<int>(whole);
        whole += stepWhole;
        part += stepPart;
        // One subtraction is enough, since part and stepPart are each below den.
        if (part >= den) {
            part -= den;
            ++whole;
        }
    }
    return columns;
}

// Any formats, one pixel at a time in row order (also safe when Dest is Src).
void CopyPixelByPixel(TPixelImage& dest, const TPixelImage& src, const TPiecePlan& p) {
    const int db = dest.BytesPerPixel();
    const int sb = src.BytesPerPixel();
    const std::vector<int> columns = SourceColumns(p);
    for (int y = p.clip.Top; y < p.clip.Bottom; ++y) {
        const std::uint8_t* srow = src.ScanLine(SourceRow(p, y));
        std::uint8_t* drow = dest.ScanLine(y);
        for (int x = p.clip.Left; x < p.clip.Right; ++x)
            CopyPixel(drow + x * db, db, srow + columns[static_cast<std::size_t>(x - p.clip.Left)] * sb, sb);
    }
}

// One stretched row of whole pixels of Bytes bytes.
template <int Bytes>
void GatherRow(std::uint8_t* d, const std::uint8_t* srow, const int* columns, int n) {
    for (int i = 0; i < n; ++i, d += Bytes)
        std::memcpy(d, srow + static_cast<std::ptrdiff_t>(columns[i]) * Bytes, Bytes);
}

// Source and destination of the same format: 1:1 rows are copied whole; a
// stretched row is gathered once and its repeats copied from the row above.
void CopyRows(TPixelImage& dest, const TPixelImage& src, const TPiecePlan& p) {
    // Needs equal formats and two different pictures: whole pixels are moved with memcpy, whose
    // ranges must not overlap.
    const int bytes = dest.BytesPerPixel();
    const int n = RectWidth(p.clip);
    const std::size_t rowBytes = static_cast<std::size_t>(n) * static_cast<std::size_t>(bytes);
    const std::size_t left = static_cast<std::size_t>(p.clip.Left) * static_cast<std::size_t>(bytes);
    if (p.oneToOne) {
        // The byte offset in the source row of the first clipped column.
        const std::size_t from =
            static_cast<std::size_t>(p.s.Left + p.clip.Left - p.d.Left) * static_cast<std::size_t>(bytes);
        for (int y = p.clip.Top; y < p.clip.Bottom; ++y)
            std::memcpy(dest.ScanLine(y) + left, src.ScanLine(SourceRow(p, y)) + from, rowBytes);
        return;
    }
    const std::vector<int> columns = SourceColumns(p);
    // No source row is -1, so the first row is always gathered, and the copy from the row above
    // reads only a row this loop has written.
    int lastRow = -1;
    for (int y = p.clip.Top; y < p.clip.Bottom; ++y) {
        const int row = SourceRow(p, y);
        std::uint8_t* d = dest.ScanLine(y) + left;
        if (row == lastRow)
            std::memcpy(d, dest.ScanLine(y - 1) + left, rowBytes);
        else if (bytes == 4)
            GatherRow<4>(d, src.ScanLine(row), columns.data(), n);
        else
            GatherRow<3>(d, src.ScanLine(row), columns.data(), n);
        lastRow = row;
    }
}

}  // namespace

TRect ImageBounds(const TPixelImage& image) {
    return Rect(0, 0, image.Width(), image.Height());
}

int BuiltImageBits(const TPixelImage& sb) {
    return sb.Empty() ? 32 : sb.BitsPerPixel();
}

namespace {

// The first `n` pixels of a row in another format: the same format copied
// whole, 24 to 32 bits made opaque, 32 to 24 bits without their alpha.
template <int DBytes, int SBytes>
void ConvertRow(std::uint8_t* d, const std::uint8_t* s, int n) {
    if constexpr (DBytes == SBytes) {
        // Taken for equal formats, so a 32-bit picture keeps its alpha here.
        std::memcpy(d, s, static_cast<std::size_t>(n) * DBytes);
    } else if constexpr (DBytes == 4 && std::endian::native == std::endian::little) {
        // Four pixels from three words: B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
        int i = 0;
        // Runs only while four whole pixels remain, so it never reads or writes past n: for n = 10
        // it does two rounds and leaves two pixels to the loop below.
        for (; i + 4 <= n; i += 4, d += 16, s += 12) {
            std::uint32_t w[3];
            // The source is copied into words because rows of 3-byte pixels give no promise of
            // 4-byte alignment.
            std::memcpy(w, s, sizeof w);
            const std::uint32_t pixels[4] = {
                0xFF000000u | (w[0] & 0xFFFFFFu), 0xFF000000u | (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8),
                0xFF000000u | (w[1] >> 16) | ((w[2] & 0xFFu) << 16), 0xFF000000u | (w[2] >> 8)};
            std::memcpy(d, pixels, sizeof pixels);
        }
        for (; i < n; ++i, d += 4, s += 3) {
            const std::uint32_t pixel =
                0xFF000000u | s[0] | (std::uint32_t{s[1]} << 8) | (std::uint32_t{s[2]} << 16);
            std::memcpy(d, &pixel, 4);
        }
    } else {
        // Handles 32 to 24 bits, and 24 to 32 bits on machines that are not little-endian, where
        // the word layout above would not match the bytes.
        for (int i = 0; i < n; ++i, d += DBytes, s += SBytes)
            CopyPixel(d, DBytes, s, SBytes);
    }
}

// Dest's rows from Src's rectangle Part (Dest's size): the pixels under the
// picture converted, every other byte (beyond the picture, row padding)
// cleared, so that Dest needs no clearing first.
template <int DBytes, int SBytes>
void ConvertRows(TPixelImage& dest, const TPixelImage& src, const TRect& part) {
    // Kept in source coordinates. For a part from -2 to 8 over a picture 6 wide, keep is 0 to 6:
    // two pixels are cleared before it, six converted, and two plus the row padding cleared after
    // it.
    const TRect keep = IntersectRects(part, ImageBounds(src));
    const bool any = !IsNullRect(keep);
    const std::size_t before = any ? static_cast<std::size_t>(keep.Left - part.Left) * DBytes : 0;
    const std::size_t inside = any ? static_cast<std::size_t>(RectWidth(keep)) * DBytes : 0;
    for (int y = 0; y < dest.Height(); ++y) {
        std::uint8_t* d = dest.ScanLine(y);
        const int row = part.Top + y;
        // Rows above or below the picture, or all of them when nothing overlaps, become zero bytes
        // and the source is not touched.
        if (!any || row < keep.Top || row >= keep.Bottom) {
            std::memset(d, 0, dest.Stride());
            continue;
        }
        std::memset(d, 0, before);
        ConvertRow<DBytes, SBytes>(
            d + before, src.ScanLine(row) + static_cast<std::size_t>(keep.Left) * SBytes, RectWidth(keep));
        std::memset(d + before + inside, 0, dest.Stride() - before - inside);
    }
}

}  // namespace

TPixelImage ConvertedPart(const TPixelImage& image, const TRect& part, int bitsPerPixel) {
    // Negative sizes from an inverted rectangle are held to 0. The new picture needs no clearing
    // because ConvertRows writes every byte of each row, padding included.
    TPixelImage converted =
        TPixelImage::ForOverwrite(std::max(RectWidth(part), 0), std::max(RectHeight(part), 0), bitsPerPixel);
    if (converted.Empty())
        return converted;
    // The pair of formats is chosen once for the whole picture, so the row loops carry no format
    // test for each pixel.
    const bool to32 = converted.BytesPerPixel() == 4;
    const bool from32 = image.BytesPerPixel() == 4;
    if (to32)
        from32 ? ConvertRows<4, 4>(converted, image, part) : ConvertRows<4, 3>(converted, image, part);
    else
        from32 ? ConvertRows<3, 4>(converted, image, part) : ConvertRows<3, 3>(converted, image, part);
    return converted;
}

TPixelImage ConvertedImage(const TPixelImage& image, int width, int height, int bitsPerPixel) {
    // Both begin at (0, 0): what they share is a rectangle from there.
    return ConvertedPart(image, Rect(0, 0, std::max(width, 0), std::max(height, 0)), bitsPerPixel);
}

void SetImageSize(TPixelImage& image, int width, int height, int bitsPerPixel) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // With size and format unchanged the pixels are kept as they are, not cleared.
    if (image.Width() == width && image.Height() == height && image.BitsPerPixel() == bitsPerPixel)
        return;
    // The new picture is complete before it replaces the old one, which is its source. Growing
    // adds zero bytes at the right and bottom; shrinking cuts there.
    image = ConvertedImage(image, width, height, bitsPerPixel);
}

void CopyPiece(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect) {
    TPiecePlan plan;
    if (!PlanPiece(dest, dstRect, src, srcRect, plan))
        return;
    // A copy within one picture may overlap itself, which the memcpy calls in CopyRows do not
    // allow.
    if (&dest == &src)
        CopyPixelByPixel(dest, src, plan);
    else if (dest.BytesPerPixel() == src.BytesPerPixel())
        CopyRows(dest, src, plan);
    else
        CopyPixelByPixel(dest, src, plan);
}

// Repeats the source along x at its own width, while its height is stretched to fit top to bottom.
void TileAcross(TPixelImage& dest, int start, int end, int top, int bottom, const TPixelImage& src,
                const TRect& srcRect) {
    const int w = RectWidth(srcRect);
    if (w <= 0)
        return;
    const int n = (end - start) / w;
    // Goes one past the number of whole tiles to reach the partial one. From 0 to 25 with tiles 10
    // wide, the third has cut = 5 and draws 20 to 25 from the first five columns; up to 20, cut is
    // 10 and it is skipped.
    for (int k = 0; k <= n; ++k) {
        int cut = std::max(0, start + (k + 1) * w - end);
        if (w - cut <= 0)
            continue;
        CopyPiece(dest, Rect(start + k * w, top, start + (k + 1) * w - cut, bottom), src,
                  Rect(srcRect.Left, srcRect.Top, srcRect.Right - cut, srcRect.Bottom));
    }
}

// The same scheme along y: rows repeat at their own height and the width is stretched from left to
// right.
void TileDown(TPixelImage& dest, int start, int end, int left, int right, const TPixelImage& src,
              const TRect& srcRect) {
    const int h = RectHeight(srcRect);
    if (h <= 0)
        return;
    const int n = (end - start) / h;
    for (int k = 0; k <= n; ++k) {
        // From 5 to 20 with tiles 6 high, the third tile would end at 23, so cut is 3 and only its
        // upper three rows are drawn, at 17 to 20.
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
    // The clip only limits what is drawn; tiles are counted from the area's corner, so a partial
    // repaint continues the same pattern.
    TRect limit = IntersectRects(area, clip);
    for (int j = 0; j <= RectHeight(area) / h; ++j) {
        for (int i = 0; i <= RectWidth(area) / w; ++i) {
            TRect piece =
                Rect(area.Left + i * w, area.Top + j * h, area.Left + (i + 1) * w, area.Top + (j + 1) * h);
            TRect shown = IntersectRects(piece, limit);
            if (IsNullRect(shown))
                continue;
            // Source and destination are trimmed alike, so the tile is not scaled: with tiles 10
            // wide from 0 and a clip of 14 to 18, the piece 10 to 20 draws source columns 4 to 8.
            CopyPiece(dest, shown, src,
                      Rect(srcRect.Left + shown.Left - piece.Left, srcRect.Top + shown.Top - piece.Top,
                           srcRect.Left + shown.Right - piece.Left, srcRect.Top + shown.Bottom - piece.Top));
        }
    }
}

// Stretching takes precedence, so across matters only for a tiled band: true repeats along x,
// false along y.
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
