// The application menu: item layout and its scroll bar, selection by mouse
// and keys (range-checked), the commands running after the menu closed,
// Escape through the application hook (which leaves other hooks their
// messages), page placement and the size grip.

#include "Skin/Controls/SkinScrollBar.h"
#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

// Each test starts with one selected tab and an empty menu already linked to the ribbon. The tests
// add their own items, and call LayoutItems before they read an ItemRect.
class AppMenuTest : public RibbonTest {
protected:
    void SetUp() override {
        RibbonTest::SetUp();
        AddTab("Home");
        ribbon->SetTabIndex(0);
        menu = new TskAppMenu(form);
        ribbon->SetAppMenu(menu);
    }
    // Adds a command whose click logs its name. The handler also checks the moment of the click:
    // the sender must be the ribbon, not the item or the menu, and the menu must already be
    // hidden. A test that runs a command therefore checks the closing order as well.
    TskAppMenuItem* Command(const std::string& name) {
        TskAppMenuItem* item = menu->Items().Add();
        item->SetCaption(name);
        item->OnClick = [this, name](TObject* sender) {
            log.push_back(name);
            EXPECT_EQ(sender, ribbon);
            EXPECT_FALSE(menu->Visible());
        };
        return item;
    }
    // Adds an item that opens a page. The page is owned by the form and joined both to the menu
    // and to the item. The page is returned, not the item, which is reached through menu->Items().
    TskAppMenuPage* PageItem(const std::string& name) {
        auto* page = new TskAppMenuPage(form);
        page->SetMenu(menu);
        TskAppMenuItem* item = menu->Items().Add();
        item->SetCaption(name);
        item->SetPage(page);
        return page;
    }
    TskAppMenu* menu = nullptr;
};

// Commands are 28 high and inset by 8 on both sides; page items are 35 high and take the full
// width of 100. From the top of 7 the first command ends at 35, the gap of 8 puts the first page
// item at 43, and so on down to the last command at 129 to 157.
TEST_F(AppMenuTest, ItemsStackWithGapsBeforeGroupsOfPageItems) {
    menu->SetItemWidth(40);  // at least 100
    EXPECT_EQ(menu->ItemWidth(), 100);
    Command("Open");
    PageItem("Recent");
    PageItem("Print");
    Command("Exit");
    menu->LayoutItems();
    const TRect expected[] = {{8, 7, 92, 35}, {0, 43, 100, 78}, {0, 86, 100, 121}, {8, 129, 92, 157}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->Items().Items(i)->ItemRect, expected[i]) << i;
    // The list's height is the bottom edge of its last item.
    EXPECT_EQ(menu->ListHeight(), 157);
    // Starting with a page item the list starts lower.
    menu->Items().Items(0)->SetVisible(false);
    menu->LayoutItems();
    EXPECT_EQ(menu->Items().Items(1)->ItemRect.Top, 30);
}

// Ten commands without gaps between them end at 7 + 10 * 28 = 287, which is the bar's Max. A
// height of 250 is too small for that and 400 is enough, so the bar comes with the one and goes
// with the other.
TEST_F(AppMenuTest, ScrollBarComesWhenTheListOutgrowsTheMenu) {
    for (int i = 0; i < 10; ++i)
        Command("C" + std::to_string(i));
    menu->SetParent(form);
    menu->SetBounds(0, 0, 250, 200);
    EXPECT_EQ(menu->ScrollBar(), nullptr);  // the first size only records the height
    // This second size is the one that creates the bar, so the call before it cannot be dropped.
    menu->SetBounds(0, 0, 250, 250);
    ASSERT_NE(menu->ScrollBar(), nullptr);
    EXPECT_EQ(menu->ScrollBar()->Max(), 287);
    EXPECT_EQ(menu->ScrollBar()->PageSize(), 243);
    // Selecting an item out of sight scrolls the list to it, and back.
    menu->SetItemIndex(9);
    EXPECT_GT(menu->ListScroll(), 0);
    EXPECT_EQ(menu->ScrollBar()->Position(), menu->ListScroll());
    // ItemRect follows the scroll position only after a new layout, so the layout comes between
    // the selection and the check of the edges.
    menu->LayoutItems();
    EXPECT_LE(menu->Items().Items(9)->ItemRect.Bottom, menu->Height());
    menu->SetItemIndex(0);
    menu->LayoutItems();
    EXPECT_GE(menu->Items().Items(0)->ItemRect.Top, 0);
    menu->SetBounds(0, 0, 250, 400);
    EXPECT_EQ(menu->ScrollBar(), nullptr);
}

