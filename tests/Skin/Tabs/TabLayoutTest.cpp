/*
 * Checks the geometry of tab rows as plain calculations, without a window. Row builds the input
 * and NativeTabRow lays it out. AdjustItemRect and PaintedItemRect then turn native tab rectangles
 * into painted ones, a chain that Painted runs in that order, and AdjustDisplayRect corrects the
 * page area in the same way. Some tests compare native rectangles and others painted ones. Native
 * rows start 2 pixels in from the control's edge, so the two sets of numbers must not be mixed.
 */
#include <gtest/gtest.h>

#include "Skin/Tabs/TabLayout.h"

namespace corvane::test {
namespace {

// The skinned rectangles of a row of tabs: native layout, then the control's corrections.
std::vector<TRect> Painted(const TskTabRowInput& in, int shift = 0) {
    // For a single row at the top the corrections take off the native offset of 2 and then start
    // tab 0 one pixel later: 2..72 becomes 1..70, and 72..142 becomes 70..140.
    const TskTabRow row = NativeTabRow(in);
    std::vector<TRect> out;
    for (std::size_t i = 0; i < row.Items.size(); ++i)
        out.push_back(PaintedItemRect(
            int(i), in.MultiLine, AdjustItemRect(in.Position, in.MultiLine, tsTabs, row.Items[i], shift)));
    return out;
}

TskTabRowInput Row(TTabPosition pos, int tabs, int fixed, int cw = 300, int ch = 200) {
    TskTabRowInput in;
    in.Position = pos;
    in.ClientWidth = cw;
    in.ClientHeight = ch;
    in.ItemHeight = 20;
    // A fixed width of 0 sizes the tabs by ContentWidths instead, which is 30 for all of them
    // here.
    in.FixedWidth = fixed;
    in.ContentWidths.assign(std::size_t(tabs), 30);
    return in;
}

TEST(TabLayoutTest, ItemAndDisplayRectanglesForEveryPosition) {
    // Element borders: client part inset 3 left, 4 top, 5 right, 6 bottom.
    const TskTabBorders skinned{true, 3, 4, 5, 6};
    const TskTabBorders plain{};
    struct Case {
        TTabPosition pos;
        int fixed;
        TRect first, second, skinnedDisplay, plainDisplay;
    } cases[] = {
        {tpTop, 70, {1, 0, 70, 20}, {70, 0, 140, 20}, {3, 24, 295, 194}, {1, 21, 299, 199}},
        {tpTop, 38, {1, 0, 38, 20}, {38, 0, 76, 20}, {3, 24, 295, 194}, {1, 21, 299, 199}},
        {tpBottom, 70, {1, 180, 70, 200}, {70, 180, 140, 200}, {3, 4, 295, 174}, {1, 1, 299, 179}},
        {tpLeft, 70, {1, 2, 20, 72}, {0, 72, 20, 142}, {23, 4, 295, 194}, {21, -1, 299, 199}},
        {tpRight, 70, {281, 2, 300, 72}, {280, 72, 300, 142}, {3, 4, 275, 194}, {1, -1, 279, 199}},
        // Sized by content: 30 plus padding on both sides.
        {tpTop, 0, {1, 0, 42, 20}, {42, 0, 84, 20}, {3, 24, 295, 194}, {1, 21, 299, 199}},
    };
    for (const Case& c : cases) {
        // Skinned page areas add a border to the 20-pixel row: tpLeft starts at 20 + 3 = 23, and
        // tpRight ends at 300 - 20 - 5 = 275. Sized by content, a tab is 30 + 2 * 6 = 42 long.
        const TskTabRowInput in = Row(c.pos, 3, c.fixed);
        const std::vector<TRect> items = Painted(in);
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0], c.first) << c.pos << "/" << c.fixed;
        EXPECT_EQ(items[1], c.second) << c.pos << "/" << c.fixed;
        const TRect native = NativeTabRow(in).Display;
        EXPECT_EQ(AdjustDisplayRect(c.pos, native, 300, 200, skinned), c.skinnedDisplay) << c.pos;
        EXPECT_EQ(AdjustDisplayRect(c.pos, native, 300, 200, plain), c.plainDisplay) << c.pos;
    }
}

