// The ribbon's strip: tab widths and their narrowing, selection by mouse,
// keys and wheel, tab visibility, the quick-access and MDI buttons, and the
// application button's settings.

#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinHintWindow.h"
#include "Skin/Ribbon/RibbonLayout.h"
#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

// Widths are scaled by available / total and rounded down: of 330 pixels in 200, 110 becomes 66,
// 130 becomes 78 and 90 becomes 54. An exact fit is not squeezed. The floor can push the sum past
// the room: 400 and 30 give 186 and 13, which is raised to 15, so 201 in all.
TEST(RibbonLayout, NarrowsTabsInProportionWithAFloorOf15) {
    struct TCase {
        std::vector<int> widths;
        int available;
        bool squeezed;
        std::vector<int> expected;
    };
    const TCase cases[] = {
        {{110, 130, 90}, 200, true, {66, 78, 54}},
        {{110, 130, 90}, 330, false, {110, 130, 90}},
        {{400, 30}, 200, true, {186, 15}},
        {{100}, -10, true, {15}},
        {{}, 0, false, {}},
    };
    for (const TCase& c : cases) {
        // The function changes the widths in place, so it works on a copy of the constant case.
        std::vector<int> widths = c.widths;
        EXPECT_EQ(FitRibbonTabWidths(widths, c.available), c.squeezed);
        EXPECT_EQ(widths, c.expected);
    }
}

// The tabs start 3 pixels right of the application button, 57 + 3 = 60. In the plain look the page
// area begins 2 pixels below the tabs, at 24 + 2 = 26, and ends 3 above the ribbon's bottom, at
// 112.
TEST_F(RibbonTest, StartsEmptyAtTheFormsTop) {
    EXPECT_EQ(ribbon->Height(), 115);
    EXPECT_EQ(ribbon->Align(), alTop);
    EXPECT_EQ(ribbon->TabIndex(), -1);
    EXPECT_EQ(ribbon->ActivePage(), nullptr);
    EXPECT_EQ(ribbon->TabsLeft(), 60);
    EXPECT_EQ(ribbon->AppButton()->BoundsRect(), TRect(3, 1, 57, 25));
    EXPECT_EQ(ribbon->GetTabsHeight(), 24);
    const int w = ribbon->Width();
    EXPECT_EQ(ribbon->GetPageRect(), TRect(1, 26, w - 1, 112));
    EXPECT_FALSE(ribbon->HasVisibleTabs());
}

// A refused width leaves the old one in place and is not raised to 35. The two refused values come
// first, while the width is still the initial 54. The tabs follow the button with 6 pixels added:
// 35 gives 41 and 80 gives 86.
TEST_F(RibbonTest, AppButtonWidthBelow35IsRefused) {
    struct TCase {
        int value, width, tabsLeft;
    };
    for (const TCase c : {TCase{30, 54, 60}, TCase{34, 54, 60}, TCase{35, 35, 41}, TCase{80, 80, 86}}) {
        ribbon->SetAppButtonWidth(c.value);
        EXPECT_EQ(ribbon->AppButtonWidth(), c.width) << c.value;
        EXPECT_EQ(ribbon->AppButton()->Width(), c.width) << c.value;
        EXPECT_EQ(ribbon->TabsLeft(), c.tabsLeft) << c.value;
    }
    // A negative image index ends up as 0.
    ribbon->SetAppButtonImageIndex(-4);
    EXPECT_EQ(ribbon->AppButtonImageIndex(), 0);
}

// The tabs stand edge to edge, so adding up the widths must give each next left edge. The tab
// without a page keeps a width of 30 for its empty caption.
TEST_F(RibbonTest, TabsLineUpAfterTheAppButtonAndNarrowWhenTheyDoNotFit) {
    AddTab("Home");
    AddTab("Insert");
    ribbon->Tabs().Add();  // a tab without a page shows an empty caption
    ribbon->LayoutStrip();
    EXPECT_FALSE(ribbon->TabsSqueezed());
    int x = ribbon->TabsLeft();
    for (int i = 0; i < 3; ++i) {
        const TskRibbonTab& tab = *ribbon->Tabs().Items(i);
        EXPECT_EQ(tab.ItemRect.Left, x);
        EXPECT_EQ(tab.ItemRect.Top, 1);
        EXPECT_EQ(tab.ItemRect.Bottom, 24);
        x += tab.Width;
    }
    EXPECT_EQ(ribbon->Tabs().Items(2)->Width, 30);
    EXPECT_EQ(ribbon->Tabs().Items(2)->Caption(), "");

    // The alignment is taken off first, as the form would otherwise dictate the width.
    ribbon->SetAlign(alNone);
    ribbon->SetWidth(120);  // 55 pixels for three tabs
    ribbon->LayoutStrip();
    EXPECT_TRUE(ribbon->TabsSqueezed());
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(ribbon->Tabs().Items(i)->Width, 15);
}