TEST_F(AppMenuTest, ItemIndexNamesAnItemOrNone) {
    EXPECT_EQ(menu->ItemIndex(), -1);
    menu->SetItemIndex(0);  // no items yet
    EXPECT_EQ(menu->ItemIndex(), -1);
    ribbon->ShowAppMenu();  // selects item 0 of an empty menu
    EXPECT_EQ(menu->ItemIndex(), -1);
    ribbon->HideAppMenu(nullptr);
    Command("Open");
    Command("Exit");
    // With two items the valid indexes are 0 and 1, so 2 is the first one past the end. The index
    // is still -1 when the loop starts.
    for (const int bad : {-5, 2, 100}) {
        menu->SetItemIndex(bad);
        EXPECT_EQ(menu->ItemIndex(), -1) << bad;
    }
    menu->SetItemIndex(1);
    EXPECT_EQ(menu->ItemIndex(), 1);
}

// Item 0 is disabled, so opening selects item 1. The menu's top of 25 is the bottom edge of the
// application button, which leaves the button free to be clicked while the menu covers the rest of
// the client area.
TEST_F(AppMenuTest, OpeningSelectsTheFirstUsableItemAndCoversTheForm) {
    Command("Open")->SetEnabled(false);
    Command("Save");
    ribbon->AppButton()->DropDownFromKey();
    ASSERT_TRUE(ribbon->AppMenuShown());
    EXPECT_EQ(menu->ItemIndex(), 1);
    EXPECT_EQ(menu->Parent(), form);
    EXPECT_EQ(menu->BoundsRect(), TRect(0, 25, form->ClientWidth(), form->ClientHeight()));
    EXPECT_TRUE(menu->Focused());
    EXPECT_TRUE(ribbon->AppButton()->Down());
    EXPECT_TRUE(ribbon->HookInstalled());
    // A press on a tab while the menu is open changes nothing.
    AddTab("Insert");
    // The new tab needs its rectangle before the click can be aimed at its centre.
    ribbon->LayoutStrip();
    gui.Click(ribbon, Centre(ribbon->Tabs().Items(1)->ItemRect));
    EXPECT_EQ(ribbon->TabIndex(), 0);
}

// Item 1 is hidden, so Down goes from 0 to 2 and Left from 2 to 0. Right on the last item and
// PageUp on the first stay where they are. The last Down leaves item 2 selected, which is the one
// Return then runs.
TEST_F(AppMenuTest, KeysWalkUsableItemsAndEnterRunsTheCommandAfterClosing) {
    Command("Open");
    Command("Hidden")->SetVisible(false);
    Command("Save");
    Command("Exit");
    int closes = 0, hides = 0;
    // Both handlers must fire just once for one closing, although the command itself runs later.
    ribbon->OnMenuClose = [&](TObject*) { ++closes; };
    menu->OnHideMenu = [&](TObject* sender) {
        ++hides;
        EXPECT_EQ(sender, ribbon);
    };
    ribbon->ShowAppMenu();
    struct TStep {
        int key, expected;
    };
    for (const TStep s :
         {TStep{Qt::Key_Down, 2}, TStep{Qt::Key_PageDown, 3}, TStep{Qt::Key_Right, 3}, TStep{Qt::Key_Up, 2},
          TStep{Qt::Key_Left, 0}, TStep{Qt::Key_PageUp, 0}, TStep{Qt::Key_Down, 2}}) {
        gui.Key(menu, s.key);
        EXPECT_EQ(menu->ItemIndex(), s.expected) << s.key;
    }
    gui.Key(menu, Qt::Key_Return);
    // The menu is closed and the form repainted; the command waits in the queue.
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(ribbon->HookInstalled());
    EXPECT_FALSE(ribbon->AppButton()->Down());
    EXPECT_TRUE(log.empty());
    gui.ProcessMessages();
    EXPECT_EQ(log, std::vector<std::string>{"Save"});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(hides, 1);
}

// Press and release must meet on the same item. The quick-access buttons of the ribbon behave
// differently: there the button under the pointer at the release is clicked.
TEST_F(AppMenuTest, AReleaseOnAnotherItemRunsNothing) {
    Command("Open");
    Command("Save");
    ribbon->ShowAppMenu();
    menu->LayoutItems();
    const TRect open = menu->Items().Items(0)->ItemRect;
    const TRect save = menu->Items().Items(1)->ItemRect;
    gui.MouseDown(menu, Centre(open));
    gui.MouseMove(menu, Centre(save));
    gui.MouseUp(menu, Centre(save));
    gui.ProcessMessages();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(menu->Visible());
    gui.Click(menu, Centre(save));
    gui.ProcessMessages();
    EXPECT_EQ(log, std::vector<std::string>{"Save"});
}

