// The main menu bar of an MDI main form: the maximised child's buttons at
// its ends, their commands, and the active child's menu merged in.

#include "Skin/Frame/MDIFrames.h"
#include "tests/Skin/MenuBar/MenuBarFixture.h"

namespace corvane::test {
namespace {

TEST_F(MenuBarTest, AMaximisedChildPutsItsButtonsAtTheBarsEnds) {
    // The plain pass must come first, because UseSkin stays in effect for the rest of the test.
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned);
        if (skinned)
            UseSkin();
        // Hides the fixture's frame: in this loop the name means the child's frame, while UseSkin
        // still works on the main form's.
        TskSkinFrame* frame = nullptr;
        TForm* child = AddChild("Doc", &frame);
        // The minimise icon is left out on purpose of the check below: its button must still take
        // its place in the bar, but disabled.
        frame->SetBorderIcons(biSystemMenu | biMaximize);
        frame->SetWindowState(wsMaximized);
        gui.ProcessMessages();
        ASSERT_TRUE(bar->MDIButtonsShown());
        EXPECT_EQ(ButtonCommands(), (std::vector<int>{mbcSysMenu, mbcClose, mbcRestore, mbcMinimize}));
        EXPECT_FALSE(Button(mbcMinimize).Enabled);
        EXPECT_TRUE(Button(mbcClose).Enabled && Button(mbcRestore).Enabled && Button(mbcSysMenu).Enabled);
        // Brings the object rectangles up to date before they are read.
        bar->Layout();
        // Skinned buttons have their picture's size; plain ones are squares
        // of the items' height. Each one steps the items rectangle by 2 more.
        const int side = skinned ? 16 : bar->Height() - 4;
        const int left = skinned ? 4 : 2;
        // For a skinned bar of width W, close ends at W - 4, restore at W - 22 and minimise at W -
        // 40, each step being 16 for the button and 2 for the gap. At the left the system button
        // starts at 4, so the first item starts at 22.
        const int right = skinned ? bar->Width() - 4 : bar->Width() - 2;
        EXPECT_EQ(Button(mbcSysMenu).ObjectRect.Left, left);
        EXPECT_EQ(Button(mbcClose).ObjectRect.Right, right);
        EXPECT_EQ(Button(mbcRestore).ObjectRect.Right, right - side - 2);
        EXPECT_EQ(Button(mbcMinimize).ObjectRect.Right, right - 2 * (side + 2));
        EXPECT_EQ(Item(0).ObjectRect.Left, left + side + 2);
        EXPECT_EQ(Button(mbcClose).ObjectRect.Width(), side);
        if (skinned) {
            const TRect close = Button(mbcClose).ObjectRect, sys = Button(mbcSysMenu).ObjectRect;
            EXPECT_EQ(BarPixel(close.Left + 8, close.Top + 8), TColor(mbskin::Close));
            EXPECT_EQ(BarPixel(sys.Left + 8, sys.Top + 8), TColor(mbskin::SysMenu));
        }
        // Freeing the child must take the buttons off the bar again, which also lets the second
        // pass start from a bar without them.
        child->Free();
        gui.ProcessMessages();
        EXPECT_FALSE(bar->MDIButtonsShown());
        EXPECT_EQ(ButtonCommands(), std::vector<int>{});
    }
}

TEST_F(MenuBarTest, ChildButtonsRestoreMinimiseAndCloseAfterTheirRelease) {
    struct TCase {
        int command;
        TWindowState state;
        bool freed;
    };
    for (const TCase c : {TCase{mbcRestore, wsNormal, false}, TCase{mbcMinimize, wsMinimized, false},
                          TCase{mbcClose, wsNormal, true}}) {
        SCOPED_TRACE(c.command);
        TskSkinFrame* frame = nullptr;
        TForm* child = AddChild("Doc", &frame);
        // With this action the close command destroys the child, which the expected count of 0
        // below depends on.
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
        frame->SetWindowState(wsMaximized);
        gui.ProcessMessages();
        bar->Layout();
        // The point is worked out once, before the press, and serves for the whole click.
        const TPoint p = Centre(Button(c.command).ObjectRect);
        gui.MouseMove(bar, p);
        gui.MouseDown(bar, p);
        gui.MouseUp(bar, p);
        // The button is freed by what it does: nothing happens inside the release.
        EXPECT_TRUE(bar->MDIButtonsShown());
        // The command takes effect only here, when the queue is processed, so the button that was
        // clicked is no longer handling its own release.
        gui.ProcessMessages();
        EXPECT_FALSE(bar->MDIButtonsShown());
        EXPECT_EQ(MainChildren(), c.freed ? 0 : 1);
        // After the close case the child is gone, so its pointer and its frame's must not be used.
        if (!c.freed) {
            EXPECT_EQ(frame->WindowState(), c.state);
            child->Free();
            gui.ProcessMessages();
        }
    }
}

TEST_F(MenuBarTest, TheActiveChildsMenuMergesByGroup) {
    // The main menu's groups: File 0, Edit 1, View 1, Window 5, Help 9.
    menu->Items()->Items(1)->SetGroupIndex(1);
    menu->Items()->Items(2)->SetGroupIndex(1);
    menu->Items()->Items(3)->SetGroupIndex(5);
    menu->Items()->Items(4)->SetGroupIndex(9);
    bar->SetMainMenu(menu);
    TForm* child = AddChild("Doc");
    auto* childMenu = new TMainMenu(child);
    AddItem(childMenu->Items(), "&Format", "Format", {"Bold"}, 1);
    AddItem(childMenu->Items(), "&Tools", "Tools", {"Spell"}, 7);
    // A child activated again rebuilds the bar from both menus.
    TForm* other = AddChild("Other");
    ActivateChild(child);
    gui.ProcessMessages();
    ASSERT_TRUE(bar->Merged());
    // A merged bar has its overflow mark switched off; the next test turns it on again by hand.
    EXPECT_FALSE(bar->ScrollMenu);
    std::vector<std::string> captions;
    // The cast needs no check because no child is maximised, so the list holds menu items and no
    // buttons.
    for (int i = 0; i < bar->ObjectCount(); ++i)
        captions.push_back(static_cast<TskSkinMainMenuBarItem*>(bar->Objects(i))->MenuItem->Caption());
    // Format has group 1 and replaces both main items of that group, Edit and View. Tools has
    // group 7, which the main menu lacks, so it is inserted between Window (5) and Help (9).
    EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&Format", "&Window", "&Tools", "&Help"}));
    ActivateChild(other);
    gui.ProcessMessages();
    EXPECT_FALSE(bar->Merged());
    // The other child has no menu of its own, so the five main items return, Edit and View
    // included.
    EXPECT_EQ(bar->ObjectCount(), 5);
}

TEST_F(MenuBarTest, AMergedBarsOverflowListsItsOwnHiddenItems) {
    menu->Items()->Items(1)->SetGroupIndex(1);
    menu->Items()->Items(2)->SetGroupIndex(1);
    menu->Items()->Items(3)->SetGroupIndex(5);
    menu->Items()->Items(4)->SetGroupIndex(9);
    TForm* child = AddChild("Doc");
    auto* childMenu = new TMainMenu(child);
    AddItem(childMenu->Items(), "&Format", "Format", {"Bold"}, 1);
    AddItem(childMenu->Items(), "&Tools", "Tools", {"Spell"}, 7);
    AddChild("Other");
    ActivateChild(child);
    gui.ProcessMessages();
    ASSERT_TRUE(bar->Merged());
    // The owner wants the arrow mark back; the bar is too narrow for two items.
    bar->ScrollMenu = true;
    bar->Layout();
    // Item 3 is Tools. The width leaves it 6 pixels inside the items area, and the added
    // difference keeps the bar's right margin, so File, Format and Window fit while Tools and Help
    // do not.
    const int width = Item(3).ObjectRect.Left + 6 + (bar->Width() - bar->ItemsRect().Right);
    // An aligned control takes its width from its parent, so the alignment goes before the width
    // is set.
    bar->SetAlign(alNone);
    bar->SetWidth(width);
    bar->Layout();
    ASSERT_TRUE(bar->HiddenItems());
    const TRect mark = bar->GetTrackMarkRect();
    gui.MouseDown(bar, Centre(mark));
    gui.MouseUp(bar, Centre(mark));
    gui.ProcessMessages();
    // Bar order, not the main menu followed by the child's: the replaced
    // Edit and View groups stay out.
    EXPECT_EQ(OpenMenu(), (std::vector<std::string>{"&Tools", "&Help"}));
}

TEST_F(MenuBarTest, AMergedLevelTakesBothListsFromOneStart) {
    auto* second = new TMainMenu(form);
    AddItem(second->Items(), "A", "A", {});
    AddItem(second->Items(), "B", "B", {});
    struct TCase {
        int start;
        std::vector<std::string> shown;
    };
    // The start index runs through both lists as if they were one: 0 to 4 are the five main items,
    // 5 and 6 are A and B. Start 3 leaves two main items and both others, 6 skips the first list
    // and A, and 7 is just past the end and gives an empty menu.
    const TCase cases[] = {
        {3, {"&Window", "&Help", "A", "B"}},
        {6, {"B"}},
        {7, {}},
        {0, {"&File", "&Edit", "&View", "&Window", "&Help", "A", "B"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.start);
        Engine().PopupMerged(nullptr, nullptr, c.start, TRect(100, 100, 100, 100), menu->Items(),
                             second->Items(), false);
        gui.ProcessMessages();
        EXPECT_EQ(OpenMenu(), c.shown);
        // Closes the level before the next case, so that OpenMenu cannot read the entries of the
        // previous one.
        Engine().CloseMenu();
        gui.ProcessMessages();
    }
}

}  // namespace
}  // namespace corvane::test
