// A menu level's layout without a window: its height, its rows, its last
// page, its frame and where it stands beside its anchor.

#include <gtest/gtest.h>

#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Menus/MenuLevelLayout.h"

namespace corvane::test {
namespace {

// The full height is the sum of the rows plus the frame: 20 + 20 + 4 + 20 + 4 = 68. A limit or a
// work area changes it only when it is really too small: a limit of 4 for four items and a work
// area of exactly 68 both leave the level unscrolled.
TEST(MenuLevelLayoutTest, HeightFollowsTheItemsTheLimitAndTheWorkArea) {
    const std::vector<int> heights{20, 20, 4, 20};
    struct Case {
        // Zero switches either bound off: with both at 0 the height is the plain 68.
        int limit, workArea;
        int height;
        // byLimit tells why the level scrolls. It stays true when the work area cuts further: a
        // limit of 2 gives 64, a work area of 60 brings that down to 60, and the limit still
        // counts as the cause.
        bool scroll, byLimit;
    } cases[] = {
        {0, 0, 68, false, false},
        // Two rows of 20, the frame and both strips.
        {2, 0, 64, true, true},
        {4, 0, 68, false, false},
        {5, 0, 68, false, false},
        {0, 50, 50, true, false},
        {0, 68, 68, false, false},
        {2, 60, 60, true, true},
    };
    for (const Case& c : cases) {
        const TskMenuLevelHeight h = MenuLevelHeight(heights, c.limit, 20, 4, c.workArea);
        EXPECT_EQ(h.Height, c.height) << c.limit << "/" << c.workArea;
        EXPECT_EQ(h.ScrollMode, c.scroll) << c.limit << "/" << c.workArea;
        EXPECT_EQ(h.ScrollByItemLimit, c.byLimit) << c.limit << "/" << c.workArea;
    }
}

// Without scrolling, the area from 2 to 62 holds three rows of 20, and the fourth starts at 62,
// outside it. That row is still placed but not shown, and the rows after such a row, like those
// before the top index, aren't placed at all.
TEST(MenuLevelLayoutTest, RowsRunFromTheTopIndexAndTheFirstOverflowingOneIsPlacedButNotShown) {
    const std::vector<int> heights{20, 20, 20, 20};
    const TRect area(2, 2, 102, 62);
    struct Row {
        int top;
        // placed means the row has a rectangle; shown means it lies inside the area, or between
        // the strips when scrolling.
        bool placed, shown;
    };
    struct Case {
        bool scroll;
        int topIndex;
        Row rows[4];
    } cases[] = {
        {false, 0, {{2, true, true}, {22, true, true}, {42, true, true}, {62, true, false}}},
        // Between the strips: 12 to 52.
        {true, 0, {{12, true, true}, {32, true, true}, {52, true, false}, {0, false, false}}},
        {true, 1, {{0, false, false}, {12, true, true}, {32, true, true}, {52, true, false}}},
        {true, 3, {{0, false, false}, {0, false, false}, {0, false, false}, {12, true, true}}},
    };
    for (const Case& c : cases) {
        const std::vector<TskMenuRow> rows = MenuLevelRows(heights, area, c.scroll, c.topIndex);
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Row& want = c.rows[i];
            EXPECT_EQ(rows[i].Placed, want.placed) << c.scroll << "/" << c.topIndex << " row " << i;
            EXPECT_EQ(rows[i].InArea, want.shown) << c.scroll << "/" << c.topIndex << " row " << i;
            // An unplaced row has no position to compare; the 0 given as its top in the table is
            // filler.
            if (want.placed) {
                EXPECT_EQ(rows[i].Rect, TRect(2, want.top, 102, want.top + 20))
                    << c.scroll << "/" << c.topIndex << " row " << i;
            }
        }
    }
}

// The last page starts at the lowest top index that still shows the last item.
TEST(MenuLevelLayoutTest, TheLastPageIsTheLowestTopIndexShowingTheLastItem) {
    // The area is 60 high and the strips leave 40. For {20, 4, 4, 20} the rows from index 1 take
    // 28 and fit, while from index 0 they take 48, so the page starts at 1. With {50, 50} not even
    // the last row fits, and the result is 2, one past the last index.
    const TRect area(2, 2, 102, 62);
    struct Case {
        std::vector<int> heights;
        int start;
    } cases[] = {
        {{20, 20, 20, 20}, 2}, {{20, 4, 4, 20}, 1}, {{20, 20, 4, 20}, 2}, {{4, 4}, 0}, {{50, 50}, 2},
    };
    for (const Case& c : cases) {
        const int start = MenuLevelLastPageStart(c.heights, area);
        EXPECT_EQ(start, c.start) << c.heights.size() << " items";
        const int last = static_cast<int>(c.heights.size()) - 1;
        // A start past the last item means no page can show it, so there is nothing to check
        // against the rows.
        if (start > last)
            continue;
        // Checks the answer against MenuLevelRows, so the two functions can't drift apart: the
        // last item shows from this top index and not from the one before it.
        EXPECT_TRUE(MenuLevelRows(c.heights, area, true, start)[std::size_t(last)].InArea);
        if (start > 0) {
            EXPECT_FALSE(MenuLevelRows(c.heights, area, true, start - 1)[std::size_t(last)].InArea);
        }
    }
}

// The strips take the full width of the items area and are cut from its inside, so the rows lose
// that height at each end.
TEST(MenuLevelLayoutTest, StripsLieInsideTheItemsAreaAtItsEnds) {
    const TRect area(3, 4, 97, 150);
    EXPECT_EQ(MenuTopStrip(area), TRect(3, 4, 97, 4 + kMenuScrollStrip));
    EXPECT_EQ(MenuBottomStrip(area), TRect(3, 150 - kMenuScrollStrip, 97, 150));
}

// Points on the right and bottom keep their distance from those edges. The width grows by 50, so x
// 90 becomes 140 and the client right 97 becomes 147; the height grows by 120, so y 70 becomes 190
// and the client bottom 76 becomes 196.
TEST(MenuLevelLayoutTest, TheFrameKeepsItsLeftAndTopAndMovesTheRestWithTheSize) {
    TskDataSkinPopupWindow d;
    d.LeftTopPoint = {5, 6};
    d.RightTopPoint = {90, 6};
    d.LeftBottomPoint = {5, 70};
    d.RightBottomPoint = {90, 70};
    d.ItemsRect = TRect(3, 4, 97, 76);
    // A 100 x 80 picture stretched to a 150 x 200 level.
    const skin::TSkinGeometry g = MenuLevelFrame(d, 100, 80, 150, 200);
    EXPECT_EQ(g.LTPt, Point(5, 6));
    EXPECT_EQ(g.ClRect, TRect(3, 4, 97, 76));
    EXPECT_EQ(g.NewLTPt, Point(5, 6));
    EXPECT_EQ(g.NewRTPt, Point(140, 6));
    EXPECT_EQ(g.NewLBPt, Point(5, 190));
    EXPECT_EQ(g.NewRBPt, Point(140, 190));
    EXPECT_EQ(g.NewClRect, TRect(3, 4, 147, 196));
}

// Work area 800 x 600 (its middle at 300); the level's items start 3 below its top.
TEST(MenuLevelLayoutTest, TheLevelStandsBesideItsAnchorOnTheWorkArea) {
    // Below is tried first, or above with popupUp, and the other side if that fails. With no room
    // on either side, an anchor in the upper half sends the level to the bottom edge and one in
    // the lower half to the top. The level then moves beside the anchor, one pixel off its right
    // edge (150 + 1 = 151), so it doesn't cover it.
    struct Case {
        const char* what;
        TRect anchor;
        int width, height;
        // A sub-menu goes beside its anchor from the start: at 300 + 1, or at 700 - 100 - 1 = 599
        // when the right side has no room. fullHeight skips the search and puts the level at the
        // top, beside the anchor.
        bool subMenu, popupUp, fullHeight;
        TPoint at;
    } cases[] = {
        {"below", {50, 100, 150, 120}, 100, 200, false, false, false, {50, 120}},
        {"too low, upper half: up to the bottom, beside",
         {50, 250, 150, 290},
         100,
         400,
         false,
         false,
         false,
         {151, 200}},
        {"too low, lower half: above", {50, 500, 150, 520}, 100, 200, false, false, false, {50, 300}},
        {"no room either way: at the top, beside",
         {50, 350, 150, 370},
         100,
         400,
         false,
         false,
         false,
         {151, 0}},
        {"pushed left off the right edge", {750, 100, 790, 120}, 100, 200, false, false, false, {700, 120}},
        {"sub-menu: first item beside the anchor",
         {200, 100, 300, 120},
         100,
         200,
         true,
         false,
         false,
         {301, 97}},
        {"sub-menu: to the left at the right edge",
         {700, 100, 790, 120},
         100,
         200,
         true,
         false,
         false,
         {599, 97}},
        {"sub-menu, lower half: last row at the anchor",
         {200, 500, 300, 520},
         100,
         200,
         true,
         false,
         false,
         {301, 323}},
        {"sub-menu, upper half, too tall: up to the bottom",
         {200, 250, 300, 270},
         100,
         400,
         true,
         false,
         false,
         {301, 200}},
        {"up: above", {50, 400, 150, 420}, 100, 200, false, true, false, {50, 200}},
        {"up, no room above, upper half: below",
         {50, 100, 150, 120},
         100,
         200,
         false,
         true,
         false,
         {50, 120}},
        {"up, no room either way, upper half: up to the bottom, beside",
         {50, 100, 150, 120},
         100,
         550,
         false,
         true,
         false,
         {151, 50}},
        {"up, no room above, lower half: at the top, beside",
         {50, 350, 150, 370},
         100,
         550,
         false,
         true,
         false,
         {151, 0}},
        {"full height: at the top, beside", {50, 100, 150, 120}, 100, 600, false, false, true, {151, 0}},
    };
    for (const Case& c : cases) {
        TskMenuPlacement in;
        in.Anchor = c.anchor;
        in.Width = c.width;
        in.Height = c.height;
        // Lines a sub-menu's first row up with the anchor: 100 - 3 = 97. In the lower half the
        // same 3 is allowed at the bottom, so the last row meets the anchor: 520 - 200 + 3 = 323.
        in.ItemsTop = 3;
        in.WorkArea = TRect(0, 0, 800, 600);
        in.SubMenu = c.subMenu;
        in.PopupUp = c.popupUp;
        in.FullHeight = c.fullHeight;
        EXPECT_EQ(MenuLevelPosition(in), c.at) << c.what;
    }
    // Uses a work area that doesn't start at 0, which the table can't show. The anchor's left of
    // 50 lies outside it, so the level moves to 100, while its top stays right below the anchor at
    // 120.
    TskMenuPlacement in;
    in.Anchor = TRect(50, 100, 150, 120);
    in.Width = 100;
    in.Height = 200;
    in.WorkArea = TRect(100, 0, 900, 600);
    EXPECT_EQ(MenuLevelPosition(in), Point(100, 120)) << "pushed right onto a work area that starts at 100";
}

}  // namespace
}  // namespace corvane::test
