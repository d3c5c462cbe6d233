/*
 * Follows a room window through its life: creation with an engine, entry, refusal, lost link,
 * reconnection and closing, and also checks its placement, system menu and top bar. The scripted
 * engine reports into the window's sink; boxes, closing and engine replacement wait in the message
 * queue, so tests check the state once inside the report and again after ProcessMessages. One
 * round shows a box and a further round destroys the window. Engine calls, view lines, splash
 * lines and dialogs are recorded by the fixture and compared in order.
 */
#include "Client/ClientUI/Room/frmRoom.h"
#include "CorvaneTestPaths.h"

#include "Client/ClientUI/RoomDialogs/frmAbout.h"

#include "Client/ClientUI/Room/RoomEngineLibrary.h"
#include "Client/ClientUI/ShellGui/Kestrine.h"

#include "Corvane/Html/ChatLineBlocks.h"
#include "Platform/Gui/Label.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Timer.h"
#include "Skin/Controls/SkinButton.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Client/ClientUI/Room/RoomFixture.h"

using namespace corvane;
using namespace roomtest;

namespace {

class RoomTest : public RoomFixture {};

}  // namespace

// Create gets an engine and gives it the window's sink, but leaves the window hidden under a plain
// title. Room number and names come with entry.
TEST_F(RoomTest, CreationBindsAnEngineAndSetsTheRoomUp) {
    ASSERT_TRUE(CreateRoom());
    EXPECT_EQ(splash_.lines, (Calls{"正在创建房间...", "正在读取房间资源...", "正在初始化房间数据..."}));
    EXPECT_EQ(engines_.calls, (Calls{"CreateInstance", "SetViewSink"}));
    EXPECT_EQ(Engine().Sink(), &room_->ViewSink());
    EXPECT_EQ(views_.lines, (Calls{"InitRoomNote  #FEE9BC", "InitHornView"}));
    EXPECT_FALSE(room_->Visible());
    EXPECT_EQ(room_->Caption(), "房间");
}

TEST_F(RoomTest, EnteringPassesTheServersAndTheLogin) {
    EnterRoom();
    EXPECT_EQ(engines_.calls,
              (Calls{"CreateInstance", "SetViewSink", "ClearServerAddresses", "AddServerAddress 16777343",
                     "AddServerAddress 33554559", "EnterRoom 1234 5001 pw digest 10090 0"}));
    EXPECT_EQ(splash_.lines.back(), "正在连接房间服务器...");
    EXPECT_EQ(room_->RoomId(), 1234);
    EXPECT_EQ(room_->ServerList(), (std::vector<std::string>{"16777343", "33554559"}));
    // The interval is set from the start, but the timer stays off until a link is lost.
    EXPECT_EQ(room_->ReconnectTimer().Interval(), 16000u);
    EXPECT_FALSE(room_->ReconnectTimer().Enabled());
}

TEST_F(RoomTest, EnteredShowsTheWindow) {
    EnterRoom();
    // Set before Entered because the window reads the room's data at that moment; 777 comes back
    // as the second figure of SetOwnIds.
    engines_.Current()->roomInfo.OwnerId = 777;
    splash_.lines.clear();
    views_.lines.clear();
    // A known clock value, so that EnterTick can be checked exactly.
    gui_.Clock().Set(4242);
    Entered();
    EXPECT_TRUE(room_->Visible());
    EXPECT_EQ(room_->Caption(), "1234房间(小明)");
    EXPECT_EQ(room_->RoomNameLabel().Caption(), "(1234)大厅");
    EXPECT_EQ(room_->IdLabel().Caption(), "5001");
    EXPECT_EQ(room_->NameLabel().Caption(), "小明");
    EXPECT_EQ(room_->EnterTick(), 4242u);
    EXPECT_EQ(splash_.lines, (Calls{"连接成功,正在加载数据...", "hide"}));
    EXPECT_EQ(views_.lines, (Calls{"SetMoney 300 40", "SetOwnIds 5001 777", "SetPrivateMicManagerEnabled 0",
                                   "InitPublicView", "ApplyChatFont " + UserFont.Chat}));
    EXPECT_TRUE(dialogs_.empty());
}

