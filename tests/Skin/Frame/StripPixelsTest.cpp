// The strip routines read and write whole rows; these cases hold them to the
// pixel-by-pixel meaning of their contract: clipping at every edge, 24- and
// 32-bit sources, masks smaller than the picture.

#include "Skin/Frame/StripPixels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace corvane {
namespace {

// A picture whose every pixel differs from its neighbours.
TPixelImage Pattern(int w, int h, int bits, std::uint32_t seed) {
    TPixelImage image(w, h, bits);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y,
                           (seed * 2654435761u) ^ (static_cast<std::uint32_t>(x) * 0x01030507u) ^
                               (static_cast<std::uint32_t>(y) * 0x0B0D1113u));
    return image;
}

// The top byte is ignored and the division truncates: bytes FF, FF, FE sum to 764 and give 254.
// The largest sum, 765, gives 255, so the result fits the alpha byte it is later shifted into.
std::uint32_t Brightness(std::uint32_t c) {
    return ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3;
}

// What StripPixelsAt gives at (x, y) of its result.
std::uint32_t ExpectedStrip(const TPixelImage& image, const TRect& r, int x, int y) {
    // Strip coordinates start at the rectangle's corner, so for Rect(-3, -2, 5, 4) strip pixel (0,
    // 0) falls at (-3, -2) and is clear, while (3, 2) is the picture's pixel (0, 0).
    const int sx = r.Left + x, sy = r.Top + y;
    if (sx < 0 || sy < 0 || sx >= image.Width() || sy >= image.Height())
        return 0;
    const std::uint32_t p = image.Pixel(sx, sy);
    // A 24-bit source has no alpha and comes out opaque; a 32-bit one keeps its own. Clear is 0,
    // which differs from opaque black, 0xFF000000.
    return image.BitsPerPixel() == 32 ? p : (p | 0xFF000000u);
}

struct TStripCase {
    int bits;
    TRect rect;
};

class StripPixelsTest : public ::testing::TestWithParam<TStripCase> {};

TEST_P(StripPixelsTest, StripIsThePicturesPixelsAndClearOutside) {
    const TPixelImage picture = Pattern(13, 9, GetParam().bits, 1);
    const TRect r = GetParam().rect;
    const TPixelImage strip = StripPixelsAt(picture, r);
    // A rectangle of no width, or one with its sides swapped such as Rect(6, 2, 3, 5), must give
    // an empty picture.
    if (r.Width() <= 0 || r.Height() <= 0) {
        EXPECT_TRUE(strip.Empty());
        return;
    }
    ASSERT_EQ(strip.Width(), r.Width());
    ASSERT_EQ(strip.Height(), r.Height());
    EXPECT_EQ(strip.BitsPerPixel(), 32);
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < strip.Width(); ++x)
            ASSERT_EQ(strip.Pixel(x, y), ExpectedStrip(picture, r, x, y)) << x << "," << y;
}

TEST_P(StripPixelsTest, MaskAlphaIsTheMasksBrightnessAndClearWhereItEnds) {
    const TPixelImage picture = Pattern(13, 9, GetParam().bits, 2);
    const TRect r = GetParam().rect;
    for (const int maskBits : {24, 32}) {
        // The mask lies at the strip's top left corner, not the picture's, and covers columns 0 to
        // 4 and rows 0 to 3 of the strip.
        const TPixelImage mask = Pattern(5, 4, maskBits, 3);
        const TPixelImage masked = WithMaskAlpha(picture, r, &mask);
        const TPixelImage opaque = WithMaskAlpha(picture, r, nullptr);
        for (int y = 0; y < masked.Height(); ++y)
            for (int x = 0; x < masked.Width(); ++x) {
                // Only the colour comes from the picture, even a 32-bit one. Beyond its edge the
                // colour is black, but the mask still sets the alpha there.
                const std::uint32_t colour = ExpectedStrip(picture, r, x, y) & 0xFFFFFF;
                const std::uint32_t alpha =
                    x < mask.Width() && y < mask.Height() ? Brightness(mask.Pixel(x, y)) : 0;
                ASSERT_EQ(masked.Pixel(x, y), colour | (alpha << 24)) << maskBits << ": " << x << "," << y;
                // No mask means opaque everywhere, also outside the picture, where 0xFF000000 is
                // expected instead of clear.
                ASSERT_EQ(opaque.Pixel(x, y), colour | 0xFF000000u) << x << "," << y;
            }
    }
}

// Against the 13 by 9 picture these are the whole, an inner part, an overhang at the top left, one
// at the bottom right, one on all sides, a rectangle wholly outside, and two without area.
INSTANTIATE_TEST_SUITE_P(
    Rects, StripPixelsTest,
    ::testing::Values(TStripCase{24, Rect(0, 0, 13, 9)}, TStripCase{32, Rect(0, 0, 13, 9)},
                      TStripCase{24, Rect(2, 3, 9, 8)}, TStripCase{32, Rect(2, 3, 9, 8)},
                      TStripCase{24, Rect(-3, -2, 5, 4)}, TStripCase{32, Rect(-3, -2, 5, 4)},
                      TStripCase{24, Rect(10, 6, 20, 15)}, TStripCase{32, Rect(10, 6, 20, 15)},
                      TStripCase{32, Rect(-4, -4, 17, 13)}, TStripCase{24, Rect(20, 20, 25, 24)},
                      TStripCase{32, Rect(4, 4, 4, 7)}, TStripCase{32, Rect(6, 2, 3, 5)}));

}  // namespace
}  // namespace corvane
