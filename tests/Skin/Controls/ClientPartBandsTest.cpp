// A large control's client part is drawn through a kept band of tile rows:
// whatever the tile's height and the part's size, the canvas shows the very
// pixels of the whole part composed at once.
#include "Skin/Controls/ClientPartBands.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"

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
    int bandH;  // the band kept
};

class ClientPartBands : public ::testing::TestWithParam<TBandCase> {};

TEST_P(ClientPartBands, ShowTheWholePartPixelForPixel) {
    const TBandCase& c = GetParam();
    const TPixelImage picture = Picture();
    TskElementGeometry g;
    g.SkinRect = skin::Rect(0, 0, picture.Width(), picture.Height());
    g.SkinClientRect = skin::Rect(3, 5, 3 + c.tileW, 5 + c.tileH);
    g.StretchEffect = c.stretch;
    EXPECT_EQ(ClientPartBandHeight(g, c.h), c.bandH);

    TPixelImage whole(c.w, c.h, 32);
    FillClientPart(g, whole, picture, skin::Rect(0, 0, c.w, c.h));
    constexpr int kLeft = 7, kTop = 4;
    TBitmap canvas(c.w + 2 * kLeft, c.h + 2 * kTop, pf32bit);
    skin::TskComposedImage kept;
    // Twice: the second paint draws from the kept band.
    for (int paint = 0; paint < 2; ++paint) {
        DrawClientPartBands(canvas.Canvas(), Bounds(kLeft, kTop, c.w, c.h), kept, g, picture, -1);
        EXPECT_TRUE(kept.Kept());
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
                         ::testing::Values(TBandCase{"OneRowTile", 10, 1, 150, 100, false, 32},
                                           TBandCase{"TileOfSeven", 9, 7, 130, 101, false, 35},
                                           TBandCase{"TileOfTheBand", 20, 32, 90, 96, false, 32},
                                           TBandCase{"TallTile", 30, 45, 200, 300, false, 45},
                                           TBandCase{"PartShorterThanBand", 8, 5, 70, 12, false, 12},
                                           TBandCase{"Stretched", 20, 30, 120, 90, true, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::test
