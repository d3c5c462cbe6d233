#include "Skin/Engine/Graphics/SkEffectBmp.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane::skin {
namespace {

// A W x H picture of one grey value per column (blue = green = red = Values[x]).
TskEffectBmp Columns(const std::vector<int>& values, int h = 1) {
    TskEffectBmp b(static_cast<int>(values.size()), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, 0x010101u * static_cast<std::uint32_t>(values[static_cast<std::size_t>(x)]));
    return b;
}

TskEffectBmp Filled(int w, int h, int value) {
    return Columns(std::vector<int>(static_cast<std::size_t>(w), value), h);
}

std::vector<int> Row(const TskEffectBmp& b, int y = 0) {
    std::vector<int> out;
    for (int x = 0; x < b.Width(); ++x)
        out.push_back(static_cast<int>(b.GetPixel(x, y) & 0xFF));
    return out;
}

std::vector<int> Column(const TskEffectBmp& b, int x = 0) {
    std::vector<int> out;
    for (int y = 0; y < b.Height(); ++y)
        out.push_back(static_cast<int>(b.GetPixel(x, y) & 0xFF));
    return out;
}

TEST(SkEffectBmp, LayoutIsPadded24Bit) {
    TskEffectBmp b(5, 2);
    EXPECT_EQ(b.RowLength(), 16u);  // 15 + 5 mod 4
    EXPECT_EQ(b.Size(), 32u);
    b.SetPixel(1, 1, 0x112233);
    EXPECT_EQ(b.RowPtr(1)[3], 0x33);  // blue first
    EXPECT_EQ(b.GetPixel(1, 1), 0x112233u);
}

TEST(SkEffectBmp, MorphBlendsWithRoundHalfToEvenAndClampsKf) {
    TskEffectBmp own = Columns({10, 0, 200});
    TskEffectBmp other = Columns({11, 255, 100});
    TskEffectBmp half = own;
    half.Morph(other, 0.5);
    EXPECT_EQ(Row(half), (std::vector<int>{10, 128, 150}));  // 10.5 -> 10, 127.5 -> 128
    TskEffectBmp past = own;
    past.Morph(other, 1.5);
    EXPECT_EQ(Row(past), Row(other));
    TskEffectBmp before = own;
    before.Morph(other, -0.2);
    EXPECT_EQ(Row(before), Row(own));
    TskEffectBmp nan = own;
    nan.Morph(other, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Row(nan), Row(own));
    TskEffectBmp wrongSize = own;
    wrongSize.Morph(Filled(2, 1, 0), 1);
    EXPECT_EQ(Row(wrongSize), Row(own));
}

TEST(SkEffectBmp, GradientMorphs) {
    const TskEffectBmp own = Filled(10, 2, 200);
    const TskEffectBmp other = Filled(10, 2, 100);
    // Left: n = 5, weights 0, 0.2 .. 1 on columns 0..5; 100 + 100*w.
    TskEffectBmp left = own;
    left.MorphLeftGrad(other, 0.5);
    EXPECT_EQ(Row(left, 1), (std::vector<int>{100, 120, 140, 160, 180, 200, 200, 200, 200, 200}));
    // Right: b = 5, columns 9 down to 5 with weights 0 .. 0.8.
    TskEffectBmp right = own;
    right.MorphRightGrad(other, 0.5);
    EXPECT_EQ(Row(right), (std::vector<int>{200, 200, 200, 200, 200, 180, 160, 140, 120, 100}));
    // Centre band: a = 9, g = 0, step 1: band 1..9, column 0 keeps its own pixels.
    TskEffectBmp h = own;
    h.MorphHGrad(other, 0.9);
    EXPECT_EQ(Row(h), (std::vector<int>{200, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
    TskEffectBmp h2 = own;
    h2.MorphGrad(other, 0.2);  // wider than high: horizontal; a = 2, g = 4, band 4..6
    EXPECT_EQ(Row(h2), (std::vector<int>{200, 175, 150, 125, 100, 100, 100, 125, 150, 175}));
    // Vertical: a = 9, g = 0, step 0: band rows 1..9 and row 0 is Other's too.
    const TskEffectBmp tallOwn = Filled(2, 10, 200);
    TskEffectBmp v = tallOwn;
    v.MorphVGrad(Filled(2, 10, 100), 0.9);
    EXPECT_EQ(Column(v), std::vector<int>(10, 100));
    TskEffectBmp v2 = tallOwn;
    v2.MorphGrad(Filled(2, 10, 100), 0.2);  // higher than wide: a = 2, g = 3, band rows 4..6
    EXPECT_EQ(Column(v2), (std::vector<int>{200, 200, 167, 133, 100, 100, 100, 133, 167, 200}));
}

TEST(SkEffectBmp, SlidesAndPush) {
    const TskEffectBmp own = Columns({1, 2, 3, 4, 5});
    const TskEffectBmp other = Columns({11, 12, 13, 14, 15});
    TskEffectBmp left = own;
    left.MorphLeftSlide(other, 0.4);  // n = 2: Other's right part over the left edge
    EXPECT_EQ(Row(left), (std::vector<int>{14, 15, 3, 4, 5}));
    TskEffectBmp right = own;
    right.MorphRightSlide(other, 0.4);
    EXPECT_EQ(Row(right), (std::vector<int>{1, 2, 3, 11, 12}));
    TskEffectBmp small = own;
    small.MorphLeftSlide(other, 0);  // n at least 1
    EXPECT_EQ(Row(small), (std::vector<int>{15, 2, 3, 4, 5}));
    TskEffectBmp push = own;
    push.MorphPush(other, 0);  // still shifts by one, Other's last column at 0
    EXPECT_EQ(Row(push), (std::vector<int>{15, 1, 2, 3, 4}));
    TskEffectBmp push2 = own;
    push2.MorphPush(other, 0.4);  // n = 2: shift by 3
    EXPECT_EQ(Row(push2), (std::vector<int>{13, 14, 15, 1, 2}));
    TskEffectBmp full = own;
    full.MorphByKind(mkPush, other, 5);
    EXPECT_EQ(Row(full), Row(other));
    TskEffectBmp one = Columns({7});
    one.MorphByKind(mkLeftGradient, Columns({9}), 0.5);
    EXPECT_EQ(Row(one), (std::vector<int>{9}));
}

TEST(SkEffectBmp, InactiveEffects) {
    TskEffectBmp b = Columns({0, 100, 255});
    b.ChangeBrightness(0.5);  // 127.5 -> 128, 177.5 -> 178, 255
    EXPECT_EQ(Row(b), (std::vector<int>{128, 178, 255}));
    b.ChangeDarkness(0.5);  // 64, 89, 127.5 -> 128
    EXPECT_EQ(Row(b), (std::vector<int>{64, 89, 128}));
    b.ChangeDarkness(7);  // clamped to 1
    EXPECT_EQ(Row(b), (std::vector<int>{0, 0, 0}));
    b.Invert();
    EXPECT_EQ(Row(b), (std::vector<int>{255, 255, 255}));

    TskEffectBmp red(1, 1);
    red.SetPixel(0, 0, 0xFF0000);
    red.GrayScale();
    EXPECT_EQ(red.GetPixel(0, 0), 0x4C4C4Cu);  // 76.5 rounds to even

    TskEffectBmp noise = Columns({0, 128, 255});
    noise.AddNoise(0);
    EXPECT_EQ(Row(noise), (std::vector<int>{0, 128, 255}));
    std::mt19937 random(5);
    noise.AddNoise(50, random);
    for (int v : Row(noise))
        EXPECT_TRUE(v >= 0 && v <= 255);
    EXPECT_GE(Row(noise)[1], 128 - 25);
    EXPECT_LE(Row(noise)[1], 128 + 24);
}

TEST(SkEffectBmp, SplitBlur) {
    TskEffectBmp flat = Columns({8, 4, 0, 12});
    flat.SplitBlur(1);  // one row: row 0 is both neighbours
    // Column 0: left 0, right 1: (8+8+4+4)/4 = 6; column 1: (6+6+0+0)/4 = 3;
    // column 2: (3+3+12+12)/4 = 7; column 3: last column for both right neighbours: (7+7+12+12)/4 = 9.
    EXPECT_EQ(Row(flat), (std::vector<int>{6, 3, 7, 9}));

    TskEffectBmp grid(3, 3);
    const int values[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    for (int i = 0; i < 9; ++i)
        grid.SetPixel(i % 3, i / 3, 0x010101u * values[i]);
    TskEffectBmp expected = grid;
    grid.SplitBlur(1);
    // The centre averages its four diagonal neighbours, (0,0) already blurred.
    int topLeft = (10 + 40 + 20 + 50) / 4;  // (0,0): upper row 0, left column 0
    int topMiddle = (topLeft + 40 + 30 + 60) / 4;
    int topRight = (topMiddle + 50 + 30 + 60) / 4;
    EXPECT_EQ(Row(grid)[0], topLeft);
    EXPECT_EQ(Row(grid)[1], topMiddle);
    EXPECT_EQ(Row(grid)[2], topRight);
    int middleLeft = (topLeft + 70 + topMiddle + 80) / 4;
    EXPECT_EQ(Row(grid, 1)[0], middleLeft);
    EXPECT_EQ(Row(grid, 1)[1], (topLeft + 70 + topRight + 90) / 4);
}

TEST(SkEffectBmp, SplitBlurAtTheBottomEdgeUsesTheLastRowNotAFarOne) {
    // One column 200, 200, 0, 0, 0 blurs to 200, 100, 50, 25 and then, at row
    // 4, the lower neighbour is row 4 itself (0), giving 12; the row mirrored
    // from the top (Height - 4 = 1, holding 100) would give 62.
    TskEffectBmp tall(1, 5);
    const int values[5] = {200, 200, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        tall.SetPixel(0, i, 0x010101u * values[i]);
    tall.SplitBlur(1);
    EXPECT_EQ(Column(tall), (std::vector<int>{200, 100, 50, 25, 12}));
    TskEffectBmp wide = Columns({200, 200, 0, 0, 0});
    wide.SplitBlur(1);
    EXPECT_EQ(Row(wide), (std::vector<int>{200, 100, 50, 25, 12}));
    TskEffectBmp far = Columns({1, 2, 3});
    far.SplitBlur(1000);  // huge amounts stay inside the picture
    far.SplitBlur(-1000);
}

TEST(SkEffectBmp, TurnsAndFlip) {
    TskEffectBmp b(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.SetPixel(x, y, static_cast<std::uint32_t>(10 * y + x));
    TskEffectBmp ccw(2, 3);
    b.Rotate90CCW(ccw);
    EXPECT_EQ(ccw.GetPixel(0, 2), 0u);   // (0,0) -> column 0, row 2
    EXPECT_EQ(ccw.GetPixel(1, 0), 12u);  // (2,1) -> column 1, row 0
    TskEffectBmp cw(2, 3);
    b.Rotate90CW(cw);
    EXPECT_EQ(cw.GetPixel(1, 0), 0u);   // (0,0) -> column 1, row 0
    EXPECT_EQ(cw.GetPixel(0, 2), 12u);  // (2,1) -> column 0, row 2
    TskEffectBmp flip(3, 2);
    b.FlipVert(flip);
    EXPECT_EQ(flip.GetPixel(2, 0), 12u);
    TskEffectBmp wrong(3, 3);
    b.Rotate90CW(wrong);  // wrong size: nothing
    EXPECT_EQ(wrong.GetPixel(0, 0), 0u);
}

}  // namespace
}  // namespace corvane::skin
