// The frame's system menu: its items follow the window's state, a program's
// own system menu gets the standard items exactly once, what the program
// appended to the window's system menu follows close, texts come from the
// skin's text table, Alt+Space opens it under the system-menu button, keys
// stay inside an open menu and Escape closes it; the tray menu and the
// caption buttons' hints.

#include <string>
#include <vector>

#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/SystemTrayIcon.h"
#include "Platform/Gui/WindowMenu.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

constexpr int kAltF4 = static_cast<int>(scAlt) | static_cast<int>(VK_F4);
constexpr TskBorderIcons kAllIcons = biSystemMenu | biMinimize | biMaximize | biRollUp | biMinimizeToTray;

// Lists the top level only. A separator is shown as "-", so an empty string in the result means a
// real item that has no name.
std::vector<std::string> Names(const TMenuItem* root) {
    std::vector<std::string> names;
    for (int i = 0; i < root->Count(); ++i)
        names.push_back(root->Items(i)->IsLine() ? "-" : root->Items(i)->Name());
    return names;
}

std::vector<std::string> Captions(const TMenuItem* root) {
    std::vector<std::string> captions;
    for (int i = 0; i < root->Count(); ++i)
        captions.push_back(root->Items(i)->Caption());
    return captions;
}

class SystemMenuTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Every kind of item is allowed by default; a test that wants fewer sets its own icons
        // before it shows the form.
        frame->SetBorderIcons(kAllIcons);
    }
};

struct TStateCase {
    const char* state;
    std::vector<std::string> names;
};

