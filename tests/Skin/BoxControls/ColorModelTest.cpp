/*
 * Checks the arithmetic that turns colours between RGB, HSL and HSV. TPSPColor holds one colour
 * that can be set from RGB, from unit-scale HSL or from packed HSL bytes, and the tests set it one
 * way and read it back in the others. RGBToHSV and HSVToRGB are plain functions on whole degrees
 * and percentages, so their expected values include rounding losses.
 */
#include <gtest/gtest.h>

#include "Skin/BoxControls/HsvConversion.h"
#include "Skin/BoxControls/PSPColor.h"

namespace corvane::test {
namespace {

// One colour in each scale. The HSV pair is tested in both directions, and back differs from rgb
// where whole degrees lose precision: at hue 239 green is (240 - 239) / 60 * 255 = 4.25, stored as
// 4.
struct ModelCase {
    const char* name;
    TRgbBytes rgb;
    int hByte, sByte, lByte;  // the dialog's 0..255 HSL scale
    THsv hsv;                 // the edits' scale
    TRgbBytes back;           // HSVToRGB of hsv: hue 239 of 360 is a touch short of blue
};

const ModelCase kCases[] = {
    {"grey", {128, 128, 128}, 0, 0, 128, {0, 0, 50}, {128, 128, 128}},
    {"pure red", {255, 0, 0}, 0, 255, 128, {0, 100, 100}, {255, 0, 0}},
    {"pure blue", {0, 0, 255}, 170, 255, 128, {239, 100, 100}, {0, 4, 255}},
    {"white", {255, 255, 255}, 0, 0, 255, {0, 0, 100}, {255, 255, 255}},
    {"black", {0, 0, 0}, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
};

TEST(ColorModelTest, ConversionTable) {
    for (const ModelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TPSPColor color;
        color.SetRGB(RGB(c.rgb.r, c.rgb.g, c.rgb.b));
        EXPECT_EQ(color.HByte(), c.hByte);
        EXPECT_EQ(color.SByte(), c.sByte);
        EXPECT_EQ(color.LByte(), c.lByte);
        // Hue sits in the low byte, saturation in the second and lightness in the third: pure blue
        // packs 170, 255 and 128 into 0x80FFAA.
        EXPECT_EQ(color.HSLBytes(), std::uint32_t(c.hByte | c.sByte << 8 | c.lByte << 16));
        EXPECT_EQ(RGBToHSV(c.rgb), c.hsv);
        EXPECT_EQ(HSVToRGB(c.hsv), c.back);
    }
}

TEST(ColorModelTest, UnitScaleHslOfPureColours) {
    TPSPColor color;
    color.SetRGB(RGB(0, 0, 255));
    // Thirds and sixths have no exact binary form, hence the tolerance; 1.0 and 0.5 can be
    // compared directly.
    EXPECT_NEAR(color.Hsl().h, 2.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(color.Hsl().s, 1.0);
    EXPECT_DOUBLE_EQ(color.Hsl().l, 0.5);
    color.SetRGB(RGB(255, 0, 255));  // magenta: the hue wraps below red
    // With red as the maximum the hue is (0 - 1) / 6 = -1/6, and adding a full turn gives 5/6.
    EXPECT_NEAR(color.Hsl().h, 5.0 / 6, 1e-9);
}

TEST(ColorModelTest, SettingHslDerivesRgbAndBytes) {
    TPSPColor color;
    color.SetHSL(1.0 / 3, 1.0, 0.5);
    EXPECT_EQ(color.Color(), RGB(0, 255, 0));
    // A third of the byte scale: 255 / 3 = 85.
    EXPECT_EQ(color.HByte(), 85);
    color.SetHSL(0.5, 0.0, 0.25);  // no saturation: grey of the lightness
    EXPECT_EQ(color.Rgb(), (TRgbBytes{64, 64, 64}));
    color.SetHSL(0.0, 1.0, 0.75);  // light red takes the upper branch of the rule
    // Above half lightness the high channel is 0.75 + 1 - 0.75 = 1 and the low one 2 * 0.75 - 1 =
    // 0.5, which rounds to 128.
    EXPECT_EQ(color.Rgb(), (TRgbBytes{255, 128, 128}));
}

TEST(ColorModelTest, HslBytesRoundTripAndAssign) {
    TPSPColor a;
    a.SetHSLBytes(0 | 255 << 8 | 64 << 16);
    EXPECT_EQ(a.Rgb(), (TRgbBytes{128, 0, 0}));
    EXPECT_EQ(a.HSLBytes(), 0u | 255u << 8 | 64u << 16);
    TPSPColor b;
    // Starting from white makes b differ from a, so Assign has to replace the RGB as well as the
    // HSL values.
    b.SetRGB(clWhite);
    b.Assign(a);
    EXPECT_EQ(b.Color(), a.Color());
    EXPECT_EQ(b.HSLBytes(), a.HSLBytes());
    EXPECT_DOUBLE_EQ(b.Hsl().s, a.Hsl().s);
}

TEST(ColorModelTest, TopByteOfAColourIsIgnored) {
    TPSPColor color;
    color.SetRGB(static_cast<TColor>(0xFF0000FFu));
    EXPECT_EQ(color.Color(), RGB(255, 0, 0));
}

TEST(ColorModelTest, HsvSectorsAndAFullTurn) {
    // Covers the corners of the colour wheel, points halfway through a sector (330 gives blue 0.5,
    // so 128), zero saturation, zero value, and hues of 360 and beyond, where 390 equals 30.
    struct {
        THsv hsv;
        TRgbBytes rgb;
    } const cases[] = {
        {{60, 100, 100}, {255, 255, 0}},
        {{120, 100, 100}, {0, 255, 0}},
        {{180, 100, 100}, {0, 255, 255}},
        {{240, 100, 100}, {0, 0, 255}},
        {{300, 100, 100}, {255, 0, 255}},
        {{330, 100, 100}, {255, 0, 128}},
        {{30, 100, 100}, {255, 128, 0}},
        {{0, 0, 50}, {128, 128, 128}},
        {{200, 50, 0}, {0, 0, 0}},
        // A full turn is red again, never the magenta of a seventh sector.
        {{360, 100, 100}, {255, 0, 0}},
        {{390, 100, 100}, {255, 128, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hsv.h);
        EXPECT_EQ(HSVToRGB(c.hsv), c.rgb);
    }
}

}  // namespace
}  // namespace corvane::test
