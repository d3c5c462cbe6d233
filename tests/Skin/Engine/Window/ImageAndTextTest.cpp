#include "Skin/Engine/Window/ImageAndText.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Graphics/ButtonLayout.h"

namespace corvane {
namespace {

class ImageAndTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clear();
        surface.Canvas().Font().SetColor(clBlack);
        TBitmap red(8, 8, pf24bit);
        red.Canvas().Brush().SetColor(clRed);
        red.Canvas().FillRect(Rect(0, 0, 8, 8));
        images.SetSize(8, 8);
        images.Add(red, nullptr);
    }

    // White again (the routines leave the brush clear).
    void Clear() {
        surface.Canvas().Brush().SetStyle(bsSolid);
        surface.Canvas().Brush().SetColor(clWhite);
        surface.Canvas().FillRect(Rect(0, 0, 40, 30));
    }

    // The pixels of `color` within (0, 0) - (40, 30).
    TRect BoxOf(TColor color) const {
        TRect box{40, 30, -1, -1};
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if ((surface.Image().Pixel(x, y) & 0xFFFFFF) == static_cast<std::uint32_t>(color)) {
                    box.Left = std::min(box.Left, x);
                    box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1);
                    box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box;
    }

    TGuiHarness gui;
    TBitmap surface{40, 30, pf24bit};
    TImageList images{nullptr};
};

TEST_F(ImageAndTextTest, ImageCentredWithItsMarkerLinesUnderneath) {
    // Rect 20 x 16, image 8 x 8, spacing 4: hw = 6, the image at (4, 4).
    DrawImageAndText(surface.Canvas(), Rect(0, 0, 20, 16), -1, 4, 0, "", 0, &images, false, true,
                     {true, clBlue});
    EXPECT_EQ(BoxOf(clRed), Rect(4, 4, 12, 10));    // rows 10 and 11 are under the marker
    EXPECT_EQ(BoxOf(clBlue), Rect(4, 10, 12, 13));  // rows GlyphY + 8 - 2 .. GlyphY + 8

    Clear();
    DrawImageAndText(surface.Canvas(), Rect(0, 0, 20, 16), -1, 4, 0, "", 0, &images, true, true);
    EXPECT_EQ(BoxOf(clRed), Rect(5, 5, 13, 13));  // pressed: one right and down
    EXPECT_EQ(BoxOf(clBlue).Right, -1);

    // An index outside the list: no image, and without a caption the marker is a block.
    Clear();
    DrawImageAndText(surface.Canvas(), Rect(0, 0, 20, 16), -1, 4, 0, "", 5, &images, false, true,
                     {true, clBlue});
    EXPECT_EQ(BoxOf(clRed).Right, -1);
    EXPECT_EQ(BoxOf(clBlue), Rect(4, 4, 18, 12));
}

TEST_F(ImageAndTextTest, CaptionInItsLaidOutBox) {
    TCanvas& c = surface.Canvas();
    TRect measured = Rect(0, 0, 40, 30);
    c.DrawText("Ok", measured, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    skin::TImageAndTextLayout l =
        skin::LayoutImageAndText(0, skin::Rect(0, 0, 40, 30), -1, 4, 0, 0, measured.Width(),
                                 measured.Height(), false, c.Font().Height() % 2 != 0);
    DrawImageAndText(c, Rect(0, 0, 40, 30), -1, 4, 0, "Ok", -1, nullptr, false, true, {true, clBlue});
    TRect text = BoxOf(clBlack);
    ASSERT_GE(text.Right, 0);
    EXPECT_GE(text.Left, l.TextBox.Left);
    EXPECT_LE(text.Right, l.TextBox.Right);
    EXPECT_GE(text.Top, l.TextBox.Top);
    EXPECT_LE(text.Bottom, l.TextBox.Bottom);
    // Marker lines under the caption: rows Bottom - 1 .. Bottom + 1 of its box.
    EXPECT_EQ(BoxOf(clBlue),
              Rect(l.TextBox.Left, l.TextBox.Bottom - 1, l.TextBox.Right, l.TextBox.Bottom + 2));
}

TEST_F(ImageAndTextTest, GlyphFramesOfAStrip) {
    // Two 2 x 2 frames; each frame's bottom-left colour is its transparent one.
    TBitmap strip(4, 2, pf24bit);
    TCanvas& s = strip.Canvas();
    s.SetPixel(0, 0, clRed);
    s.SetPixel(1, 0, clRed);
    s.SetPixel(0, 1, clLime);
    s.SetPixel(1, 1, clRed);
    s.SetPixel(2, 0, clBlue);
    s.SetPixel(3, 0, clLime);
    s.SetPixel(2, 1, clYellow);
    s.SetPixel(3, 1, clYellow);
    DrawGlyph(surface.Canvas(), 10, 10, strip, 2, 2);
    EXPECT_EQ(surface.Canvas().Pixel(10, 10), clBlue);
    EXPECT_EQ(surface.Canvas().Pixel(11, 10), clLime);
    EXPECT_EQ(surface.Canvas().Pixel(10, 11), clWhite);  // the key colour is left out
    // Counts out of range: at most four frames, the glyph number held to the strip.
    DrawGlyph(surface.Canvas(), 20, 20, strip, 0, 1);  // one frame: the whole strip
    EXPECT_EQ(surface.Canvas().Pixel(22, 20), clBlue);
    DrawGlyph(surface.Canvas(), 0, 0, strip, 2, 9);  // the last frame
    EXPECT_EQ(surface.Canvas().Pixel(0, 0), clBlue);
    DrawGlyph(surface.Canvas(), 30, 0, TBitmap(), 2, 1);
    EXPECT_EQ(surface.Canvas().Pixel(30, 0), clWhite);
}

TEST_F(ImageAndTextTest, GlyphAndTextWithAStrip) {
    TBitmap strip(16, 8, pf24bit);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect(Rect(0, 0, 16, 7));  // the bottom row stays black: transparent
    // Two 8-wide frames, centred in 20 x 16 without a caption: at (4, 4); the
    // marker spans the whole strip's width.
    DrawGlyphAndText(surface.Canvas(), Rect(0, 0, 20, 16), -1, 4, 0, "", &strip, 2, 1, false, {true, clBlue});
    EXPECT_EQ(BoxOf(clRed), Rect(4, 4, 12, 10));
    EXPECT_EQ(BoxOf(clBlue), Rect(4, 10, 20, 13));
    // Without a glyph the block marker sits one lower when pressed.
    Clear();
    DrawGlyphAndText(surface.Canvas(), Rect(0, 0, 20, 16), -1, 4, 0, "", nullptr, 2, 1, true, {true, clBlue});
    EXPECT_EQ(BoxOf(clBlue), Rect(4, 5, 18, 13));
}

}  // namespace
}  // namespace corvane
