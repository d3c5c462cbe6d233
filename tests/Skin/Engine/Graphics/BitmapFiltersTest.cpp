/*
 * Checks the blur, alpha mask and premultiply filters pixel by pixel, against small hand-worked
 * bitmaps and against plain loops that apply the same rule slowly. The filters change their bitmap
 * in place, so the expected picture is worked out from the input before the filter runs, or from a
 * second bitmap filled with the same seed. Seeds are fixed, which makes every failure repeatable.
 * Sizes are chosen around edges, single pixels and widths that leave a remainder when several
 * pixels are done at once.
 */
#include "Skin/Engine/Graphics/BitmapFilters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace corvane::skin {
namespace {

// The blur as written down: triangular weights, edge pixels repeated, rows
// first then columns, each pass rounded down.
void ReferenceBlur(const TskBitmap& in, int r, TskBitmap& out) {
    const int w = in.Width();
    const int h = in.Height();
    // The weights 1 up to r + 1 and back down to 1 add up to this square: for r = 1 they are 1, 2,
    // 1 and the sum is 4. The radius must not be negative, as -1 would make the divisor 0.
    const long long div = static_cast<long long>(r + 1) * (r + 1);
    std::vector<std::uint8_t> pass(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Clamping the position repeats the edge pixel. At x = 0 with r = 1 the first
                // pixel gets weight 1 + 2 = 3 and its right neighbour 1.
                long long sum = 0;
                for (int i = -r; i <= r; ++i)
                    sum += (r + 1 - std::abs(i)) * in.PixelPtr(std::clamp(x + i, 0, w - 1), y)[c];
                // The row result is cut to a byte before the columns use it, so 63.75 goes on as
                // 63. A filter that kept the fraction between the passes could differ from this by
                // one.
                pass[(static_cast<std::size_t>(y) * w + x) * 3 + c] = static_cast<std::uint8_t>(sum / div);
            }
    out.SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = out.PixelPtr(x, y);
            for (int c = 0; c < 3; ++c) {
                long long sum = 0;
                for (int i = -r; i <= r; ++i)
                    sum += (r + 1 - std::abs(i)) *
                           pass[(static_cast<std::size_t>(std::clamp(y + i, 0, h - 1)) * w + x) * 3 + c];
                p[c] = static_cast<std::uint8_t>(sum / div);
            }
            // Alpha takes no part in the blur: whatever the source held, the result is opaque.
            p[3] = 255;
        }
}

void FillRandom(TskBitmap& b, int w, int h, unsigned seed) {
    b.SetSize(w, h);
    // The standard fixes the output sequence of mt19937, so the same seed and size give the same
    // pixels on every run. Alpha is random too.
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, random());
}

void ExpectSamePixels(const TskBitmap& a, const TskBitmap& b) {
    // Sizes come first so that the loop reads only pixels both bitmaps have. A failed ASSERT
    // leaves just this helper; the calling test goes on.
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
}

TEST(StackBlur, RadiusZeroLeavesEverythingAndOneSpreadsToTheNeighbours) {
    TskBitmap b;
    b.SetSize(5, 5);
    // The alpha of 0x40 shows whether a blur ran at all, since a real one sets alpha to 255.
    // Radius 0 and negative radii must leave it as it is.
    b.SetPixel(2, 2, 0x40FFFFFF);
    StackBlur(b, 0);
    EXPECT_EQ(b.GetPixel(2, 2), 0x40FFFFFFu);
    EXPECT_EQ(b.GetPixel(0, 0), 0u);
    StackBlur(b, -3);
    EXPECT_EQ(b.GetPixel(0, 0), 0u);

    StackBlur(b, 1);
    // Rows: 255*2/4 = 127 in the centre, 255/4 = 63 beside it; then columns.
    EXPECT_EQ(b.GetPixel(2, 2), 0xFF3F3F3Fu);  // (127*2)/4 = 63
    EXPECT_EQ(b.GetPixel(1, 2), 0xFF1F1F1Fu);  // (63*2)/4 = 31
    EXPECT_EQ(b.GetPixel(1, 1), 0xFF0F0F0Fu);  // 63/4 = 15
    EXPECT_EQ(b.GetPixel(2, 1), 0xFF1F1F1Fu);  // 127/4 = 31
    EXPECT_EQ(b.GetPixel(0, 0), 0xFF000000u);  // untouched colour, alpha 255
}

