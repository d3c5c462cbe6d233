// The piece copies byte for byte against a straightforward reference: every
// pixel mapped on its own with a division, converted one byte at a time.
#include "Skin/Engine/Graphics/ImagePieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace corvane::skin {
namespace {

// Maps ends to ends: the first destination pixel takes the first source pixel, the last takes the
// last, and those between round down. With 21 pixels from 1 and 5 source pixels from 2, pixel 5
// gives 2 + 4*4/20 = 2, pixel 6 gives 2 + 5*4/20 = 3 and pixel 21 gives 6.
int ReferenceMap(int i, int dstStart, int dstLen, int srcStart, int srcLen) {
    // A single destination pixel has no second end to map and would divide by zero below, so it
    // takes the middle source pixel, the lower one for an even length: 7 pixels from 2 give 2 +
    // 6/2 = 5.
    if (dstLen < 2)
        return srcStart + (srcLen - 1) / 2;
    return srcStart + static_cast<int>(static_cast<long long>(i - dstStart) * (srcLen - 1) / (dstLen - 1));
}

// Cuts the source to its picture first, then the destination to its own, and maps each remaining
// pixel from the rectangle as it stood before the destination cut. Pixels outside the final clip
// keep their old bytes.
void ReferenceCopy(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect) {
    if (IsNullRect(dstRect) || IsNullRect(srcRect))
        return;
    const TRect s = IntersectRects(srcRect, ImageBounds(src));
    if (IsNullRect(s))
        return;
    // Decided on the rectangles as passed in. After the cut, a 15 x 11 source reaching one pixel
    // past each side of a 13 x 9 picture would no longer match its 15 x 11 destination and would
    // be stretched.
    const bool oneToOne =
        RectWidth(dstRect) == RectWidth(srcRect) && RectHeight(dstRect) == RectHeight(srcRect);
    TRect d = dstRect;
    // One to one, the destination loses the same margins as the source: source (-1, -1, 14, 10)
    // cut to (0, 0, 13, 9) turns destination (0, 0, 15, 11) into (1, 1, 14, 10). A stretched copy
    // keeps its whole destination and fills it from what is left of the source.
    if (oneToOne)
        d = Rect(dstRect.Left + s.Left - srcRect.Left, dstRect.Top + s.Top - srcRect.Top,
                 dstRect.Right + s.Right - srcRect.Right, dstRect.Bottom + s.Bottom - srcRect.Bottom);
    // The clip only limits the loops; the mapping below still counts from d. For a destination
    // from -5 to 30 and a source from 1 to 12, column 0 is the sixth of 35 and reads 1 + 5*10/34 =
    // 2, not the source's first column.
    const TRect clip = IntersectRects(d, ImageBounds(dest));
    const int db = dest.BytesPerPixel();
    const int sb = src.BytesPerPixel();
    for (int y = clip.Top; y < clip.Bottom; ++y)
        for (int x = clip.Left; x < clip.Right; ++x) {
            const int sx =
                oneToOne ? s.Left + x - d.Left : ReferenceMap(x, d.Left, RectWidth(d), s.Left, RectWidth(s));
            const int sy =
                oneToOne ? s.Top + y - d.Top : ReferenceMap(y, d.Top, RectHeight(d), s.Top, RectHeight(s));
            const std::uint8_t* from = src.ScanLine(sy) + sx * sb;
            std::uint8_t* to = dest.ScanLine(y) + x * db;
            for (int c = 0; c < 3; ++c)
                to[c] = from[c];
            // A 24-bit source has no fourth byte to read, so its pixels become opaque; a 32-bit
            // source passes its alpha on unchanged.
            if (db == 4)
                to[3] = sb == 4 ? from[3] : 255;
        }
}

// Pieces of W x H laid from (X0, Y0) over the span, each cut to the end and to Clip.
void ReferenceTile(TPixelImage& dest, const TRect& area, const TRect& clip, const TPixelImage& src,
                   const TRect& srcRect) {
    const int w = RectWidth(srcRect);
    const int h = RectHeight(srcRect);
    // Besides having nothing to draw, a zero width or height would leave the loops below without a
    // step, and they would never end.
    if (w <= 0 || h <= 0)
        return;
    // Only what is shown is limited here. The pieces are still counted from the area's own corner,
    // so a clip does not shift the pattern.
    const TRect limit = IntersectRects(area, clip);
    for (int y = area.Top; y < area.Bottom; y += h)
        for (int x = area.Left; x < area.Right; x += w) {
            const TRect piece = Rect(x, y, x + w, y + h);
            const TRect shown = IntersectRects(piece, limit);
            if (IsNullRect(shown))
                continue;
            // The source part is trimmed by as much as the piece, which keeps both the same size
            // and the copy one to one. A 5-wide piece at 21 in an area ending at 22 shows one
            // column, taken from srcRect.Left alone.
            ReferenceCopy(dest, shown, src,
                          Rect(srcRect.Left + shown.Left - x, srcRect.Top + shown.Top - y,
                               srcRect.Left + shown.Right - x, srcRect.Top + shown.Bottom - y));
        }
}

// A fixed seed gives the same bytes on every run, so a failing case can be repeated.
TPixelImage Noise(int w, int h, int bits, unsigned seed) {
    TPixelImage p(w, h, bits);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < p.ByteSize(); ++i)
        p.Data()[i] = static_cast<std::uint8_t>(random());
    return p;
}

