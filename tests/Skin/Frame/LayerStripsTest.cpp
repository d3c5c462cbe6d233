/*
 * Cuts a small synthetic layer picture into top, bottom, left and right strips for borders of
 * several sizes and checks the sizes and single pixels of the result, then checks the opacity
 * scaling and the border's bounds. LayerPicture and LayerFrame describe the same geometry and must
 * change together. The picture's colours name the corner, edge or row they come from, so a
 * misplaced or wrongly repeated pixel shows as a wrong value. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Frame/LayerStrips.h"

namespace corvane::test {
namespace {

constexpr std::uint32_t kCornerTL = 0xFF0000A0, kTop = 0xFF00A000, kCornerTR = 0xFFA00000;
// The bottom parts have alpha 0x80 where the top has 0xFF, so comparing whole pixels also checks
// that alpha survives the cut.
constexpr std::uint32_t kCornerBL = 0x80A000A0, kBottom = 0x80505050, kCornerBR = 0x800050A0;

// A 40 x 30 layer picture: top band 8 high with its corners 10 wide, bottom
// band 8 high likewise, side columns 6 wide whose colour names the row.
TPixelImage LayerPicture() {
    TPixelImage p(40, 30, 32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Rows 8 to 21 hold their own number in the low byte across the full width, so a strip
            // pixel & 0xFF tells which picture row it was taken from.
            std::uint32_t c = 0;
            if (y < 8)
                c = x < 10 ? kCornerTL : x >= 30 ? kCornerTR : kTop;
            else if (y >= 22)
                c = x < 10 ? kCornerBL : x >= 30 ? kCornerBR : kBottom;
            else
                c = 0xFF000000u | static_cast<std::uint32_t>(y);
            p.SetPixel(x, y, c);
        }
    return p;
}

TskDataSkinLayerFrame LayerFrame() {
    // The points mark where the picture's corners end: x 10 and 30, y 8 and 22. That leaves 22 - 8
    // = 14 side rows, and the client part from x 6 to 34 leaves columns 6 wide on both sides.
    TskDataSkinLayerFrame f;
    f.LeftTopPoint = {10, 8};
    f.RightTopPoint = {30, 8};
    f.LeftBottomPoint = {10, 22};
    f.RightBottomPoint = {30, 22};
    f.ClientRect = Rect(6, 8, 34, 22);
    return f;
}

TSize SizeOf(const TPixelImage& i) {
    return {i.Width(), i.Height()};
}

TEST(LayerStripsTest, StripSizesFollowTheBorderSize) {
    const struct {
        int fw, fh;
        TSize top, bottom, left, right;
    } cases[] = {
        {40, 30, {40, 8}, {40, 8}, {6, 14}, {6, 14}},  // the picture's own size
        {50, 30, {50, 8}, {50, 8}, {6, 14}, {6, 14}},  // 10 wider: only the tops and bottoms grow
        {50, 12, {50, 8}, {50, 4}, {0, 0}, {0, 0}},    // short: the bottom is cut, no sides
        {50, 60, {50, 8}, {50, 8}, {6, 44}, {6, 44}},  // tall: the sides grow
    };
    // The sides get what the top and bottom leave: 60 - 8 - 8 = 44 rows at height 60. At height 12
    // the top keeps its 8 rows, the bottom gets the other 4 and the sides are empty.
    for (const auto& c : cases) {
        const TskLayerStrips s = TskLayerStrips::Build(LayerPicture(), LayerFrame(), c.fw, c.fh);
        EXPECT_EQ(SizeOf(s.Top), c.top) << c.fw << "x" << c.fh;
        EXPECT_EQ(SizeOf(s.Bottom), c.bottom) << c.fw << "x" << c.fh;
        EXPECT_EQ(SizeOf(s.Left), c.left) << c.fw << "x" << c.fh;
        EXPECT_EQ(SizeOf(s.Right), c.right) << c.fw << "x" << c.fh;
    }
}

TEST(LayerStripsTest, CornersStayAtTheEndsAndTheCutBottomKeepsTheLastRows) {
    const TskLayerStrips wide = TskLayerStrips::Build(LayerPicture(), LayerFrame(), 50, 30);
    EXPECT_EQ(wide.Top.Pixel(2, 2), kCornerTL);
    EXPECT_EQ(wide.Top.Pixel(25, 2), kTop);
    // The right corner starts at 50 - 10 = 40, so x 45 lies in it and x 25 in the stretch between
    // the corners.
    EXPECT_EQ(wide.Top.Pixel(45, 2), kCornerTR) << "the right corner moved with the width";
    EXPECT_EQ(wide.Bottom.Pixel(45, 7), kCornerBR);

    // Only 12 - 8 = 4 rows are left for the bottom strip, so y 3 is its last row.
    const TskLayerStrips shortOne = TskLayerStrips::Build(LayerPicture(), LayerFrame(), 50, 12);
    EXPECT_EQ(shortOne.Bottom.Pixel(2, 3), kCornerBL) << "the picture's bottom rows";
    EXPECT_EQ(shortOne.Bottom.Pixel(25, 0), kBottom);
}

TEST(LayerStripsTest, SidesAreTiledFromTheTopOrStretched) {
    // Height 60 leaves 44 side rows for a source of 14: three whole copies (42 rows) and 2 rows of
    // a fourth. Row 43 is therefore source row 43 % 14 = 1, picture row 9.
    const TskLayerStrips tiled = TskLayerStrips::Build(LayerPicture(), LayerFrame(), 40, 60);
    EXPECT_EQ(tiled.Left.Pixel(0, 0) & 0xFF, 8u);
    EXPECT_EQ(tiled.Left.Pixel(0, 14) & 0xFF, 8u) << "the second copy starts again";
    EXPECT_EQ(tiled.Right.Pixel(5, 43) & 0xFF, 8u + 43 % 14) << "the last copy is cut";

    TskDataSkinLayerFrame f = LayerFrame();
    f.FullStretch = true;
    // Height 58 leaves 42 side rows, three for each source row. Row 41 maps to 41 x 14 / 42 = 13,
    // picture row 21; row 14 maps to 4, rounded down, picture row 12.
    const TskLayerStrips stretched = TskLayerStrips::Build(LayerPicture(), f, 40, 58);
    EXPECT_EQ(stretched.Left.Pixel(0, 41) & 0xFF, 21u) << "the last picture row at the bottom";
    EXPECT_EQ(stretched.Left.Pixel(0, 14) & 0xFF, 12u) << "row 8 + 14 x 14 / 42";
}

// A 24-bit copy of the picture: its strips are built through the colour
// accessors, the 32-bit picture's by whole pixels; both must give the same
// colours for every size, those that cut the corners and tile included.
TPixelImage WithoutAlpha(const TPixelImage& from) {
    TPixelImage to(from.Width(), from.Height(), 24);
    for (int y = 0; y < from.Height(); ++y)
        for (int x = 0; x < from.Width(); ++x)
            to.SetPixel(x, y, from.Pixel(x, y));
    return to;
}

void ExpectSameColours(const TPixelImage& deep, const TPixelImage& flat, const std::string& what) {
    // A fatal check leaves only this helper, not the calling test, but it keeps the loops from
    // reading past the smaller image.
    ASSERT_EQ(SizeOf(deep), SizeOf(flat)) << what;
    for (int y = 0; y < deep.Height(); ++y)
        for (int x = 0; x < deep.Width(); ++x)
            ASSERT_EQ(deep.Pixel(x, y) & 0xFFFFFF, flat.Pixel(x, y)) << what << " at " << x << "," << y;
}

TEST(LayerStripsTest, WholePixelCopiesGiveTheColoursOfTheAccessors) {
    const TPixelImage picture = LayerPicture();
    const TPixelImage flat = WithoutAlpha(picture);
    // The sizes cover the picture's own, one narrower than its two 10-wide corners, a single
    // pixel, one with a single row left for the bottom, and one whose 71 - 16 = 55 side rows end
    // in a cut copy (3 x 14 + 13).
    for (const bool stretch : {false, true})
        for (const TSize size : {TSize{40, 30}, TSize{15, 30}, TSize{1, 1}, TSize{23, 9}, TSize{97, 71}}) {
            TskDataSkinLayerFrame f = LayerFrame();
            f.FullStretch = stretch;
            const TskLayerStrips deep = TskLayerStrips::Build(picture, f, size.cx, size.cy);
            const TskLayerStrips shallow = TskLayerStrips::Build(flat, f, size.cx, size.cy);
            const std::string what =
                std::to_string(size.cx) + "x" + std::to_string(size.cy) + (stretch ? " stretched" : " tiled");
            ExpectSameColours(deep.Top, shallow.Top, what + " top");
            ExpectSameColours(deep.Bottom, shallow.Bottom, what + " bottom");
            ExpectSameColours(deep.Left, shallow.Left, what + " left");
            ExpectSameColours(deep.Right, shallow.Right, what + " right");
        }
}

TEST(LayerStripsTest, APictureWithoutSideRowsGivesNoSidesInsteadOfDividingByZero) {
    TskDataSkinLayerFrame f = LayerFrame();
    // Top and bottom now meet at row 15, so there are 0 side rows to repeat, although height 50
    // leaves 50 - 15 - 15 = 20 rows between the strips.
    f.LeftTopPoint.Y = f.RightTopPoint.Y = 15;
    f.LeftBottomPoint.Y = f.RightBottomPoint.Y = 15;
    const TskLayerStrips s = TskLayerStrips::Build(LayerPicture(), f, 40, 50);
    EXPECT_EQ(SizeOf(s.Top), (TSize{40, 15}));
    EXPECT_EQ(SizeOf(s.Bottom), (TSize{40, 15}));
    EXPECT_TRUE(s.Left.Empty());
    EXPECT_TRUE(s.Right.Empty());
}

TEST(LayerStripsTest, OpacityIsTheSkinsScaledByTheForms) {
    // The product is divided by 255, the full opacity, and rounded down: 200 x 128 / 255 = 100.4
    // gives 100. A form at 255 keeps the skin's value and one at 0 hides the border.
    EXPECT_EQ(ScaleLayerAlpha(200, 128), 100);
    EXPECT_EQ(ScaleLayerAlpha(255, 128), 128);
    EXPECT_EQ(ScaleLayerAlpha(200, 255), 200);
    EXPECT_EQ(ScaleLayerAlpha(200, 0), 0);
}

TEST(LayerStripsTest, BorderReachesAroundTheFormByThePicturesMargins) {
    // The margins are 6 left, 8 top, 40 - 34 = 6 right and 30 - 22 = 8 bottom, so 100,100 moves
    // out to 94,92 and 300,250 to 306,258.
    TskDataSkinLayerFrame f = LayerFrame();
    // Picture 40 x 30 around a client part 28 x 14: 12 wider and 16 taller than the form.
    EXPECT_EQ(LayerBorderBounds(f, {40, 30}, Rect(100, 100, 300, 250)), Rect(94, 92, 306, 258));
    // The left offset shifts both vertical edges by 2 without changing the width; the height
    // offset moves only the bottom edge, 258 - 4 = 254.
    f.LeftOffset = 2;
    f.HeightOffset = -4;
    EXPECT_EQ(LayerBorderBounds(f, {40, 30}, Rect(100, 100, 300, 250)), Rect(96, 92, 308, 254));
}

}  // namespace
}  // namespace corvane::test
