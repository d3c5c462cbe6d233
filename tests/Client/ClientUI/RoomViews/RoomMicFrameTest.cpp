// The microphone frame in a room window with its real parts on a scripted
// engine: the frame's choices reach the engine through the room's
// microphones, the room's reports reach the frame, and the video windows'
// picks reach the chat frame.

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>

#include "Client/ClientUI/Audio/AVWizardForm.h"
#include "Client/ClientUI/Audio/AudioDevices.h"
#include "Client/ClientUI/Audio/ControlFrame.h"
#include "Client/ClientUI/Audio/frmExpertSettings.h"
#include "Client/ClientUI/Chat/ChatViewFrame.h"
#include "Client/ClientUI/Chat/HtmlChatView.h"
#include "Client/ClientUI/Room/RoomMicrophones.h"
#include "Client/ClientUI/RoomViews/RoomMicFrame.h"
#include "CorvaneTestPaths.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Controls/SkinSpeedButton.h"
#include "tests/Client/ClientUI/RoomViews/RoomPartsFixture.h"

namespace roomtest {
namespace {

using namespace corvane;

// Each test works the control frame that the part views build, then reads the outcome from the
// scripted engine's call list, the controls or the chat frame. The constructor sets the views
// factory before the base SetUp creates the room, so the frame exists when a test body starts.
// Traffic runs both ways: a click on the frame ends as text in engines_.calls, and a report sent
// through Engine() changes what the frame shows.
class RoomMicFrameTest : public RoomPartsFixture {
protected:
    RoomMicFrameTest() {
        devices_.ProgramFolder = CORVANE_PROGRAM_DIR;
        makeViews_ = [this](const TRoomPartsContext& room) {
            return TRoomPartViews::MakeWithMicFrame(room, devices_);
        };
    }
    // Needs views made with a microphone frame, as the constructor arranges; the first test
    // asserts that pointer.
    TframeControl& Frame() const { return parts_->MicFrame()->Frame(); }
    // Compares the whole recorded text, argument included, so "RequestMic 1" is not met by
    // "RequestMic 2". Order and repeats do not count.
    bool EngineCalled(const std::string& call) const {
        return std::find(engines_.calls.begin(), engines_.calls.end(), call) != engines_.calls.end();
    }
    // Id 5001 is the signed-in user and the leading 1 marks the microphone as his own. The
    // messages are run here so that a caller can check the button at once.
    void OwnMicOpened(int kind) {
        Engine().Report([&](IClientViewSink& s) { s.OnMicOpened(1, 5001, "me", 2, 100, kind, 0, 0, 0, 0); });
        gui_.ProcessMessages();
    }

