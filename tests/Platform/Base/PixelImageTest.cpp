/*
 * Tests the memory layout of a pixel image, with rows padded to a multiple of four bytes and blue
 * stored first, and checks that both ways of making an image agree on its shape.
 */
#include "Platform/Base/PixelImage.h"

#include <gtest/gtest.h>

using corvane::TPixelImage;

TEST(PixelImage, RowsArePaddedAndPixelsAreBgr) {
    TPixelImage img(3, 2, 24);
    EXPECT_EQ(img.Stride(), 12u);    // 9 bytes padded to 12
    img.SetPixel(1, 1, 0x00112233);  // 0x00BBGGRR
    // Three bytes on lies the second pixel of the row, the one just set.
    const std::uint8_t* p = img.ScanLine(1) + 3;
    EXPECT_EQ(p[0], 0x11);  // blue first
    EXPECT_EQ(p[2], 0x33);
    EXPECT_EQ(img.Pixel(1, 1), 0x00112233u);
    EXPECT_EQ(img.Pixel(3, 0), 0u);  // outside
    img.SetPixel(-1, 0, 0xFFFFFF);   // ignored

    TPixelImage argb(1, 1, 32);
    // At 32 bits the top byte of the colour is kept as well, as the fourth byte of the pixel.
    argb.SetPixel(0, 0, 0x80FF0000);
    EXPECT_EQ(argb.Data()[3], 0x80);
    EXPECT_EQ(argb.Pixel(0, 0), 0x80FF0000u);

    // A negative size gives an empty image instead of a huge allocation from a wrapped product.
    EXPECT_TRUE(TPixelImage(-2, 5, 24).Empty());
    EXPECT_EQ(TPixelImage(0, 5, 32).ByteSize(), 0u);
}

// An image made for overwriting has the shape of a zero-filled one of the
// same arguments; only its bytes are left unset.
TEST(PixelImage, ImageForOverwriteHasTheShapeOfANewImage) {
    const struct {
        int width, height, bits;
    } cases[] = {{3, 2, 24}, {4, 3, 24}, {5, 1, 32}, {7, 4, 16}, {0, 5, 32}, {-2, 5, 24}, {5, -1, 32}};
    for (const auto& c : cases) {
        const TPixelImage made(c.width, c.height, c.bits);
        TPixelImage over = TPixelImage::ForOverwrite(c.width, c.height, c.bits);
        EXPECT_EQ(over.Width(), made.Width()) << c.width << "x" << c.height;
        EXPECT_EQ(over.Height(), made.Height()) << c.width << "x" << c.height;
        EXPECT_EQ(over.BitsPerPixel(), made.BitsPerPixel()) << c.bits;
        EXPECT_EQ(over.Stride(), made.Stride()) << c.width << "x" << c.height;
        EXPECT_EQ(over.ByteSize(), made.ByteSize()) << c.width << "x" << c.height;
        EXPECT_EQ(over.Empty(), made.Empty());
        if (!over.Empty()) {
            // Writing the last pixel first shows that the buffer reaches that far, and the read
            // that follows does not depend on unset bytes.
            over.SetPixel(over.Width() - 1, over.Height() - 1, 0x00123456);
            // The mask leaves the top byte out, because a 32-bit pixel stores one and a 24-bit
            // pixel does not.
            EXPECT_EQ(over.Pixel(over.Width() - 1, over.Height() - 1) & 0xFFFFFFu, 0x00123456u);
        }
    }
}
