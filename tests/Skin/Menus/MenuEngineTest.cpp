// The menu engine and the pop-up menu component: finding the frame, the
// messages to the dropping control and their order, sub-menu timing, the
// keyboard.

#include <algorithm>

#include "Platform/Gui/Windows.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Menus/MenusFixture.h"

namespace corvane::test {
namespace {

// Builds one menu for the tests: "Open" at index 0, "Save" at 1 and "More" at 2, the last with two
// children. The tests address rows by these indexes, so a new item belongs after "More" unless
// they are changed too. button is the dropping control and writes the messages it gets to the
// shared log.
class MenuEngineTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        menu = new TskSkinPopupMenu(form);
        AddItem(menu->Items(), "Open");
        AddItem(menu->Items(), "Save");
        sub = AddItem(menu->Items(), "More");
        AddItem(sub, "Deep one");
        AddItem(sub, "Deep two");
        button = new TDropControl(form, "button", log);
        button->SetParent(form);
        button->SetBounds(10, 10, 80, 24);
    }
    TskSkinPopupMenu* menu = nullptr;
    TMenuItem* sub = nullptr;
    TDropControl* button = nullptr;
};

// The menu belongs to the bare form while button sits on the fixture's form, where menus do open.
// Nothing shows, so the frame is looked up from the menu's owner and not from the dropping
// control.
TEST_F(MenuEngineTest, FormWithoutFrameShowsNothingAndReportsNothing) {
    auto* bare = gui.App().CreateForm<TLogForm>();
    auto* orphan = new TskSkinPopupMenu(bare);
    bool popped = false;
    orphan->OnPopup = [&](TObject*) { popped = true; };
    AddItem(orphan->Items(), "Lonely");
    orphan->PopupFromRect(button, Rect(0, 0, 10, 10), false);
    // OnPopup fires even though no menu can be shown, so a handler can't take it as proof that one
    // appeared.
    EXPECT_TRUE(popped);
    EXPECT_FALSE(engine->MenuVisible());
    EXPECT_TRUE(log.empty());
}

// The menu's direct owner is a TFrame, not the form, so the lookup has to go on past the first
// owner to reach the form.
TEST_F(MenuEngineTest, MenuOwnedByAFrameOnTheFormFindsTheFormsFrame) {
    auto* frame = new TFrame(form);
    auto* owned = new TskSkinPopupMenu(frame);
    AddItem(owned->Items(), "Inside");
    owned->Popup(200, 200);
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_EQ(Point(200, 200), owned->SkinPopupPoint);
}

// Pins the whole sequence for a leaf picked in a dropped menu: the control gets 1228, OnMenuClose
// runs, the form gets 1228, the item's click runs, and the control gets 1229 last. A click handler
// therefore already finds the menu closed.
TEST_F(MenuEngineTest, ChosenLeafSendsClosedBeforeTheCommandAndCommandAfterIt) {
    menu->OnMenuClose = [this](TObject*) { log.push_back("OnMenuClose"); };
    menu->PopupFromRect(button, Rect(300, 300, 380, 324), false);
    // Stops the test here if no level opened, because Level(0) is used right after.
    ASSERT_EQ(1, engine->LevelCount());
    // Drops whatever opening the menu logged, so the comparison below covers the closing alone.
    log.clear();
    Level(0)->MenuKeyDown(VK_DOWN);  // "Save"
    Level(0)->MenuKeyDown(VK_RETURN);
    EXPECT_EQ((TLog{"button 1228", "OnMenuClose", "form 1228", "click Save", "button 1229"}), log);
    EXPECT_FALSE(engine->MenuVisible());
    EXPECT_EQ(0, engine->LevelCount());
}

// Popup at a point has no dropping control, so both messages to the control drop out and only the
// form's 1228 precedes the click. Return works without an arrow key because opening has already
// selected "Open".
TEST_F(MenuEngineTest, PopupAtAPointSendsNoCommandMessage) {
    menu->Popup(300, 300);
    log.clear();
    Level(0)->MenuKeyDown(VK_RETURN);
    EXPECT_EQ((TLog{"form 1228", "click Open"}), log);
}

// The old chain is told to the control that dropped it; the new menu keeps
// its own dropping control, which is told when that menu closes.
TEST_F(MenuEngineTest, PopupWhileOpenClosesTheOldChainForItsOwnControl) {
    auto* other = new TDropControl(form, "other", log);
    other->SetParent(form);
    menu->PopupFromRect(button, Rect(300, 300, 380, 324), false);
    log.clear();
    // Calls the engine directly, past the component, with "More" as the root of the new menu. The
    // log then holds the old control's 1228 alone, without the frame and form entries that a popup
    // through the component gives.
    engine->Popup(other, nullptr, 0, Rect(50, 50, 60, 60), sub, false);
    EXPECT_EQ((TLog{"button 1228"}), log);
    EXPECT_EQ(other, engine->DropControl());
    log.clear();
    Level(0)->MenuKeyDown(VK_ESCAPE);
    EXPECT_EQ((TLog{"other 1228"}), log);
}

