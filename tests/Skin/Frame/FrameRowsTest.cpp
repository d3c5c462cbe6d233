// The frame's messages from the skin and the screen, its status bar's size
// grip, and its menu-open event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinStatusBar.h"
#include "Skin/Engine/Data/ResourceStrData.h"
#include "Skin/Frame/FrameHint.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

class CountingHint : public IskFrameHint {
public:
    void ShowDelayedHint(const std::string&) override {}
    void HideHint() override { ++hides; }
    int hides = 0;
};

// The menus' translucency: the frame starts its engine at 200 and passes
// every change on.
TEST_F(FrameTest, TheMenusTranslucencyIsTheEngines) {
    EXPECT_EQ(frame->MenusAlphaBlendValue(), 200);
    EXPECT_EQ(frame->SkinMenu()->MenusAlphaBlendValue, 200);
    EXPECT_FALSE(frame->MenusAlphaBlend());
    EXPECT_FALSE(frame->MenusAlphaBlendAnimation());
    frame->SetMenusAlphaBlend(true);
    frame->SetMenusAlphaBlendAnimation(true);
    frame->SetMenusAlphaBlendValue(90);
    EXPECT_TRUE(frame->SkinMenu()->MenusAlphaBlend);
    EXPECT_TRUE(frame->SkinMenu()->MenusAlphaBlendAnimation);
    EXPECT_EQ(frame->SkinMenu()->MenusAlphaBlendValue, 90);
    EXPECT_EQ(frame->MenusAlphaBlendValue(), 90);
}

// Only an icon whose small picture holds some alpha has an alpha channel.
TEST_F(FrameTest, TheIconHasAnAlphaChannelOnlyWithAlphaInIt) {
    struct TCase {
        const char* name;
        int bits;
        int alphaAt;  // -1: no pixel with alpha
        bool expected;
    };
    for (const TCase& c :
         {TCase{"24 bits", 24, -1, false}, TCase{"32 bits, all clear", 32, -1, false},
          TCase{"32 bits, one pixel", 32, 10, true}, TCase{"32 bits, first pixel", 32, 0, true}}) {
        SCOPED_TRACE(c.name);
        TPixelImage icon(32, 32, c.bits);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                icon.SetPixel(x, y, 0x0000FF);
        if (c.alphaAt >= 0)
            icon.SetPixel(c.alphaAt * 2, c.alphaAt * 2, 0x800000FF);
        form->SetIcon(icon);
        EXPECT_EQ(frame->IconHasAlphaChannel(), c.expected);
    }
}

// A hint freed before its frame is let go of: the frame shows no hint
// through it afterwards.
TEST_F(FrameTest, AFreedHintIsLetGoOf) {
    auto* hint = new TskSkinHint(form);
    frame->SetSkinHint(hint);
    frame->ShowObjectHint = true;
    EXPECT_EQ(frame->SkinHint(), hint);
    delete hint;
    EXPECT_EQ(frame->SkinHint(), nullptr);
    frame->SetSkinData(&skin);
    ShowForm();
    // What would have reached the freed hint.
    form->Perform(WM_SIZE, 0, 0);
    form->Perform(WM_NCMOUSEMOVE, HTCAPTION,
                  MakeLParam(form->Left() + Centre(Object("closebutton")).X,
                             form->Top() + Centre(Object("closebutton")).Y));
    gui.ProcessMessages();
}

// Every message that closes the frame's menus also hides an object's
// hint; others leave it.
TEST_F(FrameTest, MenuClosingMessagesHideTheObjectHint) {
    CountingHint hint;
    frame->SetSkinHint(&hint);
    frame->ShowObjectHint = true;
    frame->SetSkinData(&skin);
    ShowForm();
    struct TCase {
        UINT msg;
        WPARAM wParam;
        bool hides;
    };
    for (const TCase& c :
         {TCase{WM_SIZE, 0, true}, TCase{WM_MOVE, 0, true}, TCase{WM_ACTIVATE, WA_INACTIVE, true},
          TCase{WM_KILLFOCUS, 0, true}, TCase{WM_CANCELMODE, 0, true}, TCase{WM_LBUTTONDOWN, 0, true},
          TCase{WM_RBUTTONDOWN, 0, true}, TCase{WM_NCLBUTTONDOWN, HTCAPTION, true},
          TCase{WM_NCHITTEST, 0, false}, TCase{WM_MOUSEMOVE, 0, false}}) {
        SCOPED_TRACE(c.msg);
        const int before = hint.hides;
        form->Perform(c.msg, c.wParam, 0);
        EXPECT_EQ(hint.hides > before, c.hides);
    }
    frame->SetSkinHint(nullptr);
}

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
