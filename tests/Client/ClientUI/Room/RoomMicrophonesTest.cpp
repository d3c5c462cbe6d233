/*
 * Drives an entered room window with scripted engine reports and checks which video windows hold a
 * user, what the media engines are told and what the views show. A report goes through the
 * engine's sink to the room, whose microphones object opens or clears a window and calls a media
 * engine made by av_. Results are read from three shared records, the room engine's calls, the
 * view lines and the media calls, and a test clears a record before a step it compares as a whole.
 * Closed private windows leave their list at once, but are looked for as components after
 * ProcessMessages.
 */
#include "Client/ClientUI/Room/RoomMicrophones.h"

#include <algorithm>

#include "Client/ClientUI/AV/AVShowFrame.h"
#include "Client/ClientUI/AV/frmPersonMic.h"
#include "Client/ClientUI/ShellGui/GiftInfoManager.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/ListItem.h"
#include "Platform/Gui/ListItems.h"
#include "Platform/Gui/Menus.h"
#include "Skin/Controls/SkinListView.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"
#include "tests/support/Media/FakeAVEngine.h"

using namespace corvane;
using namespace roomtest;
using corvane::media::test::FakeAVEngines;

namespace {

// 10.0.0.<n> as the engine reports media addresses (network byte order).
constexpr std::uint32_t Ip(int last) {
    // The lowest byte is the first octet: Ip(2) is 0x0200000A, which reads 10.0.0.2. The cast to
    // unsigned comes before the shift, so an octet of 128 or more does not run into a sign bit.
    return 0x0000000Au | (static_cast<std::uint32_t>(last) << 24);
}

// An entered room window whose video windows get scripted media engines.
class RoomMicrophonesTest : public RoomFixture {
protected:
    // The media factory has to be in the parts before Create, because the parts are moved into the
    // room. Entering writes view lines and engine calls of its own, so both records are emptied
    // last and a test sees what it caused itself.
    void SetUp() override {
        RoomFixture::SetUp();
        // A program-wide value that outlives a test, so it is set before the room exists and again
        // in TearDown.
        LoginLineCode = 0;
        hall_ = gui_.App().CreateForm<TForm>();
        TfrmRoom::TParts parts{std::make_unique<FakeLoader>(engines_), &views_, &splash_};
        parts.AVEngines = av_.Factory();
        room_ = TfrmRoom::Create(hall_, std::move(parts));
        ASSERT_NE(room_, nullptr);
        // room_ is a plain pointer and a closing room destroys itself. Clearing it here is what
        // lets a test compare room_ with null after a close.
        room_->OnDestroy = [this](TObject*) { room_ = nullptr; };
        room_->EnterRoom({1234, 5001, "pw", "digest", 10090, 0});
        Entered();
        views_.lines.clear();
        engines_.calls.clear();
    }
    void TearDown() override {
        LoginLineCode = 0;
        RoomFixture::TearDown();
    }
    TRoomMicrophones& Mics() { return room_->Microphones(); }
    // Reports a microphone with address Ip(last), second address 0 and port 7000. The tests pass
    // kind 1 with a window index for the public places, and kinds 2 to 4 with index -1 for private
    // windows. The nickname string is a temporary that lives for the length of the report, so a
    // window has to copy it to show it later.
    void MicOpened(bool mine, int userId, int kind, int index, int last = 2) {
        Engine().Report([&](IClientViewSink& s) {
            s.OnMicOpened(mine ? 1 : 0, userId, ("u" + std::to_string(userId)).c_str(), 1, 100, kind, index,
                          Ip(last), 0, 7000);
        });
    }
    void Report(const std::function<void(IClientViewSink&)>& report) { Engine().Report(report); }
    // Returned by reference, so that clear() on the result empties the record itself. The windows
    // share this one list, so calls from several windows stand in it in the order they were made.
    Calls& AvCalls() { return av_.Calls(); }
    // Compares the whole line, arguments included; ViewLine below accepts a part of a line.
    bool EngineCalled(const std::string& line) const {
        return std::find(engines_.calls.begin(), engines_.calls.end(), line) != engines_.calls.end();
    }
    bool ViewLine(const std::string& needle) const {
        return std::any_of(views_.lines.begin(), views_.lines.end(),
                           [&](const std::string& l) { return l.find(needle) != std::string::npos; });
    }

