#include "Platform/Base/PixelImage.h"

#include <gtest/gtest.h>

using corvane::TPixelImage;

TEST(PixelImage, RowsArePaddedAndPixelsAreBgr) {
    TPixelImage img(3, 2, 24);
    EXPECT_EQ(img.Stride(), 12u);    // 9 bytes padded to 12
    img.SetPixel(1, 1, 0x00112233);  // 0x00BBGGRR
    const std::uint8_t* p = img.ScanLine(1) + 3;
    EXPECT_EQ(p[0], 0x11);  // blue first
    EXPECT_EQ(p[2], 0x33);
    EXPECT_EQ(img.Pixel(1, 1), 0x00112233u);
    EXPECT_EQ(img.Pixel(3, 0), 0u);  // outside
    img.SetPixel(-1, 0, 0xFFFFFF);   // ignored

    TPixelImage argb(1, 1, 32);
    argb.SetPixel(0, 0, 0x80FF0000);
    EXPECT_EQ(argb.Data()[3], 0x80);
    EXPECT_EQ(argb.Pixel(0, 0), 0x80FF0000u);

    EXPECT_TRUE(TPixelImage(-2, 5, 24).Empty());
    EXPECT_EQ(TPixelImage(0, 5, 32).ByteSize(), 0u);
}
