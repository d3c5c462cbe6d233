/*
 * Drives a live page control through clicks, keys, window messages and rendering, and checks its
 * tab rectangles, page selection, scroller, close buttons and painted colours. MakePages builds a
 * control from a sheet count, a tab width and skin data, where null gives the plain look. The
 * tests compare rectangles with fixed numbers, then sample pixels against the test skin's colours
 * to see which part was painted where. Tab indices count visible tabs while page indices count all
 * sheets, so a hidden tab makes the two differ. Close button positions exist once the control has
 * been rendered, so tests render before using them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Platform/Base/ScrollInfo.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "TabsFixture.h"

namespace corvane::test {
namespace {

TEST_F(TabsTest, RuntimeSheetsStackInTheDisplayRectangle) {
    auto* pc = MakePages(3, 70, &skin);
    ASSERT_TRUE(pc->Skinned());
    // Tabs are 70 long and 20 deep. Tab 0 is painted from x = 1, while a later tab n starts at n *
    // 70, so tab 2 begins at 140 and not at 141.
    EXPECT_EQ(pc->GetItemRect(0), TRect(1, 0, 70, 20));
    EXPECT_EQ(pc->GetItemRect(2), TRect(140, 0, 210, 20));
    // The control is 300 x 200. The page area starts below the 20-pixel row and is inset by skin
    // borders of 3, 4, 5 and 6 pixels: left 3, top 20 + 4, right 300 - 5, bottom 200 - 6.
    EXPECT_EQ(pc->DisplayRect(), TRect(3, 24, 295, 194));
    EXPECT_EQ(pc->Pages(0)->BoundsRect(), TRect(3, 24, 295, 194));
    EXPECT_TRUE(pc->Pages(0)->Visible());
    EXPECT_FALSE(pc->Pages(1)->Visible());
    int changes = 0;
    pc->OnChange = [&](TObject*) { ++changes; };
    // x = 100 falls in tab 1, which covers 70..140. The click must raise OnChange once and swap
    // which sheet is visible.
    gui.Click(pc, {100, 10});
    EXPECT_EQ(pc->TabIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pc->Pages(1)->Visible());
    EXPECT_FALSE(pc->Pages(0)->Visible());
    EXPECT_EQ(pc->Pages(1)->BoundsRect(), TRect(3, 24, 295, 194));

    auto* plain = MakePages(2, 38, nullptr);
    EXPECT_EQ(plain->GetItemRect(1), TRect(38, 0, 76, 20));
    // Without a skin the page area is inset by a single pixel instead of the skin's borders.
    EXPECT_EQ(plain->DisplayRect(), TRect(1, 21, 299, 199));
}

// Five 70-pixel tabs in 300: rows [0 1 2 3] and [4].
TEST_F(TabsTest, RowsStretchUnlessRaggedRightAndScrollOppositeMovesRowsAcross) {
    for (TskSkinData* data : {&skin, static_cast<TskSkinData*>(nullptr)}) {
        SCOPED_TRACE(data ? "skinned" : "plain");
        auto* pc = MakePages(5, 70, data);
        // Four tabs make 280 pixels and a fifth would need 350, so tab 4 wraps. Two pixels at
        // either end stay free, which leaves 300 - 4 = 296 for a stretched row.
        pc->SetMultiLine(true);
        EXPECT_EQ(pc->GetItemRect(4).Right - pc->GetItemRect(4).Left, 296);  // alone in its row: stretched
        pc->SetRaggedRight(true);
        EXPECT_EQ(pc->GetItemRect(4).Right - pc->GetItemRect(4).Left, 70);

        // MultiLine is switched off first, so that the check below shows SetScrollOpposite turning
        // it on by itself.
        pc->SetMultiLine(false);
        pc->SetScrollOpposite(true);
        EXPECT_TRUE(pc->MultiLine());
        pc->SetTabIndex(4);
        // Tab 0's row went below the page; the pages stand between the rows.
        const TRect d = pc->DisplayRect();
        EXPECT_GE(pc->GetItemRect(0).Top, d.Bottom);
        EXPECT_LE(pc->GetItemRect(4).Bottom, d.Top);
        EXPECT_EQ(pc->Pages(4)->BoundsRect(), d);
        // A click on a tab across the page selects it and brings its row back.
        const TRect t0 = pc->GetItemRect(0);
        gui.Click(pc, {t0.Left + 5, (t0.Top + t0.Bottom) / 2});
        EXPECT_EQ(pc->TabIndex(), 0);
        // On whole pixels, Bottom < Top + 1 means the row ends at or above the page area, so it is
        // back on the near side.
        EXPECT_LT(pc->GetItemRect(0).Bottom, pc->DisplayRect().Top + 1);
        pc->Free();
    }
}

TEST_F(TabsTest, CaptionsChangedLaterAndTabsHiddenPerSheet) {
    auto* pc = MakePages(3, 0, &skin);
    const TRect before = pc->GetItemRect(1);
    // The tab width is 0 here, so tabs are sized by their captions, and a longer caption on page 0
    // pushes tab 1 to the right.
    pc->Pages(0)->SetCaption("A much longer caption");
    EXPECT_GT(pc->GetItemRect(1).Left, before.Left);
    pc->Pages(1)->SetTabVisible(false);
    EXPECT_EQ(pc->VisibleTabCount(), 2);
    // Tab indices skip hidden sheets: with page 1 hidden, visible tab 1 is page 2.
    EXPECT_EQ(pc->PageOfTab(1), 2);
    // Hiding the selected page's tab selects the next page with a tab.
    pc->Pages(0)->SetTabVisible(false);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(2));
    // Page 2 now has the one visible tab, so its tab index is 0 although its page index is 2.
    EXPECT_EQ(pc->TabIndex(), 0);
    pc->Pages(2)->SetTabVisible(false);
    EXPECT_FALSE(pc->HasVisibleTabs());
    EXPECT_TRUE(pc->GetActiveTabRect().IsEmpty());
    // No visible tab and no page shown: the skin's page picture shows inside the frame.
    EXPECT_EQ(Pixel(pc, 150, 100), TColor(tabskin::Page));
}

TEST_F(TabsTest, ScrollerComesWithAHiddenTabAndScrolls) {
    // Two 70-pixel tabs need 140 of the 200 pixels, so there is nothing to scroll. Two more sheets
    // bring the row to 280, but the need for a scroller is looked at on a size change, which is
    // why SetBounds follows with a new height.
    auto* pc = MakePages(2, 70, nullptr, 200, 120);
    EXPECT_FALSE(pc->HasScroller());
    for (int i = 0; i < 2; ++i)
        (new TskSkinTabSheet(form))->SetPageControl(pc);
    EXPECT_FALSE(pc->HasScroller());  // not before the next size change
    pc->SetBounds(10, 10, 200, 130);
    ASSERT_TRUE(pc->HasScroller());
    TskSkinUpDown* scroller = pc->Scroller();
    // Tabs 2 (140..210) and 3 (210..280) end beyond x = 200, which gives a range of 0 to 2. The
    // scroller takes the last 40 pixels of the row, at the row's depth of 20.
    EXPECT_EQ(scroller->Max(), 2);
    EXPECT_EQ(scroller->Min(), 0);
    EXPECT_EQ(scroller->BoundsRect(), TRect(160, 0, 200, 20));
    scroller->SetPosition(1);
    EXPECT_EQ(pc->GetScrolledOutCount(), 1);
    // The position counts tabs moved out on the left, so at position 1 tab 1 stands at x = 0.
    EXPECT_EQ(pc->GetItemRect(1), TRect(0, 0, 70, 20));
    // Its buttons step the row: the right one on, the left one back.
    gui.Click(scroller, {30, 10});
    EXPECT_EQ(pc->GetScrolledOutCount(), 2);
    gui.Click(scroller, {10, 10});
    gui.Click(scroller, {10, 10});
    EXPECT_EQ(pc->GetScrolledOutCount(), 0);
    EXPECT_EQ(scroller->Position(), 0);
    // Selecting a tab puts the scroller where the row is.
    pc->Perform(WM_HSCROLL, WPARAM(MakeLParam(SB_THUMBPOSITION, 2)), 0);
    // The message went to the control and not to the scroller. The click at x = 20 lands on the
    // first tab shown at position 2, and selecting it must leave both counts equal.
    gui.Click(pc, {20, 10});
    EXPECT_EQ(scroller->Position(), pc->GetScrolledOutCount());
    // At 320 pixels the 280-pixel row fits, so the scroller goes and the row returns to its start.
    pc->SetBounds(10, 10, 320, 130);
    EXPECT_FALSE(pc->HasScroller());
    EXPECT_EQ(pc->GetScrolledOutCount(), 0);  // the whole row shows again
}

TEST_F(TabsTest, ArrowKeysAndTheWheelMoveAlongTheVisibleTabs) {
    auto* pc = MakePages(4, 70, &skin);
    // With page 1 hidden, Right has to step from page 0 to page 2. Three presses give two changes,
    // since the third finds no further tab.
    pc->Pages(1)->SetTabVisible(false);
    int changes = 0;
    pc->OnChange = [&](TObject*) { ++changes; };
    gui.Key(pc, Qt::Key_Right);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(2));
    gui.Key(pc, Qt::Key_Right);
    gui.Key(pc, Qt::Key_Right);  // nothing past the last tab
    EXPECT_EQ(pc->ActivePage(), pc->Pages(3));
    EXPECT_EQ(changes, 2);
    // WM_MOUSEWHEEL carries its signed delta in the high word of WPARAM, and 120 is one notch away
    // from the user. Once the wheel is enabled, that moves the selection back, here from page 3 to
    // page 2.
    const WPARAM wheelUp = WPARAM(120) << 16;
    pc->Perform(WM_MOUSEWHEEL, wheelUp, 0);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(3));  // without MouseWheelSupport
    pc->SetMouseWheelSupport(true);
    pc->SetFocus();
    ASSERT_TRUE(pc->Focused());
    pc->Perform(WM_MOUSEWHEEL, wheelUp, 0);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(2));
    // Left from page 2 passes over hidden page 1 and lands on page 0.
    gui.Key(pc, Qt::Key_Left);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(0));
}

TEST_F(TabsTest, PropertiesRefuseWhatTheyCannotDo) {
    auto* pc = MakePages(2, 0, nullptr);
    // The margin stops at -1, so -2 is raised to it.
    pc->SetTabMargin(-2);
    EXPECT_EQ(pc->TabMargin(), -1);
    // Centring needs a fixed tab width. It is refused at width 0 and accepted once the width is
    // 70, and the row then ends up single-line at the top, even though tpBottom and MultiLine were
    // set before.
    pc->SetTabsInCenter(true);
    EXPECT_FALSE(pc->TabsInCenter());
    pc->SetTabPosition(tpBottom);
    pc->SetMultiLine(true);
    pc->SetTabWidth(70);
    pc->SetTabsInCenter(true);
    EXPECT_TRUE(pc->TabsInCenter());
    EXPECT_EQ(pc->TabPosition(), tpTop);
    EXPECT_FALSE(pc->MultiLine());
    EXPECT_TRUE(pc->TabsBGTransparent());
    // The middle of the 300-pixel control is 150, and half the length of two 70-pixel tabs is 70,
    // so the row starts at 80.
    EXPECT_EQ(pc->GetTabsShift(), 150 - 70);
    EXPECT_EQ(pc->Perform(kSkinnedQuery, 0, 0), kSkinnedAnswer);
    EXPECT_EQ(pc->Pages(0)->Perform(kSkinnedQuery, 0, 0), kSkinnedAnswer);
}

TEST_F(TabsTest, SkinnedTabsInEveryState) {
    auto* pc = MakePages(3, 70, &skin);
    // The sample points follow the layout: active tab 0 covers 1..70, tab 1 covers 70..140, and
    // the row ends at 210. y = 5 and y = 15 hit the upper and lower part of a tab, x = 71 hits its
    // start, and x = 260 the empty background behind the row.
    EXPECT_EQ(Pixel(pc, 100, 5), TColor(tabskin::Tab));
    EXPECT_EQ(Pixel(pc, 100, 15), TColor(tabskin::TabLower));
    EXPECT_EQ(Pixel(pc, 71, 5), TColor(tabskin::TabStart));
    EXPECT_EQ(Pixel(pc, 30, 5), TColor(tabskin::ActiveTab));
    EXPECT_EQ(Pixel(pc, 30, 21), TColor(tabskin::ActiveTab));  // the taller active tab overlaps the frame
    EXPECT_EQ(Pixel(pc, 100, 22), TColor(tabskin::Frame));
    EXPECT_EQ(Pixel(pc, 260, 5), TColor(tabskin::RowBack));
    EXPECT_EQ(Pixel(pc, 150, 100), TColor(tabskin::Page));
    gui.MouseMove(pc, {100, 5});
    EXPECT_EQ(pc->HotTab(), 1);
    // The hot look covers the whole tab, so the sample at x = 110 changes although the mouse is at
    // x = 100.
    EXPECT_EQ(Pixel(pc, 110, 5), TColor(tabskin::HotTab));
    // The active tab has no hot look.
    gui.MouseMove(pc, {30, 5});
    EXPECT_EQ(Pixel(pc, 40, 4), TColor(tabskin::ActiveTab));
    EXPECT_EQ(Pixel(pc, 110, 5), TColor(tabskin::Tab));
}

TEST_F(TabsTest, BottomTabsAreFlippedAndSideTabsTurned) {
    auto* pc = MakePages(3, 70, &skin);
    pc->SetTabPosition(tpBottom);
    EXPECT_EQ(pc->GetItemRect(1), TRect(70, 180, 140, 200));
    // Flipping puts the tab's top at the outer edge: y = 196, near the control's bottom, shows
    // Tab, and y = 184, next to the page, shows TabLower.
    EXPECT_EQ(Pixel(pc, 80, 184), TColor(tabskin::TabLower));
    EXPECT_EQ(Pixel(pc, 80, 196), TColor(tabskin::Tab));
    EXPECT_EQ(Pixel(pc, 30, 178), TColor(tabskin::ActiveTab));  // moved up over the frame
    pc->SetTabPosition(tpLeft);
    // Rows down a side start 2 pixels from the top, so tab 1 runs from 2 + 70 to 142.
    EXPECT_EQ(pc->GetItemRect(1), TRect(0, 72, 20, 142));
    // Turned anticlockwise: the tab's start is at its bottom, its top edge at the left.
    EXPECT_EQ(Pixel(pc, 5, 141), TColor(tabskin::TabStart));
    EXPECT_EQ(Pixel(pc, 5, 80), TColor(tabskin::Tab));
    EXPECT_EQ(Pixel(pc, 15, 80), TColor(tabskin::TabLower));
    pc->SetTabPosition(tpRight);
    EXPECT_EQ(pc->GetItemRect(1), TRect(280, 72, 300, 142));
    // Turned clockwise: the start at the top, the tab's top edge at the right.
    EXPECT_EQ(Pixel(pc, 285, 72), TColor(tabskin::TabStart));
    EXPECT_EQ(Pixel(pc, 295, 80), TColor(tabskin::Tab));
    EXPECT_EQ(Pixel(pc, 283, 80), TColor(tabskin::TabLower));
}

// Six 70-pixel tabs, the fifth selected: the rows before its row go across
// the page, and a tab there faces the page from that side as a tab of that
// side would (its outer half the tab's top, its inner half the lower part).
TEST_F(TabsTest, TabsMovedAcrossThePageFaceItFromThere) {
    // The selected row stays at position, and the rows before it move to far.
    struct Case {
        TTabPosition position;
        TTabPosition far;
    };
    const Case cases[] = {{tpTop, tpBottom}, {tpBottom, tpTop}, {tpLeft, tpRight}, {tpRight, tpLeft}};
    // The pixel `in` pixels in from the tab's outer edge (away from the page),
    // 10 pixels before the end of its length.
    auto facing = [](TTabPosition side, const TRect& r, int in) -> TPoint {
        // Ten pixels from the end keeps the sample clear of the start part at the other end. Right
        // and Bottom are exclusive, so the last pixel inside is one less, hence the extra - 1 on
        // those two sides.
        switch (side) {
            case tpTop:
                return {r.Right - 10, r.Top + in};
            case tpBottom:
                return {r.Right - 10, r.Bottom - 1 - in};
            case tpLeft:
                return {r.Left + in, r.Bottom - 10};
            case tpRight:
                return {r.Right - 1 - in, r.Bottom - 10};
        }
        return {};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        auto* pc = MakePages(6, 70, &skin);
        pc->SetTabPosition(c.position);
        pc->SetMultiLine(true);
        pc->SetScrollOpposite(true);
        // Top and bottom rows hold four tabs in 296 pixels, [0 1 2 3] [4 5], and side rows hold
        // two in 196, [0 1] [2 3] [4 5]. Either way tab 0 goes across and tab 5 stays. Tab 5 is
        // sampled instead of tab 4 because the active tab has a colour of its own.
        pc->SetTabIndex(4);
        gui.ProcessMessages();
        const TRect d = pc->DisplayRect();
        const TRect moved = pc->GetItemRect(0);
        const TRect kept = pc->GetItemRect(5);
        // The samples below mean something once tab 0 really lies beyond the page, so a failed
        // check here ends the test.
        switch (c.position) {
            case tpTop:
                ASSERT_GE(moved.Top, d.Bottom);
                break;
            case tpBottom:
                ASSERT_LE(moved.Bottom, d.Top);
                break;
            case tpLeft:
                ASSERT_GE(moved.Left, d.Right);
                break;
            case tpRight:
                ASSERT_LE(moved.Right, d.Left);
                break;
        }
        for (const auto& [side, r] : {std::pair{c.far, moved}, std::pair{c.position, kept}}) {
            const TPoint outer = facing(side, r, 3);
            // The larger dimension is the tab's length, so the smaller one is its depth. At a
            // depth of 20 the inner sample lies 16 pixels in, in the lower half, against 3 for the
            // outer one.
            const TPoint inner = facing(side, r, r.Height() > r.Width() ? r.Width() - 4 : r.Height() - 4);
            EXPECT_EQ(Pixel(pc, outer.X, outer.Y), TColor(tabskin::Tab)) << side;
            EXPECT_EQ(Pixel(pc, inner.X, inner.Y), TColor(tabskin::TabLower)) << side;
        }
        pc->Free();
    }
}

TEST_F(TabsTest, PlainTabsWithoutASkin) {
    auto* pc = MakePages(2, 70, nullptr);
    EXPECT_EQ(Pixel(pc, 1, 10), TColor(0x800000));  // navy frame of the active tab
    EXPECT_EQ(Pixel(pc, 5, 3), TColor(0xD2BDB6));
    // clBtnFace names a system colour, so ColorToRGB has to resolve it before it can be compared
    // with a pixel.
    EXPECT_EQ(Pixel(pc, 100, 3), TColor(ColorToRGB(clBtnFace)));
    gui.MouseMove(pc, {100, 5});
    // A hovered plain tab takes the same fill as the active one.
    EXPECT_EQ(Pixel(pc, 100, 3), TColor(0xD2BDB6));
}

TEST_F(TabsTest, OwnerDrawnTabContent) {
    auto* pc = MakePages(2, 70, &skin);
    struct Call {
        int tab;
        TRect rect;
        bool active;
    };
    std::vector<Call> calls;
    // The rectangle handed over starts at the tab's own corner. For tab 1, whose left is 70, the
    // yellow patch therefore lands at x 90..100 and y 5..10 in the control, and the sample (95, 7)
    // is inside it.
    pc->OnDrawSkinTab = [&](int tab, const TRect& rct, bool active, bool, TCanvas& c) {
        calls.push_back({tab, rct, active});
        c.Brush().SetColor(clYellow);
        c.FillRect(TRect(rct.Left + 20, rct.Top + 5, rct.Left + 30, rct.Top + 10));
    };
    EXPECT_EQ(Pixel(pc, 95, 7), TColor(clYellow));
    // The count is a lower bound, so a repeated paint does not fail the test.
    ASSERT_GE(calls.size(), 2u);
    // The inactive tab first (into the row), the taller active one last.
    EXPECT_EQ(calls[0].tab, 1);
    EXPECT_EQ(calls[0].rect, TRect(0, 0, 70, 20));
    EXPECT_FALSE(calls[0].active);
    EXPECT_EQ(calls[1].tab, 0);
    // Tab 0 runs from 1 to 70, so it is 69 wide, and the active look adds 3 to the depth of 20.
    EXPECT_EQ(calls[1].rect, TRect(0, 0, 69, 23));
    EXPECT_TRUE(calls[1].active);
}

TEST_F(TabsTest, ButtonStyleTabsUseTheButtonElement) {
    auto* pc = MakePages(3, 70, &skin);
    pc->SetButtonTabSkinDataName("toolbutton");
    pc->SetStyle(tsButtons);
    EXPECT_EQ(pc->GetItemRect(1), TRect(72, 2, 142, 22));  // the row's own rectangles
    // With button tabs the selected one is painted as Down, an idle one as Normal and the hovered
    // one as Active.
    EXPECT_EQ(Pixel(pc, 10, 12), TColor(tskin::Down));
    EXPECT_EQ(Pixel(pc, 80, 12), TColor(tskin::Normal));
    gui.MouseMove(pc, {80, 12});
    EXPECT_EQ(Pixel(pc, 80, 12), TColor(tskin::Active));
    // Without the element the button tabs stay blank, the rest is drawn.
    pc->SetButtonTabSkinDataName("nosuchbutton");
    EXPECT_NE(Pixel(pc, 80, 12), TColor(tskin::Normal));
    EXPECT_EQ(Pixel(pc, 150, 100), TColor(tabskin::Page));
}

TEST_F(TabsTest, ImagesWidenTabsAndShowBesideTheCaption) {
    auto* pc = MakePages(2, 0, &skin);
    const int plainWidth = pc->GetItemRect(1).Width();
    TImageList images(nullptr);
    images.SetSize(16, 16);
    TBitmap red(16, 16);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(TRect(0, 0, 16, 16));
    images.Add(red, nullptr);
    pc->SetImages(&images);
    pc->Pages(1)->SetImageIndex(0);
    EXPECT_EQ(pc->GetItemRect(1).Width(), plainWidth + 16);
    const TRect tab = pc->GetItemRect(1);
    // One rendering is scanned over the whole tab, so the test does not depend on the image's
    // exact place. A 16 x 16 image has 256 red pixels, and more than 100 of them show that it was
    // really drawn.
    const QImage shot = gui.Render(pc);
    int reds = 0;
    for (int y = tab.Top; y < tab.Bottom; ++y)
        for (int x = tab.Left; x < tab.Right; ++x)
            reds += TGuiHarness::PixelAt(shot, x, y) == TColor(clRed);
    EXPECT_GT(reds, 100);
    // The image list is a local that ends before the control does, so the control must let go of
    // it first.
    pc->SetImages(nullptr);
}

// Gives the tests a skinned control with three closable tabs. Its handlers collect the senders of
// OnClose in closed and those of OnAfterClose in after.
class CloseButtonTest : public TabsTest {
protected:
    void SetUp() override {
        TabsTest::SetUp();
        pc = MakePages(3, 70, &skin);
        pc->SetShowCloseButtons(true);
        gui.Render(pc);  // the close buttons are placed as the tabs are painted
        pc->OnClose = [this](TObject* sender, bool& canClose) {
            closed.push_back(sender);
            canClose = allow;
        };
        pc->OnAfterClose = [this](TObject* sender) { after.push_back(sender); };
    }
    // The close button of visible tab `tab`, in the control.
    TPoint CloseOf(int tab) {
        // CloseButtonRect is relative to its tab, so the tab's corner is added. PageOfTab
        // translates the visible tab to its page, which keeps the lookup right when tabs are
        // hidden.
        const TRect item = pc->GetItemRect(tab);
        TRect r = pc->Pages(pc->PageOfTab(tab))->CloseButtonRect;
        r.Offset(item.Left, item.Top);
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }

    TskSkinPageControl* pc = nullptr;
    std::vector<TObject*> closed;
    std::vector<TObject*> after;
    // Read at the moment of a close, so a test can change the answer between two clicks.
    bool allow = true;
};

TEST_F(CloseButtonTest, TurnsHotAndClosesThePageOfTheButtonPressed) {
    const TPoint close1 = CloseOf(1);
    // Tab 1 starts at x = 70, so the button's centre is 60 pixels into the tab.
    EXPECT_EQ(close1, TPoint(130, 11));
    gui.MouseMove(pc, close1);
    EXPECT_TRUE(pc->Pages(1)->CloseButtonHot);
    EXPECT_EQ(Pixel(pc, close1.X, close1.Y), TColor(tabskin::CloseHot));
    // The selection stays where it is: still the button's own page closes.
    pc->OnChanging = [](TObject*, bool& allowChange) { allowChange = false; };
    gui.Click(pc, close1);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0], pc->Pages(1));
    // Closing hides the tab and keeps the sheet, so PageCount stays 3. OnClose receives the sheet,
    // OnAfterClose the page control.
    EXPECT_FALSE(pc->Pages(1)->TabVisible());
    EXPECT_TRUE(pc->Pages(0)->TabVisible());
    EXPECT_EQ(pc->ActivePage(), pc->Pages(0));
    EXPECT_EQ(after, std::vector<TObject*>{pc});
    EXPECT_EQ(pc->PageCount(), 3);
}

TEST_F(CloseButtonTest, APressThatBeganElsewhereClosesNothing) {
    const TPoint close1 = CloseOf(1);
    // (180, 10) lies on tab 2, which covers 140..210. Releasing over tab 1's button must not
    // count, because the press did not start there.
    gui.MouseDown(pc, {180, 10});
    gui.MouseMove(pc, close1);
    gui.MouseUp(pc, close1);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(pc->Pages(1)->TabVisible());
    // Pressed on the button and released beside it: flags cleared, nothing closed.
    gui.Render(pc);
    const TPoint close0 = CloseOf(0);
    gui.MouseDown(pc, close0);
    EXPECT_TRUE(pc->Pages(pc->PageOfTab(0))->CloseButtonPressed);
    gui.MouseUp(pc, {close0.X - 20, close0.Y});
    EXPECT_TRUE(closed.empty());
    EXPECT_FALSE(pc->Pages(pc->PageOfTab(0))->CloseButtonPressed);
}

TEST_F(CloseButtonTest, RefusedOrFreedOnClose) {
    // A refused close still raises OnClose, but it leaves the tab in place and does not reach
    // OnAfterClose.
    allow = false;
    gui.Click(pc, CloseOf(0));
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_TRUE(pc->Pages(0)->TabVisible());
    EXPECT_TRUE(after.empty());
    allow = true;
    pc->SetFreeOnClose(true);
    // The close deletes this sheet, so the pointer is kept for comparison and must not be
    // dereferenced afterwards.
    TskSkinCustomTabSheet* first = pc->Pages(0);
    gui.Click(pc, CloseOf(0));
    EXPECT_EQ(pc->PageCount(), 2);
    EXPECT_NE(pc->Pages(0), first);
    EXPECT_EQ(pc->ActivePage(), pc->Pages(0));
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(TabsTest, PlainCloseGlyphTurnsWhiteWhenHot) {
    auto* pc = MakePages(2, 70, nullptr);
    pc->SetShowCloseButtons(true);
    gui.Render(pc);
    const TRect r = pc->Pages(1)->CloseButtonRect;
    // The 14 x 14 glyph box ends at 68, 2 pixels before the tab's end, and has 3 pixels above and
    // below it in the depth of 20.
    EXPECT_EQ(r, Bounds(54, 3, 14, 14));
    gui.MouseMove(pc, {70 + r.Left + 7, r.Top + 7});
    EXPECT_TRUE(pc->Pages(1)->CloseButtonHot);
}

TEST_F(TabsTest, TheSkinStaysReadOnly) {
    TTestSkinBuilder b = StandardTestSkin();
    AddTabElement(b);
    // The element leaves out the rectangles for the hot and pressed close button and for the
    // active tab. The control has to fall back to closebuttonrect and tabrect.
    b.AddControl("tab2", "tab",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"clientrect", Rc(3, 4, 35, 34)},
                  {"tabrect", Rc(40, 0, 100, 20)},
                  {"closebuttonrect", Rc(170, 0, 180, 10)}});
    TskSkinData data;
    b.LoadInto(data);
    auto* pc = MakePages(2, 70, nullptr);
    pc->SetSkinDataName("tab2");
    pc->SetShowCloseButtons(true);
    pc->SetSkinData(&data);
    ASSERT_TRUE(pc->Skinned());
    EXPECT_EQ(pc->TabSkin()->CloseButtonActiveRect, TRect(170, 0, 180, 10));
    EXPECT_EQ(pc->TabSkin()->CloseButtonDownRect, TRect(170, 0, 180, 10));
    EXPECT_EQ(pc->TabSkin()->ActiveTabRect, TRect(40, 0, 100, 20));
    // Controls can share one skin data object, so the fallbacks must stay in the control's own
    // copy and the element must keep its empty rectangles.
    const auto* element = dynamic_cast<const TskDataSkinTabControl*>(
        data.CtrlList()[std::size_t(data.IndexOfControl("tab2"))].get());
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->CloseButtonActiveRect.IsEmpty());
    EXPECT_TRUE(element->CloseButtonDownRect.IsEmpty());
}

// A windowed child that counts the background notices it hears.
class TBackgroundWatcher : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    int notices = 0;

protected:
    // Counts first and then passes the message on, so the base class still handles it.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_PARENT_BG_CHANGED)
            ++notices;
        TCustomControl::WndProc(m);
    }
};

TEST_F(TabsTest, SheetBackgroundAndItsChildrenAfterAResize) {
    TTestSkinBuilder b = StandardTestSkin();
    AddTabElement(b, true);
    TskSkinData stretched;
    b.LoadInto(stretched);
    auto* pc = MakePages(2, 70, &stretched);
    auto* child = new TBackgroundWatcher(form);
    child->SetParent(pc->Pages(0));
    child->SetBounds(5, 5, 20, 20);
    EXPECT_EQ(Pixel(pc, 150, 100), TColor(tabskin::Page));
    // A stretched page picture changes with the sheet's size, so a child that shows the background
    // behind it must be told. How many notices it gets is left open.
    pc->SetBounds(10, 10, 320, 220);
    EXPECT_GE(child->notices, 1);
    // A wallpaper replaces the skin's picture.
    TBitmap paper(4, 4);
    paper.Canvas().Brush().SetColor(clRed);
    paper.Canvas().FillRect(TRect(0, 0, 4, 4));
    pc->Pages(0)->SetWallPaper(paper);
    EXPECT_EQ(Pixel(pc, 150, 100), TColor(clRed));

    auto* plain = MakePages(2, 70, &skin);
    auto* other = new TBackgroundWatcher(form);
    other->SetParent(plain->Pages(0));
    plain->SetBounds(10, 10, 320, 220);
    EXPECT_EQ(other->notices, 0);  // a tiled background does not move under its children
}

}  // namespace
}  // namespace corvane::test