// The first selection and the click each raise OnChangePage once, hence two changes. Calls that
// leave the selection alone must not raise it.
TEST_F(RibbonTest, ClickingATabShowsItsPageAndHidesThePrevious) {
    TskRibbonPage* home = AddTab("Home");
    TskRibbonPage* insert = AddTab("Insert");
    int changes = 0;
    ribbon->OnChangePage = [&](TObject*) { ++changes; };
    ribbon->SetTabIndex(0);
    EXPECT_EQ(ribbon->ActivePage(), home);
    EXPECT_TRUE(home->Visible());
    EXPECT_FALSE(insert->Visible());
    EXPECT_EQ(home->BoundsRect(), ribbon->GetPageRect());
    ribbon->LayoutStrip();
    gui.Click(ribbon, Centre(ribbon->Tabs().Items(1)->ItemRect));
    EXPECT_EQ(ribbon->TabIndex(), 1);
    EXPECT_TRUE(insert->Visible());
    EXPECT_FALSE(home->Visible());
    EXPECT_TRUE(ribbon->Focused());
    EXPECT_EQ(changes, 2);
    // Beside every tab nothing changes; an index out of range neither.
    gui.Click(ribbon, {ribbon->Width() - 10, 60});
    ribbon->SetTabIndex(7);
    // An index of -1 does not clear the selection while there are visible tabs.
    ribbon->SetTabIndex(-1);
    EXPECT_EQ(ribbon->TabIndex(), 1);
    EXPECT_EQ(changes, 2);
    // Writing the active page selects its tab, shown again when hidden.
    ribbon->Tabs().Items(0)->SetVisible(false);
    ribbon->SetActivePage(home);
    EXPECT_EQ(ribbon->TabIndex(), 0);
    EXPECT_TRUE(ribbon->Tabs().Items(0)->Visible());
    EXPECT_TRUE(home->Visible());
    // Null is ignored, so the active page stays.
    ribbon->SetActivePage(nullptr);
    EXPECT_EQ(ribbon->ActivePage(), home);
}

// Tab 2 is hidden: Down goes from 1 to 3 and Left from 3 to 1. Right on the last tab stays there,
// and PageUp and PageDown go to the first and the last tab.
TEST_F(RibbonTest, KeysAndWheelWalkTheVisibleTabs) {
    for (const char* c : {"A", "B", "C", "D"})
        AddTab(c);
    ribbon->Tabs().Items(2)->SetVisible(false);
    ribbon->SetTabIndex(0);
    ribbon->SetFocus();
    struct TStep {
        int key;
        int expected;
    };
    const TStep steps[] = {{Qt::Key_Right, 1},    {Qt::Key_Down, 3}, {Qt::Key_Right, 3}, {Qt::Key_PageUp, 0},
                           {Qt::Key_PageDown, 3}, {Qt::Key_Left, 1}, {Qt::Key_Up, 0}};
    for (const TStep& s : steps) {
        gui.Key(ribbon, s.key);
        EXPECT_EQ(ribbon->TabIndex(), s.expected) << s.key;
    }
    // Left on the first tab hands the focus to the application button.
    gui.Key(ribbon, Qt::Key_Left);
    EXPECT_TRUE(ribbon->AppButton()->Focused());
    EXPECT_EQ(ribbon->TabIndex(), 0);
    gui.Key(ribbon->AppButton(), Qt::Key_Right);
    EXPECT_TRUE(ribbon->Focused());

    // The wheel's movement sits in the upper half of the message's first parameter. One notch of
    // -120 goes to the next tab and 120 goes back. The second 120 arrives on the first tab and,
    // unlike the Left key, leaves the focus on the ribbon.
    ribbon->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(-120) << 16, 0);
    EXPECT_EQ(ribbon->TabIndex(), 1);
    ribbon->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(120) << 16, 0);
    ribbon->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(120) << 16, 0);
    EXPECT_EQ(ribbon->TabIndex(), 0);
    EXPECT_TRUE(ribbon->Focused());
}

