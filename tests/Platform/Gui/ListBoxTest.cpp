/*
 * Drives a small list box on a shown form and checks what it answers, paints and scrolls. The
 * fixture pins the row height and the size, so most expected rectangles and scroll positions
 * follow from plain arithmetic. Input comes as direct calls, window messages or simulated mouse
 * and keys, and the results are read back from the list, its scroll bars or a rendered image. In
 * the scroll and key tables a row starts from the state the row before it left, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/ListBox.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// A 100 x 50 owner-drawn list with 10-pixel rows (five whole rows) at (10, 10).
class ListBoxTest : public TOneFormTest {
protected:
    // The expected positions below rest on these sizes: a height of 50 over rows of 10 gives a
    // page of five. Changing either one shifts nearly all the numbers in the tests.
    ListBoxTest() : TOneFormTest(Bounds(0, 0, 200, 200), bsNone) {
        list = AddControl<TListBox>(form);
        list->SetBounds(10, 10, 100, 50);
        list->SetStyle(lbOwnerDrawFixed);
        list->SetItemHeight(10);
        form->Show();
    }
    // Appends, and restarts the numbering at "item 0" on each call. Fill(3) followed by Fill(17)
    // therefore gives 20 items with some texts twice.
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            list->Items().Add("item " + std::to_string(i));
    }
    // A failed query is reported with EXPECT because gtest's ASSERT macros need a function that
    // returns void. The test then goes on with whatever the structure holds.
    TScrollInfo Info(int bar) {
        TScrollInfo info{SIF_ALL};
        EXPECT_TRUE(GetScrollInfo(list->Handle(), bar, info));
        return info;
    }

    TListBox* list;
};

TEST_F(ListBoxTest, ItemsKeepTextsAndObjectsThroughTheListMessages) {
    TObject a, b;
    list->Items().AddObject("pear", &a);
    list->Items().AddObject("Apple", &b);
    // Inserting at 1 pushes "Apple" from 1 to 2, and its object has to move along with it, hence
    // Objects(2) below.
    list->Items().Insert(1, "fig");
    EXPECT_EQ(list->Count(), 3);
    // The line break ends every item, the last one included, and does not merely separate them.
    EXPECT_EQ(list->Items().Text(), "pear\r\nfig\r\nApple\r\n");
    EXPECT_EQ(list->Items().Objects(2), &b);
    EXPECT_EQ(list->Items().IndexOf("APPLE"), 2);

    list->SetItemIndex(2);
    list->Items().Put(2, "apricot");  // keeps the object and the selection
    EXPECT_EQ(list->Items()[2], "apricot");
    EXPECT_EQ(list->Items().Objects(2), &b);
    EXPECT_EQ(list->ItemIndex(), 2);

    list->Items().Delete(0);
    EXPECT_EQ(list->ItemIndex(), 1);  // follows its item
    list->Items().Delete(1);
    EXPECT_EQ(list->ItemIndex(), -1);  // its item is gone

    // Only "fig" is left by now. The expected order ignores case: by character codes "Banana"
    // would come before "apple".
    list->SetSorted(true);
    list->Items().Add("cherry");
    list->Items().Add("Banana");
    list->Items().Add("apple");
    EXPECT_EQ(list->Items().CommaText(), "apple,Banana,cherry,fig");
}

TEST_F(ListBoxTest, FindStringSearchesPrefixesAfterTheStartAndWraps) {
    for (const char* s : {"Apple", "Banana", "Berry", "Cherry"})
        list->Items().Add(s);
    struct Case {
        int start;
        const char* text;
        UINT msg;
        LRESULT found;
    };
    // The search begins at the item after start, so -1 begins at item 0. From 2, "b" tries
    // "Cherry", wraps to "Apple" and stops at "Banana", item 1. The exact search compares whole
    // texts without regard to case, so "berry" is found but "ber" is not.
    for (const Case& c : std::vector<Case>{{-1, "b", LB_FINDSTRING, 1},
                                           {1, "B", LB_FINDSTRING, 2},
                                           {2, "b", LB_FINDSTRING, 1},
                                           {-1, "be", LB_FINDSTRING, 2},
                                           {-1, "berry", LB_FINDSTRINGEXACT, 2},
                                           {-1, "ber", LB_FINDSTRINGEXACT, LB_ERR},
                                           {-1, "x", LB_FINDSTRING, LB_ERR}}) {
        EXPECT_EQ(list->Perform(c.msg, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.text)),
                  c.found)
            << c.text << " after " << c.start;
    }
}

TEST_F(ListBoxTest, ItemRectanglesFollowTheTopIndex) {
    Fill(20);
    EXPECT_EQ(list->ItemRect(0), Rect(0, 0, 100, 10));
    EXPECT_EQ(list->ItemRect(3), Rect(0, 30, 100, 40));
    list->SetTopIndex(5);
    EXPECT_EQ(list->TopIndex(), 5);
    EXPECT_EQ(list->ItemRect(5), Rect(0, 0, 100, 10));
    // Items above the view still have a rectangle, with negative coordinates: (4 - 5) * 10 = -10.
    EXPECT_EQ(list->ItemRect(4), Rect(0, -10, 100, 0));
    TRect r;
    // The 20 items end at index 19, so 21 names no item and the message fails.
    EXPECT_EQ(list->Perform(LB_GETITEMRECT, 21, reinterpret_cast<LPARAM>(&r)), LB_ERR);
    // The top index never leaves an incomplete last page.
    list->SetTopIndex(18);
    // With five rows in view the last full page starts at 20 - 5 = 15, so 18 is pulled back to it.
    // An index past the items, as in the next check, is refused instead of being pulled back.
    EXPECT_EQ(list->TopIndex(), 15);
    EXPECT_EQ(list->Perform(LB_SETTOPINDEX, 25), LB_ERR);
}

TEST_F(ListBoxTest, ItemAtPosAndItemFromPoint) {
    Fill(3);
    struct Case {
        TPoint p;
        bool existing;
        int item;
    };
    // The three items cover y 0 to 29. At y 35 the point is inside the list but below them, which
    // gives -1 when an existing item is asked for and the count, 3, otherwise. Points outside the
    // 100 x 50 area give -1 even without that demand.
    for (const Case& c : std::vector<Case>{{{5, 5}, true, 0},
                                           {{99, 29}, true, 2},
                                           {{5, 35}, true, -1},
                                           {{5, 35}, false, 3},
                                           {{5, 55}, false, -1},
                                           {{-1, 5}, false, -1}}) {
        EXPECT_EQ(list->ItemAtPos(c.p, c.existing), c.item) << c.p.X << "," << c.p.Y << " " << c.existing;
    }
    // The nearest item in the low word, "not on an item" in the high word.
    EXPECT_EQ(list->Perform(LB_ITEMFROMPOINT, 0, MakeLParam(5, 15)), MakeLParam(1, 0));
    // y 45 falls in the empty fifth row, so the last item, 2, is the nearest and the high word is
    // 1.
    EXPECT_EQ(list->Perform(LB_ITEMFROMPOINT, 0, MakeLParam(5, 45)), MakeLParam(2, 1));
}

TEST_F(ListBoxTest, ScrollInformationFollowsItemsAndScrolling) {
    Fill(3);
    TScrollInfo info = Info(SB_VERT);
    EXPECT_EQ(info.nMax, 2);
    EXPECT_EQ(info.nPage, 3u);  // five rows, but never more than the range
    EXPECT_FALSE(IsScrollBarVisible(list->Handle(), SB_VERT));

    // Adds to the three items already there, for 20 in all, which makes the last index 19.
    Fill(17);
    info = Info(SB_VERT);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 19);
    EXPECT_EQ(info.nPage, 5u);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_TRUE(IsScrollBarVisible(list->Handle(), SB_VERT));

    struct Case {
        int code;
        int thumb;
        int top;
    };
    // The rows run in order from top index 0. A page is five rows, so 1 goes to 6, and from 12 a
    // page would reach 17 but stops at 15. The repeated line codes check that both ends hold.
    for (const Case& c : std::vector<Case>{{SB_LINEDOWN, 0, 1},
                                           {SB_PAGEDOWN, 0, 6},
                                           {SB_LINEUP, 0, 5},
                                           {SB_THUMBPOSITION, 12, 12},
                                           {SB_PAGEDOWN, 0, 15},
                                           {SB_LINEDOWN, 0, 15},
                                           {SB_TOP, 0, 0},
                                           {SB_LINEUP, 0, 0},
                                           {SB_BOTTOM, 0, 15},
                                           {SB_PAGEUP, 0, 10}}) {
        // The scroll code travels in the low word and the thumb position in the high word.
        // MakeLParam does the packing although the value is passed as the WPARAM.
        SendMessage(list->Handle(), WM_VSCROLL, static_cast<WPARAM>(MakeLParam(c.code, c.thumb)), 0);
        EXPECT_EQ(list->TopIndex(), c.top) << "code " << c.code;
        EXPECT_EQ(Info(SB_VERT).nPos, c.top) << "code " << c.code;
    }

    list->SetHeight(30);  // three rows now
    EXPECT_EQ(Info(SB_VERT).nPage, 3u);
    // The list is still scrolled here, since the table ended at 10. Clearing has to bring the
    // position back to 0 as well as hide the bar.
    list->Items().Clear();
    EXPECT_EQ(Info(SB_VERT).nPos, 0);
    EXPECT_FALSE(IsScrollBarVisible(list->Handle(), SB_VERT));
}

TEST_F(ListBoxTest, WheelScrollsThreeLinesPerNotch) {
    Fill(20);
    // One notch is 120 units, and a negative delta scrolls towards the end. The point lies over
    // the list, which starts at (10, 10) on the form.
    gui.WheelAt(form, {20, 20}, -120);
    EXPECT_EQ(list->TopIndex(), 3);
    gui.WheelAt(form, {20, 20}, 120);
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(ListBoxTest, OwnerDrawGetsEachVisibleItemWithItsRectangleAndState) {
    Fill(8);
    struct Drawn {
        int index;
        TRect rect;
        TOwnerDrawState state;
    };
    std::vector<Drawn> drawn;
    list->OnDrawItem = [&](TWinControl* sender, int index, const TRect& rect, TOwnerDrawState state) {
        EXPECT_EQ(sender, list);
        drawn.push_back({index, rect, state});
    };
    list->SetTopIndex(1);
    list->SetItemIndex(2);
    gui.Render(list);
    // An ASSERT, because the loop below indexes five entries and would read past the end of a
    // shorter vector.
    ASSERT_EQ(drawn.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(drawn[i].index, i + 1);
        EXPECT_EQ(drawn[i].rect, Bounds(0, i * 10, 100, 10));
    }
    // With item 1 at the top, the selected item 2 is the second one drawn, at index 1 of the
    // vector.
    EXPECT_EQ(drawn[1].state, odSelected);
    EXPECT_EQ(drawn[0].state, 0u);

    list->SetFocus();
    // Cleared after the focus change, so that a paint caused by SetFocus is not counted with the
    // render below.
    drawn.clear();
    gui.Render(list);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[1].state, odSelected | odFocused);
}

TEST_F(ListBoxTest, AReplacedWindowProcedureSeesTheItemMessagesFirst) {
    std::vector<UINT> seen;
    TWndMethod old = list->WindowProc;
    list->WindowProc = [&](TMessage& m) {
        if (m.Msg >= LB_ADDSTRING && m.Msg <= LB_ITEMFROMPOINT)
            seen.push_back(m.Msg);
        if (m.Msg == LB_DELETESTRING)
            return;  // dropped: the window never gets it
        old(m);
    };
    list->Items().Add("a");
    list->Items().Insert(0, "b");
    list->Items().Delete(0);
    // Two items were added and the deletion was swallowed by the handler, so both remain. This
    // shows that Items().Delete relies on the message and does not change the list by another way.
    EXPECT_EQ(list->Count(), 2);
    EXPECT_NE(std::find(seen.begin(), seen.end(), LB_ADDSTRING), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), LB_INSERTSTRING), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), LB_DELETESTRING), seen.end());
    // The handler refers to locals of this test, so it must be gone before they are.
    list->WindowProc = old;
}

TEST_F(ListBoxTest, ClicksSelectAndRaiseClickAndDoubleClick) {
    Fill(10);
    int clicks = 0, doubles = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->OnDblClick = [&](TObject*) { ++doubles; };
    gui.Click(list, {20, 25});
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list->Focused());
    gui.Click(list, {20, 25});  // the same item again still clicks
    EXPECT_EQ(clicks, 2);
    gui.DoubleClick(list, {20, 5});
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(doubles, 1);
    // Dragging with the button held moves the selection.
    gui.MouseDown(list, {20, 5});
    gui.MouseMove(list, {20, 35});
    EXPECT_EQ(list->ItemIndex(), 3);
    gui.MouseUp(list, {20, 35});
}

TEST_F(ListBoxTest, MultiSelectionByClicksWithShiftAndControl) {
    Fill(10);
    list->SetMultiSelect(true);
    auto selected = [&] {
        std::string s;
        for (int i = 0; i < list->Count(); ++i)
            s += list->Selected(i) ? '1' : '0';
        return s;
    };
    gui.Click(list, {20, 5});
    gui.MouseDown(list, {20, 35}, mbLeft, Qt::ShiftModifier);
    gui.MouseUp(list, {20, 35}, mbLeft, Qt::ShiftModifier);
    // The shift click extends from the item clicked before, 0, to the one at y 35, which is 3.
    EXPECT_EQ(selected(), "1111000000");
    gui.MouseDown(list, {20, 15}, mbLeft, Qt::ControlModifier);
    gui.MouseUp(list, {20, 15}, mbLeft, Qt::ControlModifier);
    EXPECT_EQ(selected(), "1011000000");
    EXPECT_EQ(list->SelCount(), 3);
    EXPECT_EQ(list->ItemIndex(), 1);  // the focus frame's item

    // The expected string follows from an empty selection, not from the three items selected
    // before: 0 goes on, 2 goes on, then 0 goes off again, leaving 2 alone.
    list->SetExtendedSelect(false);  // each click toggles
    gui.Click(list, {20, 5});
    gui.Click(list, {20, 25});
    gui.Click(list, {20, 5});
    EXPECT_EQ(selected(), "0010000000");
    list->SelectAll();
    EXPECT_EQ(list->SelCount(), 10);
    list->SetSelected(4, false);
    EXPECT_EQ(selected(), "1111011111");
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInView) {
    Fill(20);
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->SetFocus();
    struct Case {
        int key;
        int index;
        int top;
    };
    // With nothing selected the first Down lands on 0. A page key moves four items, one less than
    // the five in view: 1 to 5 and 18 to 14. The top index moves just far enough to show the item,
    // so item 5 needs top 1 and item 14 becomes the top itself.
    for (const Case& c : std::vector<Case>{{Qt::Key_Down, 0, 0},
                                           {Qt::Key_Down, 1, 0},
                                           {Qt::Key_PageDown, 5, 1},
                                           {Qt::Key_End, 19, 15},
                                           {Qt::Key_Up, 18, 15},
                                           {Qt::Key_PageUp, 14, 14},
                                           {Qt::Key_Home, 0, 0},
                                           {Qt::Key_Up, 0, 0}}) {
        gui.Key(list, c.key);
        EXPECT_EQ(list->ItemIndex(), c.index) << "key " << c.key;
        EXPECT_EQ(list->TopIndex(), c.top) << "key " << c.key;
    }
    EXPECT_EQ(clicks, 7);  // the last key changed nothing
}

TEST_F(ListBoxTest, ColumnsFlowDownThenAcrossAndScrollSideways) {
    list->SetColumns(2);
    Fill(23);
    // Two columns share the width of 100, five items to a column. Item 7 is the third item of the
    // second column, so it starts at x 50, y 20.
    EXPECT_EQ(list->ItemRect(7), Rect(50, 20, 100, 30));
    EXPECT_EQ(list->ItemAtPos({60, 15}, true), 6);
    TScrollInfo info = Info(SB_HORZ);
    EXPECT_EQ(info.nMax, 4);  // five columns of five
    EXPECT_EQ(info.nPage, 2u);
    EXPECT_TRUE(IsScrollBarVisible(list->Handle(), SB_HORZ));
    SendMessage(list->Handle(), WM_HSCROLL, SB_LINEDOWN, 0);
    // Sideways scrolling counts in columns, so one step moves the top index by five items. The
    // last position is 5 - 2 = 3 columns, which makes item 15 the top at the bottom end.
    EXPECT_EQ(list->TopIndex(), 5);
    EXPECT_EQ(Info(SB_HORZ).nPos, 1);
    SendMessage(list->Handle(), WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(list->TopIndex(), 15);
}

TEST_F(ListBoxTest, StandardStylePaintsTheSelectedItemInHighlightColours) {
    list->SetStyle(lbStandard);
    list->SetColor(clWhite);
    Fill(2);
    int h = list->ItemHeight();
    ASSERT_GT(h, 8);
    // The upper bound keeps the last sample inside the list: at most 2 * 23 + 1 = 47, below the
    // height of 50.
    ASSERT_LT(h, 24);
    list->SetItemIndex(1);
    QImage shot = gui.Render(list);
    // The samples are taken at x 90, towards the right edge, to stay clear of the short item
    // texts.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 90, h + h / 2), static_cast<TColor>(ColorToRGB(clHighlight)));
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 90, h / 2), clWhite);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 90, 2 * h + 1), clWhite);  // below the items: the background
}

}  // namespace
}  // namespace corvane
