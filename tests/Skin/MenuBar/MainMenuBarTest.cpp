// The main menu bar: item layout in the plain and the skinned look, the
// arrow mark over the items that do not fit, the keyboard mode the frame
// drives, and menus and commands of the items.

#include "tests/Skin/MenuBar/MenuBarFixture.h"

namespace corvane::test {
namespace {

TEST_F(MenuBarTest, ItemsLineUpFromTheItemsRectInEitherLook) {
    TBitmap measure;
    struct TCase {
        bool skinned;
        int height, left, top;
    };
    for (const TCase c : {TCase{false, 22, 2, 2}, TCase{true, 24, 4, 2}}) {
        SCOPED_TRACE(c.skinned);
        if (c.skinned)
            UseSkin();
        EXPECT_EQ(bar->IsSkinned(), c.skinned);
        EXPECT_EQ(bar->Height(), c.height);
        bar->Layout();
        int x = c.left;
        for (int i = 0; i < 5; ++i) {
            TskSkinMainMenuBarItem& item = Item(i);
            TRect text(0, 0, 0, 0);
            measure.Canvas().Font().Assign(bar->DefItemFont());
            measure.Canvas().DrawText(item.MenuItem->Caption(), text,
                                      DT_CALCRECT | DT_CENTER | DT_SINGLELINE);
            // Skinned: the item picture's margins around the caption, plus 2.
            const int width = c.skinned ? mbskin::ItemWidth - 32 + text.Width() + 2 : text.Width() + 12;
            EXPECT_EQ(item.ObjectRect,
                      TRect(x, c.top, x + width, c.skinned ? c.top + mbskin::ItemHeight : 20))
                << item.MenuItem->Caption();
            x += width;
        }
    }
}

TEST_F(MenuBarTest, SkinnedItemsShowTheirStatePicture) {
    UseSkin();
    bar->Layout();
    const TRect file = Item(0).ObjectRect, edit = Item(1).ObjectRect;
    // Background, then an item at rest, hot and with its menu open.
    EXPECT_EQ(BarPixel(bar->Width() - 2, 12), TColor(mbskin::Bar));
    EXPECT_EQ(BarPixel(file.Left + 1, file.Top + 10), TColor(tskin::Normal));
    gui.MouseMove(bar, Centre(edit));
    gui.ProcessMessages();
    EXPECT_EQ(BarPixel(edit.Left + 1, edit.Top + 10), TColor(tskin::Active));
    EXPECT_EQ(BarPixel(file.Left + 1, file.Top + 10), TColor(tskin::Normal));
    gui.MouseDown(bar, Centre(edit));
    gui.MouseUp(bar, Centre(edit));
    gui.ProcessMessages();
    EXPECT_EQ(BarPixel(edit.Left + 1, edit.Top + 10), TColor(tskin::Down));
}

TEST_F(MenuBarTest, ItemsThatDoNotFitHideBehindTheArrowMark) {
    // An item the bar does not show comes before the ones that do not fit:
    // the menu of the mark still starts at the first hidden one.
    menu->Items()->Items(1)->SetVisible(false);
    bar->SetMainMenu(menu);
    bar->SetAlign(alNone);
    bar->SetWidth(70);
    gui.ProcessMessages();
    bar->Layout();
    ASSERT_TRUE(bar->HiddenItems());
    std::vector<std::string> hidden;
    for (int i = 0; i < 4; ++i) {
        TskSkinMainMenuBarItem& item = Item(i);
        EXPECT_EQ(item.Enabled, item.ItemVisible);
        if (!item.ItemVisible)
            hidden.push_back(item.MenuItem->Caption());
    }
    ASSERT_FALSE(hidden.empty());
    const TRect mark = bar->GetTrackMarkRect();
    EXPECT_EQ(mark.Width(), 5);
    EXPECT_EQ(mark.Right, bar->ItemsRect().Right);
    gui.MouseDown(bar, Centre(mark));
    gui.MouseUp(bar, Centre(mark));
    gui.ProcessMessages();
    EXPECT_EQ(OpenMenu(), hidden);
    // Wide again: every item shows and is enabled as before.
    Engine().CloseMenu();
    bar->SetWidth(400);
    bar->Layout();
    EXPECT_FALSE(bar->HiddenItems());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Item(i).ItemVisible && Item(i).Enabled);
}

TEST_F(MenuBarTest, AltEntersTheKeyboardModeAndTheArrowsWrap) {
    Alt();
    gui.ProcessMessages();
    EXPECT_TRUE(frame->MainMenuActive());
    EXPECT_EQ(ActiveItems(), std::vector<std::string>{"&File"});
    struct TStep {
        int key;
        const char* active;
    };
    for (const TStep s :
         {TStep{Qt::Key_Right, "&Edit"}, TStep{Qt::Key_Right, "&View"}, TStep{Qt::Key_Right, "&Window"},
          TStep{Qt::Key_Right, "&Help"}, TStep{Qt::Key_Right, "&File"}, TStep{Qt::Key_Left, "&Help"},
          TStep{Qt::Key_Left, "&Window"}}) {
        gui.Key(form, s.key);
        EXPECT_EQ(ActiveItems(), std::vector<std::string>{s.active});
    }
    gui.Key(form, Qt::Key_Escape);
    EXPECT_FALSE(frame->MainMenuActive());
    EXPECT_TRUE(ActiveItems().empty());
    // Alt twice: in and out again.
    Alt();
    Alt();
    EXPECT_FALSE(frame->MainMenuActive());
    EXPECT_TRUE(ActiveItems().empty());
}

// A bar with no items has no keyboard mode: Alt leaves the keys to the
// form. F10 enters and leaves the mode as Alt does.
TEST_F(MenuBarTest, AnEmptyBarHasNoKeyboardModeAndF10IsAlt) {
    gui.Key(form, Qt::Key_F10);
    EXPECT_TRUE(frame->MainMenuActive());
    EXPECT_EQ(ActiveItems(), std::vector<std::string>{"&File"});
    gui.Key(form, Qt::Key_F10);
    EXPECT_FALSE(frame->MainMenuActive());

    auto* empty = new TMainMenu(form);
    bar->SetMainMenu(empty);
    gui.ProcessMessages();
    Alt();
    gui.ProcessMessages();
    EXPECT_FALSE(frame->MainMenuActive());
    EXPECT_TRUE(ActiveItems().empty());
}

TEST_F(MenuBarTest, KeyboardModeOpensMenusAndEscapeClosesBackToTheItem) {
    Alt();
    gui.Key(form, Qt::Key_Down);
    gui.ProcessMessages();
    EXPECT_EQ(OpenMenu(), (std::vector<std::string>{"Open", "Exit"}));
    EXPECT_TRUE(Item(0).Down);
    // Right at the first level moves to the next item's menu.
    gui.Key(form, Qt::Key_Right);
    gui.ProcessMessages();
    EXPECT_EQ(OpenMenu(), std::vector<std::string>{"Undo"});
    EXPECT_FALSE(Item(0).Down);
    EXPECT_TRUE(Item(1).Down);
    gui.Key(form, Qt::Key_Escape);
    gui.ProcessMessages();
    EXPECT_FALSE(Engine().MenuVisible());
    EXPECT_TRUE(frame->MainMenuActive());
    EXPECT_FALSE(Item(1).Down);
    EXPECT_EQ(ActiveItems(), std::vector<std::string>{"&Edit"});
    // Return opens it again, and a chosen command ends the mode.
    gui.Key(form, Qt::Key_Return);
    gui.Key(form, Qt::Key_Return);
    gui.ProcessMessages();
    EXPECT_EQ(commands, std::vector<std::string>{"Undo"});
    EXPECT_FALSE(frame->MainMenuActive());
    EXPECT_TRUE(ActiveItems().empty());
}

TEST_F(MenuBarTest, AcceleratorsOpenMenusOrRunCommands) {
    struct TCase {
        bool alt;
        int key;
        const char* text;
        std::vector<std::string> menu;
        std::vector<std::string> commands;
    };
    const TCase cases[] = {
        {true, Qt::Key_V, "v", {"Zoom"}, {}},
        {true, Qt::Key_H, "h", {}, {"&Help"}},
        {false, Qt::Key_E, "e", {"Undo"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        commands.clear();
        if (!c.alt)
            Alt();
        gui.Key(form, c.key, c.text, c.alt ? Qt::AltModifier : Qt::NoModifier);
        gui.ProcessMessages();
        EXPECT_EQ(OpenMenu(), c.menu);
        EXPECT_EQ(commands, c.commands);
        Engine().CloseMenu();
        gui.ProcessMessages();
        EXPECT_FALSE(frame->MainMenuActive());
    }
}

TEST_F(MenuBarTest, MovingOntoAnotherItemSwitchesTheOpenMenu) {
    bar->Layout();
    gui.MouseDown(bar, Centre(Item(0).ObjectRect));
    gui.MouseUp(bar, Centre(Item(0).ObjectRect));
    EXPECT_EQ(OpenMenu(), (std::vector<std::string>{"Open", "Exit"}));
    gui.MouseMove(bar, Centre(Item(2).ObjectRect));
    EXPECT_EQ(OpenMenu(), std::vector<std::string>{"Zoom"});
    EXPECT_TRUE(Item(2).Down);
    EXPECT_FALSE(Item(0).Down);
    // Items of the same name count as one: no switch between them.
    menu->Items()->Items(1)->SetName("");
    menu->Items()->Items(2)->SetName("");
    bar->SetMainMenu(menu);
    bar->Layout();
    gui.MouseDown(bar, Centre(Item(1).ObjectRect));
    gui.MouseUp(bar, Centre(Item(1).ObjectRect));
    EXPECT_EQ(OpenMenu(), std::vector<std::string>{"Undo"});
    gui.MouseMove(bar, Centre(Item(2).ObjectRect));
    EXPECT_EQ(OpenMenu(), std::vector<std::string>{"Undo"});
    EXPECT_TRUE(Item(1).Down);
}

TEST_F(MenuBarTest, ACommandThatRebuildsTheBarRunsAfterThePress) {
    // The command replaces the bar's menu: the item that ran it is freed,
    // so it runs from the message loop once the press has returned.
    TMenuItem* help = menu->Items()->Items(4);
    help->OnClick = [this](TObject*) {
        commands.emplace_back("help");
        bar->SetMainMenu(menu);
    };
    bar->Layout();
    const TPoint p = Centre(Item(4).ObjectRect);
    gui.MouseDown(bar, p);
    EXPECT_TRUE(commands.empty());
    gui.MouseUp(bar, p);
    gui.ProcessMessages();
    EXPECT_EQ(commands, std::vector<std::string>{"help"});
    EXPECT_EQ(bar->ObjectCount(), 5);
}

}  // namespace
}  // namespace corvane::test
