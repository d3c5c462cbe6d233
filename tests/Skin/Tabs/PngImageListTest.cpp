/*
 * Checks PNG pictures and the two containers that hold them: an image list with one common size,
 * and a storage whose items take their size from their picture. Pictures come from Solid or,
 * through PngBytes, from an encoded QImage, so no files are needed. The first tests look at the
 * alpha arithmetic and at how loading finds the colour type, which in turn decides how half
 * transparency comes out. The drawing tests paint onto a white bitmap and compare pixels. A
 * different PNG size empties the list, so sizes are set before items are added.
 */
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Tabs/PngImageList.h"
#include "Skin/Tabs/PngImageStorage.h"

namespace corvane::test {
namespace {

// A w x h picture of one colour and alpha, 32 bits.
TPixelImage Solid(int w, int h, std::uint32_t bgr, std::uint8_t alpha) {
    TPixelImage image(w, h, 32);
    // The alpha goes into the top byte, which on a little-endian machine is byte 3 of the pixel in
    // memory, the one AlphaAt reads.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, bgr | (std::uint32_t(alpha) << 24));
    return image;
}

std::uint8_t AlphaAt(const TskPngImage& png, int x, int y) {
    return png.Pixels().ScanLine(y)[x * 4 + 3];
}

std::vector<std::uint8_t> PngBytes(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    // The buffer writes the encoded picture into data, so loading sees the same bytes a PNG file
    // would hold.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

TEST(PngImageTest, AlphaLevelScalesToTheNearestWithHalvesToEven) {
    // The expected values fit alpha * (level + 1) / 256: 200 at 127 gives 200 * 128 / 256 = 100,
    // and 100 at 63 gives 25. 255 at 0 gives 0.996 and so 1, not 0, while level 255 changes
    // nothing.
    struct Case {
        std::uint8_t alpha;
        int level;
        std::uint8_t expected;
    } cases[] = {
        {255, 127, 128},  // 127.5: even above
        {1, 127, 0},      // 0.5: even below
        {3, 127, 2},      // 1.5: even above
        {0, 127, 0},     {200, 127, 100}, {255, 255, 255}, {255, 0, 1}, {100, 63, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaledAlpha(c.alpha, c.level), c.expected) << int(c.alpha) << " at " << c.level;
}

TEST(PngImageTest, HalfTransparencyByColourType) {
    TPixelImage mixed = Solid(2, 1, 0x123456, 255);
    mixed.ScanLine(0)[7] = 0;  // the second pixel left out by the colour key
    struct Case {
        TskPngColorType type;
        std::uint8_t opaque;
        std::uint8_t keyed;
    } cases[] = {
        {TskPngColorType::RGBAlpha, 128, 0},  {TskPngColorType::GreyscaleAlpha, 128, 0},
        {TskPngColorType::RGB, 128, 0},       {TskPngColorType::Palette, 127, 0},
        {TskPngColorType::Greyscale, 127, 0},
    };
    for (const Case& c : cases) {
        // A pixel of alpha 0 has to stay 0 for all five types. Opaque pixels end at 128 for three
        // of them, which is what ScaledAlpha gives for 255 at 127, and at 127 for Palette and
        // Greyscale.
        TskPngImage png(mixed, c.type);
        png.ApplyAlphaLevel(TskPngImageList::kDisabledAlphaLevel);
        EXPECT_EQ(AlphaAt(png, 0, 0), c.opaque) << int(c.type);
        EXPECT_EQ(AlphaAt(png, 1, 0), c.keyed) << int(c.type);
    }
}

TEST(PngImageTest, LoadsTheColourTypeFromTheFileHeader) {
    QImage rgba(4, 3, QImage::Format_ARGB32);
    rgba.fill(QColor(10, 20, 30, 200));
    QImage palette(4, 3, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    palette.fill(1);
    QImage rgb(4, 3, QImage::Format_RGB32);
    rgb.fill(Qt::green);
    struct Case {
        QImage image;
        TskPngColorType type;
        std::uint8_t alpha;
    } cases[] = {{rgba, TskPngColorType::RGBAlpha, 200},
                 {palette, TskPngColorType::Palette, 255},
                 {rgb, TskPngColorType::RGB, 255}};
    for (const Case& c : cases) {
        TskPngImage png;
        ASSERT_TRUE(png.LoadFromBytes(PngBytes(c.image)));
        EXPECT_EQ(png.ColorType(), c.type);
        EXPECT_EQ(png.Width(), 4);
        EXPECT_EQ(png.Height(), 3);
        EXPECT_EQ(AlphaAt(png, 2, 1), c.alpha);
    }
    TskPngImage png;
    // Bytes without the PNG signature are refused and leave the image empty.
    EXPECT_FALSE(png.LoadFromBytes({'G', 'I', 'F', '8', '9', 'a'}));
    EXPECT_TRUE(png.Empty());
}

class PngListTest : public ::testing::Test {
protected:
    // Declared before the list, so the harness is set up first and torn down last.
    TGuiHarness gui;
    TskPngImageList list{nullptr};
};

TEST_F(PngListTest, ItemsAreNamedByTheirIndexAndKeepTheirNames) {
    list.SetPngWidth(45);
    list.SetPngHeight(22);
    for (int i = 0; i < 3; ++i)
        list.PngImages().Add();
    EXPECT_EQ(list.Count(), 3);
    // A name is fixed when the item is added, so deleting item 0 does not renumber the others.
    // With an empty name, DisplayName falls back to the class name.
    EXPECT_EQ(list.PngImages().Items(2)->Name(), "PngImage2");
    list.PngImages().Delete(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.PngImages().Items(0)->Name(), "PngImage1");
    EXPECT_EQ(list.PngImages().Items(1)->DisplayName(), "PngImage2");
    list.PngImages().Items(1)->SetName("");
    EXPECT_EQ(list.PngImages().Items(1)->DisplayName(), "TskPngImageItem");
}

TEST_F(PngListTest, ANewSizeDeletesEveryItemExceptWhileLoading) {
    list.PngImages().Add();
    list.PngImages().Add();
    // Setting the current width again is no change and deletes nothing. Between BeginLoading and
    // EndLoading a new width is taken over while the items stay.
    list.SetPngWidth(list.PngWidth());
    EXPECT_EQ(list.PngImages().Count(), 2);
    list.BeginLoading();
    list.SetPngWidth(30);
    list.EndLoading();
    EXPECT_EQ(list.PngImages().Count(), 2);
    EXPECT_EQ(list.Width(), 30);
    list.SetPngHeight(40);
    EXPECT_EQ(list.PngImages().Count(), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(PngListTest, DrawsWithAlphaAndHalfTransparentWhenDisabled) {
    list.SetPngWidth(4);
    list.SetPngHeight(4);
    list.PngImages().Add()->SetPngImage(TskPngImage(Solid(4, 4, 0x0000FF, 255), TskPngColorType::RGBAlpha));
    // The strip is three cells of 4 pixels: drawn enabled, drawn disabled, and left white by the
    // two invalid indices.
    TBitmap target(12, 4);
    target.Canvas().Brush().SetColor(clWhite);
    target.Canvas().FillRect(TRect(0, 0, 12, 4));
    list.Draw(target.Canvas(), 0, 0, 0, true);
    list.Draw(target.Canvas(), 4, 0, 0, false);
    list.Draw(target.Canvas(), 8, 0, 5, true);  // no such item: nothing
    list.Draw(target.Canvas(), 8, 0, -1, false);
    EXPECT_EQ(target.Image().Pixel(1, 1) & 0xFFFFFF, 0x0000FFu);
    // At about half alpha over white, the picture's low byte of 255 stays 255 and its zero bytes
    // become about 127. The tolerances absorb rounding.
    const std::uint32_t half = target.Image().Pixel(5, 1) & 0xFFFFFF;
    EXPECT_NEAR(int(half & 0xFF), 255, 1);
    EXPECT_NEAR(int((half >> 8) & 0xFF), 127, 2);
    EXPECT_EQ(target.Image().Pixel(9, 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PngListTest, AssignCopiesPicturesAndNames) {
    TskPngImageStorage storage(nullptr);
    auto* item = storage.PngImages().Add();
    item->SetPngImage(TskPngImage(Solid(12, 12, 0x00FF00, 255), TskPngColorType::RGBAlpha));
    item->SetName("seal");
    TskPngImageStorage copy(nullptr);
    copy.SetPngImages(storage.PngImages());
    ASSERT_EQ(copy.PngImages().Count(), 1);
    EXPECT_EQ(copy.PngImages().Items(0)->Name(), "seal");
    EXPECT_EQ(copy.PngImages().Items(0)->PngWidth(), 12);
    EXPECT_EQ(copy.PngImages().Items(0)->PngHeight(), 12);
}

TEST_F(PngListTest, StorageItemDrawsScaledIntoABox) {
    TskPngImageStorage storage(nullptr);
    TPixelImage picture = Solid(12, 12, 0xFF0000, 255);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            picture.SetPixel(x, y, 0xFF00FF00);  // top half green
    storage.PngImages().Add()->SetPngImage(TskPngImage(picture, TskPngColorType::RGBAlpha));
    TBitmap target(30, 30);
    target.Canvas().Brush().SetColor(clWhite);
    target.Canvas().FillRect(TRect(0, 0, 30, 30));
    // The 12-pixel picture fills a 24-pixel box, so the colour changes at y = 3 + 6 * 2 = 15,
    // between the samples at 12 and 18. (2, 2) and (27, 27) lie just outside, as the box excludes
    // its right and bottom edge.
    storage.PngImages().Items(0)->PngImage().Draw(target.Canvas(), TRect(3, 3, 27, 27));
    EXPECT_EQ(target.Image().Pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(target.Image().Pixel(5, 12) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(target.Image().Pixel(24, 18) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(target.Image().Pixel(27, 27) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace corvane::test
