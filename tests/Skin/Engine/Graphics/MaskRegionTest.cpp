#include "Skin/Engine/Graphics/MaskRegion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "Platform/Base/ByteReader.h"
#include "Skin/Engine/Graphics/LayerBitmap.h"
#include "Skin/Engine/Graphics/SkLayerFade.h"

namespace corvane::skin {
namespace {

// A mask from rows of '#' (black, in the shape) and '.' (white).
TPixelImage Mask(std::initializer_list<const char*> rows, int bits = 24) {
    int h = static_cast<int>(rows.size());
    int w = static_cast<int>(std::strlen(*rows.begin()));
    TPixelImage m(w, h, bits);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x)
            m.SetPixel(x, y, row[x] == '#' ? 0x000000 : 0xFFFFFF);
        ++y;
    }
    return m;
}

std::vector<TRect> ReadRects(const std::vector<std::uint8_t>& data, std::uint32_t& count, TRect& bounds) {
    corvane::ByteReader in(data);
    EXPECT_EQ(in.U32(), 32u);
    EXPECT_EQ(in.U32(), 1u);
    count = in.U32();
    EXPECT_EQ(in.U32(), 0u);
    auto rect = [&in] {
        TRect r;
        r.Left = in.I32();
        r.Top = in.I32();
        r.Right = in.I32();
        r.Bottom = in.I32();
        return r;
    };
    bounds = rect();
    std::vector<TRect> rects;
    for (std::uint32_t i = 0; i < count; ++i)
        rects.push_back(rect());
    EXPECT_TRUE(in.Ok());
    return rects;
}

TEST(MaskRegion, BlackRunsBecomeRectanglesInScanOrder) {
    TPixelImage mask = Mask({"##.", "..#"});
    std::vector<std::uint8_t> data = BuildMaskRgnData(mask, 0, 0);
    EXPECT_EQ(data.size(), 64u);
    std::uint32_t count = 0;
    TRect bounds;
    EXPECT_EQ(ReadRects(data, count, bounds), (std::vector<TRect>{Rect(0, 0, 2, 1), Rect(2, 1, 3, 2)}));
    EXPECT_EQ(bounds, Rect(0, 0, 3, 2));
    ReadRects(BuildMaskRgnData(mask, 5, 7), count, bounds);
    EXPECT_EQ(bounds, Rect(5, 7, 8, 9));

    std::vector<std::uint8_t> white = BuildMaskRgnData(Mask({"...", "..."}), 0, 0);
    EXPECT_EQ(white.size(), 32u);
    ReadRects(white, count, bounds);
    EXPECT_EQ(count, 0u);
    EXPECT_TRUE(BuildMaskRgnData(TPixelImage(), 0, 0).empty());
    EXPECT_TRUE(CreateRegionFromMask(TPixelImage()).Empty());

    // Only pure black belongs to the shape, in 32-bit masks whatever the alpha.
    TPixelImage m32(3, 1, 32);
    m32.SetPixel(0, 0, 0xFF000000);
    m32.SetPixel(1, 0, 0x00010000);
    m32.SetPixel(2, 0, 0x00000000);
    EXPECT_EQ(CreateRegionFromMask(m32).Rects(), (std::vector<TRect>{Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}));
}

// The runs as the mask rule states them: pixel by pixel, black when blue,
// green and red are all zero.
std::vector<TRect> ReferenceRuns(const TPixelImage& mask, int x0, int y0) {
    std::vector<TRect> runs;
    auto black = [&](int x, int y) { return (mask.Pixel(x, y) & 0xFFFFFF) == 0; };
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width();) {
            if (!black(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.Width() && black(x, y))
                ++x;
            runs.push_back(Rect(start + x0, y + y0, x + x0, y + y0 + 1));
        }
    return runs;
}

