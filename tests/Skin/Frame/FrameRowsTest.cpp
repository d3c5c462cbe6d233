// The frame's messages from the skin and the screen, its status bar's size
// grip, and its menu-open event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinStatusBar.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

TEST_F(FrameTest, ANewTextTableRenewsTheCaptionButtonsHints) {
    frame->SetSkinData(&skin);
    ShowForm();
    ASSERT_EQ(Object("closebutton").Hint, "Close");
    TskResourceStrData texts;
    texts.SetResStrings({"CLOSEBUTTON_HINT=关闭", "MAXBUTTON_HINT=最大化"});
    skin.SetResourceStrData(&texts);
    // What the skin sends to the forms it serves.
    form->Perform(WM_CHANGE_RESSTRDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    EXPECT_EQ(Object("closebutton").Hint, "关闭");
    EXPECT_EQ(Object("maxbutton").Hint, "最大化");
    skin.SetResourceStrData(nullptr);
    form->Perform(WM_CHANGE_RESSTRDATA, reinterpret_cast<WPARAM>(&skin), 1000);
    EXPECT_EQ(Object("closebutton").Hint, "Close");
}

// A change of the screens lays out again (a width nudge: two sizes) a form
// that no longer fits its limits, and leaves any other alone.
TEST_F(FrameTest, ADisplayChangeNudgesAFormPastItsLimits) {
    struct TCase {
        const char* name;
        int maxWidth;
        int maxHeight;
        TFormBorderStyle border;
        int sizes;
    };
    for (const TCase& c : {TCase{"fits", 0, 0, bsSizeable, 0}, TCase{"too wide", 150, 0, bsSizeable, 2},
                           TCase{"too high", 0, 100, bsSizeable, 2}, TCase{"no border", 150, 0, bsNone, 0}}) {
        SCOPED_TRACE(c.name);
        form->SetBorderStyle(c.border);
        frame->SetSkinData(&skin);
        ShowForm();
        form->SetBounds(100, 100, 200, 150);
        frame->MaxWidth = c.maxWidth;
        frame->MaxHeight = c.maxHeight;
        int sizes = 0;
        TWndMethod old = form->WindowProc;
        form->WindowProc = [&](TMessage& m) {
            if (m.Msg == WM_SIZE)
                ++sizes;
            old(m);
        };
        SendMessage(form->Handle(), WM_DISPLAYCHANGE, 24, MakeLParam(1280, 1024));
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(form->Width(), 200);
        form->WindowProc = old;
        frame->MaxWidth = frame->MaxHeight = 0;
    }
}

TEST_F(FrameTest, TheStatusBarsSizeGripIsOffWhileMaximised) {
    frame->SetSkinData(&skin);
    auto* bar = new TskSkinStatusBar(form);
    bar->SetParent(form);
    bar->SetSizeGrip(true);
    frame->SetStatusBar(bar);
    ShowForm();
    ASSERT_TRUE(bar->SizeGripActive());
    frame->SetWindowState(wsMaximized);
    EXPECT_FALSE(bar->SizeGripActive());
    frame->SetWindowState(wsNormal);
    EXPECT_TRUE(bar->SizeGripActive());
    // A bar without a grip is left alone; a freed bar is forgotten.
    bar->SetSizeGrip(false);
    frame->SetWindowState(wsMaximized);
    frame->SetWindowState(wsNormal);
    delete bar;
    EXPECT_EQ(frame->StatusBar(), nullptr);
    frame->SetWindowState(wsMaximized);
}

// OnSkinMenuOpen tells of a menu that opened, never of one with nothing to show.
TEST_F(FrameTest, TheMenuOpenEventFiresOnlyForAMenuThatOpens) {
    frame->SetSkinData(&skin);
    ShowForm();
    std::vector<std::string> events;
    frame->OnSkinMenuOpen = [&](TObject*) { events.emplace_back("open"); };
    frame->OnSkinMenuClose = [&](TObject*) { events.emplace_back("close"); };
    auto* menu = new TskSkinPopupMenu(form);
    auto* hidden = new TMenuItem(nullptr);
    hidden->SetCaption("Hidden");
    menu->Popup(150, 150);  // no items
    EXPECT_EQ(events, std::vector<std::string>{});
    auto* item = new TMenuItem(nullptr);
    item->SetCaption("Open");
    menu->Items()->Add(item);
    menu->Popup(150, 150);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    frame->SkinMenu()->CloseMenu();
    gui.ProcessMessages();
    EXPECT_EQ(events, (std::vector<std::string>{"open", "close"}));
    delete hidden;
}

}  // namespace
}  // namespace corvane::test
