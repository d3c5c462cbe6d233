/*
 * Moves pixels between the window layer's graphics and skin bitmaps in both directions and checks
 * what becomes of channel order, alpha and the two drawing flags. Red and blue trade places on the
 * way, because window images hold 0xAABBGGRR and skin bitmaps 0xAARRGGBB.
 */
#include "Skin/Engine/Window/SkBitmapGraphics.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {
namespace {

class SkBitmapGraphicsTest : public ::testing::Test {
protected:
    TGuiHarness gui;
};

TEST_F(SkBitmapGraphicsTest, ThirtyTwoBitBitmapsKeepTheirAlphaOthersBecomeOpaque) {
    TBitmap argb(2, 1, pf32bit);
    argb.Image().SetPixel(0, 0, 0x80112233);  // 0xAABBGGRR
    argb.Image().SetPixel(1, 0, 0xFF445566);
    skin::TskBitmap b;
    // Set beforehand to show that an assignment leaves the colour-key flag alone.
    b.SetTransparent(true);
    AssignGraphic(b, argb);
    EXPECT_EQ(b.GetPixel(0, 0), 0x80332211u);  // 0xAARRGGBB
    EXPECT_TRUE(b.AlphaBlend());
    EXPECT_TRUE(b.Transparent());

    TBitmap rgb(2, 1, pf24bit);
    rgb.Image().SetPixel(0, 0, 0x112233);
    // The 32-bit assignment switched blending on. It is cleared here to show that a 24-bit source
    // does not switch it on again.
    b.SetAlphaBlend(false);
    AssignGraphic(b, rgb);
    EXPECT_EQ(b.GetPixel(0, 0), 0xFF332211u);
    EXPECT_FALSE(b.AlphaBlend());

    // A picture's bitmap is taken opaque even at 32 bits, and the flags stay.
    TPicture picture;
    auto held = std::make_unique<TBitmap>(2, 1, pf32bit);
    held->Image().SetPixel(1, 0, 0x10445566);
    picture.SetGraphic(std::move(held));
    AssignPicture(b, picture);
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF665544u);
    EXPECT_FALSE(b.AlphaBlend());

    LoadBitmapFromPng(b, argb);
    EXPECT_EQ(b.GetPixel(0, 0), 0x80332211u);
    EXPECT_TRUE(b.AlphaBlend());
    // Blending is still on from the load before and must now go off by itself: loading sets the
    // flag both ways.
    LoadBitmapFromPng(b, rgb);
    EXPECT_EQ(b.GetPixel(1, 0) >> 24, 0xFFu);
    EXPECT_FALSE(b.AlphaBlend());
}

TEST_F(SkBitmapGraphicsTest, DrawingAGraphicLeavesWhatItDoesNotCover) {
    skin::TskBitmap b;
    ASSERT_TRUE(b.SetSize(4, 2));
    b.FillRect(skin::Rect(0, 0, 4, 2), 0x40102030);
    TBitmap green(1, 1, pf24bit);
    green.Image().SetPixel(0, 0, 0x00FF00);
    // The right and bottom edges are exclusive, so the one green pixel fills (1, 0) and (2, 0).
    // Pixels outside keep even their alpha of 0x40.
    DrawGraphic(b, green, Rect(1, 0, 3, 1));  // stretched over two pixels
    EXPECT_EQ(b.GetPixel(0, 0), 0x40102030u);
    EXPECT_EQ(b.GetPixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(b.GetPixel(2, 0), 0xFF00FF00u);
    EXPECT_EQ(b.GetPixel(3, 0), 0x40102030u);
    EXPECT_EQ(b.GetPixel(1, 1), 0x40102030u);
}

TEST_F(SkBitmapGraphicsTest, GivesItsPixelsToABitmap) {
    skin::TskBitmap b;
    ASSERT_TRUE(b.SetSize(2, 1));
    b.SetPixel(0, 0, 0xFF0000FF);
    b.SetPixel(1, 0, 0xFF7F007F);
    b.SetTransparent(true);
    // Size and format differ from the source on purpose, since the destination has to take on 2 x
    // 1 at 32 bits.
    TBitmap dest(5, 5, pf24bit);
    dest.Canvas().Brush().SetColor(clWhite);
    dest.Canvas().FillRect(Rect(0, 0, 5, 5));
    AssignToBitmap(b, dest);
    EXPECT_EQ(dest.PixelFormat(), pf32bit);
    EXPECT_EQ(dest.Width(), 2);
    EXPECT_EQ(dest.Height(), 1);
    EXPECT_EQ(dest.Image().Pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // blue, as 0x00BBGGRR
    EXPECT_EQ(dest.Image().Pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);  // the key left out
}

}  // namespace
}  // namespace corvane
