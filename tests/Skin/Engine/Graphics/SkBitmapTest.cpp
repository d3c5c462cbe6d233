/*
 * Exercises the 32-bit bitmap from allocation to drawing: sizing and lookup by DC handle, the
 * colour key and alpha flags, fills, copies, nearest-pixel stretching, and merging onto bitmaps
 * and devices. Pixels are written as 0xAARRGGBB and read back after each operation, so an
 * expectation shows both the colour and what became of the alpha. Two flags on the source decide
 * how a draw treats its pixels, and they must be set before the draw. Blended results are compared
 * with the globally installed PixelRoutines, because the exact value depends on which blend
 * variant is active.
 */
#include "Skin/Engine/Graphics/SkBitmap.h"

#include <gtest/gtest.h>

#include "Skin/Engine/Graphics/DrawRoutines.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {
namespace {

// A bitmap whose pixel (x, y) is opaque with blue x and green y.
void FillCoordinates(TskBitmap& b, int w, int h) {
    // ASSERT_TRUE leaves only this helper when it fails, not the calling test, and it compiles
    // here because the helper returns void.
    ASSERT_TRUE(b.SetSize(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, 0xFF000000u | static_cast<TPixel>(y << 8) | static_cast<TPixel>(x));
}

TEST(SkBitmap, SizingAndTheLiveList) {
    TskBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.DC(), 0u);
    // The sign of a size is dropped, so -10 gives a width of 10.
    EXPECT_TRUE(b.SetSize(-10, 5));
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 5);
    b.SetPixel(3, 3, 0x12345678);
    // A zero side leaves the 10 x 5 picture in place. Had it resized or freed the bitmap, the
    // pixel read below would have been lost.
    EXPECT_TRUE(b.SetSize(0, 5));   // nothing
    EXPECT_TRUE(b.SetSize(10, 5));  // the same size keeps the pixels
    EXPECT_EQ(b.GetPixel(3, 3), 0x12345678u);
    EXPECT_TRUE(b.SetSize(4, 4));
    // (3, 3) is the last pixel inside 4 x 4, so the zero comes from cleared memory and not from a
    // read outside the picture.
    EXPECT_EQ(b.GetPixel(3, 3), 0u);  // a resize starts transparent black
    EXPECT_TRUE(b.SetSize(6, 6));
    // The handle is asked for again after the resizes, since the lookup has to follow the bitmap's
    // current DC.
    EXPECT_EQ(FindLiveBitmap(b.DC()), &b);
    // Kept outside the block so that the handle can still be looked up once its bitmap is
    // destroyed.
    THandleDC dc = 0;
    {
        TskBitmap other;
        other.SetSize(1, 1);
        dc = other.DC();
        EXPECT_EQ(FindLiveBitmap(dc), &other);
    }
    // Destruction has to take the bitmap off the live list, or a later draw to a reused handle
    // would follow a dangling pointer.
    EXPECT_EQ(FindLiveBitmap(dc), nullptr);
    // 0 is also what an unsized bitmap returns from DC(), so it must not match anything.
    EXPECT_EQ(FindLiveBitmap(0), nullptr);

    TskBitmap huge;
    // At four bytes a pixel this asks for 40,000,000,000 bytes, more than a 32-bit size can hold.
    // The failure is reported by the result and Error(), and the bitmap stays empty.
    EXPECT_FALSE(huge.SetSize(100000, 100000));
    EXPECT_EQ(huge.Error(), "Can't allocate the DIB handle");
    EXPECT_TRUE(huge.Empty());
}

