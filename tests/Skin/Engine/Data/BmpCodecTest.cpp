/*
 * Checks the BMP reader, checker and writer against pictures built in memory. BmpShape describes a
 * picture, MakeBmp turns it into file bytes, and Decode and Skip each run those bytes through a
 * fresh ByteReader, so no read position carries over between calls. Good shapes are checked pixel
 * by pixel and for how far the reader moved. Bad shapes must be refused with the same error text
 * by DecodeBmp and SkipBmp, and must leave the caller's image alone.
 */
#include "Skin/Engine/Data/BmpCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "tests/support/Skin/SkinTestSupport.h"

using namespace corvane;
using namespace corvane::test;

namespace {

// The text DecodeBmp left is handed over on success as well as on failure. A null error means the
// caller only wants the yes or no.
bool Decode(const std::vector<std::uint8_t>& bytes, TPixelImage& image, std::string* error = nullptr) {
    ByteReader in(bytes);
    std::string e;
    bool ok = DecodeBmp(in, image, e);
    if (error)
        *error = e;
    return ok;
}

// Checks the picture without decoding it; the reader's position after it, or
// SIZE_MAX when it is refused.
std::size_t Skip(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    ByteReader in(bytes);
    std::string e;
    const bool ok = SkipBmp(in, e);
    if (error)
        *error = e;
    return ok ? in.Position() : SIZE_MAX;
}

}  // namespace

TEST(BmpCodec, Reads24BitBottomUpAndTopDown) {
    // 2 x 2, rows padded to 8 bytes; file rows are bottom-up.
    BmpShape s;
    // Three bytes per pixel make 6 per row, so two filler bytes bring each row to the multiple of
    // 4 that BMP requires.
    s.pixels = {1, 2, 3, 4,  5,  6,  0, 0,  // bottom row
                7, 8, 9, 10, 11, 12, 0, 0};
    TPixelImage img;
    ASSERT_TRUE(Decode(MakeBmp(s), img));
    EXPECT_EQ(img.BitsPerPixel(), 24);
    EXPECT_EQ(img.Pixel(0, 0), 0x070809u);  // 0x00BBGGRR from B=7 G=8 R=9
    EXPECT_EQ(img.Pixel(1, 1), 0x040506u);
    // A negative height says the file's first row is the top one. The pixel bytes are unchanged,
    // so (0, 0) now reads the first bytes 1, 2, 3 instead of 7, 8, 9.
    s.height = -2;
    ASSERT_TRUE(Decode(MakeBmp(s), img));
    EXPECT_EQ(img.Pixel(0, 0), 0x010203u);
}

TEST(BmpCodec, UncompressedRowsOfEveryWidthKeepTheirPixelsAndClearTheirPadding) {
    // Every width up to a whole padding cycle, both row orders, 24 and 32
    // bits; the file's padding bytes are not zero and must not show.
    for (std::uint16_t bits : {std::uint16_t{24}, std::uint16_t{32}}) {
        // At 24 bits, widths 1 to 5 need 1, 2, 3, 0 and 1 padding bytes, so each possible amount
        // occurs. At 32 bits rows need none.
        for (std::int32_t width = 1; width <= 5; ++width) {
            for (std::int32_t height : {3, -3}) {
                SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " x " << height);
                BmpShape s;
                s.bits = bits;
                s.width = width;
                s.height = height;
                const std::size_t bytesPerPixel = bits / 8;
                // Rounds the row up to a multiple of 4: width 1 at 24 bits gives (3 + 3) / 4 * 4 =
                // 4, and width 5 gives (15 + 3) / 4 * 4 = 16.
                const std::size_t rowBytes = (width * bytesPerPixel + 3) / 4 * 4;
                s.pixels.assign(rowBytes * 3, 0xEE);
                // Pixel bytes run from 1 to at most 2 * 50 + 19 + 1 = 120, so they can be confused
                // neither with the 0xEE filler nor with cleared padding. A row holds at most 20 of
                // them, so the step of 50 keeps the values of different rows apart.
                for (std::size_t row = 0; row < 3; ++row)
                    for (std::size_t i = 0; i < width * bytesPerPixel; ++i)
                        s.pixels[row * rowBytes + i] = static_cast<std::uint8_t>(row * 50 + i + 1);
                TPixelImage img;
                ASSERT_TRUE(Decode(MakeBmp(s), img));
                ASSERT_EQ(img.Width(), width);
                ASSERT_EQ(img.Height(), 3);
                ASSERT_EQ(img.BitsPerPixel(), bits);
                for (int y = 0; y < 3; ++y) {
                    // With height 3 the picture's row 0 is the file's row 2. With height -3 both
                    // count the same way.
                    const std::size_t fileRow = height > 0 ? 2 - static_cast<std::size_t>(y) : y;
                    const std::uint8_t* line = img.ScanLine(y);
                    // The loop runs over the whole stride and not just the pixels, so a filler
                    // byte copied into the image's padding is caught: there the wanted value is 0.
                    for (std::size_t i = 0; i < img.Stride(); ++i) {
                        const std::uint8_t want =
                            i < width * bytesPerPixel ? s.pixels[fileRow * rowBytes + i] : 0;
                        ASSERT_EQ(line[i], want) << "row " << y << ", byte " << i;
                    }
                }
            }
        }
    }
}