TEST_F(RoomTest, TheCaptionNamesTheUserAfterARenameAsTheTopBarDoes) {
    EnterRoom();
    Entered();
    // 4999 is not the own user, so neither the caption nor the top bar may follow this rename.
    Engine().Report([](IClientViewSink& s) { s.OnUserRenamed(4999, "别人", 0); });
    EXPECT_EQ(room_->Caption(), "1234房间(小明)");
    Engine().Report([](IClientViewSink& s) { s.OnUserRenamed(5001, "大明", 0); });
    EXPECT_EQ(room_->NameLabel().Caption(), "大明");
    EXPECT_EQ(room_->Caption(), "1234房间(大明)");
}

TEST_F(RoomTest, OwnerButtonForOwnerRoles) {
    // The roles that show the button are single values, not a range: 48 lies just below 49 and 50,
    // and 70 and 200 lie between 50 and 235, yet they hide it.
    for (const std::uint16_t role : {49, 50, 235, 255, 1, 48, 70, 200}) {
        SCOPED_TRACE(role);
        EnterRoom();
        Entered(role);
        const bool owner = role == 49 || role == 50 || role == 235 || role == 255;
        EXPECT_EQ(room_->OwnerButton().Visible(), owner);
        room_->Free();
        // The freed window must not be reached through room_ when the next pass enters again.
        room_ = nullptr;
    }
}

TEST_F(RoomTest, EntryFailureShowsItsBoxAfterTheReportAndCloses) {
    EnterRoom();
    Engine().Report([](IClientViewSink& s) { s.OnEnterFailed("房间不存在"); });
    EXPECT_TRUE(dialogs_.empty());  // not inside the engine's report
    EXPECT_EQ(splash_.lines.back(), "hide");
    // The first round shows the box, and closing is queued behind it; it takes the second round
    // below to destroy the window and release its engine.
    gui_.ProcessMessages();
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "房间不存在");
    EXPECT_EQ(dialogs_[0].caption, "登录失败");
    EXPECT_EQ(dialogs_[0].flags, UINT(MB_OK | MB_ICONERROR));
    gui_.ProcessMessages();
    EXPECT_EQ(room_, nullptr);
    EXPECT_EQ(engines_.live, 0);
}

// After a refusal for the password the window asks its handler instead of closing at once. The
// handler may enter again through the same window and returns whether it did; on false the window
// closes. The failure box comes first if a password had been sent, so "pw" gives one box and an
// empty password none.
TEST_F(RoomTest, ARefusalForTheRoomPasswordHandsTheQuestionToTheHall) {
    struct Case {
        const char* name;
        const char* typed;  // the password the window entered with
        bool given;         // whether the hall's question got one
        std::size_t boxes;  // "登录失败" boxes before the question
    };
    const Case cases[] = {
        {"none sent, one given", "", true, 0},
        {"a wrong one sent, another given", "pw", true, 1},
        {"none sent, none given", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CreateRoom());
        std::vector<TRoomLoginInfo> asked;
        // Runs from the message queue after the report. It gets the login that was refused,
        // unchanged, and re-enters with the password alone replaced.
        room_->OnRoomPasswordRefused = [&](IRoomWindow& window, const TRoomLoginInfo& login) {
            asked.push_back(login);
            if (c.given)
                window.EnterRoom(
                    {login.RoomId, login.UserId, "secret", login.PasswordDigest, login.Port, login.Hidden});
            return c.given;
        };
        room_->AddServerAddress(0x0100007F);
        room_->EnterRoom({1234, 5001, c.typed, "digest", 10090, 0});
        // Both records are emptied after the first entry, so the boxes and the last EnterRoom call
        // belong to the refusal.
        dialogs_.clear();
        engines_.calls.clear();
        Engine().Report([](IClientViewSink& s) { s.OnEnterFailed("房间密码错误"); });
        EXPECT_TRUE(asked.empty());  // not inside the engine's report
        gui_.ProcessMessages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], (TRoomLoginInfo{1234, 5001, c.typed, "digest", 10090, 0}));
        ASSERT_EQ(dialogs_.size(), c.boxes);
        if (c.boxes != 0) {
            EXPECT_EQ(dialogs_[0].text, "房间密码错误");
            EXPECT_EQ(dialogs_[0].caption, "登录失败");
        }
        // A second round, so that a queued close would have taken effect by now: the window given
        // a password must still be there and the other one gone.
        gui_.ProcessMessages();
        if (c.given) {
            ASSERT_NE(room_, nullptr);
            EXPECT_EQ(engines_.calls.back(), "EnterRoom 1234 5001 secret digest 10090 0");
            room_->Free();
            room_ = nullptr;
        } else {
            EXPECT_EQ(room_, nullptr);
        }
    }
}