    // The factory reads this during SetUp, and TearDown frees the room before the fixture's
    // members are destroyed.
    TAudioDevices devices_;
};

TEST_F(RoomMicFrameTest, TheFrameFillsItsPlaceBelowTheVideoWindows) {
    ASSERT_NE(parts_->MicFrame(), nullptr);
    EXPECT_EQ(Frame().Parent(), room_->Places().MicFrame);
    EXPECT_EQ(room_->Places().MicFrame->Name(), "frameUserCtr");
    EXPECT_EQ(Frame().Align(), alClient);
    EXPECT_GT(Frame().Width(), 0);
    EXPECT_LE(Frame().Left() + Frame().Width(), room_->Places().MicFrame->ClientWidth());
}

TEST_F(RoomMicFrameTest, TheMenuChoicesGoToTheEngineAndTheOwnMicrophoneShowsOnTheButton) {
    struct TCase {
        TMenuItem* TframeControl::*Item;
        std::string Call;
    };
    // The number in an item's name is not the argument sent: VIP1 asks for 3 and N3 for 4.
    for (const TCase& c :
         {TCase{&TframeControl::N1, "RequestMic 1"}, TCase{&TframeControl::N2, "RequestMic 2"},
          TCase{&TframeControl::VIP1, "RequestMic 3"}, TCase{&TframeControl::N3, "RequestMic 4"},
          TCase{&TframeControl::N4, "ReleaseMic"}}) {
        // Without this a call left by an earlier item could satisfy the check for this one.
        engines_.calls.clear();
        (Frame().*c.Item)->Click();
        EXPECT_TRUE(EngineCalled(c.Call)) << c.Call;
    }
    OwnMicOpened(1);
    EXPECT_EQ(Frame().btnAddMic->SkinDataName(), "button_mic_state_1");
    Frame().N4->Click();
    // No report is sent and no messages are run after the click, so the skin must have changed by
    // the time Click returns.
    EXPECT_EQ(Frame().btnAddMic->SkinDataName(), "button_mic_state_-1");
}

TEST_F(RoomMicFrameTest, ThePrivateMicManagerFollowsTheRoomAndTheAdvancedSettingsAreOneWindow) {
    // Going off and then on tests both directions and leaves the button enabled for the click
    // below.
    parts_->SetPrivateMicManagerEnabled(false);
    EXPECT_FALSE(Frame().btnPersonMicmanager->Enabled());
    parts_->SetPrivateMicManagerEnabled(true);
    EXPECT_TRUE(Frame().btnPersonMicmanager->Enabled());
    // Without a private microphone of his own the user is told so.
    Frame().btnPersonMicmanager->ButtonClick();
    gui_.ProcessMessages();
    const THtmlDocument* privateView = parts_->ChatFrame().hcvPrivate->wb()->Document();
    ASSERT_NE(privateView, nullptr);
    EXPECT_NE(privateView->Body()->InnerText().find("您没有上私麦，不能查看私麦管理。"), std::string::npos);

    EXPECT_EQ(parts_->MicFrame()->ExpertSettings(), nullptr);
    Frame().btnAdvanceSet->ButtonClick();
    TfrmExpertSettings* first = parts_->MicFrame()->ExpertSettings();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    // Hidden, not freed: the second click has to show the same object again, which the pointer
    // comparison proves.
    first->Hide();
    Frame().btnAdvanceSet->ButtonClick();
    EXPECT_EQ(parts_->MicFrame()->ExpertSettings(), first);
    EXPECT_TRUE(first->Visible());
}

// The video set-up button opens the program's one device wizard modally,
// back on its first page at every showing; the wizard goes with its room.
TEST_F(RoomMicFrameTest, TheVideoSetUpButtonOpensTheOneWizardModally) {
    ASSERT_EQ(AVWizardForm, nullptr);
    // Page starts at -1 so that a callback that never ran cannot pass for page 0.
    struct TShown {
        TAVWizardForm* wizard = nullptr;
        bool visible = false;
        int page = -1;
    };
    TShown shown[2];
    for (TShown& s : shown) {
        // The click below does not return while the wizard is modal, so the look at it is queued
        // beforehand and runs inside the modal loop. Its Close is what lets the click return.
        QTimer::singleShot(0, [&s] {
            s.wizard = AVWizardForm;
            if (s.wizard == nullptr)
                return;
            s.visible = s.wizard->Visible();
            s.page = s.wizard->PageIndex();
            // Left on a later page, it must open on the first one next time.
            s.wizard->btnNextClick();
            s.wizard->Close();
        });
        parts_->ChatFrame().btnVideoSet->ButtonClick();
    }
    ASSERT_NE(shown[0].wizard, nullptr);
    EXPECT_EQ(shown[1].wizard, shown[0].wizard);
    for (const TShown& s : shown) {
        EXPECT_TRUE(s.visible);
        EXPECT_EQ(s.page, 0);
    }
    EXPECT_FALSE(AVWizardForm->Visible());
    EXPECT_EQ(AVWizardForm->Caption(), "音频和视频调节向导");
    // Freeing the room also clears room_ through the fixture's OnDestroy handler, so TearDown does
    // not free it again.
    room_->Free();
    EXPECT_EQ(AVWizardForm, nullptr);
}

TEST_F(RoomMicFrameTest, AVideoWindowsChatPickChoosesTheTargetButNeverTheUserHimself) {
    TRoomMicrophones& mics = room_->Microphones();
    ASSERT_TRUE(mics.OnSelectUserToChat);
    mics.OnSelectUserToChat(777, "bob");
    EXPECT_EQ(parts_->ChatFrame().GetTarget().Id, 777);
    EXPECT_EQ(parts_->ChatFrame().GetTarget().NickName, "bob");
    mics.OnSelectUserToChat(5001, "me");
    // Picking the own id must leave the earlier target, 777, in place.
    EXPECT_EQ(parts_->ChatFrame().GetTarget().Id, 777);
    EXPECT_TRUE(mics.OnFindUserInUserList);
    EXPECT_TRUE(mics.OnSelectGift);
}

}  // namespace
}  // namespace roomtest