TEST(TabLayoutTest, TheFrameMeetsTheTabRow) {
    const TskTabBorders b{true, 3, 4, 5, 6};
    for (TTabPosition pos : {tpTop, tpBottom, tpLeft, tpRight}) {
        const TskTabRowInput in = Row(pos, 2, 70);
        // FrameRect takes the borders off again: at the top the page area starts at 24 and the
        // frame at 24 - 4 = 20, the row's lower edge. Tab 1 is compared because tab 0 is painted
        // one pixel short, at tpRight from 281 instead of 280.
        const TRect frame = FrameRect(AdjustDisplayRect(pos, NativeTabRow(in).Display, 300, 200, b), b);
        const TRect tab = Painted(in)[1];
        switch (pos) {
            case tpTop:
                EXPECT_EQ(frame.Top, tab.Bottom);
                break;
            case tpBottom:
                EXPECT_EQ(frame.Bottom, tab.Top);
                break;
            case tpLeft:
                EXPECT_EQ(frame.Left, tab.Right);
                break;
            case tpRight:
                EXPECT_EQ(frame.Right, tab.Left);
                break;
        }
    }
}

TEST(TabLayoutTest, MultiLineWrapsAndPutsTheSelectedRowNextToThePage) {
    TskTabRowInput in = Row(tpTop, 5, 70, 200, 200);  // two tabs fit a row of 196
    in.MultiLine = true;
    in.RaggedRight = true;  // the tabs at their own length (stretching: below)
    in.Selected = 0;
    TskTabRow row = NativeTabRow(in);
    // Two tabs take 140 of the 196 pixels and a third would need 210, so the rows are [0 1] [2 3]
    // [4].
    EXPECT_EQ(row.Rows, 3);
    std::vector<TRect> items = Painted(in);
    // Rows of the unselected tabs come first; tab 0's row sits next to the page.
    EXPECT_EQ(items[0], TRect(2, 40, 72, 60));
    EXPECT_EQ(items[1], TRect(72, 40, 142, 60));
    EXPECT_EQ(items[2], TRect(2, 0, 72, 20));
    EXPECT_EQ(items[4], TRect(2, 20, 72, 40));
    // Three rows of 20 and the top border of 4 give 64.
    EXPECT_EQ(AdjustDisplayRect(tpTop, row.Display, 200, 200, {true, 3, 4, 5, 6}).Top, 64);
    in.Selected = 4;
    items = Painted(in);
    // Tab 4 is in the last row already, so the rows keep their order at 0, 20 and 40.
    EXPECT_EQ(items[4].Top, 40);
    EXPECT_EQ(items[0].Top, 0);
}