TEST_F(RoomTest, ServerEndingTheVisitLeavesShowsAndCloses) {
    EnterRoom();
    Entered();
    engines_.calls.clear();
    views_.lines.clear();
    // Mode 0 ends the visit for good. The room is left and the user list emptied inside the
    // report, while the box and the close wait for the queue.
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("您被请出了房间", 0); });
    EXPECT_EQ(engines_.calls, (Calls{"LeaveRoom"}));
    EXPECT_EQ(views_.lines, (Calls{"ClearUsers"}));
    EXPECT_TRUE(dialogs_.empty());
    gui_.ProcessMessages();
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "您被请出了房间");
    EXPECT_EQ(dialogs_[0].caption, "提示");
    EXPECT_EQ(dialogs_[0].flags, UINT(MB_OK | MB_ICONINFORMATION));
    gui_.ProcessMessages();
    EXPECT_EQ(room_, nullptr);
    // The close left the room once more: the engine sends it only while logged in.
    EXPECT_EQ(engines_.calls, (Calls{"LeaveRoom", "LeaveRoom", "DetachSocket", "released"}));
}

TEST_F(RoomTest, LostLinkRenewsTheEngineAfterTheReportAndReconnectsOnTheTimer) {
    EnterRoom();
    Entered();
    engines_.calls.clear();
    views_.lines.clear();
    // Mode 1 is a lost link. The window gives up its engine pointer during the report, but the
    // engine object lives until the queue runs, since the report is still executing inside it.
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("与服务器连接已断开，稍后将自动重连...", 1); });
    EXPECT_EQ(views_.lines,
              (Calls{"ClearUsers",
                     "private " + FormatSystemMessage("与服务器连接已断开，稍后将自动重连...") + "<BR>"}));
    EXPECT_EQ(room_->Engine(), nullptr);
    EXPECT_TRUE(engines_.calls.empty());  // the old engine is still in its report
    EXPECT_EQ(room_->Caption(), "1234房间(小明) - 连接已断开，正在重连...") << "at once, in the caption too";
    EXPECT_FALSE(room_->InRoom());

    gui_.ProcessMessages();
    // The old engine is detached and released before its successor is created, so there is one
    // live engine afterwards.
    EXPECT_EQ(engines_.calls, (Calls{"DetachSocket", "released", "CreateInstance", "SetViewSink"}));
    EXPECT_EQ(engines_.live, 1);
    EXPECT_EQ(room_->Engine(), engines_.engine.Get());
    EXPECT_TRUE(room_->ReconnectTimer().Enabled());
    EXPECT_TRUE(dialogs_.empty());

    engines_.calls.clear();
    views_.lines.clear();
    // Stops one millisecond short of the 16000 interval to show that no attempt comes early; the
    // next step of 1 sets it off.
    gui_.Advance(15999);
    EXPECT_TRUE(engines_.calls.empty());
    gui_.Advance(1);
    EXPECT_EQ(views_.lines, (Calls{"private " + FormatSystemMessage("正在重连服务器....") + "<BR>"}));
    // The replacement engine knows no servers, so an attempt passes the whole address list again
    // before it enters with the stored login.
    EXPECT_EQ(engines_.calls, (Calls{"ClearServerAddresses", "AddServerAddress 16777343",
                                     "AddServerAddress 33554559", "EnterRoom 1234 5001 pw digest 10090 0"}));

    // Servers out of reach while reconnecting are silent; the timer tries again.
    for (const char* unreachable : {"与服务器连接超时", "与服务器连接失败"}) {
        Engine().Report([unreachable](IClientViewSink& s) { s.OnEnterFailed(unreachable); });
        gui_.ProcessMessages();
        EXPECT_TRUE(dialogs_.empty());
        EXPECT_NE(room_, nullptr);
        engines_.calls.clear();
        gui_.Advance(16000);
        EXPECT_EQ(engines_.calls.back(), "EnterRoom 1234 5001 pw digest 10090 0");
    }

    // In again: the timer stops, and a later failure closes with its box.
    Entered();
    EXPECT_FALSE(room_->ReconnectTimer().Enabled());
    EXPECT_EQ(room_->Caption(), "1234房间(小明)");
    EXPECT_TRUE(room_->InRoom());
    // A successful entry ends the silent treatment of failures: the same kind of report now brings
    // a box and closes the window.
    Engine().Report([](IClientViewSink& s) { s.OnEnterFailed("连接失败"); });
    gui_.ProcessMessages();
    gui_.ProcessMessages();
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].caption, "登录失败");
    EXPECT_EQ(room_, nullptr);
}

