// The MDI tabs bar: the layout of the tabs (and those that do not fit),
// clicks, close buttons, reordering by dragging, and tabs going away while
// one is hot or dragged.

#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/MenuBar/MDITabsBarFixture.h"

namespace corvane::test {
namespace {

TEST_F(MDITabsBarTest, TabsShareTheRowOrHideBehindTheMenuButton) {
    struct TCase {
        int children, width, minTabWidth;
        std::vector<TRect> shown;
        int hidden;
    };
    const TCase cases[] = {
        // 40 each would be under the minimum: four of 80 from 15, six hidden.
        {10, 415, 80, {{15, 0, 95, 21}, {95, 0, 175, 21}, {175, 0, 255, 21}, {255, 0, 335, 21}}, 6},
        // 80 each, the last one stretched to the bar's end.
        {3, 256, 0, {{15, 0, 95, 21}, {95, 0, 175, 21}, {175, 0, 256, 21}}, 0},
        // 200 each is cut to the default width of 100.
        {3, 615, 0, {{15, 0, 115, 21}, {115, 0, 215, 21}, {215, 0, 315, 21}}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.children);
        std::vector<TForm*> children = AddChildren(c.children);
        tabs->SetWidth(c.width);
        tabs->MinTabWidth = c.minTabWidth;
        tabs->CalcTabRects();
        ASSERT_EQ(tabs->TabCount(), c.children);
        std::vector<TRect> shown;
        for (int i = 0; i < tabs->TabCount(); ++i)
            if (tabs->Tabs(i)->Visible)
                shown.push_back(tabs->Tabs(i)->ObjectRect);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(tabs->HiddenCount(), c.hidden);
        gui.Render(tabs);
        EXPECT_EQ(tabs->HiddenButton() != nullptr, c.hidden > 0);
        EXPECT_NE(tabs->ChildrenButton(), nullptr);
        tabs->FillHiddenMenu();
        EXPECT_EQ(tabs->HiddenMenu()->Items()->Count(), c.hidden);
        if (c.hidden > 0) {
            EXPECT_EQ(tabs->HiddenMenu()->Items()->Items(0)->Caption(), "Doc5");
        }
        for (TForm* child : children)
            child->Free();
        gui.ProcessMessages();
        EXPECT_EQ(tabs->TabCount(), 0);
        EXPECT_EQ(tabs->ChildrenButton(), nullptr);
    }
}

TEST_F(MDITabsBarTest, TheTabsShowTheirChildsStateInEitherLook) {
    std::vector<TForm*> children = AddChildren(3);
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned);
        if (skinned)
            tabs->SetSkinData(&skin);
        tabs->SetBounds(0, 40, 415, 21);
        // The last child shown is the active one.
        ActivateChild(children[1]);
        gui.ProcessMessages();
        tabs->CalcTabRects();
        gui.MouseMove(tabs, TabCentre(2));
        const TPoint normal = {tabs->Tabs(0)->ObjectRect.Left + 1, 10};
        const TPoint active = {tabs->Tabs(1)->ObjectRect.Left + 1, 10};
        const TPoint hot = {tabs->Tabs(2)->ObjectRect.Left + 1, 10};
        if (skinned) {
            EXPECT_EQ(TabsPixel(normal.X, normal.Y), TColor(tskin::Normal));
            EXPECT_EQ(TabsPixel(active.X, active.Y), TColor(tskin::Focused));
            EXPECT_EQ(TabsPixel(hot.X, hot.Y), TColor(tskin::Active));
            EXPECT_EQ(TabsPixel(400, 10), TColor(mbskin::TabsBack));
        } else {
            EXPECT_EQ(TabsPixel(normal.X, normal.Y), TabsPixel(400, 10));
            EXPECT_EQ(TabsPixel(active.X, active.Y), TColor(0xB59385));
            EXPECT_EQ(TabsPixel(hot.X, hot.Y), TColor(0xD2BDB6));
        }
    }
}

TEST_F(MDITabsBarTest, ASkinWithoutABackgroundPartFillsTheRow) {
    TskSkinData bare;
    MenuBarTestSkin({.tabsBackground = false}).LoadInto(bare);
    tabs->SetSkinData(&bare);
    AddChildren(1);
    ASSERT_TRUE(tabs->IsSkinned());
    // Past the one tab of 100: the face colour, no columns of a 0-wide part.
    EXPECT_EQ(TabsPixel(300, 10), TabsPixel(400, 2));
    EXPECT_NE(TabsPixel(300, 10), TColor(mbskin::TabsBack));
    tabs->SetSkinData(nullptr);  // the skin goes with this test; the bar stays with the fixture
}

