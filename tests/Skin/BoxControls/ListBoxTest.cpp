/*
 * Checks the list box without a skin: an outer control with frame, caption buttons and scroll bars
 * around an inner list that holds the items. Mouse, keys, wheel and time are simulated, and the
 * results are read from the index, the scroll offsets, the rectangles and the rendered pixels.
 * Most expected numbers follow from a frame of 2 pixels, rows of 20 and bars of 19. Caption
 * buttons have no rectangles until the first paint, so a list must be rendered before they are
 * clicked.
 */
#include "Skin/BoxControls/SkinListBox.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/ListItemText.h"

namespace corvane::test {
namespace {

class ListBoxTest : public BoxTest {
protected:
    // A plain list box of `count` items "Item 0", "Item 1", ...
    TskSkinListBox* List(int count, int w = 120, int h = 120) {
        auto* l = Place<TskSkinListBox>(form, 10, 10, w, h, nullptr);
        for (int i = 0; i < count; ++i)
            l->Items().Add("Item " + std::to_string(i));
        gui.ProcessMessages();
        return l;
    }

    TskSkinListBox* CaptionList(int count, int captionHeight = 20) {
        auto* l = List(count);
        l->SetCaptionMode(true);
        l->SetDefaultCaptionHeight(captionHeight);
        gui.Render(l);  // the button rectangles come with the first paint
        return l;
    }

    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    // The rectangle is read anew for each click, so it matches the latest layout.
    void ClickButton(TskSkinListBox* l, int i) { gui.Click(l, Centre(l->Button(i).R)); }