TEST(SkBitmap, PixelsOutsideAreIgnored) {
    TskBitmap b;
    b.SetSize(2, 2);
    // Column 2 is one past the right edge. In a 2-wide picture stored row by row, an unchecked
    // write would land on the first pixel of a neighbouring row, which is why all four pixels are
    // read back.
    b.SetPixel(2, 0, 1);
    b.SetPixel(0, 2, 1);
    b.SetPixel(-1, 0, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(b.GetPixel(x, y), 0u);
}

TEST(SkBitmap, TransparentColourAndAlphaChecks) {
    TskBitmap b;
    b.SetSize(4, 1);
    b.SetPixel(0, 0, 0x337F007F);
    b.SetPixel(1, 0, 0xFF7A037A);  // differs by 5, 3, 5: keyed
    b.SetPixel(2, 0, 0xFF79007F);  // red differs by 6: kept
    b.SetPixel(3, 0, 0xFF000000);
    // A pixel is keyed when each colour channel is within 5 of the key, whatever its alpha.
    // Matches are rewritten to the exact key with alpha 0, so 0xFF7A037A becomes 0x007F007F and
    // later drawing can compare for equality.
    b.SetTransparentColor(0x7F007F);
    EXPECT_TRUE(b.Transparent());
    EXPECT_EQ(b.GetPixel(0, 0), 0x007F007Fu);
    EXPECT_EQ(b.GetPixel(1, 0), 0x007F007Fu);
    EXPECT_EQ(b.GetPixel(2, 0), 0xFF79007Fu);
    // No pixel is near this colour, so the call also has to clear the flag left by the previous
    // one.
    b.SetTransparentColor(0x123456);
    EXPECT_FALSE(b.Transparent());

    b.SetAlpha(255);
    b.SetPixel(3, 0, 0x00000000);
    b.CheckAlphaBlend();
    EXPECT_FALSE(b.AlphaBlend());  // only 0 and 255
    // One alpha strictly between 0 and 255 is enough to turn blending on.
    b.SetPixel(2, 0, 0x80000000);
    b.CheckAlphaBlend();
    EXPECT_TRUE(b.AlphaBlend());
    TskBitmap empty;
    empty.CheckAlphaBlend();
    EXPECT_FALSE(empty.AlphaBlend());
}

TEST(SkBitmap, ClampFillAndAssign) {
    TskBitmap b;
    b.SetSize(3, 2);
    b.SetPixel(0, 0, 0x40FF2010);
    // Each channel is limited to the pixel's alpha: with alpha 0x40, red 0xFF drops to 0x40, while
    // green 0x20 and blue 0x10 are already below it and stay.
    b.ClampToAlpha();
    EXPECT_EQ(b.GetPixel(0, 0), 0x40402010u);

    b.FillRect(Rect(-5, 1, 2, 10), 0xFF0000FF);  // clipped to (0, 1, 2, 2)
    EXPECT_EQ(b.GetPixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(b.GetPixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(b.GetPixel(2, 1), 0u);
    // The flag switches FillRect from storing the colour to blending it over what is there.
    b.SetAlphaBlend(true);
    b.FillRect(Rect(0, 1, 1, 2), 0x80FFFFFF);  // blended with the installed blend
    // The variants differ here: blue 255 over 255 at alpha 128 gives 254 with the plain blend and
    // 255 with the MMX one, so no constant would fit both.
    EXPECT_EQ(b.GetPixel(0, 1), PixelRoutines.BlendPixel(0x80FFFFFF, 0xFF0000FF));
    EXPECT_EQ(b.GetPixel(1, 1), 0xFF0000FFu);

    b.SetName("glow");
    TskBitmap copy;
    copy.Assign(b);
    EXPECT_EQ(copy.Width(), 3);
    EXPECT_EQ(copy.Name(), "glow");
    EXPECT_TRUE(copy.AlphaBlend());
    EXPECT_EQ(copy.GetPixel(0, 0), b.GetPixel(0, 0));

    corvane::TPixelImage rgb(2, 1, 24);
    rgb.SetPixel(1, 0, 0x00332211);  // 0x00BBGGRR
    TskBitmap fromRgb;
    // A 24-bit source has no alpha, so the pixels become opaque, and red and blue change places.
    fromRgb.AssignImage(rgb);
    EXPECT_EQ(fromRgb.GetPixel(1, 0), 0xFF112233u);
    EXPECT_EQ(ColorToPixel(0x00332211), 0xFF112233u);
}

TEST(SkBitmap, StretchMapsNearestColumns) {
    int cols[5];
    // The step is (3 - 1) / (5 - 1) = 0.5, which makes the first and last columns map onto each
    // other. A single target column would make that divisor zero, hence its own rule below.
    MapNearest(cols, 0, 5, 0, 5, 0, 3, false);  // 3 columns to 5: kx 0.5, truncated
    EXPECT_EQ(std::vector<int>(cols, cols + 5), (std::vector<int>{0, 0, 1, 1, 2}));
    MapNearest(cols, 0, 1, 0, 1, 2, 7, false);  // one column: the middle, (2 + 7 - 1) div 2
    EXPECT_EQ(cols[0], 4);
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    MapNearest(cols, 0, 5, 0, 5, 0, 3, true);  // rounding (the DIB routines): 0, 0.5, 1, 1.5, 2
    EXPECT_EQ(std::vector<int>(cols, cols + 5), (std::vector<int>{0, 0, 1, 2, 2}));

    TskBitmap src;
    // Each source pixel has its own value, so a wrong row or column shows up in the comparison.
    FillCoordinates(src, 3, 2);
    TskBitmap dst;
    dst.SetSize(5, 4);
    src.StretchTo(dst, Rect(0, 0, 5, 4), Rect(0, 0, 3, 2));
    const int columnMap[5] = {0, 0, 1, 1, 2};
    const int rowMap[4] = {0, 0, 0, 1};  // ky = 1/3
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(dst.GetPixel(x, y), src.GetPixel(columnMap[x], rowMap[y])) << x << "," << y;
}

TEST(SkBitmap, StretchFamilyIgnoresSourcesOutsideThePicture) {
    TskBitmap src;
    FillCoordinates(src, 4, 4);
    TskBitmap dst;
    dst.SetSize(4, 4);
    // A source rectangle even one column outside the picture cancels the whole call; it is not
    // clipped the way the destination is.
    StretchCopy(dst, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), Rect(-1, 0, 3, 4), src);
    StretchCopy(dst, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), Rect(0, 0, 5, 4), src);
    StretchCopy(dst, Rect(0, 0, 4, 4), Rect(0, 0, 4, 4), Rect(3, 0, 1, 4), src);  // inverted: nothing
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.GetPixel(x, y), 0u);
    // Clipped to the destination and to ClipRect.
    StretchCopy(dst, Rect(-2, -2, 2, 2), Rect(-10, -10, 10, 1), Rect(0, 0, 4, 4), src);
    // The target starts at -2 and the scale is 1:1, so the first visible pixel comes from source
    // (0 + 2, 0 + 2).
    EXPECT_EQ(dst.GetPixel(0, 0), src.GetPixel(2, 2));
    EXPECT_EQ(dst.GetPixel(1, 0), src.GetPixel(3, 2));
    EXPECT_EQ(dst.GetPixel(0, 1), 0u);
}

