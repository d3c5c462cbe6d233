/*
 * Checks that CoveringFills turns a region into rectangles whose union is exactly that region, in
 * no more pieces than QRegion itself keeps. The regions are mostly windows with controls cut out,
 * built by Gaps and Grid, plus a few plain shapes. The caller supplies the array for the result,
 * and a count of -1 reports that it was too small.
 */
#include "Platform/Gui/RegionFills.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace corvane {
namespace {

// A window of W x H less the given controls' rectangles.
QRegion Gaps(int w, int h, const std::vector<QRect>& controls) {
    QRegion region(0, 0, w, h);
    for (const QRect& c : controls)
        region -= c;
    return region;
}

// A grid of `columns` x `rows` controls, each inset by `margin` in its cell.
std::vector<QRect> Grid(int w, int h, int columns, int rows, int margin) {
    std::vector<QRect> controls;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // The division drops the remainder: 1008 / 5 gives cells of 201, so 3 pixels stay over
            // and the last gap is 5 wide instead of 2.
            const int cw = w / columns, ch = h / rows;
            controls.emplace_back(column * cw + margin, row * ch + margin, cw - 2 * margin, ch - 2 * margin);
        }
    return controls;
}

TEST(RegionFills, TheFillsCoverExactlyTheRegionWithFewerRectangles) {
    struct TCase {
        std::string name;
        QRegion region;
        int fills;  // how many, or -1 when only checked not to exceed the rectangles
    };
    // The fixed seed gives the same sequence of numbers on every run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    std::vector<QRect> scattered;
    // Controls may reach past the window, as 179 + 44 is 223 of 220; Gaps ignores the part
    // outside.
    for (int i = 0; i < 12; ++i)
        scattered.emplace_back(static_cast<int>(random() % 180), static_cast<int>(random() % 130),
                               5 + static_cast<int>(random() % 40), 5 + static_cast<int>(random() % 40));
    const TCase cases[] = {
        {"one rectangle", QRegion(3, 4, 50, 20), 1},
        {"an empty region", QRegion(), 0},
        // Ten controls in two rows: 15 rectangles, three strips and six columns.
        {"grid 5 x 2", Gaps(1008, 720, Grid(1008, 720, 5, 2, 2)), 9},
        {"grid 2 x 2", Gaps(120, 80, Grid(120, 80, 2, 2, 2)), 6},
        {"one control", Gaps(100, 60, {QRect(10, 10, 30, 20)}), 4},
        {"a control at the edge", Gaps(100, 60, {QRect(0, 0, 30, 20)}), 2},
        {"a staircase", QRegion(0, 0, 10, 10) + QRegion(0, 10, 20, 10) + QRegion(0, 20, 30, 10), 3},
        {"a narrowing staircase", QRegion(0, 0, 30, 10) + QRegion(0, 10, 20, 10) + QRegion(0, 20, 10, 10), 3},
        {"two shapes apart", QRegion(0, 0, 10, 10) + QRegion(0, 30, 10, 10), 2},
        {"scattered controls", Gaps(220, 170, scattered), -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<QRect, 64> out;
        const int count = CoveringFills(c.region, out);
        ASSERT_GE(count, 0);
        if (c.fills >= 0) {
            EXPECT_EQ(count, c.fills);
        }
        EXPECT_LE(count, c.region.rectCount());
        QRegion covered;
        for (int i = 0; i < count; ++i) {
            const QRect& fill = out[static_cast<std::size_t>(i)];
            EXPECT_FALSE(fill.isEmpty()) << i;
            EXPECT_TRUE((QRegion(fill) - c.region).isEmpty()) << i;  // inside the region
            covered += fill;
        }
        // Comparing unions lets fills overlap, as when a column of a grid crosses the strip
        // between two rows.
        EXPECT_EQ(covered, c.region);
    }
}

// The teeth stand 2 pixels apart and can't be joined, so ten fills are needed: nine places give
// -1, and ten are just enough.
TEST(RegionFills, MoreRectanglesThanRoomAreLeftToTheCaller) {
    QRegion comb;
    for (int i = 0; i < 10; ++i)
        comb += QRect(i * 4, 0, 2, 8);
    ASSERT_EQ(comb.rectCount(), 10);
    std::array<QRect, 9> small;
    EXPECT_EQ(CoveringFills(comb, small), -1);
    std::array<QRect, 10> exact;
    EXPECT_EQ(CoveringFills(comb, exact), 10);
}

}  // namespace
}  // namespace corvane