TEST_F(MDITabsBarTest, AClickShowsAndRestoresTheChild) {
    TskSkinFrame* frame1 = nullptr;
    TForm* first = AddChild("Doc1", &frame1);
    TForm* second = AddChild("Doc2");
    frame1->SetWindowState(wsMinimized);
    ASSERT_EQ(form->ActiveMDIChild(), second);
    tabs->CalcTabRects();
    gui.Click(tabs, TabCentre(0));
    gui.ProcessMessages();
    EXPECT_EQ(form->ActiveMDIChild(), first);
    EXPECT_EQ(frame1->WindowState(), wsNormal);
    EXPECT_TRUE(tabs->Tabs(0)->Active);
    EXPECT_FALSE(tabs->Tabs(1)->Active);
    // The children's menu checks the active one.
    tabs->FillChildrenMenu();
    TMenuItem* items = tabs->ChildrenMenu()->Items();
    ASSERT_EQ(items->Count(), 2);
    EXPECT_TRUE(items->Items(0)->Checked());
    items->Items(1)->Click();
    EXPECT_EQ(form->ActiveMDIChild(), second);
}

TEST_F(MDITabsBarTest, DraggingATabPastItsNeighboursMiddleMovesIt) {
    AddChildren(3);
    tabs->SetWidth(256);
    tabs->CalcTabRects();
    const TPoint start = TabCentre(0);
    const TRect second = tabs->Tabs(1)->ObjectRect;
    gui.MouseDown(tabs, start);
    // The dragged tab's right edge passes the second tab's middle.
    const int past = (second.Left + second.Right) / 2 - tabs->Tabs(0)->ObjectRect.Right + 5;
    gui.MouseMove(tabs, {start.X + past / 2, start.Y});
    gui.MouseMove(tabs, {start.X + past, start.Y});
    ASSERT_TRUE(tabs->Dragging());
    EXPECT_EQ(tabs->GetDropIndex(), 1);
    // The insertion mark inverts the column at the second tab's right edge.
    const QImage marked = gui.Render(tabs);
    tabs->CalcTabRects();
    EXPECT_NE(TGuiHarness::PixelAt(marked, second.Right, 2), TColor(0xB59385));
    gui.MouseUp(tabs, {start.X + past, start.Y});
    EXPECT_FALSE(tabs->Dragging());
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Doc2", "Doc1", "Doc3"}));
}

TEST_F(MDITabsBarTest, ReleaseOverACloseButtonClosesItsChildAlsoAfterADrag) {
    tabs->ShowCloseButtons = true;
    std::vector<TForm*> children = AddChildren(2);
    for (TForm* child : children)
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    gui.Render(tabs);
    TskMDITab* tab = tabs->Tabs(1);
    TRect button = tab->ButtonRect;
    button.Offset(tab->ObjectRect.Left, tab->ObjectRect.Top);
    ASSERT_FALSE(button.IsEmpty());
    const TPoint over = Centre(button);
    // Pressed on the first tab, dragged a little, released over the second's button.
    gui.MouseDown(tabs, TabCentre(0));
    gui.MouseMove(tabs, {TabCentre(0).X + 3, over.Y});
    gui.MouseUp(tabs, over);
    gui.ProcessMessages();
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"Doc1"});
    EXPECT_EQ(MainChildren(), 1);
}

TEST_F(MDITabsBarTest, ATabGoingAwayKeepsTheHotAndDraggedTabsInStep) {
    std::vector<TForm*> children = AddChildren(4);
    tabs->CalcTabRects();
    // The last tab is hot, the third one dragged; the first child goes.
    gui.MouseMove(tabs, TabCentre(3));
    ASSERT_EQ(tabs->ActiveTab(), 3);
    gui.MouseDown(tabs, TabCentre(2));
    gui.MouseMove(tabs, {TabCentre(2).X - 30, TabCentre(2).Y});
    ASSERT_TRUE(tabs->Dragging());
    children[0]->Free();
    gui.ProcessMessages();
    EXPECT_EQ(tabs->TabCount(), 3);
    EXPECT_EQ(tabs->DragIndex(), 1);
    EXPECT_EQ(tabs->Tabs(tabs->DragIndex())->Child, children[2]);
    EXPECT_EQ(tabs->ActiveTab(), 2);
    EXPECT_EQ(tabs->Tabs(tabs->ActiveTab())->Child, children[3]);
    // The dragged child goes too: the drag ends with it.
    children[2]->Free();
    gui.ProcessMessages();
    EXPECT_EQ(tabs->DragIndex(), -1);
    EXPECT_FALSE(tabs->Dragging());
    gui.MouseUp(tabs, TabCentre(0));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Doc2", "Doc4"}));
}

}  // namespace
}  // namespace corvane::test