// Going through the component, the old chain is completely closed, with its control and the form
// told, before "open" is logged. The new menu was shown at a point, so the engine must not keep
// button as its dropping control.
TEST_F(MenuEngineTest, ShowingThroughTheComponentWhileOpenLetsTheFrameCloseFirst) {
    menu->PopupFromRect(button, Rect(300, 300, 380, 324), false);
    log.clear();
    menu->Popup(10, 10);
    EXPECT_EQ((TLog{"frame close", "button 1228", "form 1228", "open"}), log);
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_EQ(nullptr, engine->DropControl());
}

// The empty menu never opened, so its handler must not stay behind and fire when the next menu
// closes. The log isn't cleared here, hence the count over all of it instead of an exact
// comparison.
TEST_F(MenuEngineTest, CloseHandlerOfAMenuThatShowedNothingNeverFires) {
    auto* empty = new TskSkinPopupMenu(form);
    empty->OnMenuClose = [this](TObject*) { log.push_back("empty closed"); };
    empty->Popup(10, 10);
    menu->Popup(10, 10);
    Level(0)->MenuKeyDown(VK_ESCAPE);
    EXPECT_EQ(std::count(log.begin(), log.end(), "empty closed"), 0);
}

// The same call is made twice, and only the host's skin differs. The menu was given no skin data
// of its own, yet SkinData() returns the host's afterwards.
TEST_F(MenuEngineTest, PopupForControlNeedsSkinData) {
    menu->PopupForControl(button, 10, 10);
    EXPECT_FALSE(engine->MenuVisible());
    TskSkinData data;
    host->skin = &data;
    menu->PopupForControl(button, 10, 10);
    EXPECT_TRUE(engine->MenuVisible());
    EXPECT_EQ(&data, menu->SkinData());
}

// With "Open" disabled, the selection made on opening skips to index 1. AutoSelected marks that
// the menu chose the row, not the user, and Return still runs it.
TEST_F(MenuEngineTest, FirstSelectableItemIsSelectedAndEnterRunsIt) {
    menu->Items()->Items(0)->SetEnabled(false);
    menu->Popup(300, 300);
    EXPECT_EQ(1, Level(0)->ItemIndex());
    EXPECT_TRUE(Level(0)->Items(1)->AutoSelected);
    log.clear();
    Level(0)->MenuKeyDown(VK_RETURN);
    EXPECT_EQ((TLog{"form 1228", "click Save"}), log);
}

// Brackets the delay instead of fixing it: still one level at 400 on the test clock, two at 500. A
// delay changed to a value outside that range fails one of the two checks.
TEST_F(MenuEngineTest, HoveringASubMenuItemOpensItAfterTheDelay) {
    menu->Popup(300, 300);
    TskSkinPopupWindow* level = Level(0);
    HoverLevel(level, ItemCentre(level, 2));
    EXPECT_EQ(2, level->ItemIndex());
    gui.Advance(400);
    EXPECT_EQ(1, engine->LevelCount());
    gui.Advance(100);
    ASSERT_EQ(2, engine->LevelCount());
    EXPECT_TRUE(level->Items(2)->SubMenuOpen);
}

// The pointer leaves "More" at 200, before the delay is over. The 1000 that follow are longer than
// the delay, so a pending opening that wasn't cancelled would show up as a second level.
TEST_F(MenuEngineTest, MovingOnWithinTheDelayOpensNothing) {
    menu->Popup(300, 300);
    TskSkinPopupWindow* level = Level(0);
    HoverLevel(level, ItemCentre(level, 2));
    gui.Advance(200);
    HoverLevel(level, ItemCentre(level, 1));
    gui.Advance(1000);
    EXPECT_EQ(1, engine->LevelCount());
}

// The clock isn't advanced, so the second level can't come from the hover delay. The log has no
// 1228 for the form because the menu stays open after this click.
TEST_F(MenuEngineTest, ClickingASubMenuItemOpensItAtOnceAndRunsItsClick) {
    menu->Popup(300, 300);
    TskSkinPopupWindow* level = Level(0);
    log.clear();
    gui.Click(level, ItemCentre(level, 2));
    EXPECT_EQ(2, engine->LevelCount());
    EXPECT_EQ((TLog{"click More"}), log);
}

TEST_F(MenuEngineTest, ClickingALeafRunsItsCommandAndClosesTheMenu) {
    menu->Popup(300, 300);
    log.clear();
    gui.Click(Level(0), ItemCentre(Level(0), 1));
    EXPECT_EQ((TLog{"form 1228", "click Save"}), log);
    EXPECT_EQ(0, engine->LevelCount());
}