    FakeAVEngines av_;
};

TEST(MediaAddressTest, TheSecondAddressOnlyOnAnotherLineWhenItIsSet) {
    struct Case {
        std::uint16_t line;
        std::uint32_t ip1, ip2;
        const char* address;
    } cases[] = {{0, Ip(1), Ip(2), "10.0.0.1"},
                 {1, Ip(1), Ip(2), "10.0.0.2"},
                 {1, Ip(1), 0, "10.0.0.1"},
                 {3, Ip(7), Ip(9), "10.0.0.9"}};
    for (const Case& c : cases)
        EXPECT_EQ(TRoomMicrophones::MediaAddress(c.line, c.ip1, c.ip2), c.address) << c.line;
}

TEST_F(RoomMicrophonesTest, ThePublicWindowsFillTheirPlacesInTheLeftColumn) {
    for (int i = 0; i < TRoomMicrophones::PublicCount; ++i) {
        TframeAVShow* window = Mics().PublicWindow(i);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Parent(), nullptr);
        // The names count from 1 and the windows from 0, so window 0 sits in frameAV1.
        EXPECT_EQ(window->Parent()->Name(), "frameAV" + std::to_string(i + 1));
        EXPECT_EQ(window->Align(), alClient);
        EXPECT_GT(window->Height(), 190);
        EXPECT_EQ(window->UserID(), 0);
    }
    // Stacked in microphone-index order from the top.
    EXPECT_LT(Mics().PublicWindow(0)->Parent()->Top(), Mics().PublicWindow(1)->Parent()->Top());
    EXPECT_LT(Mics().PublicWindow(1)->Parent()->Top(), Mics().PublicWindow(2)->Parent()->Top());
    // An index past the last place gives null instead of a window, so callers have to check the
    // result.
    EXPECT_EQ(Mics().PublicWindow(3), nullptr);
}

TEST_F(RoomMicrophonesTest, APublicMicrophoneOpensItsWindowAndANewHolderTakesItOver) {
    MicOpened(false, 601, 1, 1);
    TframeAVShow* window = Mics().PublicWindow(1);
    EXPECT_EQ(window->UserID(), 601);
    EXPECT_EQ(window->NickName(), "u601");
    // Comparing the full list also fixes the order: both presets come before Open, and the sound
    // is switched on after it. The last figure of Open is 0 for somebody else's microphone.
    EXPECT_EQ(AvCalls(),
              (Calls{"PresetA 2500", "PresetB 2500", "Open 10.0.0.2 7000 100 0", "EnableAudio 1"}));
    // The media engine is given the identity of the room's own user, 5001, not that of the holder,
    // 601.
    EXPECT_EQ(av_.record->identities.at(0).UserId, 5001u);
    AvCalls().clear();
    MicOpened(false, 602, 1, 1);
    EXPECT_EQ(window->UserID(), 602);
    EXPECT_EQ(AvCalls(),
              (Calls{"PresetA 2500", "PresetB 2500", "Open 10.0.0.2 7000 100 0", "EnableAudio 1"}));
    // The other windows and indexes outside 0..2 are left alone.
    MicOpened(false, 603, 1, 5);
    EXPECT_EQ(Mics().PublicWindow(0)->UserID(), 0);
    EXPECT_EQ(Mics().PublicWindow(2)->UserID(), 0);

    AvCalls().clear();
    // The user matches but 7 is no window's index, so nothing closes. A public window goes when
    // the user and the index both fit, as in the next report.
    Report([](IClientViewSink& s) { s.OnMicClosed(602, 7); });
    EXPECT_TRUE(AvCalls().empty());
    Report([](IClientViewSink& s) { s.OnMicClosed(602, 1); });
    EXPECT_EQ(AvCalls(), Calls{"Close"});
    EXPECT_EQ(window->UserID(), 0);
}