// The size test comes first because std::equal reads as many bytes from b as a holds. Width,
// height and depth are not compared, so a caller that needs them checks them itself.
bool SameBytes(const TPixelImage& a, const TPixelImage& b) {
    return a.ByteSize() == b.ByteSize() && std::equal(a.Data(), a.Data() + a.ByteSize(), b.Data());
}

// The part test below uses only the source rectangle and leaves dst empty.
struct TCase {
    const char* what;
    TRect dst;
    TRect src;
};

// A 13 x 9 source drawn into a 23 x 17 destination: odd sizes, rows that
// are not a multiple of four bytes, and pieces hanging over either edge.
const TCase kCases[] = {
    {"one to one", Rect(2, 3, 11, 9), Rect(1, 2, 10, 8)},
    {"one to one, source over the edges", Rect(0, 0, 15, 11), Rect(-1, -1, 14, 10)},
    {"one to one, destination over the edges", Rect(-3, 12, 10, 21), Rect(0, 0, 13, 9)},
    {"stretched up", Rect(1, 1, 22, 16), Rect(2, 1, 7, 5)},
    {"stretched up, odd factor", Rect(0, 0, 23, 17), Rect(0, 0, 13, 9)},
    {"stretched down", Rect(3, 2, 8, 6), Rect(0, 0, 13, 9)},
    {"stretched up in X, down in Y", Rect(0, 4, 23, 7), Rect(3, 0, 6, 9)},
    {"stretched, clipped at every side", Rect(-5, -4, 30, 25), Rect(1, 1, 12, 8)},
    {"stretched, source over the edges", Rect(2, 2, 20, 15), Rect(-2, -3, 15, 12)},
    {"one column and one row", Rect(5, 5, 6, 6), Rect(2, 2, 9, 7)},
    {"to one column", Rect(5, 0, 6, 17), Rect(2, 2, 9, 7)},
    {"from one row", Rect(0, 0, 23, 17), Rect(4, 4, 11, 5)},
};

TEST(ImagePieces, CopiesMatchTheReferenceInEveryFormat) {
    for (const int sourceBits : {24, 32})
        for (const int destBits : {24, 32})
            for (const TCase& c : kCases) {
                SCOPED_TRACE(testing::Message() << c.what << ", " << sourceBits << " to " << destBits);
                const TPixelImage src = Noise(13, 9, sourceBits, 7);
                TPixelImage expected = Noise(23, 17, destBits, 9);
                // Taken before the reference draws, so both copies start from the same noise and a
                // stray write outside the piece shows up as a difference.
                TPixelImage b = expected;
                ReferenceCopy(expected, c.dst, src, c.src);
                CopyPiece(b, c.dst, src, c.src);
                ASSERT_TRUE(SameBytes(b, expected));
            }
}

TEST(ImagePieces, ConvertedImagesKeepEveryPixelInEveryFormat) {
    // The same size, larger (the new pixels black and, at 32 bits, clear),
    // smaller, one pixel and none; rows of odd byte lengths.
    const TSize sizes[] = {{13, 9}, {23, 17}, {5, 4}, {1, 1}, {0, 0}};
    for (const int sourceBits : {24, 32})
        for (const int destBits : {24, 32})
            for (const TSize size : sizes) {
                SCOPED_TRACE(testing::Message()
                             << sourceBits << " to " << destBits << ", " << size.cx << " x " << size.cy);
                const TPixelImage src = Noise(13, 9, sourceBits, 5);
                const TPixelImage got = ConvertedImage(src, size.cx, size.cy, destBits);
                ASSERT_EQ(got.Width(), size.cx);
                ASSERT_EQ(got.Height(), size.cy);
                ASSERT_EQ(got.BitsPerPixel(), destBits);
                for (int y = 0; y < size.cy; ++y)
                    for (int x = 0; x < size.cx; ++x) {
                        // Larger sizes have pixels with no source behind them. For those the row
                        // index falls back to 0, and the pointer s is not read because want is 0
                        // for every byte, alpha included.
                        const bool inside = x < src.Width() && y < src.Height();
                        const std::uint8_t* s =
                            src.ScanLine(y < src.Height() ? y : 0) + x * src.BytesPerPixel();
                        const std::uint8_t* d = got.ScanLine(y) + x * got.BytesPerPixel();
                        for (int b = 0; b < got.BytesPerPixel(); ++b) {
                            const int want = !inside                    ? 0
                                             : b < 3                    ? s[b]
                                             : src.BytesPerPixel() == 4 ? s[3]
                                                                        : 255;
                            ASSERT_EQ(d[b], want) << x << "," << y << " byte " << b;
                        }
                    }
            }
}