// The selection moves to the next visible tab on the right, or to the left if there is none. With
// tabs 0 and 2 visible, hiding 0 selects 2. If no other tab is visible the index stays, but the
// page is hidden all the same.
TEST_F(RibbonTest, HidingTheSelectedTabMovesTheSelection) {
    struct TCase {
        std::vector<bool> visible;
        int selected, hide, expected;
    };
    const TCase cases[] = {
        {{true, true, true}, 1, 1, 2},
        {{true, true, true}, 2, 2, 1},
        {{true, false, true}, 0, 0, 2},
        {{false, true, false}, 1, 1, 1},  // the only visible tab: no change
    };
    for (const TCase& c : cases) {
        while (ribbon->Tabs().Count() > 0)
            ribbon->Tabs().Delete(0);
        for (std::size_t i = 0; i < c.visible.size(); ++i)
            AddTab("T" + std::to_string(i));
        // The selection is made while all the tabs are still visible; those that the case wants
        // hidden follow.
        ribbon->SetTabIndex(c.selected);
        for (std::size_t i = 0; i < c.visible.size(); ++i)
            if (!c.visible[i])
                ribbon->Tabs().Items(int(i))->SetVisible(false);
        ribbon->Tabs().Items(c.hide)->SetVisible(false);
        EXPECT_EQ(ribbon->TabIndex(), c.expected);
        EXPECT_FALSE(ribbon->Tabs().Items(c.hide)->Page()->Visible());
    }
    // With no visible tab a selection ends at -1.
    ribbon->SetTabIndex(0);
    EXPECT_EQ(ribbon->TabIndex(), -1);
}

// Buttons are 22 wide and fill up from the right, 2 pixels from the edge, with the last one
// outermost. The reserve is 2 + 2 * 22 + 2 = 48. A press marks its button as down, but the button
// under the pointer at the release gets the click, and the pressed one is let go without one.
TEST_F(RibbonTest, ReleaseOverAnotherButtonClicksThatOne) {
    AddTab("Home");
    ribbon->SetButtonsImageList(Glyphs(1));
    AddButton("save");
    AddButton("undo");
    ribbon->LayoutStrip();
    const TRect save = ribbon->Buttons().Items(0)->ItemRect;
    const TRect undo = ribbon->Buttons().Items(1)->ItemRect;
    const int w = ribbon->Width();
    EXPECT_EQ(undo, TRect(w - 24, 1, w - 2, 23));
    EXPECT_EQ(save, TRect(w - 46, 1, w - 24, 23));
    EXPECT_EQ(ribbon->TabsRightReserve(), 48);
    gui.MouseDown(ribbon, Centre(save));
    EXPECT_TRUE(ribbon->Buttons().Items(0)->Down);
    gui.MouseMove(ribbon, Centre(undo));
    gui.MouseUp(ribbon, Centre(undo));
    EXPECT_EQ(log, std::vector<std::string>{"undo"});
    EXPECT_FALSE(ribbon->Buttons().Items(0)->Down);
    // A disabled button is never hot, so it does not click.
    ribbon->Buttons().Items(0)->SetEnabled(false);
    gui.Click(ribbon, Centre(save));
    EXPECT_EQ(log, std::vector<std::string>{"undo"});
}

// The buttons do get their rectangles without a tab, so the clicks land on them. Still nothing may
// become hot or run, neither a quick-access button nor an MDI one.
TEST_F(RibbonTest, WithoutTabsNothingIsTracked) {
    ribbon->SetButtonsImageList(Glyphs(1));
    AddButton("save");
    // The notice is given directly, so the buttons come without any real child window.
    ribbon->MDIChildMaximized();
    ribbon->LayoutStrip();
    const TRect save = ribbon->Buttons().Items(0)->ItemRect;
    gui.MouseMove(ribbon, Centre(save));
    gui.Click(ribbon, Centre(save));
    gui.Click(ribbon, Centre(ribbon->MDIButtons().Items(0)->ItemRect));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ribbon->Buttons().Items(0)->MouseIn);
    EXPECT_EQ(ribbon->HotButton(), -1);
}