TEST_F(RoomMicrophonesTest, TheOwnMicrophoneOpensSilentAndIsReleasedThroughTheRoom) {
    // Selecting a mode sends the request and no more; the window opens when the engine reports the
    // microphone as opened.
    Mics().ControlMicModeSelect(1);
    EXPECT_TRUE(EngineCalled("RequestMic 1"));
    MicOpened(true, 5001, 1, 0);
    EXPECT_EQ(Mics().OwnVideo(), Mics().PublicWindow(0));
    EXPECT_TRUE(ViewLine("SetMicState 1"));
    // Entries 0 and 1 are the presets. For the own microphone the last figure of Open turns to 1
    // and the sound stays off, the reverse of another user's microphone.
    EXPECT_EQ(AvCalls().at(2), "Open 10.0.0.2 7000 100 1");
    EXPECT_EQ(AvCalls().at(3), "EnableAudio 0");
    views_.lines.clear();
    // Mode 0 releases the microphone and empties the window in the same call; the test sends no
    // OnMicClosed for it.
    Mics().ControlMicModeSelect(0);
    EXPECT_TRUE(EngineCalled("ReleaseMic"));
    EXPECT_EQ(Mics().PublicWindow(0)->UserID(), 0);
    EXPECT_EQ(Mics().OwnVideo(), nullptr);
    EXPECT_TRUE(ViewLine("SetMicState 0"));
}

TEST_F(RoomMicrophonesTest, APrivateMicrophoneOpensAWindowOfItsOwnOverTheRoom) {
    MicOpened(false, 777, 2, -1);
    TframeAVShow* window = Mics().Private().Window(777);
    ASSERT_NE(window, nullptr);
    // The component name is "f" and the user id. It has to be unique within the room, which is one
    // reason a user can have a single private window.
    EXPECT_EQ(window->Name(), "f777");
    EXPECT_EQ(window->Parent(), room_);
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->Movable());
    EXPECT_EQ(window->Left(), Mics().Private().GetLeft(0));
    EXPECT_EQ(window->Top(), Mics().Private().GetTop(0));
    // The size is taken from a public window, so a change to the left column's layout changes the
    // private windows too.
    EXPECT_EQ(window->Width(), Mics().PublicWindow(0)->Width());
    EXPECT_EQ(window->Height(), Mics().PublicWindow(0)->Height());
    EXPECT_EQ(window->UserID(), 777);
    EXPECT_EQ(window->MicKind(), 2);
    EXPECT_EQ(AvCalls().at(2), "Open 10.0.0.2 7000 100 0");
}

TEST_F(RoomMicrophonesTest, ASecondWindowOfAUserOrAnEleventhIsRefusedAndLeavesNothing) {
    MicOpened(false, 777, 2, -1);
    TframeAVShow* first = Mics().Private().Window(777);
    // The baseline already counts the window of 777, so a refused second one must leave this
    // number unchanged.
    const int components = room_->ComponentCount();
    MicOpened(false, 777, 3, -1);
    EXPECT_EQ(Mics().Private().Window(777), first);
    EXPECT_EQ(first->MicKind(), 2);
    EXPECT_EQ(room_->ComponentCount(), components);
    // Users 800 to 808 are nine more windows, which with 777 makes ten and fills the list.
    for (int id = 800; id < 809; ++id)
        MicOpened(false, id, 4, -1);
    EXPECT_EQ(Mics().Private().Count(), 10);
    // The count of media engines made must stay the same over the refusal, so the limit has to be
    // checked before a window and its engine are built.
    const int made = av_.record->made;
    MicOpened(false, 900, 2, -1);
    EXPECT_EQ(Mics().Private().Window(900), nullptr);
    EXPECT_EQ(room_->FindComponent("f900"), nullptr);
    EXPECT_EQ(room_->ComponentCount(), components + 9);
    EXPECT_EQ(av_.record->made, made);
}

TEST_F(RoomMicrophonesTest, PrivateWindowsGoOnTheirReports) {
    struct Case {
        const char* name;
        std::function<void(IClientViewSink&)> report;
        const char* privateLine;  // a line the private view gets, or null
    } cases[] = {
        {"closed", [](IClientViewSink& s) { s.OnMicClosed(777, -1); }, nullptr},
        {"cut", [](IClientViewSink& s) { s.OnPersonMicCut(777, "u777"); }, "主动断开了您的私麦连接"},
        {"left", [](IClientViewSink& s) { s.OnUserLeave(777); }, nullptr},
    };
    // The passes reuse user 777, so each one needs the former window fully gone, its component
    // name included, before it opens the next.
    for (const Case& c : cases) {
        MicOpened(false, 777, 2, -1);
        ASSERT_NE(Mics().Private().Window(777), nullptr) << c.name;
        views_.lines.clear();
        AvCalls().clear();
        Report(c.report);
        EXPECT_EQ(Mics().Private().Window(777), nullptr) << c.name;
        EXPECT_EQ(AvCalls(), Calls{"Close"}) << c.name;
        if (c.privateLine != nullptr) {
            EXPECT_TRUE(ViewLine(c.privateLine)) << c.name;
        }
        // The window has left the list by now, but the component is destroyed from the message
        // queue, so it is looked up after the queue has run.
        gui_.ProcessMessages();
        EXPECT_EQ(room_->FindComponent("f777"), nullptr) << c.name;
    }
    // Zero shows that the three passes left no media engine behind, and also that the idle public
    // windows hold none.
    EXPECT_EQ(av_.record->alive, 0);
}