TEST(MaskRegion, SameRunsAsThePixelByPixelRuleAtBothDepths) {
    std::mt19937 random(7);
    // Widths around the 16-pixel groups, the 64-pixel words and the
    // 256-pixel blocks the rows are read in.
    for (int bits : {24, 32})
        for (int width : {1, 3, 4, 5, 15, 16, 17, 48, 63, 64, 65, 131, 255, 256, 257, 320})
            for (int blackShare : {0, 50, 95, 100}) {
                TPixelImage mask(width, 9, bits);
                for (int y = 0; y < mask.Height(); ++y)
                    for (int x = 0; x < width; ++x) {
                        // Non-black pixels with a single non-zero channel, and
                        // black ones with any alpha.
                        const std::uint32_t pixel = static_cast<int>(random() % 100) < blackShare
                                                        ? (random() & 0xFF000000u)
                                                        : (1u << (8 * (random() % 3)));
                        mask.SetPixel(x, y, pixel);
                    }
                // Placed right and left of 0: the runs' lefts cross it.
                for (const int x : {3, -70}) {
                    const std::vector<TRect> want = ReferenceRuns(mask, x, -2);
                    const std::vector<TRect> got = MaskRuns(mask, x, -2);
                    ASSERT_EQ(got.size(), want.size()) << bits << " " << width << " " << blackShare;
                    for (std::size_t i = 0; i < got.size(); ++i)
                        ASSERT_TRUE(got[i] == want[i]) << bits << " " << width << " " << x << " " << i;
                }
            }
}

// Masks whose runs change every pixel, every few pixels, or never, and
// stripes (many runs, every row the same).
TPixelImage PatternMask(int width, int height, int bits, int pattern) {
    TPixelImage mask(width, height, bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool white = pattern == 0   ? (x + y) % 2 != 0
                               : pattern == 1 ? (x / 3 + y) % 2 != 0
                               : pattern == 2 ? x % 67 == 66
                               : pattern == 4 ? x % 2 != 0  // equal rows of many runs
                                              : false;
            mask.SetPixel(x, y, white ? 0xFFFFFF : 0);
        }
    return mask;
}

// The pixel rule's runs in y-x bands: a row whose runs are those of the row
// above joins its band (the band's rectangles grow down by one row).
std::vector<TRect> ReferenceBands(const TPixelImage& mask) {
    std::vector<TRect> bands;
    std::vector<TRect> band;  // the last band
    const std::vector<TRect> runs = ReferenceRuns(mask, 0, 0);
    for (int y = 0; y < mask.Height(); ++y) {
        std::vector<TRect> row;
        for (const TRect& r : runs)
            if (r.Top == y)
                row.push_back(r);
        bool same = !band.empty() && band.size() == row.size() && band[0].Bottom == y;
        for (std::size_t i = 0; same && i < row.size(); ++i)
            same = band[i].Left == row[i].Left && band[i].Right == row[i].Right;
        if (same) {
            for (TRect& r : band)
                r.Bottom = y + 1;
            continue;
        }
        bands.insert(bands.end(), band.begin(), band.end());
        band = row;
    }
    bands.insert(bands.end(), band.begin(), band.end());
    return bands;
}

TEST(MaskRegion, OneRegionRebuiltFromMasksMatchesThePixelRuleAndKeepsItsStorage) {
    TskRegion region;
    for (int bits : {24, 32})
        for (int pattern : {0, 1, 2, 3, 4})
            for (int width : {7, 64, 129, 300}) {
                const TPixelImage mask = PatternMask(width, 5, bits, pattern);
                CreateRegionFromMask(mask, region);
                ASSERT_EQ(region.Rects(), ReferenceBands(mask)) << bits << " " << pattern << " " << width;
            }
    // The largest shape once, then smaller ones: the same storage every time.
    CreateRegionFromMask(PatternMask(300, 5, 24, 0), region);
    const TRect* storage = region.Rects().data();
    for (int width : {300, 100, 1}) {
        CreateRegionFromMask(PatternMask(width, 5, 24, 0), region);
        EXPECT_EQ(region.Rects().data(), storage) << width;
    }
    CreateRegionFromMask(TPixelImage(), region);
    EXPECT_TRUE(region.Empty());
}