    // Turns a system colour such as clWindow into the RGB value that rendered pixels hold;
    // comparing with the system constant itself would fail.
    static TColor Plain(TColor c) { return TColor(ColorToRGB(c)); }
};

TEST_F(ListBoxTest, RowCountSetsTheHeight) {
    auto* l = List(10);
    l->SetRowCount(5);
    // Five rows of 20 plus 2 pixels of frame at top and bottom make 104.
    EXPECT_EQ(l->Height(), 104);
    l->SetCaptionMode(true);
    // The row count is set again because the caption now takes 20 pixels more: 100 + 4 + 20 = 124.
    // In the same way CalcHeight(3) gives 60 + 4 + 20 = 84.
    l->SetRowCount(5);
    EXPECT_EQ(l->Height(), 124);
    EXPECT_EQ(l->CalcHeight(3), 84);
}

TEST_F(ListBoxTest, RowCountEqualToTheItemsNeverShowsTheMainBar) {
    auto* l = List(6);
    // The height is made for exactly six rows, so six items must fit with no bar and the seventh
    // must bring one.
    l->SetRowCount(6);
    EXPECT_EQ(l->VScrollBar(), nullptr);
    l->Items().Add("one more");
    EXPECT_NE(l->VScrollBar(), nullptr);
}

TEST_F(ListBoxTest, MainBarComesAndGoesWithTheItems) {
    auto* l = List(5);
    EXPECT_EQ(l->VScrollBar(), nullptr);
    EXPECT_EQ(l->ListBoxRect(), Rect(2, 2, 118, 118));
    for (int i = 5; i < 10; ++i)
        l->Items().Add("Item " + std::to_string(i));
    TskSkinScrollBar* bar = l->VScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->Visible());
    EXPECT_EQ(bar->Kind(), sbVertical);
    // The bar covers x 100..119 and overlaps the inner frame line by a pixel, while the list gives
    // up its right part and ends at 100.
    EXPECT_EQ(bar->BoundsRect(), Bounds(100, 1, 19, 118));
    EXPECT_EQ(l->ListBoxRect(), Rect(2, 2, 100, 118));
    // The inner list is 116 pixels high, which holds five whole rows of 20; the partly visible
    // sixth does not count.
    EXPECT_EQ(bar->PageSize(), 5);
    l->Items().Clear();
    gui.ProcessMessages();
    EXPECT_EQ(l->VScrollBar(), nullptr);
    EXPECT_EQ(l->ListBoxRect(), Rect(2, 2, 118, 118));
}

TEST_F(ListBoxTest, BarScrollsTheListAndTheWheelMovesOneLine) {
    auto* l = List(20);
    ASSERT_NE(l->VScrollBar(), nullptr);
    l->VScrollBar()->SetPosition(6);
    EXPECT_EQ(l->TopIndex(), 6);
    // The wheel distance travels in the high word of the first parameter; a positive one scrolls
    // up.
    l->ListBox().Perform(WM_MOUSEWHEEL, MakeLParam(0, WHEEL_DELTA), 0);
    EXPECT_EQ(l->TopIndex(), 5);
    EXPECT_EQ(l->VScrollBar()->Position(), 5);
    l->ListBox().Perform(WM_MOUSEWHEEL, MakeLParam(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(l->TopIndex(), 6);
    // Moving through the list by keys keeps the bar in step.
    l->SetItemIndex(10);
    for (int i = 0; i < 5; ++i)
        gui.Key(&l->ListBox(), Qt::Key_Down);
    EXPECT_EQ(l->ItemIndex(), 15);
    // Five whole rows fit, so with item 15 as the lowest of them the top one is 11.
    EXPECT_EQ(l->TopIndex(), 11);
    EXPECT_EQ(l->VScrollBar()->Position(), 11);
}

TEST_F(ListBoxTest, EmptyListPaintsItsBackgroundAndAnswersTheBackgroundQuery) {
    auto* l = List(0);
    // The point 60, 60 lies inside the empty list and 0, 0 on the frame.
    EXPECT_EQ(OnForm(l, 60, 60), Plain(clWindow));
    EXPECT_EQ(OnForm(l, 0, 0), Plain(clBtnShadow));
    // While the list is empty the query returns 16802 if the last parameter is that same number,
    // and 0 for another one. Once an item exists, as at the end of the test, it returns 0 in both
    // cases checked.
    EXPECT_EQ(l->ListBox().Perform(CM_BSF_PAINTBGDC, 0, 16802), 16802);
    EXPECT_EQ(l->ListBox().Perform(CM_BSF_PAINTBGDC, 0, 1), 0);
    EXPECT_EQ(l->ListBox().Perform(CM_BSF_PAINTTODC, 0, 0), 12851);
    l->Items().Add("x");
    EXPECT_EQ(l->ListBox().Perform(CM_BSF_PAINTBGDC, 0, 16802), 0);
}

TEST_F(ListBoxTest, ItemsAreDrawnInTheirStateAndTheRestIsBackground) {
    auto* l = List(3);
    l->SetItemIndex(1);
    gui.ProcessMessages();
    const TRect r1 = l->ListBox().ItemRect(1);
    // x is far enough right to miss the short item text, so the pixels show only the background.
    const int x = l->ListBox().Left() + 100, y = l->ListBox().Top();
    EXPECT_EQ(OnForm(l, x, y + r1.Top + 1), Plain(clHighlight));
    EXPECT_EQ(OnForm(l, x, y + 2), Plain(clWindow));
    // Three rows of 20 end at 60, so y = 90 is below the last item.
    EXPECT_EQ(OnForm(l, x, y + 90), Plain(clWindow));
}

TEST_F(ListBoxTest, DrawItemHookReplacesTheContent) {
    auto* l = List(2);
    std::vector<int> drawn;
    // The canvas and the text rectangle are relative to the item, not to the list: the top is 0
    // for item 1 as well, and the text is set in by 2 pixels on both sides.
    l->OnDrawItem = [&](TCanvas& c, int index, int w, int h, TRect& text, TOwnerDrawState) {
        drawn.push_back(index);
        EXPECT_EQ(w, l->ListBox().Width());
        EXPECT_EQ(h, 20);
        EXPECT_EQ(text, Rect(2, 0, w - 2, h));
        c.Brush().SetColor(clLime);
        c.FillRect(Rect(0, 0, 4, 4));
    };
    const QImage face = gui.Render(l);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    // Row 21 is the second line of item 1, so the lime square there shows that the handler's
    // origin moved along with the item.
    EXPECT_EQ(TGuiHarness::PixelAt(face, l->ListBox().Left() + 1, l->ListBox().Top() + 21), clLime);
}

TEST_F(ListBoxTest, ImagesFollowTheItemIndexAndKeepTheIndentPastTheList) {
    auto* l = List(4);
    TImageList images(form);
    images.SetWidth(8);
    images.SetHeight(8);
    const TColor colours[] = {clRed, clLime, clBlue};
    for (TColor c : colours) {
        TBitmap b(8, 8, pf32bit);
        b.Canvas().Brush().SetColor(c);
        b.Canvas().FillRect(Rect(0, 0, 8, 8));
        images.Add(b, nullptr);
    }
    l->SetImages(&images);
    const QImage face = gui.Render(l);
    // The middle of an image: 2 pixels of inset plus half of the image width of 8. The rows are
    // likewise read at half their height.
    const int x = l->ListBox().Left() + 2 + 4, top = l->ListBox().Top();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TGuiHarness::PixelAt(face, x, top + i * 20 + 10), colours[i]) << i;
    // There are three images for four items. The last item has none, and its image place stays
    // empty instead of being taken by the text.
    EXPECT_EQ(TGuiHarness::PixelAt(face, x, top + 3 * 20 + 10), Plain(clWindow));
}

TEST_F(ListBoxTest, CaptionButtonsAreCappedAt17) {
    struct {
        int captionHeight, width;
    } const cases[] = {{25, 17}, {20, 17}, {15, 12}};
    for (const auto& c : cases) {
        auto* l = CaptionList(3, c.captionHeight);
        // In these cases the width is the caption height less 3, but no more than 17: 15 gives 12,
        // 20 gives 17, and 25 gives 17 instead of 22.
        EXPECT_EQ(l->Button(TskSkinListBox::UpButton).R, Rect(120 - c.width - 2, 2, 118, c.width + 1));
        EXPECT_EQ(l->Button(TskSkinListBox::CheckButton).R.Width(), c.width);
        // The check button ends two button widths left of the inner edge, which leaves room for
        // the up button and one more.
        EXPECT_EQ(l->Button(TskSkinListBox::CheckButton).R.Right, 118 - 2 * c.width);
    }
}

TEST_F(ListBoxTest, UpAndDownButtonsStepTheIndexWithinTheList) {
    auto* l = CaptionList(3);
    l->SetItemIndex(0);
    ClickButton(l, TskSkinListBox::UpButton);
    // At either end of the list a click leaves the index where it is; it neither wraps round nor
    // clears the selection.
    EXPECT_EQ(l->ItemIndex(), 0);
    ClickButton(l, TskSkinListBox::DownButton);
    ClickButton(l, TskSkinListBox::DownButton);
    EXPECT_EQ(l->ItemIndex(), 2);
    ClickButton(l, TskSkinListBox::DownButton);
    EXPECT_EQ(l->ItemIndex(), 2);
    ClickButton(l, TskSkinListBox::UpButton);
    EXPECT_EQ(l->ItemIndex(), 1);
}

TEST_F(ListBoxTest, CheckButtonClicksTheList) {
    auto* l = CaptionList(3);
    TObject* sender = nullptr;
    l->OnListBoxClick = [&](TObject* s) { sender = s; };
    ClickButton(l, TskSkinListBox::CheckButton);
    EXPECT_EQ(sender, l);
}

// A click needs press and release on the same button.
TEST_F(ListBoxTest, ReleaseOutsideTheButtonDoesNothing) {
    auto* l = CaptionList(3);
    l->SetItemIndex(0);
    int clicks = 0;
    l->OnUpButtonClick = [&](TObject*) { ++clicks; };
    const TRect down = l->Button(TskSkinListBox::DownButton).R;
    gui.MouseDown(l, Centre(down));
    // The pointer leaves with the button still held, so the release lands on the list area and
    // must not count as a click.
    gui.MouseMove(l, {5, 60});
    gui.MouseUp(l, {5, 60});
    EXPECT_EQ(l->ItemIndex(), 0);
    const TRect up = l->Button(TskSkinListBox::UpButton).R;
    gui.MouseDown(l, Centre(up));
    gui.MouseMove(l, {5, 60});
    gui.MouseUp(l, {5, 60});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(l->Button(TskSkinListBox::UpButton).Down);
}

TEST_F(ListBoxTest, ButtonEventFiresOnceAndNeverRepeats) {
    auto* l = CaptionList(5);
    l->SetItemIndex(3);
    int clicks = 0;
    TObject* sender = nullptr;
    // Setting a handler replaces the button's own step, which is why the index is still 3 at the
    // end.
    l->OnUpButtonClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };
    const TRect up = l->Button(TskSkinListBox::UpButton).R;
    gui.MouseDown(l, Centre(up));
    // One second is well past the pause after which a held button without a handler starts to
    // repeat.
    gui.Advance(1000);
    EXPECT_EQ(clicks, 0);
    gui.MouseUp(l, Centre(up));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, l);
    EXPECT_EQ(l->ItemIndex(), 3);
}