TEST_F(RoomMicrophonesTest, LeavingAndRenamingReachThePublicWindows) {
    MicOpened(false, 601, 1, 2);
    MicOpened(false, 602, 2, -1);
    // A rename carries the user id and no microphone kind, so the same report has to find a public
    // holder and a private one.
    Report([](IClientViewSink& s) { s.OnUserRenamed(601, "新名", 3); });
    Report([](IClientViewSink& s) { s.OnUserRenamed(602, "私名", 3); });
    EXPECT_EQ(Mics().PublicWindow(2)->NickName(), "新名");
    EXPECT_EQ(Mics().PublicWindow(2)->lblName->Caption(), "新名");
    EXPECT_EQ(Mics().Private().Window(602)->NickName(), "私名");
    Report([](IClientViewSink& s) { s.OnUserLeave(601); });
    EXPECT_EQ(Mics().PublicWindow(2)->UserID(), 0);
}

TEST_F(RoomMicrophonesTest, ALostLinkAndTheClosingRoomCloseEveryStream) {
    MicOpened(false, 601, 1, 0);
    MicOpened(false, 602, 2, -1);
    Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    EXPECT_EQ(Mics().PublicWindow(0)->UserID(), 0);
    EXPECT_EQ(Mics().Private().Count(), 0);
    // Besides freeing the private window, this lets the room replace the engine it dropped with
    // the lost link; the reports below go to the new one.
    gui_.ProcessMessages();
    EXPECT_EQ(room_->FindComponent("f602"), nullptr);

    MicOpened(false, 603, 1, 1);
    MicOpened(false, 604, 3, -1);
    // Closes with a public and a private stream still open. The alive count of 0 below shows that
    // both media engines went with the window.
    room_->Close();
    gui_.ProcessMessages();
    EXPECT_EQ(room_, nullptr);
    EXPECT_EQ(av_.record->alive, 0);
}

TEST_F(RoomMicrophonesTest, ViewersAreListedInOrderAndTheDialogFollows) {
    Report([](IClientViewSink& s) { s.OnPersonMicViewer(31, "甲", 1020, 1, 1); });
    Report([](IClientViewSink& s) { s.OnPersonMicViewer(32, "乙", 100, 1, 1); });
    // A second report for a listed viewer changes nothing: the count stays 2 and the first
    // nickname is kept.
    Report([](IClientViewSink& s) { s.OnPersonMicViewer(31, "甲2", 100, 1, 1); });
    ASSERT_EQ(Mics().Viewers().GetCount(), 2);
    EXPECT_EQ(Mics().Viewers().GetItem(0).NickName, "甲");

    // Without a private microphone of his own the user is told so.
    Mics().ShowViewers();
    EXPECT_EQ(Mics().ViewerDialog(), nullptr);
    EXPECT_TRUE(ViewLine("您没有上私麦，不能查看私麦管理。"));

    // ShowViewers reads the engine's record of the own user when it is called, so setting the kind
    // here is enough to open the dialog.
    Engine().myself.MicKind = 2;
    Mics().ShowViewers();
    TfrmPersonMic* dialog = Mics().ViewerDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
    ASSERT_EQ(dialog->lvPersonMic->Items().Count(), 2);
    // The last argument 0 takes a viewer off the list. The open dialog loses the row at once,
    // without being shown again.
    Report([](IClientViewSink& s) { s.OnPersonMicViewer(31, "甲", 1020, 1, 0); });
    ASSERT_EQ(dialog->lvPersonMic->Items().Count(), 1);
    EXPECT_EQ(dialog->lvPersonMic->Items().Item(0)->Caption(), "32");
    // The cut button works on checked rows, and the row's caption is the user id that goes into
    // the engine call.
    dialog->lvPersonMic->Items().Item(0)->SetChecked(true);
    dialog->btnCutPersonMicClick();
    EXPECT_TRUE(EngineCalled("CutPersonMic 32"));
    // A viewer leaving the room leaves the list too.
    Report([](IClientViewSink& s) { s.OnUserLeave(32); });
    EXPECT_EQ(Mics().Viewers().GetCount(), 0);
}