// Several rows fill the control's length unless RaggedRight; one row never
// stretches. Native rectangles: [left, right) of tabs 0, 1 and 4.
TEST(TabLayoutTest, MultiLineRowsStretchToTheControlsLength) {
    // At a width of 200 a row has 196 pixels, so two tabs get 98 each: 2..100 and 100..198. At 201
    // the odd pixel makes the second one 99 wide.
    struct TCase {
        const char* name;
        int tabs, width;
        bool ragged;
        int spans[3][2];
    } cases[] = {
        {"stretched", 5, 200, false, {{2, 100}, {100, 198}, {2, 198}}},
        {"odd room: the last tab takes the rest", 5, 201, false, {{2, 100}, {100, 199}, {2, 199}}},
        {"ragged right", 5, 200, true, {{2, 72}, {72, 142}, {2, 72}}},
        {"one row", 2, 300, false, {{2, 72}, {72, 142}, {0, 0}}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TskTabRowInput in = Row(tpTop, k.tabs, 70, k.width, 200);
        in.MultiLine = true;
        in.RaggedRight = k.ragged;
        const TskTabRow row = NativeTabRow(in);
        const std::size_t probe[] = {0, 1, 4};
        for (int j = 0; j < 3; ++j) {
            // With two tabs there is no tab 4, so the third pair of spans goes unread.
            if (probe[j] >= row.Items.size())
                continue;
            EXPECT_EQ(row.Items[probe[j]].Left, k.spans[j][0]) << "tab " << probe[j];
            EXPECT_EQ(row.Items[probe[j]].Right, k.spans[j][1]) << "tab " << probe[j];
        }
    }
    // Rows down the side of the control stretch along its height.
    TskTabRowInput side = Row(tpLeft, 5, 70, 200, 200);
    side.MultiLine = true;
    EXPECT_EQ(NativeTabRow(side).Items[4].Bottom, 198);
}

// With ScrollOpposite the rows between the selected row and the page go to
// the page's other side. Rows of five 70-pixel tabs in 196: [0 1] [2 3] [4];
// each case gives every tab's top and bottom and whether it lies opposite.
TEST(TabLayoutTest, ScrollOppositeMovesTheRowsBeforeTheSelectedOneAcross) {
    // Take tab 4 selected at the top: row [4] stays at 2..22, while [2 3] goes to 158..178 and [0
    // 1] to 178..198. The page area between them is 26..156, 4 pixels from the near row and 2 from
    // the far ones.
    struct TCase {
        TTabPosition pos;
        int selected;
        int tops[5], bottoms[5];
        bool opposite[5];
        TRect display;
    } cases[] = {
        {tpTop, 0, {42, 42, 22, 22, 2}, {62, 62, 42, 42, 22}, {}, {4, 66, 196, 196}},
        {tpTop, 2, {178, 178, 22, 22, 2}, {198, 198, 42, 42, 22}, {true, true}, {4, 46, 196, 176}},
        {tpTop,
         4,
         {178, 178, 158, 158, 2},
         {198, 198, 178, 178, 22},
         {true, true, true, true},
         {4, 26, 196, 156}},
        {tpBottom,
         4,
         {2, 2, 22, 22, 178},
         {22, 22, 42, 42, 198},
         {true, true, true, true},
         {4, 44, 196, 176}},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.pos) + "/" + std::to_string(k.selected));
        TskTabRowInput in = Row(k.pos, 5, 70, 200, 200);
        in.MultiLine = true;
        in.RaggedRight = true;
        in.ScrollOpposite = true;
        in.Selected = k.selected;
        const TskTabRow row = NativeTabRow(in);
        ASSERT_EQ(row.Items.size(), 5u);
        int oppositeRows = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(row.Items[i].Top, k.tops[i]) << "tab " << i;
            EXPECT_EQ(row.Items[i].Bottom, k.bottoms[i]) << "tab " << i;
            EXPECT_EQ(row.Opposite[i], k.opposite[i]) << "tab " << i;
            // Opposite rows hold two tabs here, so counting those with an even index counts each
            // row once. Tabs 0 and 2 opposite make two rows and a depth of 40.
            oppositeRows += k.opposite[i] && (i % 2 == 0);
        }
        EXPECT_EQ(row.Display, k.display);
        EXPECT_EQ(row.OppositeDepth, oppositeRows * 20);
        // The frame keeps clear of the far rows (as the control places them) in both looks.
        const TRect skinned =
            AdjustDisplayRect(k.pos, row.Display, 200, 200, {true, 3, 4, 5, 6}, row.OppositeDepth);
        const TRect plain = AdjustDisplayRect(k.pos, row.Display, 200, 200, {}, row.OppositeDepth);
        for (const TRect& d : {skinned, plain}) {
            for (std::size_t i = 0; i < 5; ++i) {
                if (row.Opposite[i]) {
                    // Far rows face the page from the other side, so they get the corrections of
                    // that side.
                    const TRect t = AdjustItemRect(OppositeSide(k.pos), true, tsTabs, row.Items[i], 0);
                    // Rectangles exclude their bottom edge, so touching counts as clear.
                    EXPECT_TRUE(d.Bottom <= t.Top || d.Top >= t.Bottom) << "tab " << i;
                }
            }
        }
    }
}

TEST(TabLayoutTest, ScrolledSingleRowHidesAndCountsTabs) {
    TskTabRowInput in = Row(tpTop, 6, 70, 300, 200);
    std::vector<TRect> items = Painted(in);
    EXPECT_EQ(HiddenTabCount(items, 300), 2);  // 210..280 fits, 280..350 does not
    EXPECT_EQ(ScrolledOutCount(items), 0);
    // Tabs 0 and 1 move out on the left, and tabs 2 to 5 now fill 0..280. HiddenTabCount covers
    // both ends, so it stays at 2, and it rises to 3 once a third tab has left on the left.
    in.FirstShown = 2;
    items = Painted(in);
    EXPECT_EQ(items[2], TRect(0, 0, 70, 20));
    EXPECT_EQ(ScrolledOutCount(items), 2);
    EXPECT_EQ(HiddenTabCount(items, 300), 2);
    in.FirstShown = 3;
    EXPECT_EQ(HiddenTabCount(Painted(in), 300), 3);
    EXPECT_EQ(HiddenTabCount(Painted(Row(tpTop, 4, 70, 300, 200)), 300), 0);
}

