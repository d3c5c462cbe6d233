/*
 * Runs AlignItems over a table of layouts and compares both results: the rectangles it returns and
 * the client area left over. Each row gives the client rectangle, the children with their
 * alignment and visibility, and the index of a changed child. The row's name becomes part of the
 * test name, so names must be unique and made of characters GoogleTest accepts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Platform/Gui/ControlAlignment.h"

namespace corvane {

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace;
// failures then show coordinates.
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

namespace {

// Rows are brace-initialised by position, so reordering fields means reordering every row.
struct TAlignCase {
    const char* name;
    TRect client;
    std::vector<TAlignItem> items;
    // Index into items, or -1 when no child is singled out.
    int changed;
    // Parallel to items, in list order and not in order of placement.
    std::vector<TRect> expected;
    TRect left;  // what remains of the client rectangle
};

class AlignItemsTable : public ::testing::TestWithParam<TAlignCase> {};

TEST_P(AlignItemsTable, PlacesEachChild) {
    const TAlignCase& c = GetParam();
    // AlignItems shrinks the rectangle it is given, so it works on a copy of the constant
    // parameter.
    TRect rect = c.client;
    EXPECT_EQ(AlignItems(c.items, rect, c.changed), c.expected);
    EXPECT_EQ(rect, c.left);
}

// Rect takes edges, Bounds takes position and size. In the first row top takes y 0 to 10, bottom
// 75 to 80, left x 0 to 15 and right 75 to 100; the client child, though listed first, gets the
// remaining (15,10,75,75), which is not subtracted from the leftover. Children of one alignment go
// by position: tops at y 30 and 10 are placed with the second first, at 0 to 6, then the other at
// 6 to 10. On a tie list order decides, unless changed names one of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignItemsTable,
    ::testing::Values(TAlignCase{"TopBottomLeftRightClient",
                                 Rect(0, 0, 100, 80),
                                 {{Bounds(5, 5, 10, 10), alClient, true},
                                  {Bounds(0, 0, 20, 10), alTop, true},
                                  {Bounds(0, 0, 20, 5), alBottom, true},
                                  {Bounds(0, 0, 15, 5), alLeft, true},
                                  {Bounds(0, 0, 25, 5), alRight, true}},
                                 -1,
                                 {Rect(15, 10, 75, 75), Rect(0, 0, 100, 10), Rect(0, 75, 100, 80),
                                  Rect(0, 10, 15, 75), Rect(75, 10, 100, 75)},
                                 Rect(15, 10, 75, 75)},
                      TAlignCase{"TopsInTheirOrderOfPosition",
                                 Rect(0, 0, 50, 50),
                                 {{Bounds(0, 30, 10, 4), alTop, true}, {Bounds(0, 10, 10, 6), alTop, true}},
                                 -1,
                                 {Rect(0, 6, 50, 10), Rect(0, 0, 50, 6)},
                                 Rect(0, 10, 50, 50)},
                      TAlignCase{"EqualsInListOrder",
                                 Rect(0, 0, 50, 50),
                                 {{Bounds(0, 10, 10, 4), alTop, true}, {Bounds(0, 10, 10, 6), alTop, true}},
                                 -1,
                                 {Rect(0, 0, 50, 4), Rect(0, 4, 50, 10)},
                                 Rect(0, 10, 50, 50)},
                      TAlignCase{"TheChangedOneGoesFirstAmongEquals",
                                 Rect(0, 0, 50, 50),
                                 {{Bounds(0, 10, 10, 4), alTop, true}, {Bounds(0, 10, 10, 6), alTop, true}},
                                 1,
                                 {Rect(0, 6, 50, 10), Rect(0, 0, 50, 6)},
                                 Rect(0, 10, 50, 50)},
                      TAlignCase{"HiddenAndUnalignedKeepTheirBounds",
                                 Rect(2, 2, 40, 40),
                                 {{Bounds(1, 1, 5, 5), alNone, true},
                                  {Bounds(3, 3, 5, 5), alLeft, false},
                                  {Bounds(4, 4, 5, 5), alCustom, true}},
                                 -1,
                                 {Bounds(1, 1, 5, 5), Bounds(3, 3, 5, 5), Bounds(4, 4, 5, 5)},
                                 Rect(2, 2, 40, 40)},
                      TAlignCase{
                          "RightsStackFromTheEdge",
                          Rect(0, 0, 60, 10),
                          {{Bounds(0, 0, 10, 10), alRight, true}, {Bounds(50, 0, 10, 10), alRight, true}},
                          -1,
                          {Rect(40, 0, 50, 10), Rect(50, 0, 60, 10)},
                          Rect(0, 0, 40, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane
