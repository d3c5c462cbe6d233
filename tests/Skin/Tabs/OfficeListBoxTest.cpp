/*
 * Tests an office-style list box on three levels. The layout functions are first called directly
 * with plain rows, then the control is driven on a form by mouse, keys and wheel, and last it is
 * drawn from a skin built for the purpose. The levels share their numbers: ten rows of 30 in an
 * area 146 high give a largest offset of 154 both in the functions and in the control. Results are
 * read from item rectangles, the selected index, recorded events and rendered pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Windows.h"
#include "Skin/Tabs/OfficeListLayout.h"
#include "Skin/Tabs/SkinOfficeListBox.h"
#include "tests/support/Skin/ControlsFixture.h"

namespace corvane::test {
namespace {

// Rows are neither headers nor disabled unless a test changes them afterwards. A negative n would
// turn into a huge size in the cast.
std::vector<TskOfficeRow> Plain(int n, int height = 30) {
    return std::vector<TskOfficeRow>(std::size_t(n), TskOfficeRow{height, false, true});
}

TEST(OfficeListLayoutTest, TenItemsInAHundredAndFiftyPixelBox) {
    const std::vector<TskOfficeRow> rows = Plain(10);
    const TRect area(2, 2, 129, 148);  // the bar takes 19 of the 146 wide area
    // Rows start at the area's top: 2 + 10 x 30 = 302. Item 4 covers 122 to 152, the first to
    // cross the area's bottom at 148.
    const TskOfficeLayout layout = LayOutOfficeItems(rows, area, 0);
    EXPECT_EQ(layout.ItemsBottom, 302);
    EXPECT_EQ(layout.VisibleBottom, 152);  // item 4 reaches past the area
    const TskOfficeScrollRange range = OfficeScrollRange(layout, area);
    // Measured from the area's top, so 302 - 2 = 300; the page is 148 - 2 = 146, and the largest
    // offset is 300 - 146 = 154.
    EXPECT_EQ(range.Max, 300);
    EXPECT_EQ(range.PageSize, 146);
    EXPECT_EQ(MaxOfficeScrollOffset(layout, area), 154);
    // The last item brought into view sits at the bottom: the most there is.
    EXPECT_EQ(OfficeOffsetToShow(rows, 9, area, 0), 154);
    // Unscrolled, item 9 covers 272 to 302; moved up by 154 it ends exactly at the area's bottom.
    EXPECT_EQ(LayOutOfficeItems(rows, area, 154).ItemRects[9].Bottom, 148);
    // Item 2 lies 60 below the start of the content. From offset 154 it is above the view, so its
    // top is brought to the area's top.
    EXPECT_EQ(OfficeOffsetToShow(rows, 2, area, 154), 60);
    EXPECT_EQ(OfficeOffsetToShow(rows, 2, area, 0), 0);  // already in view
    // Four rows take 120 of the 146 pixels, and a range of 0 stands for nothing to scroll.
    EXPECT_EQ(OfficeScrollRange(LayOutOfficeItems(Plain(4), area, 0), area).Max, 0);
}

TEST(OfficeListLayoutTest, SecondItemUnderAHeaderScrollsToTheTop) {
    std::vector<TskOfficeRow> rows = Plain(10);
    rows[0] = {20, true, true};
    // Item 1 starts at 20, right below the header. Stopping there would leave the header hidden
    // with no way for the selection to reach it, so the offset goes on to 0.
    EXPECT_EQ(OfficeOffsetToShow(rows, 1, TRect(2, 2, 129, 148), 100), 0);
    rows[0].Header = false;
    // With an ordinary row above it, item 1 gets just its own top, 20.
    EXPECT_EQ(OfficeOffsetToShow(rows, 1, TRect(2, 2, 129, 148), 100), 20);
}

TEST(OfficeListLayoutTest, KeyboardTargetsSkipHeadersAndDisabledItems) {
    // 0 header, 1, 2 disabled, 3, 4 header, 5, 6, 7 header, 8
    std::vector<TskOfficeRow> rows = Plain(9);
    // As a starting index -1 means no selection; as a result it means there is no row to move to.
    for (int h : {0, 4, 7})
        rows[std::size_t(h)].Header = true;
    rows[2].Enabled = false;
    // The searches run while this table is being filled, so the rows have to be final before it.
    struct Case {
        const char* what;
        int got;
        int expected;
    } cases[] = {
        {"down from none", OfficeFindDown(rows, -1), 1},
        {"down over disabled", OfficeFindDown(rows, 1), 3},
        {"down over header", OfficeFindDown(rows, 3), 5},
        {"down at end", OfficeFindDown(rows, 8), -1},
        {"up over header", OfficeFindUp(rows, 5), 3},
        {"up at first", OfficeFindUp(rows, 1), -1},
        {"up from 0", OfficeFindUp(rows, 0), -1},
        // Page up from 8 spanning 4: 7 is a header, so 6 is taken at once.
        {"page up stops past a header", OfficeFindPageUp(rows, 8, 4), 6},
        {"page up in a group", OfficeFindPageUp(rows, 6, 1), 5},
        {"page up from the top", OfficeFindPageUp(rows, 0, 4), -1},
        {"page down over a header", OfficeFindPageDown(rows, 1, 4), 5},
        {"page down in a group", OfficeFindPageDown(rows, -1, 2), 1},
        {"page down at the end", OfficeFindPageDown(rows, 8, 4), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

class OfficeListTest : public ControlsTest {
protected:
    // With header set, the first item becomes a group header and the selectable items start at
    // index 1.
    TskSkinOfficeListBox* MakeList(int items, bool header = false) {
        auto* list = new TskSkinOfficeListBox(form);
        list->SetParent(form);
        // A 150-pixel box with a 2-pixel border leaves 146, the same area the layout tests use.
        list->SetBounds(10, 10, 150, 150);
        for (int i = 0; i < items; ++i) {
            auto* item = list->Items().Add();
            item->SetCaption("Item " + std::to_string(i));
            if (header && i == 0) {
                item->SetHeader(true);
                item->SetCaption("Group");
            }
        }
        // Handles pending messages before a test starts to read positions.
        gui.ProcessMessages();
        return list;
    }
    // Counts the flags on the items themselves, which could disagree with ItemIndex if an old
    // selection were not cleared.
    int Active(TskSkinOfficeListBox* list) {
        int n = 0;
        for (int i = 0; i < list->Items().Count(); ++i)
            n += list->Items().Items(i)->Active ? 1 : 0;
        return n;
    }
};

TEST_F(OfficeListTest, ScrollsToTheLastItemWithoutPassingIt) {
    auto* list = MakeList(10);
    ASSERT_TRUE(list->HasScrollBar());
    EXPECT_EQ(list->ScrollBar()->Max(), 300);
    EXPECT_EQ(list->ScrollBar()->PageSize(), 146);
    EXPECT_EQ(list->ScrollBar()->BoundsRect(), TRect(129, 2, 148, 148));
    // The items end at 129, where the bar begins, so the two do not overlap.
    EXPECT_EQ(list->ItemsRect(), TRect(2, 2, 129, 148));
    list->SetItemIndex(9);
    EXPECT_EQ(list->ScrollOffset(), 154);
    EXPECT_EQ(list->Items().Items(9)->ItemRect.Bottom, 148);
    list->SetScrollOffset(500);
    EXPECT_EQ(list->ScrollOffset(), 154);
    // The bar's own last position (one past the page) still stops at the last item.
    list->ScrollBar()->SetPosition(0);
    // Going to 0 first makes the next position a real change.
    EXPECT_EQ(list->ScrollOffset(), 0);
    // A bar with range 300 and page 146 can reach 300 - 146 + 1 = 155, one more than the list
    // allows. The list holds at 154 and puts the bar back to match.
    list->ScrollBar()->SetPosition(155);
    EXPECT_EQ(list->ScrollOffset(), 154);
    EXPECT_EQ(list->ScrollBar()->Position(), 154);
    // Deleting until everything fits removes the bar and scrolls back.
    list->SetItemIndex(-1);
    // Four rows of 30 fit into 146. Items go from the end, with the selection already cleared, so
    // the offset has to fall back because of the lost height alone.
    while (list->Items().Count() > 4)
        list->Items().Delete(list->Items().Count() - 1);
    EXPECT_FALSE(list->HasScrollBar());
    EXPECT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(list->Items().Items(0)->ItemRect.Top, 2);
}

TEST_F(OfficeListTest, ItemIndexIsValidatedAndFollowsDeletes) {
    auto* list = MakeList(5);
    list->SetItemIndex(2);
    list->SetItemIndex(5);  // past the items: refused
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_TRUE(list->Items().Items(2)->Active);
    // Removing an item before the selection moves the index down by one, so the same item stays
    // selected.
    list->Items().Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1);
    // This time the selected item itself is removed, and the selection is dropped instead of
    // passing to a neighbour.
    list->Items().Delete(1);
    EXPECT_EQ(list->ItemIndex(), -1);
    // Two of the five items are gone, so 2 is now the last valid index.
    list->SetItemIndex(2);
    list->SetItemIndex(-1);
    EXPECT_EQ(Active(list), 0);
    // A cleared selection is no longer drawn as selected.
    EXPECT_NE(At(list, 60, list->Items().Items(2)->ItemRect.Top + 3), TColor(ColorToRGB(clHighlight)));
    list->SetItemIndex(0);
    EXPECT_EQ(At(list, 60, list->Items().Items(0)->ItemRect.Top + 3), TColor(ColorToRGB(clHighlight)));
}

TEST_F(OfficeListTest, SelectingTheSecondItemBringsTheHeaderBack) {
    auto* list = MakeList(10, true);
    list->SetItemIndex(9);
    EXPECT_GT(list->ScrollOffset(), 0);
    // Item 1 alone would need only its own top in view; offset 0 shows that the header above it
    // came along.
    list->SetItemIndex(1);
    EXPECT_EQ(list->ScrollOffset(), 0);
    EXPECT_TRUE(list->Items().Items(0)->IsVisible);
}

TEST_F(OfficeListTest, ClicksSelectItemsButNotHeadersOrDisabledOnes) {
    auto* list = MakeList(4, true);
    list->Items().Items(2)->SetEnabled(false);
    std::vector<std::string> events;
    list->OnClick = [&](TObject*) { events.push_back("list"); };
    // Both item handlers are expected to receive the list as sender, not the item; anything else
    // is recorded as a question mark.
    list->OnItemClick = [&](TObject* sender) { events.push_back(sender == list ? "item-click" : "?"); };
    list->Items().Items(1)->OnClick = [&](TObject* sender) {
        events.push_back(sender == list ? "item1" : "?");
    };
    const TRect header = list->Items().Items(0)->ItemRect;
    // A header is found by position although it cannot be selected, while a disabled item is
    // reported as -1.
    EXPECT_EQ(list->ItemAtPos(header.Left + 5, header.Top + 5), 0);
    const TRect disabled = list->Items().Items(2)->ItemRect;
    EXPECT_EQ(list->ItemAtPos(disabled.Left + 5, disabled.Top + 5), -1);
    gui.Click(list, {header.Left + 5, header.Top + 5});
    gui.Click(list, {disabled.Left + 5, disabled.Top + 5});
    EXPECT_EQ(list->ItemIndex(), -1);
    // The list's own OnClick still fires for both clicks, without any item event.
    EXPECT_EQ(events, (std::vector<std::string>{"list", "list"}));
    events.clear();
    const TRect first = list->Items().Items(1)->ItemRect;
    gui.Click(list, {first.Left + 30, first.Top + 5});
    EXPECT_EQ(list->ItemIndex(), 1);
    // The order matters here: the list's click, then the item's own handler, then the list's item
    // handler.
    EXPECT_EQ(events, (std::vector<std::string>{"list", "item1", "item-click"}));
}

TEST_F(OfficeListTest, KeysMoveAcrossHeadersAndToggleChecks) {
    auto* list = MakeList(6, true);
    list->Items().Items(3)->SetHeader(true);
    list->SetShowCheckBoxes(true);
    int checks = 0;
    list->OnItemCheckClick = [&](TObject*) { ++checks; };
    list->SetFocus();
    // Headers sit at 0 and 3, so three presses go from no selection to 1, 2 and 4, and Up returns
    // from 4 to 2.
    gui.Key(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 1);
    gui.Key(list, Qt::Key_Down);
    gui.Key(list, Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 4);
    gui.Key(list, Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), 2);
    gui.Key(list, Qt::Key_Space, " ");
    EXPECT_TRUE(list->Items().Items(2)->Checked());
    EXPECT_EQ(checks, 1);
    gui.Render(list);  // the check column is measured as the items are painted
    const TRect item = list->Items().Items(2)->ItemRect;
    // 4 pixels in is inside the check column, so the click toggles. The later click at 60 is past
    // it and leaves the check as it was.
    gui.Click(list, {item.Left + 4, item.Top + 10});
    EXPECT_FALSE(list->Items().Items(2)->Checked());
    EXPECT_EQ(checks, 2);
    gui.Click(list, {item.Left + 60, item.Top + 10});
    EXPECT_FALSE(list->Items().Items(2)->Checked());
}

TEST_F(OfficeListTest, WheelScrollsByAnItem) {
    auto* list = MakeList(10);
    // Focus is taken off the list, so the wheel has to reach it through the pointer, which at 60,
    // 60 is over the list.
    form->SetFocus();
    // 120 is one wheel notch; a negative value scrolls down, here by one row of 30.
    gui.WheelAt(form, {60, 60}, -120);
    EXPECT_EQ(list->ScrollOffset(), 30);
    gui.WheelAt(form, {60, 60}, 120);
    EXPECT_EQ(list->ScrollOffset(), 0);
}

TEST_F(OfficeListTest, TitledItemsDrawTheirTitleAndCaption) {
    auto* list = MakeList(2);
    list->SetBounds(10, 10, 200, 150);
    list->SetItemHeight(50);
    auto* item = list->Items().Items(0);
    item->SetTitle("Hall");
    item->SetCaption("rooms");
    list->DefaultFont().SetColor(clBlack);
    const QImage image = gui.Render(list);
    // The title line sits at the top of the item, the caption right under it.
    int titleRows = 0;
    // Item 0 starts at 2 and is 50 high, which gives rows 2 to 52.
    for (int y = 2; y < 52; ++y)
        for (int x = 4; x < 150; ++x)
            if (TGuiHarness::PixelAt(image, x, y) == TColor(ColorToRGB(clWindowText))) {
                ++titleRows;
                // Leaving the row at its first match makes titleRows count rows that contain text,
                // not pixels.
                break;
            }
    EXPECT_GT(titleRows, 4);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// Each background has its own colour, so one sampled pixel tells which state was drawn.
constexpr TTestColor kItemBack = 0x30A030;
constexpr TTestColor kActiveBack = 0x30A0F0;
constexpr TTestColor kFocusBack = 0xC0C030;
constexpr TTestColor kHeaderBack = 0x3030C0;

class SkinnedOfficeListTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base has to run first, because the list below is created on its form.
        ControlsTest::SetUp();
        TTestSkinBuilder b = StandardTestSkin();
        const int p = b.AddPicture(160, 60, 0x000000);
        b.PaintState(p, 0, 0, 40, 40, 0x808080, tskin::Marker);
        b.Fill(p, 40, 0, 80, 20, kItemBack);
        b.Fill(p, 80, 0, 120, 20, kActiveBack);
        b.Fill(p, 120, 0, 160, 20, kFocusBack);
        b.Fill(p, 0, 40, 40, 60, kHeaderBack);
        b.AddControl("listbox_hall", "listbox",
                     {{"pictureindex", std::to_string(p)},
                      {"skinrect", Rc(0, 0, 40, 40)},
                      {"lefttoppoint", Pt(3, 3)},
                      {"righttoppoint", Pt(37, 3)},
                      {"leftbottompoint", Pt(3, 37)},
                      {"rightbottompoint", Pt(37, 37)},
                      {"clientrect", Rc(3, 3, 37, 37)},
                      {"itemrect", Rc(40, 0, 80, 20)},
                      {"activeitemrect", Rc(80, 0, 120, 20)},
                      {"focusitemrect", Rc(120, 0, 160, 20)},
                      {"itemtextrect", Rc(3, 3, 37, 17)},
                      {"fontcolor", Col(0x000000)},
                      {"activefontcolor", Col(0x000000)},
                      {"focusfontcolor", Col(0x000000)}});
        // No call below passes this name to the list, so the list has to look it up by itself when
        // it draws a header.
        b.AddControl("menuheader", "label",
                     {{"pictureindex", std::to_string(p)},
                      {"skinrect", Rc(0, 40, 40, 60)},
                      {"clientrect", Rc(3, 3, 37, 17)},
                      {"fontcolor", Col(0xFFFFFF)}});
        b.LoadInto(hall);
        list = new TskSkinOfficeListBox(form);
        list->SetParent(form);
        list->SetBounds(10, 10, 200, 200);
        list->SetSkinDataName("listbox_hall");
        list->SetItemSkinDataName("listbox_hall");
        list->SetItemHeight(50);
        auto* header = list->Items().Add();
        header->SetHeader(true);
        header->SetCaption("Halls");
        for (int i = 0; i < 2; ++i)
            list->Items().Add()->SetCaption("Room " + std::to_string(i));
        // Assigned last, when the builder is loaded and the element names and items are in place.
        list->SetSkinData(&hall);
    }
    TColor Middle(int index) {
        const TRect r = list->Items().Items(index)->ItemRect;
        // The skin's text area begins 3 pixels in, so 2 pixels from the left edge hits background
        // and not a letter.
        return At(list, r.Left + 2, r.Top + r.Height() / 2);
    }

    // The list is given this object's address, so it has to outlive SetUp.
    TskSkinData hall;
    TskSkinOfficeListBox* list = nullptr;
};

TEST_F(SkinnedOfficeListTest, ItemsHeadersAndTheSelectionFromTheSkin) {
    ASSERT_NE(list->ElementIndex(), -1);
    // The 3-pixel margins of the 40 x 40 element carry over to the 200 x 200 box: 200 - 3 = 197.
    EXPECT_EQ(list->ItemsRect(), TRect(3, 3, 197, 197));
    EXPECT_EQ(Middle(0), TColor(kHeaderBack));
    EXPECT_EQ(Middle(1), TColor(kItemBack));
    list->SetItemIndex(1);
    EXPECT_EQ(Middle(1), TColor(kActiveBack));
    list->SetFocus();
    // The selection is unchanged; focus alone switches the drawing from activeitemrect to
    // focusitemrect.
    EXPECT_EQ(Middle(1), TColor(kFocusBack));
    list->SetItemIndex(-1);
    EXPECT_EQ(Middle(1), TColor(kItemBack));
}

TEST_F(SkinnedOfficeListTest, TitleAboveAGreyCaption) {
    // Index 0 is the header, so this is the second room.
    auto* item = list->Items().Items(2);
    item->SetTitle("Music");
    item->SetCaption("rooms");
    const QImage image = gui.Render(list);
    const TRect r = item->ItemRect;
    int titleTop = -1, captionTop = -1;
    // The search goes from top to bottom and ends after the row where the caption's grey is first
    // seen.
    for (int y = r.Top; y < r.Bottom && captionTop < 0; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const TColor c = TGuiHarness::PixelAt(image, x, y);
            if (titleTop < 0 && c == TColor(0x000000)) {
                titleTop = y;
                // Only the first black pixel is tested, the leftmost one in the title's top row.
                EXPECT_GE(x, r.Left + 10);
            }
            if (captionTop < 0 && c == TColor(0x999999))
                captionTop = y;
        }
    // Stops here if a colour was not found, since -1 would make the comparisons below meaningless.
    ASSERT_GE(titleTop, 0);
    ASSERT_GE(captionTop, 0);
    EXPECT_GE(titleTop, r.Top + 12);
    EXPECT_LE(titleTop, r.Top + 18);
    // With the title starting at 14, for instance, the caption may start no higher than 23, which
    // puts it on a line of its own.
    EXPECT_GT(captionTop, titleTop + 8);
}

}  // namespace
}  // namespace corvane::test