// The second hook counts key presses while the ribbon's own hook is installed. Down must reach
// both that hook and the menu, while Escape closes the menu without running the selected command.
TEST_F(AppMenuTest, EscapeClosesThroughTheHookWhileOtherHooksStillSeeMessages) {
    Command("Open");
    int seen = 0;
    // The registration is held in a local declared after the counter, so it is destroyed before
    // the counter that its lambda refers to.
    THookRegistration other = gui.App().AddMessageHook([&](HWND, TMessage& m) {
        if (m.Msg == WM_KEYDOWN)
            ++seen;
        return false;
    });
    ribbon->ShowAppMenu();
    gui.Key(menu, Qt::Key_Down);
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(menu->Visible());
    gui.Key(menu, Qt::Key_Escape);
    EXPECT_FALSE(menu->Visible());
    gui.ProcessMessages();
    EXPECT_TRUE(log.empty());
    // A second press of the button closes the menu too.
    gui.Click(ribbon->AppButton(), {5, 5});
    EXPECT_TRUE(menu->Visible());
    gui.Click(ribbon->AppButton(), {5, 5});
    EXPECT_FALSE(menu->Visible());
}

// A page's width comes mainly from its default width, not from the requested one. A default of 200
// beats a request of 10, a default of 0 takes the whole room, and 50 is raised to 100. A default
// or a request wider than the room ends at the room's width.
TEST_F(AppMenuTest, PagesTakeTheRoomRightOfTheList) {
    TskAppMenuPage* page = PageItem("Recent");
    ribbon->ShowAppMenu();
    EXPECT_EQ(menu->ActivePage(), page);
    EXPECT_TRUE(page->Visible());
    const TRect r = menu->GetPageRect();
    EXPECT_EQ(r.Left, 100);
    EXPECT_EQ(r.Top, 25);
    struct TCase {
        int defaultWidth, requested, expected;
    };
    const int room = r.Width();
    for (const TCase c : {TCase{room + 50, 10, room}, TCase{200, 10, 200}, TCase{0, 10, room},
                          TCase{200, room + 1, room}, TCase{50, 10, 100}}) {
        page->SetDefaultWidth(c.defaultWidth);
        // Position is overruled too: the request names left 0, yet the page stays at 100, right of
        // the list.
        page->SetBounds(0, 0, c.requested, 10);
        EXPECT_EQ(page->Width(), c.expected) << c.defaultWidth;
        EXPECT_EQ(page->Left(), 100);
    }
}

// HitTest takes screen coordinates, hence the conversion. A point 3 pixels from both edges counts
// as the form's corner, while one 20 pixels from the right edge is plain client area. A form with
// a fixed border shows no grip.
TEST_F(AppMenuTest, GripSizesTheFormFromTheMenusCorner) {
    Command("Open");
    ribbon->ShowAppMenu();
    ASSERT_TRUE(menu->GripShown());
    const TPoint corner = menu->ClientToScreen({menu->Width() - 3, menu->Height() - 3});
    EXPECT_EQ(menu->HitTest(corner), HTBOTTOMRIGHT);
    EXPECT_EQ(menu->HitTest(menu->ClientToScreen({menu->Width() - 20, menu->Height() - 3})), HTCLIENT);
    form->SetBorderStyle(bsSingle);
    EXPECT_FALSE(menu->GripShown());
}

// The control must be a child of the page and be named as its FirstActiveControl. Moving the focus
// from the menu into the page must not close the menu.
TEST_F(AppMenuTest, TabOnAPageItemFocusesThePagesFirstControl) {
    TskAppMenuPage* page = PageItem("Recent");
    auto* first = new TskRibbonPage(form);  // any windowed control on the page
    first->SetCanScroll(false);
    first->SetBounds(5, 5, 50, 20);
    first->SetParent(page);
    page->FirstActiveControl = first;
    ribbon->ShowAppMenu();
    ASSERT_EQ(menu->ItemIndex(), 0);
    gui.Key(menu, Qt::Key_Tab);
    EXPECT_TRUE(first->Focused());
    EXPECT_TRUE(menu->Visible());
}

}  // namespace
}  // namespace corvane::test