TEST_F(ListBoxTest, HeldDownButtonRepeatsAfterAPauseAndStopsWhenLeft) {
    auto* l = CaptionList(10);
    l->SetItemIndex(0);
    const TRect down = l->Button(TskSkinListBox::DownButton).R;
    gui.MouseDown(l, Centre(down));
    gui.Advance(499);
    EXPECT_EQ(l->ItemIndex(), 0);
    gui.Advance(1);  // the wait is over: from now on every 100 ms
    EXPECT_EQ(l->ItemIndex(), 0);
    gui.Advance(100);
    EXPECT_EQ(l->ItemIndex(), 1);
    // Two ticks of 100 ms take the index from 1 to 3.
    gui.Advance(200);
    EXPECT_EQ(l->ItemIndex(), 3);
    gui.MouseMove(l, {5, 60});  // paused while the mouse is off the button
    gui.Advance(500);
    EXPECT_EQ(l->ItemIndex(), 3);
    gui.MouseMove(l, Centre(down));  // back on it: every 50 ms
    gui.Advance(50);
    EXPECT_EQ(l->ItemIndex(), 4);
    gui.MouseUp(l, Centre(down));  // the release over the button steps once more
    EXPECT_EQ(l->ItemIndex(), 5);
    // The release must also stop the timer, or the index would go on growing here.
    gui.Advance(500);
    EXPECT_EQ(l->ItemIndex(), 5);
}