// Left on the first level has no parent level to return to and leaves the menu open, while Escape
// there closes it. On a sub-menu both keys close that level alone and clear the parent row's
// SubMenuOpen.
TEST_F(MenuEngineTest, EscapeAndLeftCloseOnlyTheSubMenu) {
    menu->Popup(300, 300);
    Level(0)->MenuKeyDown(VK_LEFT);
    EXPECT_EQ(1, engine->LevelCount());
    Level(0)->MenuKeyDown(VK_UP);  // wraps to "More"
    EXPECT_EQ(2, Level(0)->ItemIndex());
    Level(0)->MenuKeyDown(VK_RIGHT);
    ASSERT_EQ(2, engine->LevelCount());
    // A sub-menu opened from the keyboard starts with its first item selected.
    EXPECT_EQ(0, Level(1)->ItemIndex());
    Level(1)->MenuKeyDown(VK_ESCAPE);
    EXPECT_EQ(1, engine->LevelCount());
    EXPECT_FALSE(Level(0)->Items(2)->SubMenuOpen);
    Level(0)->MenuKeyDown(VK_RIGHT);
    Level(1)->MenuKeyDown(VK_LEFT);
    EXPECT_EQ(1, engine->LevelCount());
    Level(0)->MenuKeyDown(VK_ESCAPE);
    EXPECT_EQ(0, engine->LevelCount());
    EXPECT_FALSE(engine->MenuVisible());
}

// The selection is still on "Open" when the key arrives, so the accelerator runs its own item and
// not the selected one.
TEST_F(MenuEngineTest, AcceleratorRunsItsItem) {
    menu->Items()->Items(1)->SetCaption("&Save");
    menu->Popup(300, 300);
    log.clear();
    Level(0)->MenuKeyDown('S');
    EXPECT_EQ((TLog{"form 1228", "click Save"}), log);
}

struct TStepCase {
    const char* name;
    std::vector<std::string> captions;  // "!" before a caption: disabled
    // Must be the index of a selectable row. The test gets there by pressing Down until the
    // selection matches, and would loop forever on a separator or a disabled row.
    int start;
    int key;
    int expected;
};

class KeySteps : public MenusTest, public ::testing::WithParamInterface<TStepCase> {};

// Down past the last selectable item wraps whatever follows it; Up the same.
TEST_P(KeySteps, SelectionMovesOverSeparatorsAndDisabledItems) {
    const TStepCase& c = GetParam();
    TMenuItem root(nullptr);
    for (const std::string& caption : c.captions) {
        TMenuItem* item = AddItem(&root, caption[0] == '!' ? caption.substr(1) : caption);
        item->SetEnabled(caption[0] != '!');
    }
    // There is no dropping control and no skin; the anchor is an empty rectangle, that is, a
    // point.
    engine->Popup(nullptr, nullptr, 0, Rect(300, 300, 300, 300), &root, false);
    TskSkinPopupWindow* level = Level(0);
    while (level->ItemIndex() != c.start)
        level->MenuKeyDown(VK_DOWN);
    level->MenuKeyDown(c.key);
    EXPECT_EQ(c.expected, level->ItemIndex());
    // root is a local, so the menu showing its items has to be closed before the function returns.
    engine->CloseMenu();
}

// Indexes count every row, selectable or not. In DownWrapsPastTrailingDisabled, opening selects 1
// and one Down reaches the start at 2; the tested Down then passes 3, wraps, passes the disabled 0
// and lands on 1.
INSTANTIATE_TEST_SUITE_P(
    Menus, KeySteps,
    ::testing::Values(TStepCase{"DownToNext", {"a", "-", "b"}, 0, VK_DOWN, 2},
                      TStepCase{"DownWrapsAtEnd", {"a", "b"}, 1, VK_DOWN, 0},
                      TStepCase{"DownWrapsPastTrailingSeparator", {"a", "b", "-"}, 1, VK_DOWN, 0},
                      TStepCase{"DownWrapsPastTrailingDisabled", {"!x", "a", "b", "!y"}, 2, VK_DOWN, 1},
                      TStepCase{"UpWrapsAtStart", {"a", "b"}, 0, VK_UP, 1},
                      TStepCase{"UpWrapsPastLeadingSeparator", {"-", "a", "b"}, 1, VK_UP, 2},
                      TStepCase{"UpSkipsDisabled", {"a", "!x", "b"}, 2, VK_UP, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Freeing the host with a menu open still tells the dropping control. Only the log is checked
// afterwards, since the engine must not be touched once the host is gone.
TEST_F(MenuEngineTest, DestroyingTheEngineWithAMenuOpenClosesIt) {
    menu->PopupFromRect(button, Rect(300, 300, 380, 324), false);
    log.clear();
    host->Free();
    EXPECT_EQ((TLog{"button 1228"}), log);
}

// The second list holds what must leave an open menu alone, such as mouse moves, button releases
// and keys. The message number is streamed so that a failure names its entry in the loop.
TEST(MenuCloseMessages, AreTheMovesActivationsAndPresses) {
    for (UINT msg : {WM_MOVE, WM_SIZE, WM_ACTIVATE, WM_KILLFOCUS, WM_CANCELMODE, WM_MOUSEACTIVATE,
                     WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN, WM_LBUTTONDOWN, WM_RBUTTONDOWN,
                     WM_MBUTTONDOWN, WM_PARENTNOTIFY})
        EXPECT_TRUE(IsMenuCloseMessage(msg)) << msg;
    for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_KEYDOWN, WM_PAINT, WM_MOUSEWHEEL})
        EXPECT_FALSE(IsMenuCloseMessage(msg)) << msg;
}

}  // namespace
}  // namespace corvane::test