// A server that refuses the window while it reconnects (the owner set a room
// password meanwhile) would refuse every attempt: the window says why and
// stops trying, and stays open.
TEST_F(RoomTest, ARefusalWhileReconnectingIsShownAndEndsTheAttempts) {
    EnterRoom();
    Entered();
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    gui_.ProcessMessages();
    gui_.Advance(16000);
    // The attempt just made did not stop the timer, so what turns it off below is the refusal.
    ASSERT_TRUE(room_->ReconnectTimer().Enabled());
    EXPECT_EQ(room_->Caption(), "1234房间(小明) - 连接已断开，正在重连...");
    views_.lines.clear();
    // The brackets check the escaping, because the text is put into an HTML line and must appear
    // as &lt;1&gt;.
    Engine().Report([](IClientViewSink& s) { s.OnEnterFailed("房间密码错误<1>"); });
    gui_.ProcessMessages();
    EXPECT_FALSE(room_->ReconnectTimer().Enabled());
    EXPECT_EQ(room_->Caption(), "1234房间(小明) - 连接已断开") << "no attempt is promised any more";
    EXPECT_EQ(views_.lines,
              (Calls{"private " + FormatSystemMessage("无法重新进入房间：房间密码错误&lt;1&gt;") + "<BR>"}));
    EXPECT_TRUE(dialogs_.empty());
    ASSERT_NE(room_, nullptr);
    engines_.calls.clear();
    // Twice the interval, so an enabled timer would have fired by now.
    gui_.Advance(32000);
    EXPECT_TRUE(engines_.calls.empty()) << "no more attempts";
}

TEST_F(RoomTest, TwoLostLinksBeforeReconnectingKeepOneEngineAndOneTimer) {
    EnterRoom();
    Entered();
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    // A second report before the queue has run must not ask for a second replacement: the engines
    // made are the first one and one successor, 2 in all.
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    gui_.ProcessMessages();
    EXPECT_EQ(engines_.made, 2);
    EXPECT_EQ(engines_.live, 1);
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    gui_.ProcessMessages();
    EXPECT_EQ(engines_.made, 3);
    EXPECT_EQ(engines_.live, 1);
    engines_.calls.clear();
    // One interval after the last loss. A timer left over from an earlier loss would show up as a
    // second EnterRoom call.
    gui_.Advance(16000);
    EXPECT_EQ(
        std::count(engines_.calls.begin(), engines_.calls.end(), "EnterRoom 1234 5001 pw digest 10090 0"), 1);
}