TEST(MaskRegion, AppendedRunsFollowWhatTheListHeld) {
    // Lists already holding rectangles, with no room to spare and with much.
    struct TCase {
        std::size_t held;
        std::size_t spare;
    };
    for (const TCase c : {TCase{0, 0}, TCase{1, 0}, TCase{5, 0}, TCase{3, 1000}, TCase{0, 40}})
        for (int pattern : {0, 1, 3})
            for (int width : {5, 64, 200}) {
                const TPixelImage mask = PatternMask(width, 4, 24, pattern);
                std::vector<TRect> runs;
                runs.reserve(c.held + c.spare);
                for (std::size_t i = 0; i < c.held; ++i)
                    runs.push_back(Rect(-9, static_cast<int>(i), -1, static_cast<int>(i) + 1));
                std::vector<TRect> want = runs;
                const std::vector<TRect> added = ReferenceRuns(mask, 2, 3);
                want.insert(want.end(), added.begin(), added.end());
                AppendMaskRuns(mask, 2, 3, runs);
                ASSERT_EQ(runs, want) << c.held << " " << c.spare << " " << pattern << " " << width;
            }
}

TEST(MaskRegion, ARegionRebuiltOverAnotherShapeHoldsOnlyTheNewOne) {
    // Each shape written over the one before: more rectangles, fewer, none.
    struct TStep {
        int width;
        int height;
        int pattern;
    };
    TskRegion region;
    for (const TStep step : {TStep{9, 3, 3}, TStep{300, 6, 0}, TStep{40, 2, 1}, TStep{300, 6, 4},
                             TStep{300, 7, 0}, TStep{3, 1, 2}, TStep{64, 5, 0}}) {
        const TPixelImage mask = PatternMask(step.width, step.height, 24, step.pattern);
        CreateRegionFromMask(mask, region);
        ASSERT_EQ(region.Rects(), ReferenceBands(mask))
            << step.width << " " << step.height << " " << step.pattern;
    }
    CreateRegionFromMask(PatternMask(10, 4, 24, 2), region);
    CreateRegionFromMask(Mask({"...", "..."}), region);
    EXPECT_TRUE(region.Empty());
}

TEST(MaskRegion, EveryRunIsKeptPastTenThousand) {
    // A checkered 300 x 80 mask has 150 runs per row: 12,000 runs.
    TPixelImage mask(300, 80, 24);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 300; ++x)
            mask.SetPixel(x, y, (x + y) % 2 ? 0xFFFFFF : 0);
    TskRegion region = CreateRegionFromMask(mask);
    EXPECT_EQ(region.Rects().size(), 12000u);
    EXPECT_TRUE(region.Contains(299, 79));
    EXPECT_FALSE(region.Contains(298, 79));
    EXPECT_EQ(BuildMaskRgnData(mask, 0, 0).size(), 32u + 16u * 12000u);
}

TEST(MaskRegion, RowsWithTheSameRunsShareOneBand) {
    struct TCase {
        std::initializer_list<const char*> rows;
        std::vector<TRect> bands;
    };
    const TCase cases[] = {
        // Rounded corners: the middle rows are one band.
        {{".##.", "####", "####", "####", ".##."}, {Rect(1, 0, 3, 1), Rect(0, 1, 4, 4), Rect(1, 4, 3, 5)}},
        // Two runs per row, repeated: both grow down together.
        {{"#.#", "#.#", "#.#"}, {Rect(0, 0, 1, 3), Rect(2, 0, 3, 3)}},
        // A white row between equal rows ends the band above.
        {{"##", "..", "##"}, {Rect(0, 0, 2, 1), Rect(0, 2, 2, 3)}},
        // Equal run counts but moved runs do not join.
        {{"#..", ".#.", ".#."}, {Rect(0, 0, 1, 1), Rect(1, 1, 2, 3)}},
        // A row with one more run does not join.
        {{"###", "#.#"}, {Rect(0, 0, 3, 1), Rect(0, 1, 1, 2), Rect(2, 1, 3, 2)}},
        // Nothing black: no band at all.
        {{"...", "..."}, {}},
    };
    for (const TCase& c : cases)
        for (int bits : {24, 32}) {
            const TPixelImage mask = Mask(c.rows, bits);
            EXPECT_EQ(CreateRegionFromMask(mask).Rects(), c.bands) << *c.rows.begin() << " " << bits;
            EXPECT_EQ(ReferenceBands(mask), c.bands) << *c.rows.begin();
        }
}

