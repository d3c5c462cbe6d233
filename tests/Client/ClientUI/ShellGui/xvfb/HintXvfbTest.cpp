// Hints on a real X server with real pointer moves: a skinned button, a tool
// button of the chat frame and a caption button of the skinned frame show
// their hint in the skinned hint window after the hint pause, and hide it when
// the pointer leaves. The pauses run on the harness's clock; the pointer is
// moved by xdotool.

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>

#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/ApplicationHints.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinHintWindow.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

class HintXvfbTest : public XvfbTest {
protected:
    void SetUp() override {
        module_ = std::make_unique<TgKestrine>(nullptr, [](std::string_view) {});
        gKestrine = module_.get();
        module_->DataModuleCreate(CORVANE_PROGRAM_DIR);
        gui.App().SetHintPause(500);
        gui.App().SetHintHidePause(10000);
        // The main form, as the hall is in the program: it carries the skinned hint.
        form = NewForm(Bounds(100, 100, 520, 420));
        form->SetCaption("Hints");
        hint = new TskSkinHint(form);
        hint->SetSkinData(module_->skinData1.get());
        frame = new TskSkinFrame(form);
        frame->SetSkinData(module_->skinData1.get());
        frame->SetSkinHint(hint);
        frame->ShowObjectHint = true;
        button = new TskSkinButton(form);
        button->SetParent(form);
        button->SetSkinDataName("button");
        button->SetSkinData(module_->skinData1.get());
        button->SetCaption("保存");
        button->SetBounds(20, 20, 100, 28);
        button->SetHint("保存设置");
        button->SetShowHint(true);
        chat = new TframeChatView(form);
        chat->SetParent(form);
        chat->SetBounds(0, 60, 500, 300);
    }

    void TearDown() override {
        delete form;
        form = nullptr;
        module_->DataModuleDestroy();
        module_.reset();
        gKestrine = nullptr;
        FinalizeKestrine();
    }

    // The pointer to `screen` for real; the harness's pointer follows, so the
    // timers read it there.
    bool PointerTo(TPoint screen) {
        gui.MovePointer(screen);
        return MovePointer(screen);
    }

    // The window showing a hint now: the application's or the frame's.
    TskSkinHintWindow* Showing() {
        if (auto* w = dynamic_cast<TskSkinHintWindow*>(gui.App().Hints().HintWindow()); w && w->Visible())
            return w;
        TskSkinHintWindow* own = hint->OwnHintWindow();
        return own && own->Visible() ? own : nullptr;
    }

    // Rests on `screen` for the hint pause; the hint shows with `text` in the
    // skinned window on the screen; the pointer leaves and it goes.
    void ExpectHint(TPoint screen, const std::string& text, const std::string& shot) {
        ASSERT_TRUE(PointerTo(screen));
        gui.Advance(450);
        EXPECT_EQ(Showing(), nullptr) << "not before the pause";
        gui.Advance(100);
        ASSERT_TRUE(WaitFor([&] { return Showing() && Showing()->Widget()->isVisible(); })) << text;
        EXPECT_EQ(Showing()->Text(), text);
        EXPECT_NE(Showing()->HintSkin(), nullptr) << "drawn from the skin's hint window";
        const TRect r = Showing()->BoundsRect();
        EXPECT_GT(r.Top, screen.Y) << "below the pointer";
        Screenshot(shot);
        ASSERT_TRUE(PointerTo(ScreenPoint(form, {260, 400})));
        gui.Advance(100);
        EXPECT_TRUE(WaitFor([&] { return Showing() == nullptr; })) << text;
    }

    std::unique_ptr<TgKestrine> module_;
    TForm* form = nullptr;
    TskSkinHint* hint = nullptr;
    TskSkinFrame* frame = nullptr;
    TskSkinButton* button = nullptr;
    TframeChatView* chat = nullptr;
};

TEST_F(HintXvfbTest, SkinnedButtonChatToolButtonAndCaptionButtonShowTheirHints) {
    ASSERT_TRUE(ShowAndWait(form));
    ASSERT_TRUE(PointerTo(ScreenPoint(form, {260, 400})));
    ASSERT_TRUE(RunQueued());

    ExpectHint(button->ClientToScreen({50, 14}), "保存设置", "hint-skinned-button");

    TskSkinSpeedButton* tool = chat->btnSelectFont;
    ASSERT_TRUE(tool->Showing());
    ExpectHint(tool->ClientToScreen({tool->Width() / 2, tool->Height() / 2}), tool->Hint(),
               "hint-chat-tool-button");

    TskActiveSkinObject* close = frame->FindObject("closebutton");
    ASSERT_NE(close, nullptr);
    const TPoint centre{(close->ObjectRect.Left + close->ObjectRect.Right) / 2,
                        (close->ObjectRect.Top + close->ObjectRect.Bottom) / 2};
    ASSERT_FALSE(close->Hint.empty());
    const std::string closeHint = close->Hint;
    ASSERT_TRUE(PointerTo(ScreenPoint(form, centre)));
    EXPECT_TRUE(WaitFor([&] { return frame->HotObject() != -1; }));
    gui.Advance(550);
    ASSERT_TRUE(WaitFor([&] { return Showing() && Showing()->Widget()->isVisible(); }));
    EXPECT_EQ(Showing()->Text(), closeHint);
    Screenshot("hint-caption-button");
    ASSERT_TRUE(PointerTo(ScreenPoint(form, {260, 400})));
    gui.Advance(100);  // the frame's hover watch sees the pointer gone
    EXPECT_TRUE(WaitFor([&] { return Showing() == nullptr; }));
}

}  // namespace
}  // namespace corvane