TEST(StackBlur, MatchesTheWeightedSumAtEveryRadiusAndSize) {
    // Several radii exceed the bitmap, so most of the window lies outside it and repeated edge
    // pixels make up the sum. One-pixel widths and heights make one of the passes do nothing but
    // that.
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {13, 9}, {40, 3}};
    const int radii[] = {1, 2, 3, 7, 20};
    unsigned seed = 1;
    for (auto& size : sizes)
        for (int r : radii) {
            TskBitmap b;
            FillRandom(b, size[0], size[1], seed++);
            TskBitmap expected;
            // The reference must run first, because StackBlur overwrites its input.
            ReferenceBlur(b, r, expected);
            StackBlur(b, r);
            SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1] << " r" << r);
            ExpectSamePixels(b, expected);
        }
}

TEST(StackBlur, RadiusFromASkinIsClampedToThePublishedLimit) {
    TskBitmap a;
    FillRandom(a, 30, 4, 77);
    TskBitmap b;
    // Both bitmaps need the same unblurred pixels, so the copy is made before the first blur.
    b.Assign(a);
    StackBlur(a, 254);
    // A radius of 100000 must act exactly like 254, the largest one used.
    StackBlur(b, 100000);
    ExpectSamePixels(a, b);
    TskBitmap c;
    FillRandom(c, 3, 3, 78);
    TskBitmap expected;
    // Comparing two clamped blurs would not show that the limit itself blurs correctly, so a small
    // bitmap is also held against the reference at 254.
    ReferenceBlur(c, 254, expected);
    StackBlur(c, 5000);
    ExpectSamePixels(c, expected);
}

TEST(AlphaMask, AlphaFromTheMaskBrightnessAndPremultiply) {
    TskBitmap b;
    b.SetSize(2, 2);
    // The colour is red 200, green 100, blue 50, three different values, so channels that were
    // swapped would show.
    b.FillRect(Rect(0, 0, 2, 2), 0xFFC86432);
    TskBitmap mask;
    mask.SetSize(2, 2);
    mask.SetPixel(0, 0, 0xFFFFFFFF);  // 255
    mask.SetPixel(1, 0, 0x00010203);  // (1 + 2 + 3) / 3 = 2
    mask.SetPixel(0, 1, 0xFF000001);  // 1/3 truncates to 0
    mask.SetPixel(1, 1, 0xFF808080);  // 128
    // Only alpha is replaced here and the colour bytes stay. The mask's own alpha is ignored: the
    // pixel 0x00010203 still counts with brightness 2.
    ApplyAlphaMask(b, mask);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFFC86432u);
    EXPECT_EQ(b.GetPixel(1, 0), 0x02C86432u);
    EXPECT_EQ(b.GetPixel(0, 1), 0x00C86432u);
    EXPECT_EQ(b.GetPixel(1, 1), 0x80C86432u);

    // The colours are still unmultiplied after the first call, so the same bitmap serves again:
    // alpha is set from the mask anew and then multiplied into them.
    ApplyAlphaMaskPremultiplied(b, mask);
    // Round(a * c / 255): 128 * 200 / 255 = 100.39, 128 * 100 / 255 = 50.2, 128 * 50 / 255 = 25.1.
    EXPECT_EQ(b.GetPixel(1, 1), 0x80643219u);
    EXPECT_EQ(b.GetPixel(1, 0), 0x02020100u);  // 1.57, 0.78, 0.39
    EXPECT_EQ(b.GetPixel(0, 1), 0x00000000u);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFFC86432u);
}

TEST(AlphaMask, ASmallerMaskCoversOnlyItsOwnAreaTheRestIsTransparent) {
    TskBitmap b;
    b.SetSize(3, 2);
    b.FillRect(Rect(0, 0, 3, 2), 0xFF102030);
    TskBitmap mask;
    mask.SetSize(2, 1);
    mask.FillRect(Rect(0, 0, 2, 1), 0xFFFFFFFF);
    ApplyAlphaMask(b, mask);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFF102030u);
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF102030u);
    // Outside the mask alpha becomes 0 while the colour is kept; this call does not premultiply.
    EXPECT_EQ(b.GetPixel(2, 0), 0x00102030u);
    EXPECT_EQ(b.GetPixel(0, 1), 0x00102030u);
    // A mask without any pixels covers nothing, so the whole bitmap turns transparent instead of
    // being left unchanged.
    TskBitmap none;
    ApplyAlphaMask(b, none);
    EXPECT_EQ(b.GetPixel(0, 0), 0x00102030u);
}

