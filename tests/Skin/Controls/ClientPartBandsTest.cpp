// A large control's client part is drawn through a kept block of whole tiles:
// whatever the tile's size and the part's size, the canvas shows the very
// pixels of the whole part composed at once. A stretched part is not kept:
// it is stretched at each paint into the damaged area only.
#include "Skin/Controls/ClientPartBands.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane::test {
namespace {

// A picture whose every pixel differs from its neighbours, so that a tile
// drawn from the wrong row or column shows.
TPixelImage Picture() {
    TPixelImage p(64, 120, 32);
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x) {
            std::uint8_t* px = p.ScanLine(y) + x * 4;
            px[0] = static_cast<std::uint8_t>(x * 3 + y);
            px[1] = static_cast<std::uint8_t>(y * 2);
            px[2] = static_cast<std::uint8_t>(x * 7 ^ y);
            px[3] = 255;
        }
    return p;
}

struct TBandCase {
    const char* name;
    int tileW, tileH;  // the client part of the picture
    int w, h;          // the control's client area
    bool stretch;
    int blockW, blockH;  // the block kept
};

class ClientPartBands : public ::testing::TestWithParam<TBandCase> {};

TEST_P(ClientPartBands, ShowTheWholePartPixelForPixel) {
    const TBandCase& c = GetParam();
    const TPixelImage picture = Picture();
    TskElementGeometry g;
    g.SkinRect = skin::Rect(0, 0, picture.Width(), picture.Height());
    g.SkinClientRect = skin::Rect(3, 5, 3 + c.tileW, 5 + c.tileH);
    g.StretchEffect = c.stretch;
    EXPECT_EQ(ClientPartBlockSize(g, c.w, c.h), (TSize{c.blockW, c.blockH}));

    TPixelImage whole(c.w, c.h, 32);
    FillClientPart(g, whole, picture, skin::Rect(0, 0, c.w, c.h));
    constexpr int kLeft = 7, kTop = 4;
    TBitmap canvas(c.w + 2 * kLeft, c.h + 2 * kTop, pf32bit);
    skin::TskComposedImage kept;
    // Twice: the second paint draws from the kept block.
    for (int paint = 0; paint < 2; ++paint) {
        DrawClientPartBands(canvas.Canvas(), Bounds(kLeft, kTop, c.w, c.h), kept, g, picture, -1);
        // A stretched part is the whole part, large tiles come straight
        // from the picture: neither is kept between paints.
        EXPECT_EQ(kept.Kept(), !c.stretch && (c.tileW < kMinBandRows || c.tileH < kMinBandRows));
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const std::uint8_t* want = whole.ScanLine(y) + x * 4;
                const std::uint8_t* got = canvas.Image().ScanLine(y + kTop) + (x + kLeft) * 4;
                wrong += (want[0] != got[0] || want[1] != got[1] || want[2] != got[2]) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << "paint " << paint;
    }
}