TEST(TabLayoutTest, ShiftedAndCentredRows) {
    // A given offset wins over centring, so 15 stays 15. Otherwise the shift is half the free
    // room: (300 - 3 * 70) / 2 = 45, and (301 - 3 * 38) / 2 = 93 rounded down. Without a fixed
    // width, or with a row longer than the control, it is 0.
    struct Case {
        int offset;
        bool centre;
        int tabWidth, width, count, shift;
    } cases[] = {
        {15, false, 70, 300, 3, 15}, {15, true, 70, 300, 3, 15}, {0, true, 70, 300, 3, 45},
        {0, true, 38, 301, 3, 93},   {0, true, 0, 300, 3, 0},    {0, true, 70, 100, 3, 0},
        {0, false, 70, 300, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabsShift(c.offset, c.centre, c.tabWidth, c.width, c.count), c.shift)
            << c.offset << c.centre << c.tabWidth << "/" << c.width;
    const std::vector<TRect> items = Painted(Row(tpTop, 3, 70), 45);
    // 46 is the shift of 45 plus the one pixel by which tab 0 starts late.
    EXPECT_EQ(items[0], TRect(46, 0, 115, 20));
    EXPECT_EQ(items[2], TRect(185, 0, 255, 20));
}

TEST(TabLayoutTest, ActiveTabGrowsTowardThePage) {
    const TRect tab(10, 10, 80, 30);
    // Only the edge that faces the page moves, and the other three stay.
    EXPECT_EQ(GrowTowardPage(tpTop, tab, 3), TRect(10, 10, 80, 33));
    EXPECT_EQ(GrowTowardPage(tpBottom, tab, 3), TRect(10, 7, 80, 30));
    EXPECT_EQ(GrowTowardPage(tpLeft, tab, 3), TRect(10, 10, 83, 30));
    EXPECT_EQ(GrowTowardPage(tpRight, tab, 3), TRect(7, 10, 80, 30));
}

TEST(TabLayoutTest, ButtonStylesKeepTheNativeRectangle) {
    const TRect native(2, 2, 72, 22);
    // The shift of 10 has no effect on button styles either.
    EXPECT_EQ(AdjustItemRect(tpTop, false, tsButtons, native, 10), native);
    EXPECT_EQ(AdjustItemRect(tpBottom, false, tsFlatButtons, native, 0), native);
}

TEST(TabLayoutTest, TheTabRowAreaRunsFromTheEdgeToTheFrame) {
    // Along the row the area spans the whole control, so the corners beyond the frame belong to it
    // too.
    const TRect frame(3, 24, 295, 194);
    struct Case {
        TTabPosition pos;
        TRect area;
    } cases[] = {
        {tpTop, {0, 0, 300, 24}},
        {tpBottom, {0, 194, 300, 200}},
        {tpLeft, {0, 0, 3, 200}},
        {tpRight, {295, 0, 300, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabRowArea(c.pos, frame, 300, 200), c.area) << c.pos;
}

// The taller active tab, drawn from where it is placed at its own size,
// covers exactly its item grown toward the page.
TEST(TabLayoutTest, TheActiveTabIsDrawnWhereItStillMeetsThePage) {
    const TRect item(10, 20, 80, 40);
    for (TTabPosition pos : {tpTop, tpBottom, tpLeft, tpRight}) {
        // Growth can be negative. For tpBottom the item spans 20..40: growth 3 draws from 17 at a
        // height of 23, and -2 from 22 at a height of 18. Both still end at 40, on the side away
        // from the page.
        for (int growth : {0, 3, -2}) {
            const TRect at = ActiveTabDrawnAt(pos, tsTabs, item, growth);
            const bool acrossIsHeight = pos == tpTop || pos == tpBottom;
            const TRect drawn = acrossIsHeight
                                    ? Bounds(at.Left, at.Top, item.Width(), item.Height() + growth)
                                    : Bounds(at.Left, at.Top, item.Width() + growth, item.Height());
            EXPECT_EQ(drawn, GrowTowardPage(pos, item, growth)) << pos << "/" << growth;
        }
        // Button styles ignore the growth, so the drawing place is the item itself.
        EXPECT_EQ(ActiveTabDrawnAt(pos, tsButtons, item, 3), item) << pos;
        EXPECT_EQ(ActiveTabDrawnAt(pos, tsFlatButtons, item, 3), item) << pos;
    }
}

}  // namespace
}  // namespace corvane::test