// A part of a picture as a picture of its own: the pixels under it
// converted, black (and clear) beyond the picture, row padding zero, the
// bytes of a cleared picture the part is copied into one to one.
TEST(ImagePieces, ConvertedPartsAreTheirPixelsOnABlackPicture) {
    const TCase parts[] = {
        {"inside", {}, Rect(2, 1, 9, 7)},
        {"the whole", {}, Rect(0, 0, 13, 9)},
        {"across the top left", {}, Rect(-3, -2, 5, 4)},
        {"across the bottom right", {}, Rect(8, 6, 19, 12)},
        {"around the whole", {}, Rect(-2, -1, 15, 11)},
        {"beside", {}, Rect(14, 0, 17, 3)},
        {"one pixel", {}, Rect(12, 8, 13, 9)},
        {"inverted", {}, Rect(5, 5, 3, 3)},
    };
    for (const int sourceBits : {24, 32})
        for (const int destBits : {24, 32})
            for (const TCase& c : parts) {
                SCOPED_TRACE(testing::Message() << c.what << ", " << sourceBits << " to " << destBits);
                const TPixelImage src = Noise(13, 9, sourceBits, 3);
                // An inverted part counts as empty: (5, 5, 3, 3) has width -2, which becomes 0.
                const int w = std::max(RectWidth(c.src), 0), h = std::max(RectHeight(c.src), 0);
                TPixelImage expected(w, h, destBits);
                // Both rectangles have the same size, so this copies one to one and leaves the
                // rest of the new picture as it was created. For the part (-3, -2, 5, 4) the
                // pixels land in (3, 2, 8, 6), with three columns and two rows untouched before
                // them.
                ReferenceCopy(expected, Rect(0, 0, w, h), src, c.src);
                const TPixelImage got = ConvertedPart(src, c.src, destBits);
                ASSERT_EQ(got.Width(), expected.Width());
                ASSERT_EQ(got.Height(), expected.Height());
                ASSERT_EQ(got.BitsPerPixel(), destBits);
                ASSERT_TRUE(SameBytes(got, expected));
            }
}

TEST(ImagePieces, TilesMatchTheReferenceInEveryFormat) {
    struct TTileCase {
        const char* what;
        TRect area;
        TRect clip;
        TRect src;
    };
    // In the clipped case pieces 4 wide start at -3, 1, 5 and so on, so the first visible column,
    // 2, shows source column 1. In the case over the edge only 3 x 3 of each 6 x 6 piece lies in
    // the picture, and the rest of the piece must leave the destination's noise alone.
    const TTileCase cases[] = {
        {"repeats cut at the end", Rect(1, 2, 22, 16), Rect(0, 0, 23, 17), Rect(2, 1, 7, 5)},
        {"repeats clipped", Rect(-3, -2, 30, 20), Rect(2, 1, 19, 14), Rect(0, 0, 4, 3)},
        {"source over the edge", Rect(0, 0, 23, 17), Rect(0, 0, 23, 17), Rect(10, 6, 16, 12)},
        {"one pixel", Rect(0, 0, 23, 17), Rect(0, 0, 23, 17), Rect(5, 5, 6, 6)},
    };
    for (const int sourceBits : {24, 32})
        for (const int destBits : {24, 32})
            for (const TTileCase& c : cases) {
                SCOPED_TRACE(testing::Message() << c.what << ", " << sourceBits << " to " << destBits);
                const TPixelImage src = Noise(13, 9, sourceBits, 3);
                const TPixelImage start = Noise(23, 17, destBits, 5);
                TPixelImage expected = start;
                ReferenceTile(expected, c.area, c.clip, src, c.src);
                TPixelImage b = start;
                TileArea(b, c.area, c.clip, src, c.src);
                ASSERT_TRUE(SameBytes(b, expected));
                // Along one axis: the whole span, no clip but the picture's.
                const TRect all = ImageBounds(b);
                expected = start;
                // An area exactly one source height tall holds a single row of pieces, which is
                // what TileAcross is to draw.
                ReferenceTile(expected,
                              Rect(c.area.Left, c.area.Top, c.area.Right, c.area.Top + RectHeight(c.src)),
                              all, src, c.src);
                // Back to the untouched noise, since pixels left over from the previous call could
                // hide ones this call fails to write.
                b = start;
                TileAcross(b, c.area.Left, c.area.Right, c.area.Top, c.area.Top + RectHeight(c.src), src,
                           c.src);
                ASSERT_TRUE(SameBytes(b, expected));
                expected = start;
                ReferenceTile(expected,
                              Rect(c.area.Left, c.area.Top, c.area.Left + RectWidth(c.src), c.area.Bottom),
                              all, src, c.src);
                b = start;
                // The span to repeat along comes first, here top to bottom, then the fixed sides
                // of the column; TileAcross above takes left and right first.
                TileDown(b, c.area.Top, c.area.Bottom, c.area.Left, c.area.Left + RectWidth(c.src), src,
                         c.src);
                ASSERT_TRUE(SameBytes(b, expected));
            }
}

}  // namespace
}  // namespace corvane::skin