TEST_F(SystemMenuTest, DefaultItemsFollowTheWindowState) {
    frame->SetSkinData(&skin);
    ShowForm();
    const TStateCase cases[] = {
        {"normal", {"SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "SKF_MINTOTRAY", "-", "SKF_CLOSE"}},
        {"maximised", {"SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "SKF_MINTOTRAY", "-", "SKF_CLOSE"}},
        {"rolled up", {"SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "SKF_MINTOTRAY", "-", "SKF_CLOSE"}},
    };
    // Each round first undoes both states, since the window would otherwise enter "rolled up"
    // still maximised from the round before. Restore takes the slot of the state that is on: index
    // 1 when maximised, index 2 when rolled up.
    for (const TStateCase& c : cases) {
        frame->SetWindowState(wsNormal);
        frame->SetRollUpState(false);
        if (std::string(c.state) == "maximised")
            frame->SetWindowState(wsMaximized);
        if (std::string(c.state) == "rolled up")
            frame->SetRollUpState(true);
        gui.ProcessMessages();
        EXPECT_EQ(Names(frame->GetSystemMenu()), c.names) << c.state;
    }
}

TEST_F(SystemMenuTest, OnlyTheIconsOfTheFormGetItems) {
    frame->SetBorderIcons(biSystemMenu);
    ShowForm();
    const TMenuItem* menu = frame->GetSystemMenu();
    // With close as the sole item there is no separator above it either.
    EXPECT_EQ(Names(menu), std::vector<std::string>{"SKF_CLOSE"});
    EXPECT_EQ(menu->Items(0)->ShortCut(), kAltF4);
}

TEST_F(SystemMenuTest, BuiltInTextsWithoutATextTableAndTheTablesTextsWithOne) {
    frame->SetSkinData(&skin);
    ShowForm();
    EXPECT_EQ(
        Captions(frame->GetSystemMenu()),
        (std::vector<std::string>{"Mi&nimize", "Ma&ximize", "Ro&llUp", "Minimize to &Tray", "-", "&Close"}));
    TskResourceStrData texts;
    texts.SetResStrings({"MI_MINCAPTION=最小化", "MI_CLOSECAPTION=关闭"});
    skin.SetResourceStrData(&texts);
    // The same menu call picks up the new table without showing the form again. Each text is
    // looked up by itself: the two keys in the table replace theirs, and the others keep the
    // built-in wording.
    EXPECT_EQ(Captions(frame->GetSystemMenu()),
              (std::vector<std::string>{"最小化", "Ma&ximize", "Ro&llUp", "Minimize to &Tray", "-", "关闭"}));
    // The table is a local that is destroyed before the fixture's skin, so the skin must let go of
    // it first.
    skin.SetResourceStrData(nullptr);
}

TEST_F(SystemMenuTest, AProgramMenuGetsTheStandardItemsOnceAroundItsOwn) {
    TPopupMenu own(nullptr);
    auto* about = new TMenuItem(nullptr);
    about->SetName("about");
    about->SetCaption("About");
    own.Items()->Add(about);
    frame->SetSystemMenu(&own);
    frame->SetSkinData(&skin);
    ShowForm();
    frame->SetWindowState(wsMaximized);
    gui.ProcessMessages();
    // The standard items go before the program's item and close goes after it. No separator is
    // added here, unlike in the default menu.
    const std::vector<std::string> expected{"SKF_MINITEM",   "SKF_RESTORE", "SKF_ROLLUP",
                                            "SKF_MINTOTRAY", "about",       "SKF_CLOSE"};
    EXPECT_EQ(Names(frame->GetSystemMenu()), expected);
    // The program's menu object lives on between calls, so a second call must recognise the
    // standard items already there instead of inserting them again.
    EXPECT_EQ(Names(frame->GetSystemMenu()), expected) << "shown twice";
    frame->SetSystemMenu(nullptr);
}

TEST_F(SystemMenuTest, TheWindowsOwnItemsFollowCloseAndComeBackAsSystemCommands) {
    // The numbers are command ids. 99 has to come back unchanged when the item is chosen.
    TWindowMenu::Of(*form).Append("-", 98);
    TWindowMenu::Of(*form).Append("About", 99);
    ShowForm();
    // The item taken over from the window's menu has a caption but no name, hence the empty string
    // at the end.
    const std::vector<std::string> tail{"SKF_CLOSE", "-", ""};
    const std::vector<std::string> names = Names(frame->GetSystemMenu());
    // Stops the test here when the list is too short, because names.end() - 3 would then point
    // before its beginning.
    ASSERT_GE(names.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), tail);
    EXPECT_EQ(Names(frame->GetSystemMenu()), names) << "shown twice";
    WPARAM command = 0;
    auto inner = form->WindowProc;
    // The wrapper notes the command and passes every message on, so the window behaves as usual.
    // It captures locals by reference and is therefore taken off again at the end of the test.
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_SYSCOMMAND)
            command = m.WParam;
        inner(m);
    };
    TMenuItem* menu = frame->GetSystemMenu();
    EXPECT_EQ(menu->Items(menu->Count() - 1)->Caption(), "About");
    menu->Items(menu->Count() - 1)->Click();
    gui.ProcessMessages();
    EXPECT_EQ(command, 99u);
    form->WindowProc = inner;
}

TEST_F(SystemMenuTest, AFreedProgramMenuIsForgotten) {
    auto* own = new TPopupMenu(nullptr);
    frame->SetSystemMenu(own);
    // The menu is freed while the frame still refers to it. The frame has to drop its pointer by
    // itself, after which GetSystemMenu builds the default menu again, ending with close.
    delete own;
    EXPECT_EQ(frame->SystemMenu(), nullptr);
    ShowForm();
    EXPECT_EQ(Names(frame->GetSystemMenu()).back(), "SKF_CLOSE");
}

TEST_F(SystemMenuTest, ChoosingAnItemRunsItsAction) {
    frame->SetSkinData(&skin);
    ShowForm();
    TMenuItem* menu = frame->GetSystemMenu();
    menu->Items(1)->Click();  // maximise
    gui.ProcessMessages();
    EXPECT_TRUE(frame->FrameMaximized());
    // The menu is fetched anew because its items depend on the window state: index 1 held maximise
    // before the first click and holds restore after it.
    frame->GetSystemMenu()->Items(1)->Click();  // now restore
    gui.ProcessMessages();
    EXPECT_FALSE(frame->FrameMaximized());
}

TEST_F(SystemMenuTest, AltSpaceOpensTheMenuAtTheSystemMenuButton) {
    // Without a skin the frame's plain caption carries a system-menu button.
    ShowForm();
    gui.Key(form, Qt::Key_Space, " ", Qt::AltModifier);
    gui.ProcessMessages();
    ASSERT_TRUE(frame->SkinMenu()->MenuVisible());
    EXPECT_TRUE(frame->MenuActive());
    frame->SkinMenu()->CloseMenu();
}

// Same key as in the test before, but with a skin in place of the plain caption. The menu needs a
// button to open under, so the key has no visible effect.
TEST_F(SystemMenuTest, AltSpaceShowsNothingWithoutASystemMenuObject) {
    frame->SetSkinData(&skin);  // the test skin has no system-menu button
    ShowForm();
    gui.Key(form, Qt::Key_Space, " ", Qt::AltModifier);
    gui.ProcessMessages();
    EXPECT_FALSE(frame->SkinMenu()->MenuVisible());
}

TEST_F(SystemMenuTest, TheFramesOwnShortCutHandlerComesFirst) {
    ShowForm();
    int seen = 0;
    frame->OnShortCut = [&](TMessage& m, bool& handled) {
        ++seen;
        // Claiming the key keeps the frame from acting on it. Without a skin Alt+Space would open
        // the menu, as shown above, so the handler alone makes the difference. It must also be
        // asked just once per key press.
        handled = m.WParam == VK_SPACE;
    };
    gui.Key(form, Qt::Key_Space, " ", Qt::AltModifier);
    gui.ProcessMessages();
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(frame->SkinMenu()->MenuVisible());
}

TEST_F(SystemMenuTest, WhileTheMenuIsOpenKeysStayInItAndEscapeClosesIt) {
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(10, 10, 100, 22);
    ShowForm();
    // The edit has the focus, so a typed letter would land in it if the open menu did not take the
    // keys.
    edit->SetFocus();
    int closed = 0;
    frame->OnSkinMenuClose = [&](TObject*) { ++closed; };
    frame->PopupSystemMenu(150, 150);
    ASSERT_TRUE(frame->SkinMenu()->MenuVisible());
    gui.Key(edit, Qt::Key_X, "x");
    EXPECT_EQ(edit->Text(), "");
    gui.Key(edit, Qt::Key_Escape);
    // The queue is run before the checks, so that a close carried out through messages is
    // complete. The close event must then have come exactly once.
    gui.ProcessMessages();
    EXPECT_FALSE(frame->SkinMenu()->MenuVisible());
    EXPECT_FALSE(frame->MenuActive());
    EXPECT_EQ(closed, 1);
    // The same key sent to the same edit now arrives, which proves that the earlier empty text was
    // due to the menu and not to the edit.
    gui.Key(edit, Qt::Key_X, "x");
    EXPECT_EQ(edit->Text(), "x") << "the hook is gone with the menu";
}

TEST_F(SystemMenuTest, TheTrayMenuRestoresAndCloses) {
    // The frame has its tray menu ready without a skin and before the form is shown. The separator
    // counts as an item, so close is at index 2.
    const TMenuItem* tray = frame->TrayMenu()->Items();
    EXPECT_EQ(Names(tray), (std::vector<std::string>{"TRAY_BSF_RESTORE", "-", "TRAY_BSF_CLOSE"}));
    EXPECT_EQ(tray->Items(2)->ShortCut(), kAltF4);
    auto* icon = new TskTrayIcon(form);
    frame->SetTrayIcon(icon);
    EXPECT_EQ(icon->PopupMenu, frame->TrayMenu()) << "an icon without a menu gets the frame's";
}

TEST_F(SystemMenuTest, CaptionButtonsGetTheirHintsByCommand) {
    TskResourceStrData texts;
    // Restore has a text here but maximise has none, so one button shows both sources: its normal
    // hint falls back to the built-in "Maximize" while its restore hint comes from the table.
    texts.SetResStrings({"CLOSEBUTTON_HINT=关闭", "RESTORE_HINT=还原"});
    skin.SetResourceStrData(&texts);
    frame->SetSkinData(&skin);
    ShowForm();
    // The cast to a reference throws if the skin object is of another type, which fails the test
    // at once.
    auto& close = dynamic_cast<TskSkinStdButtonObject&>(Object("closebutton"));
    auto& max = dynamic_cast<TskSkinStdButtonObject&>(Object("maxbutton"));
    EXPECT_EQ(close.NormalHint, "关闭");
    EXPECT_EQ(max.NormalHint, "Maximize");
    EXPECT_EQ(max.RestoreHint, "还原");
    // The frame gives up the skin before the skin gives up its table, and both happen while the
    // local table still exists.
    frame->SetSkinData(nullptr);
    skin.SetResourceStrData(nullptr);
}

}  // namespace
}  // namespace corvane::test