TEST_F(ListBoxTest, InnerListEventsComeWithTheListBoxAsSender) {
    auto* l = List(5);
    std::vector<std::string> seen;
    l->OnListBoxMouseDown = [&](TObject* s, TMouseButton, TShiftState, int, int) {
        seen.push_back(s == l ? "down" : "down?");
    };
    l->OnListBoxMouseUp = [&](TObject* s, TMouseButton, TShiftState, int, int) {
        seen.push_back(s == l ? "up" : "up?");
    };
    l->OnListBoxClick = [&](TObject* s) { seen.push_back(s == l ? "click" : "click?"); };
    l->OnListBoxKeyDown = [&](TObject* s, std::uint16_t&, TShiftState) {
        seen.push_back(s == l ? "keydown" : "keydown?");
    };
    l->OnListBoxKeyUp = [&](TObject* s, std::uint16_t&, TShiftState) {
        seen.push_back(s == l ? "keyup" : "keyup?");
    };
    // y = 30 falls in the second row, 20..40, so the click selects item 1.
    gui.Click(&l->ListBox(), {10, 30});
    EXPECT_EQ(l->ItemIndex(), 1);
    gui.Key(&l->ListBox(), Qt::Key_Down);
    EXPECT_EQ(l->ItemIndex(), 2);
    // The click event comes between press and release, and a key that moves the selection raises
    // one as well, between its down and up events.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click", "up", "keydown", "click", "keyup"}));
}