TEST(BmpCodec, ReadsPalettesCoreHeadersAndBitFields) {
    BmpShape pal;  // 1-bit, 3 x 1, two colours
    pal.bits = 1;
    pal.width = 3;
    pal.height = 1;
    pal.palette = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue
    // The highest bit is the leftmost pixel: bit 7 is 0 and picks red for x = 0, bit 6 is 1 and
    // picks blue for x = 1. The other three bytes pad the row to 4.
    pal.pixels = {0b01000000, 0, 0, 0};
    TPixelImage img;
    ASSERT_TRUE(Decode(MakeBmp(pal), img));
    EXPECT_EQ(img.Pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(img.Pixel(1, 0), 0xFF0000u);

    BmpShape core = pal;  // the same with the 12-byte header and 3-byte entries
    core.headerSize = 12;
    core.palette = {0, 0, 255, 255, 0, 0};
    ASSERT_TRUE(Decode(MakeBmp(core), img));
    EXPECT_EQ(img.Pixel(1, 0), 0xFF0000u);

    BmpShape few = pal;  // colours-used 1: index 1 has no entry and reads black
    few.colorsUsed = 1;
    // The entry is really left out of the file, so a reader that still expected two entries would
    // take pixel data for a colour.
    few.palette = {0, 0, 255, 0};
    ASSERT_TRUE(Decode(MakeBmp(few), img));
    EXPECT_EQ(img.Pixel(1, 0), 0u);

    BmpShape bf;  // 16-bit 5-6-5
    bf.bits = 16;
    bf.width = 1;
    bf.height = 1;
    bf.compression = 3;
    bf.masks = {0xF800, 0x07E0, 0x001F};
    // Little-endian, the first two bytes are 0xF800, which sets all five red bits. They must widen
    // to a full 255, not stop at 31 * 8 = 248.
    bf.pixels = {0x00, 0xF8, 0, 0};  // pure red
    ASSERT_TRUE(Decode(MakeBmp(bf), img));
    EXPECT_EQ(img.Pixel(0, 0), 0x0000FFu);

    BmpShape argb;  // 32-bit keeps its alpha
    argb.bits = 32;
    argb.width = 1;
    argb.height = 1;
    // The fourth byte lands in the top byte of the pixel value, giving 0x80010203.
    argb.pixels = {1, 2, 3, 0x80};
    ASSERT_TRUE(Decode(MakeBmp(argb), img));
    EXPECT_EQ(img.BitsPerPixel(), 32);
    EXPECT_EQ(img.Pixel(0, 0), 0x80010203u);
}

TEST(BmpCodec, ConsumesExactlyItsParts) {
    BmpShape s;
    s.bits = 32;
    s.compression = 3;
    s.masks = {0xFF0000, 0xFF00, 0xFF};
    s.imageSize = 20;  // bit fields with an image size: that many bytes, 4 beyond the pixels
    s.pixelBytes = 20;
    std::vector<std::uint8_t> bytes = MakeBmp(s);
    // A marker right behind the picture. Reading it back at the end shows that the reader stopped
    // after 20 pixel bytes, not after the 16 that 2 x 2 at 32 bits needs.
    bytes.push_back(0xAB);
    ByteReader in(bytes);
    TPixelImage img;
    std::string error;
    ASSERT_TRUE(DecodeBmp(in, img, error)) << error;
    EXPECT_EQ(Skip(bytes), in.Position()) << "checking moves as far as decoding";
    EXPECT_EQ(in.U8(), 0xAB);
}

TEST(BmpCodec, WritesFortyByteHeadersThatReadBack) {
    for (int bits : {24, 32}) {
        TPixelImage img(3, 2, bits);
        img.SetPixel(0, 0, 0x11223344);
        img.SetPixel(2, 1, 0x55667788);
        std::vector<std::uint8_t> bytes = EncodeBmp(img);
        // Offset 14 is where the info header starts, right after the 14-byte file header, and its
        // first field is its own size. Together the two headers make the 54 below.
        EXPECT_EQ(bytes[14], 40);
        EXPECT_EQ(bytes.size(), 54 + img.Stride() * 2);
        TPixelImage back;
        ASSERT_TRUE(Decode(bytes, back));
        // The two images are compared with each other and not with the constants set above, since
        // a 24-bit pixel has no room for the top byte.
        EXPECT_TRUE(SamePixels(img, back)) << bits;
    }
}

TEST(BmpCodec, LyingHeadersAreCleanErrors) {
    struct Case {
        const char* what;
        std::function<void(BmpShape&)> lie;
    };
    // Each entry spoils one aspect of a default BmpShape that would otherwise decode. A new case
    // should change only what it is about, or it may be refused for another reason.
    const Case cases[] = {
        {"signature", [](BmpShape& s) { s.signature = "MB"; }},
        {"header size 108", [](BmpShape& s) { s.headerSize = 108; }},
        {"header size 0", [](BmpShape& s) { s.headerSize = 0; }},
        {"planes", [](BmpShape& s) { s.planes = 2; }},
        {"bit count 2", [](BmpShape& s) { s.bits = 2; }},
        {"bit count 0", [](BmpShape& s) { s.bits = 0; }},
        {"RLE8",
         [](BmpShape& s) {
             s.bits = 8;
             s.compression = 1;
         }},
        {"bit fields at 24 bits", [](BmpShape& s) { s.compression = 3; }},
        {"PNG compression", [](BmpShape& s) { s.compression = 5; }},
        {"zero width", [](BmpShape& s) { s.width = 0; }},
        {"negative width", [](BmpShape& s) { s.width = -4; }},
        {"zero height", [](BmpShape& s) { s.height = 0; }},
        {"huge width",
         [](BmpShape& s) {
             // At 3 bytes per pixel this row is over 6 * 10^9 bytes, more than 32 bits can hold.
             // Setting pixelBytes keeps the test's own buffer at 16 bytes.
             s.width = 0x7FFFFFFF;
             s.pixelBytes = 16;
         }},
        {"most negative height",
         [](BmpShape& s) {
             // This height has no positive counterpart in 32 bits, so it cannot simply be negated
             // like other top-down heights.
             s.height = INT32_MIN;
             s.pixelBytes = 16;
         }},
        {"pixel count",
         [](BmpShape& s) {
             s.width = 16384;
             s.height = 16384;
             s.pixelBytes = 16;
         }},
        {"colours used above 2^bpp",
         [](BmpShape& s) {
             // Four bits can tell 16 colours apart, so 17 is the first count that is too large.
             s.bits = 4;
             s.colorsUsed = 17;
         }},
        {"colours used above 2^24 at 24 bits", [](BmpShape& s) { s.colorsUsed = (1u << 24) + 1; }},
        {"colour table beyond the data",
         [](BmpShape& s) {
             // At 4 bytes per entry the table would take 2^32 bytes, which wraps to 0 in 32-bit
             // arithmetic and would then look as if it fitted.
             s.bits = 32;
             s.colorsUsed = 0x40000000;
         }},
        {"short pixels", [](BmpShape& s) { s.pixelBytes = 15; }},
        {"image size below the pixels",
         [](BmpShape& s) {
             s.bits = 32;
             s.compression = 3;
             s.masks = {0xFF, 0xFF00, 0xFF0000};
             // The 2 x 2 pixels at 32 bits need 16 bytes, so a stated size of 4 contradicts the
             // width and height.
             s.imageSize = 4;
         }},
        {"image size beyond the data",
         [](BmpShape& s) {
             s.bits = 32;
             s.compression = 3;
             s.masks = {0xFF, 0xFF00, 0xFF0000};
             s.imageSize = 1000;
         }},
        {"missing masks",
         [](BmpShape& s) {
             s.bits = 32;
             s.compression = 3;
             s.pixelBytes = 0;
         }},
        {"16 bits in a core header",
         [](BmpShape& s) {
             s.headerSize = 12;
             s.bits = 16;
         }},
    };
    for (const Case& c : cases) {
        BmpShape s;
        c.lie(s);
        // A 1 x 1 image goes in as a marker: its width must still be 1 after the refusal.
        TPixelImage img(1, 1, 24);
        std::string error;
        EXPECT_FALSE(Decode(MakeBmp(s), img, &error)) << c.what;
        EXPECT_NE(error.find("Bitmap image is not valid"), std::string::npos) << c.what;
        EXPECT_EQ(img.Width(), 1) << "image changed on failure: " << c.what;
        std::string checkError;
        EXPECT_EQ(Skip(MakeBmp(s), &checkError), SIZE_MAX) << c.what;
        EXPECT_EQ(checkError, error) << "checking refuses as decoding does: " << c.what;
    }
    // Colours-used is refused for what it says, before the table is looked for.
    BmpShape rgb;
    rgb.colorsUsed = (1u << 24) + 1;
    TPixelImage out;
    std::string why;
    EXPECT_FALSE(Decode(MakeBmp(rgb), out, &why));
    EXPECT_NE(why.find("colours used 16777217"), std::string::npos) << why;
    // Every truncation of a good image fails cleanly.
    BmpShape good;
    good.bits = 8;
    good.colorsUsed = 2;
    good.palette = {1, 2, 3, 0, 4, 5, 6, 0};
    std::vector<std::uint8_t> bytes = MakeBmp(good);
    // Starts with an empty file and ends with only the last byte missing, so the data breaks off
    // once at each offset in the headers, the colour table and the pixels.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        TPixelImage img;
        std::string error, checkError;
        EXPECT_FALSE(Decode(cut, img, &error)) << n;
        EXPECT_EQ(Skip(cut, &checkError), SIZE_MAX) << n;
        EXPECT_EQ(checkError, error) << n;
    }
    TPixelImage img;
    EXPECT_TRUE(Decode(bytes, img));
    // Skip ends exactly at the file's size, so the good image has no spare bytes at its end and
    // each cut above removed something the reader needs.
    EXPECT_EQ(Skip(bytes), bytes.size());
}