INSTANTIATE_TEST_SUITE_P(Tiles, ClientPartBands,
                         ::testing::Values(TBandCase{"OneRowTile", 10, 1, 150, 100, false, 40, 32},
                                           TBandCase{"OnePixelTile", 1, 1, 150, 100, false, 32, 32},
                                           TBandCase{"TileOfSeven", 9, 7, 130, 101, false, 36, 35},
                                           TBandCase{"TileOfTheBand", 20, 32, 90, 96, false, 40, 32},
                                           TBandCase{"TallTile", 30, 45, 200, 300, false, 60, 45},
                                           TBandCase{"NarrowTallTile", 4, 100, 150, 260, false, 32, 100},
                                           TBandCase{"ShortWideTile", 60, 2, 200, 90, false, 60, 32},
                                           TBandCase{"LargeTile", 40, 45, 200, 300, false, 40, 45},
                                           TBandCase{"LargeTileOfTheBand", 32, 32, 75, 70, false, 32, 32},
                                           TBandCase{"PartShorterThanBand", 8, 5, 70, 12, false, 32, 12},
                                           TBandCase{"PartNarrowerThanBlock", 5, 9, 12, 70, false, 12, 36},
                                           TBandCase{"Stretched", 20, 30, 120, 90, true, 120, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pixels of `a` and `b` (of one size) that differ in colour.
int Differing(const TPixelImage& a, const TPixelImage& b) {
    int wrong = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const std::uint8_t* p = a.ScanLine(y) + x * 4;
            const std::uint8_t* q = b.ScanLine(y) + x * 4;
            wrong += (p[0] != q[0] || p[1] != q[1] || p[2] != q[2] || p[3] != q[3]) ? 1 : 0;
        }
    return wrong;
}

struct TStretchCase {
    const char* name;
    int stretchType;
    skin::TRect area;  // where the part goes in an output of 100 x 80, maybe past it
};

class StretchedClientPart : public ::testing::TestWithParam<TStretchCase> {};

// Stretched straight into the output, the part is the very picture the whole
// part composed apart and copied in made: for each stretch type, and for an
// area that reaches past the output (a paint of part of a control).
TEST_P(StretchedClientPart, FillsAsTheComposedPartCopiedIn) {
    const TStretchCase& c = GetParam();
    const TPixelImage picture = Picture();
    TskElementGeometry g;
    g.SkinRect = skin::Rect(2, 1, picture.Width(), picture.Height());
    g.SkinClientRect = skin::Rect(3, 5, 23, 35);
    g.StretchEffect = true;
    g.StretchType = c.stretchType;
    const int w = skin::RectWidth(c.area), h = skin::RectHeight(c.area);

    TPixelImage want(100, 80, 32);
    TPixelImage composed;
    skin::CreateSkinBGImage(g.SkinClientRect, skin::Rect(0, 0, w, h), composed, picture, g.SkinRect, w, h,
                            true, c.stretchType);
    skin::CopyPiece(want, c.area, composed, skin::Rect(0, 0, w, h));

    TPixelImage got(100, 80, 32);
    FillClientPart(g, got, picture, c.area);
    EXPECT_EQ(Differing(got, want), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Types, StretchedClientPart,
    ::testing::Values(TStretchCase{"Whole", 0, skin::Rect(5, 4, 95, 70)},
                      TStretchCase{"Columns", 1, skin::Rect(5, 4, 95, 70)},
                      TStretchCase{"Rows", 2, skin::Rect(5, 4, 95, 70)},
                      TStretchCase{"WholePastTheOutput", 0, skin::Rect(-37, -21, 150, 90)},
                      TStretchCase{"ColumnsPastTheOutput", 1, skin::Rect(-37, -21, 150, 90)},
                      TStretchCase{"RowsPastTheOutput", 2, skin::Rect(-37, -21, 150, 90)}),
    [](const auto& info) { return std::string(info.param.name); });

struct TDamageCase {
    const char* name;
    int tileW, tileH;
    bool stretch;
    bool kept;  // whether a block of tiles is kept
};

// A paint of a damaged area draws only that area, stretched, of large tiles
// or through a kept block: the canvas's paint bounds are the clip, the pixels
// inside it are the whole part's, those outside it are left as they were;
// only small tiles keep a block.
class DamagedAreaPaint : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(DamagedAreaPaint, DrawsOnlyTheDamagedArea) {
    const TPixelImage picture = Picture();
    TskElementGeometry g;
    g.SkinRect = skin::Rect(0, 0, picture.Width(), picture.Height());
    const TDamageCase& p = GetParam();
    g.SkinClientRect = skin::Rect(3, 5, 3 + p.tileW, 5 + p.tileH);
    g.StretchEffect = p.stretch;
    const TRect dest = Bounds(6, 3, 150, 110);
    TPixelImage whole(dest.Width(), dest.Height(), 32);
    FillClientPart(g, whole, picture, skin::Rect(0, 0, dest.Width(), dest.Height()));

    TBitmap canvas(170, 130, pf32bit);
    const TRect damaged(40, 30, 90, 52);
    TCanvas& c = canvas.Canvas();
    ASSERT_TRUE(IntersectClipRect(c.Handle(), damaged));
    EXPECT_EQ(c.PaintBounds(), damaged);
    skin::TskComposedImage kept;
    DrawClientPartBands(c, dest, kept, g, picture, -1);
    EXPECT_EQ(kept.Kept(), p.kept);
    int wrongInside = 0, drawnOutside = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::uint8_t* got = canvas.Image().ScanLine(y) + x * 4;
            if (damaged.Contains({x, y})) {
                const std::uint8_t* want = whole.ScanLine(y - dest.Top) + (x - dest.Left) * 4;
                wrongInside += (want[0] != got[0] || want[1] != got[1] || want[2] != got[2]) ? 1 : 0;
            } else {
                drawnOutside += (got[0] | got[1] | got[2] | got[3]) != 0 ? 1 : 0;
            }
        }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(drawnOutside, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, DamagedAreaPaint,
                         ::testing::Values(TDamageCase{"Stretched", 40, 40, true, false},
                                           TDamageCase{"LargeTiles", 40, 40, false, false},
                                           TDamageCase{"NarrowTallTiles", 3, 70, false, true},
                                           TDamageCase{"ShortWideTiles", 50, 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::test
