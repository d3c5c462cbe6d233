/*
 * Checks the colour grids and the colour viewer by clicking them through the GUI harness and
 * reading pixels back. The layout tests need no window: they give TColorGridLayout a client
 * rectangle and compare cell rectangles and hits. The grid tests place a control on the form, take
 * click points from its own Layout(), and then compare the stored colour, the drawn pixels and the
 * number of OnChange calls. That number is kept in a counter shared through the fixture.
 */
#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Skin/BoxControls/BasicColors.h"
#include "Skin/BoxControls/SkinColorGrid.h"
#include "Skin/BoxControls/SkinColorViewer.h"
#include "Skin/BoxControls/SkinCustomColorGrid.h"

namespace corvane::test {
namespace {

class ColorGridTest : public BoxTest {
protected:
    template <class T>
    T* Grid(TskSkinData* data = nullptr) {
        // At 280 x 115 the 12 x 4 grid has room for cells large enough to probe pixels both inside
        // a swatch and around it.
        auto* g = Place<T>(form, 10, 10, 280, 115, data);
        g->OnChange = [this](TObject*) { ++changes; };
        return g;
    }

    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // Counts OnChange calls of each grid made by Grid(), so a test can tell a silent store from a
    // reported one.
    int changes = 0;
};

TEST(ColorGridLayoutTest, CellsAreCentredWithAGapAndHitsFollowThem) {
    // 278 x 91 client below a caption: 21 x 20 cells, a 276 x 88 block.
    const TColorGridLayout layout(Rect(1, 23, 279, 114), 12, 4, 48);
    EXPECT_EQ(layout.CellRect(0), Bounds(3, 25, 21, 20));
    // Index 13 is column 1, row 1, as cells run row by row: 3 + 23 = 26 and 25 + 22 = 47.
    EXPECT_EQ(layout.CellRect(13), Bounds(26, 47, 21, 20));
    EXPECT_EQ(layout.CellRect(47), Bounds(256, 91, 21, 20));
    EXPECT_EQ(layout.CellAt({3, 25}), 0);
    // Right and bottom edges are exclusive: cell 0 spans 3..23 and 25..44, so this is its last
    // pixel and x = 24 is already outside.
    EXPECT_EQ(layout.CellAt({23, 44}), 0);
    EXPECT_EQ(layout.CellAt({24, 30}), -1);  // the gap between two cells
    EXPECT_EQ(layout.CellAt({2, 24}), -1);
    EXPECT_EQ(layout.CellAt({30, 50}), 13);
}

TEST(ColorGridLayoutTest, PlacesBeyondTheTableAreNeitherCellsNorHits) {
    // Six columns by three rows make 18 places for 12 cells, so index 12 is the first place of the
    // third row. It still has a rectangle, but a hit there must give -1.
    const TColorGridLayout layout(Rect(0, 0, 120, 100), 6, 3, 12);
    EXPECT_EQ(layout.CellCount(), 12);
    const TRect beyond = layout.CellRect(12);
    EXPECT_EQ(layout.CellAt({beyond.Left + 2, beyond.Top + 2}), -1);
}

TEST_F(ColorGridTest, BasicGridPressSelectsAndMarksTheSwatch) {
    auto* g = Grid<TskSkinColorGrid>();
    EXPECT_EQ(g->Caption(), "Basic colors");
    EXPECT_EQ(g->ColCount(), 12);
    EXPECT_EQ(g->RowCount(), 4);
    const TRect cell = g->Layout().CellRect(13);
    // Taken before the click, so that the same pixel turning into the mark colour below is known
    // to come from the selection.
    EXPECT_NE(At(g, cell.Left + 2, cell.Top + 2), TColor(ColorToRGB(RGB(133, 147, 181))));
    gui.Click(g, Centre(cell));
    EXPECT_EQ(g->ColorValue(), BasicColors[13]);
    EXPECT_EQ(changes, 1);
    // The mark shows around the swatch, the swatch keeps its colour inside.
    EXPECT_EQ(At(g, cell.Left + 2, cell.Top + 2), TColor(RGB(133, 147, 181)));
    EXPECT_EQ(At(g, cell.Left - 1, cell.Top + 5), TColor(RGB(0, 0, 128)));
    EXPECT_EQ(At(g, Centre(cell).X, Centre(cell).Y), BasicColors[13]);
    gui.Click(g, {cell.Right + 1, cell.Top + 5});  // the gap: nothing
    EXPECT_EQ(changes, 1);
}

TEST_F(ColorGridTest, BasicGridStoresOtherColoursSilentlyAndMarksNone) {
    auto* g = Grid<TskSkinColorGrid>();
    g->SetColorValue(BasicColors[4]);
    EXPECT_EQ(changes, 1);
    // A colour outside the table is stored, yet the counter stays at 1 and the mark leaves cell 4,
    // whose border pixel goes back to the button face.
    g->SetColorValue(RGB(1, 2, 3));
    EXPECT_EQ(g->ColorValue(), RGB(1, 2, 3));
    EXPECT_EQ(changes, 1);
    const TRect cell = g->Layout().CellRect(4);
    EXPECT_EQ(At(g, cell.Left + 2, cell.Top + 2), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(ColorGridTest, CountsBelowOneAreRefusedAndPlacesPastTheTableStayEmpty) {
    auto* g = Grid<TskSkinColorGrid>();
    g->SetRowCount(0);
    g->SetRowCount(-3);
    g->SetColCount(0);
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->ColCount(), 12);
    g->SetRowCount(5);  // a fifth row has no basic colours
    // Five rows make 60 places, but the table ends at index 47. Index 50 is row 4, column 2, an
    // empty place that draws the face and ignores a click.
    const TRect past = g->Layout().CellRect(50);
    EXPECT_EQ(At(g, Centre(past).X, Centre(past).Y), TColor(ColorToRGB(clBtnFace)));
    gui.Click(g, Centre(past));
    EXPECT_EQ(changes, 0);
    // The layout is asked for again because rectangles depend on the row count; the last table
    // cell must still be selectable beside the empty row.
    gui.Click(g, Centre(g->Layout().CellRect(47)));
    EXPECT_EQ(g->ColorValue(), BasicColors[47]);
}

TEST_F(ColorGridTest, CustomGridSlotsWrapSoThe13thColourGoesToSlotOne) {
    auto* g = Grid<TskSkinCustomColorGrid>();
    EXPECT_EQ(g->Caption(), "Custom colors");
    EXPECT_EQ(g->SlotColor(1), clWhite);
    // Slots count from 1 and there are 12, so the 13th colour overwrites slot 1 and the count
    // reads 1, while slots 2 to 12 keep theirs.
    for (int i = 1; i <= 13; ++i)
        g->AddColor(RGB(i, 0, 0));
    EXPECT_EQ(g->CustomColorCount(), 1);
    EXPECT_EQ(g->SlotColor(1), RGB(13, 0, 0));
    EXPECT_EQ(g->SlotColor(2), RGB(2, 0, 0));
    EXPECT_EQ(g->SlotColor(12), RGB(12, 0, 0));
    const TRect first = g->Layout().CellRect(0);
    EXPECT_EQ(At(g, Centre(first).X, Centre(first).Y), RGB(13, 0, 0));
}

TEST_F(ColorGridTest, CustomGridPressSelectsTheSlotEveryTime) {
    auto* g = Grid<TskSkinCustomColorGrid>();
    g->AddColor(clRed);
    g->AddColor(clBlue);
    const TRect second = g->Layout().CellRect(1);
    gui.Click(g, Centre(second));
    gui.Click(g, Centre(second));
    // Two added colours and two clicks on one slot give two changes: adding is silent, and
    // clicking the selected slot again still reports.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(g->SelectedSlot(), 2);
    EXPECT_EQ(g->ColorValue(), clBlue);
    EXPECT_EQ(At(g, second.Left + 2, second.Top + 2), TColor(RGB(133, 147, 181)));
}

TEST_F(ColorGridTest, SkinnedMarkComesFromTheResizeButtonElement) {
    auto* g = Grid<TskSkinCustomColorGrid>(&skin);
    // Without a skin element the mark could not come from the skin, so the pixel checks below
    // would say nothing.
    ASSERT_NE(g->ElementIndex(), -1);
    gui.Click(g, Centre(g->Layout().CellRect(0)));
    const TRect cell = g->Layout().CellRect(0);
    const TColor mark = At(g, cell.Left + 2, cell.Top + 5);
    EXPECT_NE(mark, TColor(RGB(133, 147, 181)));
    // The slot is still white, so a white pixel here would be the swatch and not the mark.
    EXPECT_NE(mark, clWhite);
    EXPECT_EQ(At(g, Centre(cell).X, Centre(cell).Y), clWhite);
}

TEST_F(ColorGridTest, ViewerShowsItsColourInABlackFrame) {
    auto* v = new TskColorViewer(form);
    v->SetParent(form);
    v->SetBounds(10, 150, 40, 30);
    v->SetColorValue(RGB(10, 200, 30));
    const QImage face = gui.Render(v);
    EXPECT_EQ(TGuiHarness::PixelAt(face, 0, 0), clBlack);
    // In a 40 x 30 control (39, 29) is the last pixel, so the two corners cover all four sides of
    // the frame.
    EXPECT_EQ(TGuiHarness::PixelAt(face, 39, 29), clBlack);
    EXPECT_EQ(TGuiHarness::PixelAt(face, 20, 15), RGB(10, 200, 30));
}

}  // namespace
}  // namespace corvane::test