TEST_F(ListBoxTest, LongItemsBringTheExtentBar) {
    auto* l = List(3);
    l->SetHorizontalExtent(true);
    EXPECT_EQ(l->HScrollBar(), nullptr);
    l->Items().Add(std::string(60, 'W'));
    l->UpdateScrollBars();
    TskSkinScrollBar* bar = l->HScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BoundsRect(), Bounds(1, 100, 118, 19));
    EXPECT_EQ(l->ListBoxRect(), Rect(2, 2, 118, 100));
    // The scroll step is the width of "0" in the list's own font, so it is measured here rather
    // than written as a fixed number.
    const int zero = l->ListBox().Canvas().TextWidth("0");
    EXPECT_EQ(bar->SmallChange(), zero);
    bar->SetPosition(bar->SmallChange() * 3);
    EXPECT_EQ(l->ListBox().HorizontalOffset(), zero * 3);
    // Four rows of 20 fit the remaining height, so there is nothing to scroll vertically, and the
    // wheel moves the offset back by one step, from three to two.
    l->ListBox().Perform(WM_MOUSEWHEEL, MakeLParam(0, WHEEL_DELTA), 0);
    EXPECT_EQ(l->ListBox().HorizontalOffset(), zero * 2);
    l->SetHorizontalExtent(false);
    EXPECT_EQ(l->HScrollBar(), nullptr);
    EXPECT_EQ(l->ListBox().HorizontalOffset(), 0);
}

TEST_F(ListBoxTest, ResizingMovesTheHorizontalOffset) {
    TskListBox list(form);
    list.SetParent(form);
    list.SetBounds(0, 0, 100, 100);
    list.SetHorizontalOffset(30);
    // The offset changes against the width: 10 pixels narrower takes 30 to 40. Growing by 50 would
    // then give -10, which is held at 0.
    list.SetBounds(0, 0, 90, 100);
    EXPECT_EQ(list.HorizontalOffset(), 40);
    list.SetBounds(0, 0, 140, 100);
    EXPECT_EQ(list.HorizontalOffset(), 0);
}

TEST_F(ListBoxTest, ColumnsUseAHorizontalMainBar) {
    auto* l = List(40);
    l->SetColumns(2);
    // VScrollBar() returns the main bar whatever its direction; with columns the items run on
    // sideways, so that bar lies at the bottom.
    TskSkinScrollBar* bar = l->VScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Kind(), sbHorizontal);
    EXPECT_EQ(bar->BoundsRect(), Bounds(1, 100, 118, 19));
    EXPECT_EQ(l->ListBoxRect(), Rect(2, 2, 118, 100));
}

TEST_F(ListBoxTest, TabbedTextStopsAtTheGivenPositions) {
    EXPECT_EQ(TabStopValue("40"), 40);
    // Text that is empty or holds anything but digits counts as 0, a minus sign included.
    EXPECT_EQ(TabStopValue(""), 0);
    EXPECT_EQ(TabStopValue("4a"), 0);
    EXPECT_EQ(TabStopValue("-4"), 0);
    auto* l = List(0, 200, 60);
    l->Items().Add("a\tWWW");
    l->SetTabWidths({"80"});
    const QImage face = gui.Render(&l->ListBox());
    int firstDark = -1;
    // Starts at 20 to pass over the "a" and looks down the whole first row at each x. The break
    // leaves only the inner loop; the outer one ends because firstDark is no longer negative.
    for (int x = 20; x < 200 && firstDark < 0; ++x)
        for (int y = 0; y < 20; ++y)
            if (TGuiHarness::PixelAt(face, x, y) != Plain(clWindow)) {
                firstDark = x;
                break;
            }
    // The stop is at 80, and the few pixels of tolerance cover the text inset and the blank edge
    // of the glyph.
    EXPECT_GE(firstDark, 80);
    EXPECT_LE(firstDark, 84);
}

}  // namespace
}  // namespace corvane::test
