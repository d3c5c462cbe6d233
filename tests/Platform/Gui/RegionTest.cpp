/*
 * Compares CreateRegionFromRects with a plain union built one rectangle at a time by QRegion. The
 * lists run from hand-made edge cases to random row runs like those of a mask, and the result must
 * match both in pixels and in the rectangles kept. Turning the region into rectangles and back
 * must then give an equal region.
 */
#include "Platform/Gui/Region.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Platform/Gui/RegionData.h"

namespace corvane {
namespace {

// The region united rectangle by rectangle: what any list must give.
QRegion United(const std::vector<TRect>& rects) {
    QRegion region;
    for (const TRect& r : rects)
        if (!r.IsEmpty())
            region += QRect(r.Left, r.Top, r.Width(), r.Height());
    return region;
}

// Row runs of a random shape (y-x bands of one row each, as masks give).
std::vector<TRect> RandomRows(std::mt19937& random, int width, int height, int blackShare) {
    std::vector<TRect> rects;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            // A roll below blackShare starts a run, so the share is a percentage; a higher roll
            // leaves this pixel white.
            if (static_cast<int>(random() % 100) >= blackShare) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && static_cast<int>(random() % 100) < blackShare)
                ++x;
            // The inner loop rolls again for the starting pixel and may stop at once, so a run is
            // held to at least one pixel. With start 5, stopping at 5 gives 5..6 and stopping at 8
            // gives 5..8.
            rects.push_back(Rect(start, y, std::max(x, start + 1), y + 1));
            // Skips one pixel after the run, so runs in a row don't touch: after 5..8 the search
            // goes on at 9.
            x = std::max(x, start + 1) + 1;
        }
    return rects;
}

TEST(RegionFromRects, EveryListGivesTheRegionOfItsUnion) {
    std::mt19937 random(11);
    struct TCase {
        std::string name;
        std::vector<TRect> rects;
    };
    std::vector<TCase> cases = {
        {"empty", {}},
        {"only empty rectangles", {Rect(3, 3, 3, 9), Rect(5, 5, 2, 2)}},
        {"one", {Rect(1, 2, 30, 40)}},
        {"equal rows join", {Rect(0, 0, 4, 1), Rect(0, 1, 4, 2), Rect(0, 2, 4, 3)}},
        {"rows apart stay apart", {Rect(0, 0, 4, 1), Rect(0, 2, 4, 3)}},
        {"touching in a row", {Rect(0, 0, 4, 1), Rect(4, 0, 8, 1)}},
        {"overlapping", {Rect(0, 0, 10, 10), Rect(5, 5, 15, 15)}},
        {"going back up", {Rect(0, 5, 4, 6), Rect(0, 0, 4, 1), Rect(2, 3, 9, 4)}},
        {"an empty one inside bands", {Rect(0, 0, 4, 1), Rect(9, 9, 9, 9), Rect(0, 1, 4, 2)}},
        {"a middle and strips around it (a framed window)",
         {Rect(3, 3, 97, 57), Rect(2, 0, 98, 1), Rect(1, 1, 99, 2), Rect(0, 2, 100, 3), Rect(0, 3, 3, 4),
          Rect(97, 3, 100, 4), Rect(0, 4, 3, 5), Rect(97, 4, 100, 5)}},
    };
    for (int share : {30, 70, 97})
        cases.push_back({"random rows " + std::to_string(share), RandomRows(random, 90, 40, share)});
    // Two shapes one after the other, the second overlapping the first.
    std::vector<TRect> two = RandomRows(random, 50, 30, 60);
    // The first shape ends at row 29 and this one starts from row 5, so the list goes back up and
    // its shapes overlap.
    for (const TRect& r : RandomRows(random, 50, 30, 60))
        two.push_back(Rect(r.Left + 7, r.Top + 5, r.Right + 7, r.Bottom + 5));
    cases.push_back({"two shapes", two});

    for (const TCase& c : cases) {
        TRegionPtr region(CreateRegionFromRects(c.rects));
        const QRegion want = United(c.rects);
        EXPECT_EQ(region->region, want) << c.name;
        // Same pixels, and the same rectangles as Qt keeps them (so that
        // comparing regions compares shapes).
        EXPECT_EQ(std::vector<QRect>(region->region.begin(), region->region.end()),
                  std::vector<QRect>(want.begin(), want.end()))
            << c.name;
        TRegionPtr copy(CreateRegionFromRects(RegionRects(region.get())));
        EXPECT_TRUE(EqualRgn(region.get(), copy.get())) << c.name;
    }
}

}  // namespace
}  // namespace corvane