TEST_F(RoomTest, ClosingTwiceLeavesOnceAndReportsTheGiftStatisticOnce) {
    EnterRoom();
    Entered();
    int statistics = 0;
    room_->SetOnGiftStatistic([&](const TGiftStatistic&) { ++statistics; });
    engines_.calls.clear();
    // Kept as a reference because the engine still exists after CloseRoom; it is released when the
    // messages are processed, and the reference must not be used after that.
    FakeEngine& engine = Engine();
    room_->CloseRoom();
    EXPECT_EQ(engine.Sink(), nullptr);  // nothing reaches a closing window
    // The second call finds the window closing already, so it sends no LeaveRoom and reports no
    // further gift statistic.
    room_->CloseRoom();
    EXPECT_EQ(engines_.calls, (Calls{"LeaveRoom"}));
    EXPECT_EQ(statistics, 1);
    EXPECT_TRUE(room_->Closing());
    gui_.ProcessMessages();
    EXPECT_EQ(room_, nullptr);
    EXPECT_EQ(engines_.calls, (Calls{"LeaveRoom", "DetachSocket", "released"}));
}

TEST_F(RoomTest, NoEngineNoWindow) {
    // With 0 no engine can be created at all, so Create gives no window and the test expects no
    // box from it.
    engines_.failAfter = 0;
    EXPECT_FALSE(CreateRoom());
    EXPECT_EQ(engines_.live, 0);
    EXPECT_TRUE(dialogs_.empty());  // the hall says so
}

TEST_F(RoomTest, NoNewEngineAfterALostLinkSaysSoAndCloses) {
    // Allows one engine. The room opens with it, and the replacement after the lost link is the
    // one that fails.
    engines_.failAfter = 1;
    EnterRoom();
    Entered();
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("断开", 1); });
    gui_.ProcessMessages();
    ASSERT_EQ(dialogs_.size(), 1u);
    EXPECT_EQ(dialogs_[0].text, "重要组件丢失，创建房间失败，请重新安装软件！");
    EXPECT_EQ(dialogs_[0].caption, "错误");
    gui_.ProcessMessages();
    EXPECT_EQ(room_, nullptr);
    EXPECT_EQ(engines_.live, 0);
}

TEST_F(RoomTest, OtherDisconnectModesOnlyResetTheView) {
    EnterRoom();
    Entered();
    engines_.calls.clear();
    views_.lines.clear();
    // Mode 2 is neither an ended visit nor a lost link: the users are cleared, but the engine, the
    // window and the connection are left as they are.
    Engine().Report([](IClientViewSink& s) { s.OnDisconnected("x", 2); });
    gui_.ProcessMessages();
    EXPECT_EQ(views_.lines, (Calls{"ClearUsers"}));
    EXPECT_TRUE(engines_.calls.empty());
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_NE(room_, nullptr);
}

TEST(RoomPlacementTest, CentredOnWideScreensElseTheWorkArea) {
    const TRect work{0, 0, 1280, 984};
    // Half of the space left over goes on either side: (1280 - 1016) / 2 is 132 and (984 - 760) /
    // 2 is 112. On the 1024 screen below the result is the work area itself.
    EXPECT_EQ(TfrmRoom::Placement(1280, work, 1016, 760), (TRect{132, 112, 1148, 872}));
    const TRect small{0, 0, 1024, 728};
    EXPECT_EQ(TfrmRoom::Placement(1024, small, 1016, 760), small);
    // Truncated toward zero when the window is larger than the work area.
    const TRect offset{10, 20, 1290, 720};
    // The work area is 1280 by 700, so the space left over is -3 both ways. Half of it is -1 after
    // truncation, which gives 10 - 1 and 20 - 1; rounding down would give 8 and 18.
    EXPECT_EQ(TfrmRoom::Placement(1300, offset, 1283, 703), (TRect{9, 19, 1292, 722}));
}

TEST(RoomPlacementTest, FurtherRoomsCascadeAndStartAgainBeforeLeavingTheWorkArea) {
    struct Case {
        int openRooms;
        int left, top;
    };
    // 112 pixels of room below the centred window: steps 0 to 4.
    const TRect work{0, 0, 1280, 984};
    // A step is 24 pixels right and down, so the fourth room gets 132 + 96 and 112 + 96 and ends
    // at 968. A fifth step would end at 992, below the work area's 984, so room 5 starts again at
    // step 0 and room 6 at step 1.
    for (const Case c :
         {Case{0, 132, 112}, Case{1, 156, 136}, Case{4, 228, 208}, Case{5, 132, 112}, Case{6, 156, 136}}) {
        EXPECT_EQ(TfrmRoom::Placement(1280, work, 1016, 760, c.openRooms),
                  (TRect{c.left, c.top, c.left + 1016, c.top + 760}))
            << c.openRooms;
    }
    const TRect small{0, 0, 1024, 728};
    EXPECT_EQ(TfrmRoom::Placement(1024, small, 1016, 760, 3), small) << "a small screen: the work area";
    EXPECT_EQ(TfrmRoom::Placement(1300, TRect{10, 20, 1290, 720}, 1283, 703, 2), (TRect{9, 19, 1292, 722}))
        << "no room to cascade";
}