TEST(AlphaMask, PremultiplyGivesRoundedProductsForEveryAlphaAndChannel) {
    // Every (alpha, channel) pair once: 256 rows of 256 pixels.
    TskBitmap b;
    // The row is the alpha and the column drives all three channels. 255 - c and c ^ 0x5A each run
    // through all 256 values once, so every channel meets every alpha, with different values side
    // by side in a pixel.
    b.SetSize(256, 256);
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c)
            b.SetPixel(static_cast<int>(c), static_cast<int>(a),
                       (a << 24) | (c << 16) | ((255 - c) << 8) | (c ^ 0x5A));
    PremultiplyAlpha(b);
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t c = 0; c < 256; ++c) {
            // Adding 127 before the division rounds to the nearest integer: 2 * 200 = 400 gives
            // 527 / 255 = 2, where plain truncation would give 1. An exact half cannot occur
            // because 255 is odd.
            auto round = [a](std::uint32_t v) { return (a * v + 127) / 255; };
            const std::uint32_t want = (a << 24) | (round(c) << 16) | (round(255 - c) << 8) | round(c ^ 0x5A);
            ASSERT_EQ(b.GetPixel(static_cast<int>(c), static_cast<int>(a)), want) << a << " " << c;
        }
}

TEST(AlphaMask, PremultiplyOfOddSizesMatchesTheRulePixelByPixel) {
    // Pixel counts that are not a multiple of any vector width, down to one pixel.
    const int sizes[][2] = {{37, 23}, {1, 1}, {15, 1}, {17, 3}};
    unsigned seed = 30;
    for (auto& size : sizes) {
        TskBitmap b;
        FillRandom(b, size[0], size[1], seed++);
        TskBitmap expected;
        expected.Assign(b);
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x) {
                // Byte 3 is alpha and the loop stops before it, so all three products use the
                // unchanged alpha.
                std::uint8_t* p = expected.PixelPtr(x, y);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>((p[3] * p[c] + 127) / 255);
            }
        PremultiplyAlpha(b);
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        ExpectSamePixels(b, expected);
    }
}

TEST(AlphaMask, SameBytesAsTheMaskRuleAppliedPixelByPixel) {
    // Masks wider, narrower, taller and shorter than the bitmap, and widths
    // around the 16 pixels done at once.
    const std::pair<int, int> maskSizes[] = {{37, 23}, {20, 23}, {37, 9}, {50, 40}, {1, 1},
                                             {15, 3},  {16, 3},  {17, 3}, {32, 5},  {33, 23}};
    for (const auto& [mw, mh] : maskSizes) {
        TskBitmap b;
        TskBitmap mask;
        FillRandom(b, 37, 23, 5);
        FillRandom(mask, mw, mh, 6);
        TskBitmap expected;
        // The same seed and size as for b reproduce its pixels, so only the alpha set below can
        // differ from the start.
        FillRandom(expected, 37, 23, 5);
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x) {
                std::uint8_t alpha = 0;
                // Pixels to the right of or below the mask keep the alpha of 0 set above.
                if (x < mw && y < mh) {
                    const std::uint8_t* m = mask.PixelPtr(x, y);
                    alpha = static_cast<std::uint8_t>((m[0] + m[1] + m[2]) / 3);
                }
                expected.PixelPtr(x, y)[3] = alpha;
            }
        ApplyAlphaMask(b, mask);
        ExpectSamePixels(b, expected);
    }
    // Every brightness sum a mask pixel can have.
    for (std::uint32_t s = 0; s <= 765; ++s) {
        TskBitmap one;
        one.SetSize(1, 1);
        TskBitmap m;
        m.SetSize(1, 1);
        // The sum is split by filling red first, then green, with the rest in blue: 600 becomes
        // 255, 255 and 90, and its alpha must be 600 / 3 = 200. The largest sum, 765, is three
        // times 255.
        const std::uint32_t r = std::min<std::uint32_t>(s, 255);
        const std::uint32_t g = std::min<std::uint32_t>(s - r, 255);
        m.SetPixel(0, 0, (r << 16) | (g << 8) | (s - r - g));
        ApplyAlphaMask(one, m);
        ASSERT_EQ(one.GetPixel(0, 0) >> 24, s / 3) << s;
    }
}

}  // namespace
}  // namespace corvane::skin