TEST(SkBitmap, MergesByFlagsAlphaFirst) {
    TskBitmap src;
    src.SetSize(2, 1);
    src.SetPixel(0, 0, 0x807F007F);
    src.SetPixel(1, 0, 0x80FFFFFF);
    TskBitmap dst;
    dst.SetSize(2, 1);
    dst.FillRect(Rect(0, 0, 2, 1), 0xFF000000);

    src.SetTransparent(true);
    src.DrawTo(dst, 0, 0);
    EXPECT_EQ(dst.GetPixel(0, 0), 0xFF000000u);  // key skipped
    EXPECT_EQ(dst.GetPixel(1, 0), 0xFFFFFFFFu);  // copied opaque

    // Back to black, so that the first merge does not leak into the blended result.
    dst.FillRect(Rect(0, 0, 2, 1), 0xFF000000);
    src.SetAlphaBlend(true);  // both flags: drawn as alpha
    src.DrawTo(dst, 0, 0);
    // The flags give different values here: the key copy would store white, while blending over
    // black gives (255*128) shr 8 = 127 in each colour channel.
    EXPECT_EQ(dst.GetPixel(1, 0), PixelRoutines.BlendPixel(0x80FFFFFF, 0xFF000000));
}

TEST(SkBitmap, DrawingOntoAnotherBitmapsDeviceMergesBitmapToBitmap) {
    TskBitmap target;
    target.SetSize(4, 4);
    // A device whose handle is the target's own DC, with a window origin.
    struct TTargetDevice : TskMemoryDevice {
        THandleDC dc;
        TTargetDevice(THandleDC d) : TskMemoryDevice(1, 1), dc(d) {}
        // Draw looks up this handle among the live bitmaps and finds the target, while the
        // inherited 1 x 1 image stays behind to show whether the device path ran.
        THandleDC Handle() const override { return dc; }
    } device(target.DC());
    device.SetWindowOrigin(Point(1, 1));
    TskBitmap src;
    src.SetSize(1, 1);
    src.SetPixel(0, 0, 0xFF445566);
    src.Draw(device, 2, 2);
    // The window origin is subtracted before merging: (2, 2) - (1, 1) = (1, 1).
    EXPECT_EQ(target.GetPixel(1, 1), 0xFF445566u);
    EXPECT_EQ(device.Image().Pixel(0, 0), 0u);  // the device routines were not used
}

TEST(SkBitmap, DrawingOntoADevice) {
    TskMemoryDevice device(4, 2);
    TskBitmap src;
    src.SetSize(2, 1);
    src.SetPixel(0, 0, 0xFF0000FF);
    src.SetPixel(1, 0, 0x000000FF);
    src.Draw(device, 1, 0);                              // plain copy, alpha and all
    EXPECT_EQ(device.Image().Pixel(1, 0), 0xFFFF0000u);  // Pixel() reads 0xAABBGGRR
    EXPECT_EQ(device.Image().Pixel(2, 0), 0x00FF0000u);

    src.SetAlphaBlend(true);
    src.Draw(device, 0, 1);  // merged: alpha 0 leaves the device's pixel
    // A plain copy would have left 0x00FF0000 here, as in row 0, so the zero proves the pixel was
    // skipped.
    EXPECT_EQ(device.Image().Pixel(1, 1), 0u);
    EXPECT_EQ(device.Image().Pixel(0, 1), 0xFFFF0000u);
}

}  // namespace
}  // namespace corvane::skin