TEST_F(RoomTest, TheSystemMenuEndsWithAnAboutItem) {
    EnterRoom();
    Entered();
    // After close, beyond a separator.
    corvane::TMenuItem* menu = room_->Frame().GetSystemMenu();
    // At least three items are required first, because the checks index back from the end and a
    // shorter menu would give a negative index.
    ASSERT_GE(menu->Count(), 3);
    EXPECT_EQ(menu->Items(menu->Count() - 3)->Name(), "SKF_CLOSE");
    EXPECT_TRUE(menu->Items(menu->Count() - 2)->IsLine());
    corvane::TMenuItem* about = menu->Items(menu->Count() - 1);
    EXPECT_TRUE(about->Caption().starts_with("关于"));
    EXPECT_NE(about->Caption().find("(&A)"), std::string::npos);
    about->Click();
    gui_.ProcessMessages();
    // The About box is a window of its own, owned by the room, not a message box.
    EXPECT_TRUE(dialogs_.empty());
    TfrmAbout* shown = nullptr;
    // The box is found among the components the room owns, which also proves the ownership: it is
    // destroyed together with the room.
    for (int i = 0; i < room_->ComponentCount(); ++i)
        if (auto* box = dynamic_cast<TfrmAbout*>(room_->Components(i)))
            shown = box;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Visible());
}

// Uses the library built with the program instead of the scripted engine. A folder that does not
// exist must lead to a null window rather than a failure later on.
TEST(RoomEngineLibraryTest, TheBuiltLibraryGivesAnEngineAMissingOneNone) {
    // The harness and the views are declared first so that they outlive the window, which keeps a
    // pointer to the views.
    TGuiHarness gui;
    RecordingViews views;
    auto missing = std::make_unique<TRoomEngineLibrary>(std::string(CORVANE_PROGRAM_DIR) + "/no-such-folder");
    EXPECT_EQ(TfrmRoom::Create(nullptr, {std::move(missing), &views, nullptr}), nullptr);

    TfrmRoom* room = TfrmRoom::Create(
        nullptr, {std::make_unique<TRoomEngineLibrary>(CORVANE_PROGRAM_DIR), &views, nullptr});
    ASSERT_NE(room, nullptr);
    ASSERT_NE(room->Engine(), nullptr);
    ASSERT_NE(room->Myself(), nullptr);
    // The window destroys itself once the queue has run, so it is not freed here and room must not
    // be used after ProcessMessages.
    room->CloseRoom();
    gui.ProcessMessages();
}

TEST_F(RoomTest, TopBarMaximisesAndDragsTheWindow) {
    EnterRoom();
    Entered();
    gui_.DoubleClick(&room_->TopBar(), {300, 20});
    EXPECT_EQ(room_->Frame().WindowState(), wsMaximized);
    // A press on the maximised window must not start a move. The button is let go before the next
    // double click, which restores the normal state.
    gui_.MouseDown(&room_->TopBar(), {300, 20});
    EXPECT_FALSE(room_->InSizeMove());  // no drag while maximised
    gui_.MouseUp(&room_->TopBar(), {300, 20});
    gui_.DoubleClick(&room_->TopBar(), {300, 20});
    EXPECT_EQ(room_->Frame().WindowState(), wsNormal);

    gui_.MouseDown(&room_->TopBar(), {300, 20});
    EXPECT_TRUE(room_->InSizeMove());
    gui_.MouseUp(&room_->TopBar(), {300, 20});
    EXPECT_FALSE(room_->InSizeMove());
}