// The 12 x 12 mask of a framed window with rounded-off corners: borders 3
// wide, strips between 5 and 7.
TSkinGeometry MaskGeometry(int aw, int ah, int leftBorder) {
    TSkinGeometry g;
    g.ClRect = Rect(leftBorder, 3, 9, 9);
    g.LTPt = Point(5, 5);
    g.RTPt = Point(7, 5);
    g.LBPt = Point(5, 7);
    g.RBPt = Point(7, 7);
    int dx = aw - 12;
    int dy = ah - 12;
    g.NewClRect = Rect(leftBorder, 3, 9 + dx, 9 + dy);
    g.NewLTPt = g.LTPt;
    g.NewRTPt = Point(7 + dx, 5);
    g.NewLBPt = Point(5, 7 + dy);
    g.NewRBPt = Point(7 + dx, 7 + dy);
    return g;
}

TPixelImage FrameMask() {
    return Mask({".##########.", "############", "############", "############", "############",
                 "############", "############", "############", "############", "############",
                 "############", ".##########."});
}

TEST(MaskRegion, SkinRegionAtANewSize) {
    TskRegion region = CreateSkinRegion(MaskGeometry(20, 16, 3), FrameMask(), 20, 16);
    ASSERT_FALSE(region.Empty());
    EXPECT_EQ(region.Bounds(), Rect(0, 0, 20, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x) {
            bool corner = (x == 0 || x == 19) && (y == 0 || y == 15);
            EXPECT_EQ(region.Contains(x, y), !corner) << x << "," << y;
        }
    // Inverted geometry or an empty client: no region.
    TSkinGeometry inverted = MaskGeometry(20, 16, 3);
    inverted.NewRTPt.X = inverted.NewLTPt.X - 1;
    EXPECT_TRUE(CreateSkinRegion(inverted, FrameMask(), 20, 16).Empty());
    TSkinGeometry noClient = MaskGeometry(20, 16, 3);
    noClient.NewClRect.Right = noClient.NewClRect.Left;
    EXPECT_TRUE(CreateSkinRegion(noClient, FrameMask(), 20, 16).Empty());
}

TEST(MaskRegion, ASkinWithoutALeftBorderStillHasTopBottomAndRight) {
    TskRegion region = CreateSkinRegion(MaskGeometry(20, 16, 0), FrameMask(), 20, 16);
    EXPECT_TRUE(region.Contains(5, 0));    // top strip
    EXPECT_TRUE(region.Contains(5, 15));   // bottom strip
    EXPECT_TRUE(region.Contains(19, 8));   // right strip
    EXPECT_FALSE(region.Contains(19, 0));  // a cut corner
}

TEST(LayerBitmap, AlphaFromTheMaskAndColoursClampedToIt) {
    TPixelImage picture(3, 1, 24);
    picture.SetPixel(0, 0, 0xFFFFFF);
    picture.SetPixel(1, 0, 0x204080);
    picture.SetPixel(2, 0, 0x102030);
    TPixelImage mask(3, 1, 24);
    mask.SetPixel(0, 0, 0xFFFFFF);
    mask.SetPixel(1, 0, 0x606060);  // 96
    mask.SetPixel(2, 0, 0x000000);
    TskBitmap layer;
    MakeLayerBitmap(picture, mask, layer);
    EXPECT_EQ(layer.GetPixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(layer.GetPixel(1, 0), 0x60604020u);  // red 0x80 and green 0x40 held to 0x60
    EXPECT_EQ(layer.GetPixel(2, 0), 0x00000000u);
}

TEST(LayerFade, StepsToTheTargetAndStops) {
    TskLayerFade fade;
    fade.Start(200);
    std::vector<int> steps;
    while (fade.Running())
        steps.push_back(fade.Tick());
    EXPECT_EQ(steps, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
    fade.Start(255);
    int ticks = 0;
    while (fade.Running()) {
        fade.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(fade.CurrentAlpha(), 255);
    // A restart goes back to 0.
    fade.Start(100);
    EXPECT_EQ(fade.CurrentAlpha(), 0);
    EXPECT_EQ(fade.Tick(), 10);
}

TEST(LayerFade, ATargetBelowTenStillEnds) {
    TskLayerFade fade;
    fade.Start(6);
    int ticks = 0;
    while (fade.Running() && ticks < 100) {
        fade.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(fade.CurrentAlpha(), 6);
    fade.Start(0);
    EXPECT_EQ(fade.Tick(), 0);
    EXPECT_FALSE(fade.Running());
}

}  // namespace
}  // namespace corvane::skin