// The same button has two outcomes. For another user's window the engine is told to close that
// video; for the own window the microphone is released, which also clears OwnVideo. In both cases
// the window leaves the list during its own click and its component is gone once messages have
// run.
TEST_F(RoomMicrophonesTest, ThePrivateCloseButtonClosesTheVideoOrLeavesTheOwnMicrophone) {
    MicOpened(false, 777, 2, -1);
    Mics().Private().Window(777)->btnCloseVideoClick();
    EXPECT_TRUE(EngineCalled("CloseVideo 777"));
    EXPECT_EQ(Mics().Private().Window(777), nullptr);
    gui_.ProcessMessages();
    EXPECT_EQ(room_->FindComponent("f777"), nullptr);

    MicOpened(true, 5001, 4, -1);
    EXPECT_EQ(Mics().OwnVideo(), Mics().Private().Window(5001));
    Mics().Private().Window(5001)->btnCloseVideoClick();
    EXPECT_TRUE(EngineCalled("ReleaseMic"));
    EXPECT_EQ(Mics().OwnVideo(), nullptr);
    EXPECT_EQ(Mics().Private().Count(), 0);
    gui_.ProcessMessages();
    EXPECT_EQ(room_->FindComponent("f5001"), nullptr);
}

TEST_F(RoomMicrophonesTest, WindowEventsBecomeEngineCallsAndLines) {
    MicOpened(false, 601, 1, 0);
    TframeAVShow* window = Mics().PublicWindow(0);
    // Cancelling a holder is for managers (role above 29).
    window->N4->Click();
    EXPECT_FALSE(EngineCalled("CancelUserMic 601"));
    // 30 is the lowest role that passes the check; the role is read at the click, so the open
    // window needs no update.
    Engine().myself.Role = 30;
    window->N4->Click();
    EXPECT_TRUE(EngineCalled("CancelUserMic 601"));

    // The path goes into an HTML line, so its angle brackets must arrive escaped or they would be
    // read as a tag.
    window->OnCaptureVideo("/tmp/a<b>.bmp");
    EXPECT_TRUE(ViewLine("private"));
    EXPECT_TRUE(ViewLine("您拍的照片路径是: /tmp/a&lt;b&gt;.bmp"));

    std::vector<std::string> picks;
    Mics().OnSelectUserToChat = [&](int id, const std::string& n) {
        picks.push_back("chat " + std::to_string(id) + n);
    };
    Mics().OnFindUserInUserList = [&](int id, const std::string&) {
        picks.push_back("find " + std::to_string(id));
    };
    window->NameClick();
    MicOpened(true, 5001, 1, 1);
    Mics().PublicWindow(1)->NameClick();  // the own user is no chat target
    // A click on another holder's name selects the chat target first and then finds him in the
    // list. For the own user the first step is skipped, so 5001 appears once.
    EXPECT_EQ(picks, (std::vector<std::string>{"chat 601u601", "find 601", "find 5001"}));
}

TEST_F(RoomMicrophonesTest, TheGiftButtonSendsTheDefaultGiftToTheHolder) {
    MicOpened(false, 601, 1, 0);
    MicOpened(false, 777, 2, -1);
    // Without a gift catalogue there is nothing to send.
    Mics().PublicWindow(0)->btnGift1Click();
    EXPECT_FALSE(std::any_of(engines_.calls.begin(), engines_.calls.end(),
                             [](const std::string& c) { return c.rfind("SendGift", 0) == 0; }));

    // The manager is a local and the program-wide pointer refers to it, so the pointer is set back
    // to null before the test ends. Gift 7 and count 3 come back as the last two figures of the
    // engine call, for the public and the private window alike.
    TGiftInfoManager gifts;
    gifts.SetDefaultGiftId(7);
    gifts.SetDefaultCount(3);
    gGiftInfoManager = &gifts;
    Mics().PublicWindow(0)->btnGift1Click();
    Mics().Private().Window(777)->btnGift1Click();
    gGiftInfoManager = nullptr;
    EXPECT_TRUE(EngineCalled("SendGift 601 7 3"));
    EXPECT_TRUE(EngineCalled("SendGift 777 7 3"));
}

}  // namespace