// The quick-access button takes Width - 24 to Width - 2. After a gap of 2 the three MDI buttons
// run leftwards from Width - 26, the close button first, down to Width - 92. Another 2 pixels make
// the reserve 94.
TEST_F(RibbonTest, MDIButtonsStandLeftOfTheQuickAccessButtons) {
    AddTab("Home");
    ribbon->SetButtonsImageList(Glyphs(1));
    AddButton("save");
    ribbon->MDIChildMaximized();
    ribbon->MDIChildMaximized();  // already there: still three
    ASSERT_EQ(ribbon->MDIButtons().Count(), 3);
    ribbon->LayoutStrip();
    EXPECT_EQ(ribbon->MDIButtons().Items(0)->Kind, mbkClose);
    const int w = ribbon->Width();
    EXPECT_EQ(ribbon->MDIButtons().Items(0)->ItemRect, TRect(w - 48, 1, w - 26, 23));
    EXPECT_EQ(ribbon->MDIButtons().Items(1)->ItemRect, TRect(w - 70, 1, w - 48, 23));
    EXPECT_EQ(ribbon->MDIButtons().Items(2)->ItemRect, TRect(w - 92, 1, w - 70, 23));
    EXPECT_EQ(ribbon->TabsRightReserve(), 94);
    // Restored with no child maximised: the buttons go.
    ribbon->MDIChildRestored();
    EXPECT_EQ(ribbon->MDIButtons().Count(), 0);
}

// The frame holds the ribbon through its interface, so the pointer is converted before the
// comparison. Deleting the ribbon must clear the frame's link, or the frame would keep a pointer
// to freed memory.
TEST_F(RibbonTest, FrameLinksBothWaysAndLetsGoWithTheRibbon) {
    EXPECT_EQ(frame->SkinRibbon(), static_cast<IskRibbon*>(ribbon));
    delete ribbon;
    ribbon = nullptr;
    EXPECT_EQ(frame->SkinRibbon(), nullptr);
}

// Pages are components of the form, so the form's count shows whether one was freed. It drops by
// one for the valid index and not again for index 9.
TEST_F(RibbonTest, DeletingATabFreesItsPage) {
    AddTab("Home");
    AddTab("Insert");
    ribbon->SetTabIndex(1);
    const int before = form->ComponentCount();
    ribbon->Tabs().Delete(0);
    ribbon->Tabs().Delete(9);  // out of range: nothing
    EXPECT_EQ(form->ComponentCount(), before - 1);
    EXPECT_EQ(ribbon->Tabs().Count(), 1);
    // A page freed elsewhere leaves its tab empty.
    delete ribbon->Tabs().Items(0)->Page();
    EXPECT_EQ(ribbon->Tabs().Items(0)->Page(), nullptr);
    ribbon->LayoutStrip();
    EXPECT_EQ(ribbon->Tabs().Items(0)->Caption(), "");
}

// The hint needs the hint component, the ribbon's ButtonsShowHint and a text on the button. The
// tab is there because the pointer is not followed without one.
TEST_F(RibbonTest, QuickButtonHintsShowAfterThePauseAndGoWithThePointer) {
    auto* hint = new TskSkinHint(form);
    ribbon->SetSkinHint(hint);
    ribbon->ButtonsShowHint = true;
    AddTab("Home");
    ribbon->SetButtonsImageList(Glyphs(1));
    AddButton("save")->Hint = "Save the file";
    ribbon->LayoutStrip();
    gui.MouseMove(ribbon, Centre(ribbon->Buttons().Items(0)->ItemRect));
    // Moves the harness's time to 10 past the application's hint pause, so that the hint is due.
    gui.Advance(static_cast<std::uint32_t>(gui.App().HintPause()) + 10);
    ASSERT_NE(hint->OwnHintWindow(), nullptr);
    EXPECT_TRUE(hint->OwnHintWindow()->Visible());
    EXPECT_EQ(hint->OwnHintWindow()->Text(), "Save the file");
    // This point lies in the page area, away from the button, and the hint must go at once,
    // without further time passing.
    gui.MouseMove(ribbon, {300, 60});
    EXPECT_FALSE(hint->OwnHintWindow()->Visible());
}

}  // namespace
}  // namespace corvane::test
