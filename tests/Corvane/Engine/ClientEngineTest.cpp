// The engine's link and timer: entering with fail-over, the login answer, the
// keepalive, link loss, the notice repeat, the gift drain and leaving, on a
// fake socket and a manual clock.

#include <gtest/gtest.h>

#include <functional>

#include "Platform/Base/ByteReader.h"
#include "tests/Corvane/Engine/EngineFixture.h"

using Phase = TClientEngine::TPhase;

namespace {
// These constants are complete recorded callback lines: the callback's name, its text arguments in
// quotes, then its numbers. Tests compare them whole, so a changed text or argument fails as
// surely as a missing call.
const std::string NoServer = "OnEnterFailed \"与服务器连接失败\"";
const std::string AllFailed = "OnEnterFailed \"与服务器连接超时\"";
const std::string LinkLost = "OnDisconnected \"与服务器连接已断开，稍后将自动重连...\" 1";
}  // namespace

using ClientEngineTest = EngineFixture;

// TimerRunning is true here although no host timer is armed; the table in
// NoTimerIsArmedWhileNothingIsDue expects zero for the created state. The minute that passes shows
// that an idle engine neither touches the socket nor reports anything.
TEST_F(ClientEngineTest, CreationLeavesTheEngineIdleWithItsTimerRunning) {
    EXPECT_EQ(engine_->GetMyself()->UserId, 0);
    EXPECT_EQ(Engine().Phase(), Phase::Created);
    EXPECT_TRUE(Engine().TimerRunning());
    EXPECT_TRUE(socket_->HasSink());
    host_.Advance(60000);
    EXPECT_TRUE(socket_->Calls().empty());
    EXPECT_TRUE(lines_.empty());
}

// With no address to try, the attempt ends before it begins: UserId keeps its initial 0 instead of
// turning to -1, as it does once connecting has started.
TEST_F(ClientEngineTest, EmptyServerListFailsAndNeverConnects) {
    engine_->EnterRoom(RoomId, MyId, "", "", Port, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{NoServer});
    EXPECT_TRUE(socket_->Connects().empty());
    EXPECT_EQ(engine_->GetMyself()->UserId, 0);
}

TEST_F(ClientEngineTest, MissingSocketLibraryFailsWithoutConnecting) {
    // The fixture's engine is released first, then one is created with an empty socket pointer.
    // The address added below keeps the server list from being empty, so the failure can come from
    // the absent socket alone.
    engine_.Reset();
    CreateEngine({});
    engine_->AddServerAddress(ServerIp(1));
    engine_->EnterRoom(RoomId, MyId, "", "", Port, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{NoServer});
    // No expectation follows: leaving, detaching and a second of clock time must simply get
    // through without a socket to call.
    engine_->LeaveRoom();
    engine_->DetachSocket();
    host_.Advance(1000);
}

TEST_F(ClientEngineTest, ZeroAddressIsIgnored) {
    engine_->AddServerAddress(0);
    engine_->EnterRoom(RoomId, MyId, "", "", Port, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{NoServer});
}

TEST_F(ClientEngineTest, FailOverConnectsToTheThirdServerWithoutClosingBetween) {
    StartEntering({1, 2, 3});
    // UserId separates three states: 0 before an attempt, -1 while one is under way or has failed,
    // and the real id after the login is accepted.
    EXPECT_EQ(engine_->GetMyself()->UserId, -1);
    // A non-zero result moves on to the next address; zero means connected and sends the login at
    // once.
    socket_->DeliverConnectResult(10061);
    socket_->DeliverConnectResult(10061);
    socket_->DeliverConnectResult(0);
    // The one Close comes before the first Connect. A refused connection is followed directly by
    // the next Connect, unlike a login time-out, which closes the open link first. The Send entry
    // gives the command id and the packet's length in bytes.
    const std::vector<std::string> calls = {"Close", "Connect 10.0.0.1:7400", "Connect 10.0.0.2:7400",
                                            "Connect 10.0.0.3:7400", "Send 0x2043 125"};
    EXPECT_EQ(socket_->Calls(), calls);
    EXPECT_EQ(Engine().Phase(), Phase::LoggingIn);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ClientEngineTest, EveryServerFailingReportsTheTimeOutAndConsumesTheList) {
    StartEntering({1, 2});
    socket_->DeliverConnectResult(1);
    socket_->DeliverConnectResult(1);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{AllFailed});
    EXPECT_EQ(engine_->GetMyself()->UserId, -1);
    // The list is used up: a new attempt needs new addresses.
    engine_->EnterRoom(RoomId, MyId, "", "", Port, 0);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{NoServer});
}

TEST_F(ClientEngineTest, RoomLoginHasItsExactLayout) {
    engine_->SetHasVideoDevice(1);
    for (std::uint8_t n : {1})
        engine_->AddServerAddress(ServerIp(n));
    // The two texts land far apart in the packet: the 32-character one right after the user id,
    // the room password after the room id. Both fields take 33 bytes, a length byte and up to 32
    // characters, so the longer text fills its field exactly.
    engine_->EnterRoom(RoomId, MyId, "roompw", "0123456789abcdef0123456789abcdef", Port, 1);
    socket_->DeliverConnectResult(0);
    const auto login = socket_->LastSent(CMD_ROOM_LOGIN);
    ASSERT_EQ(login.size(), 125u);
    corvane::ByteReader r(login);
    EXPECT_EQ(r.U32(), PACKET_MARKER);
    EXPECT_EQ(r.U32(), CMD_ROOM_LOGIN);
    // In later packets this range carries the session values, at offsets 8, 12 and 20. None has
    // been given out yet, so the login must send zeros.
    for (int i = 8; i < 24; ++i)
        EXPECT_EQ(login[i], 0) << i;
    EXPECT_EQ(r.Seek(24).I32(), MyId);
    EXPECT_EQ(r.ShortString(33), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(r.ShortString(18), "00-11-22-33-44-55");
    // The id at 24 and the two strings end at 24 + 4 + 33 + 18 = 79, so the seek skips two bytes
    // that go unchecked.
    EXPECT_EQ(r.Seek(81).U32(), 0u);
    EXPECT_EQ(r.I32(), RoomId);
    EXPECT_EQ(r.ShortString(33), "roompw");
    EXPECT_EQ(r.U8(), 1);  // video device
    EXPECT_EQ(r.U8(), 1);  // hidden
}

TEST_F(ClientEngineTest, RefusalTextIsShownWholeAndLaterAnswersAreIgnored) {
    StartEntering();
    socket_->DeliverConnectResult(0);
    const std::string full(100, 'x');
    socket_->DeliverPacket(room_answers::LoginRefused(full));
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"OnEnterFailed \"" + full + "\""});
    EXPECT_EQ(engine_->GetMyself()->UserId, -1);
    // An acceptance after the refusal does not enter the room.
    socket_->DeliverPacket(room_answers::LoginAccepted(1, Room(), Me()));
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(engine_->GetMyself()->UserId, -1);
}

TEST_F(ClientEngineTest, AcceptedLoginEntersTheRoomAndConfirmsWithTheSessionValues) {
    StartEntering();
    socket_->DeliverConnectResult(0);
    socket_->DeliverPacket(room_answers::SessionInfo(0xA1B2C3D4, 0x5566, 1));  // before the answer: kept
    // The acceptance repeats the values of the earlier session packet, so the confirmation below
    // has one expected pair whichever packet it is filled from.
    TMyselfInfo me = Me();
    me.SessionA = 0xA1B2C3D4;
    me.SessionB = 0x5566;
    socket_->DeliverPacket(room_answers::LoginAccepted(9999, Room(), me));

    EXPECT_EQ(TakeLines(), std::vector<std::string>{"OnRoomEntered \"大厅一\" \"\" 77 500 60 1 100"});
    EXPECT_EQ(Engine().Phase(), Phase::InRoom);
    const TMyselfInfo* myself = engine_->GetMyself();
    EXPECT_EQ(myself->UserId, MyId);
    EXPECT_EQ(myself->Session, 9999u);
    // The manual clock has not moved since the acceptance was delivered, so the recorded tick must
    // equal the present one exactly.
    EXPECT_EQ(myself->LoginTick, host_.Clock().TickCount());
    EXPECT_EQ(engine_->GetRoomInfo()->RoomName, "大厅一");

    // Accepting the login makes the engine send this packet unasked. Its 62 bytes hold SessionA at
    // 8, SessionB at 12, the session at 20, the user id at 24 and the key's 33-byte field from 28.
    const auto enter = socket_->LastSent(CMD_ENTER_ROOM);
    ASSERT_EQ(enter.size(), 62u);
    corvane::ByteReader r(enter);
    EXPECT_EQ(r.Seek(4).U32(), CMD_ENTER_ROOM);
    EXPECT_EQ(r.U32(), 0xA1B2C3D4u);
    EXPECT_EQ(r.U16(), 0x5566);
    EXPECT_EQ(r.Seek(20).U32(), 9999u);
    EXPECT_EQ(r.I32(), MyId);
    EXPECT_EQ(r.ShortString(33), "key-42");
}

// Ticks fall on a 20 ms grid and the interval must be exceeded, not just reached: nothing at
// 30000, a keepalive at 30020. The next interval counts from that sending, so at 60020 exactly
// 30000 ms have passed and the second goes out at 60040.
TEST_F(ClientEngineTest, KeepaliveGoesOutJustAfterThirtySeconds) {
    EnterFully();
    host_.Advance(30000);
    EXPECT_TRUE(socket_->SentCommands().empty());
    host_.Advance(20);
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_KEEPALIVE});
    const auto keepalive = socket_->LastSent(CMD_KEEPALIVE);
    ASSERT_EQ(keepalive.size(), 28u);
    corvane::ByteReader r(keepalive);
    EXPECT_EQ(r.Seek(20).U32(), 9999u);
    EXPECT_EQ(r.I32(), MyId);
    host_.Advance(30000);
    EXPECT_EQ(socket_->SentCommands().size(), 1u);
    host_.Advance(20);
    EXPECT_EQ(socket_->SentCommands().size(), 2u);
}

// Keepalives do go out meanwhile, but sending does not count as a sign of life. With no packet
// received, 120000 ms is still within the limit and the tick at 120020 reports the loss. The timer
// then stops, so ten more minutes bring no second report.
TEST_F(ClientEngineTest, LinkLossFiresOnceAtTheFirstTickPastTwoMinutes) {
    EnterFully();
    host_.Advance(120000);
    EXPECT_TRUE(LinesOf("OnDisconnected").empty());
    host_.Advance(20);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{LinkLost});
    EXPECT_EQ(Engine().Phase(), Phase::LinkLost);
    EXPECT_FALSE(Engine().TimerRunning());
    host_.Advance(600000);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ClientEngineTest, AnsweredKeepalivesKeepTheLinkAlive) {
    EnterFully();
    // Twenty rounds of 30020 ms make 600400 ms, about five times the silence limit, so the link
    // survives only if the answers restart the count.
    for (int i = 0; i < 20; ++i) {
        host_.Advance(30020);
        socket_->DeliverPacket(room_answers::KeepaliveAnswer());
    }
    EXPECT_TRUE(LinesOf("OnDisconnected").empty());
    EXPECT_TRUE(Engine().TimerRunning());
}

TEST_F(ClientEngineTest, TickArithmeticSurvivesTheClockWrapping) {
    // The clock must be set before entering, because the login's moments are what later ticks are
    // measured from. The counter wraps to zero 10001 ms later, so elapsed times come out right
    // only with unsigned 32-bit subtraction.
    host_.Time().Set(0xFFFFFFFFu - 10000);
    EnterFully();
    host_.Advance(30020);  // the tick counter passes zero on the way
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_KEEPALIVE});
    // 30020 + 89980 is exactly 120000 ms since entering, still within the limit; the 20 ms below
    // go past it.
    host_.Advance(89980);
    EXPECT_TRUE(LinesOf("OnDisconnected").empty());
    host_.Advance(20);
    EXPECT_EQ(LinesOf("OnDisconnected").size(), 1u);
}

TEST_F(ClientEngineTest, NoticeOneIsShownAgainEveryFiveMinutes) {
    EnterFully();
    socket_->DeliverPacket(room_answers::RoomNotice(1, "  "));
    // The time passes in minutes with an answer after each, since two minutes of silence would end
    // the link and stop the timer before a repeat was due.
    for (int i = 0; i < 6; ++i) {
        host_.Advance(60000);
        socket_->DeliverPacket(room_answers::KeepaliveAnswer());
    }
    EXPECT_TRUE(LinesOf("OnChatLine").empty()) << "a blank notice is never repeated";

    socket_->DeliverPacket(room_answers::RoomNotice(1, "今晚八点活动"));
    EXPECT_EQ(TakeLines().size(), 1u);  // shown once as it arrives
    for (int i = 0; i < 12; ++i) {
        host_.Advance(60000);
        socket_->DeliverPacket(room_answers::KeepaliveAnswer());
    }
    // Blank for 360 s, so due at the first tick after it arrives; then every 300 s.
    const auto repeated = LinesOf("OnChatLine");
    // The 720 s hold a repeat at the start, one after about 300 s and one after about 600 s; the
    // fourth would need about 900 s. The showing on arrival was already taken out by TakeLines.
    ASSERT_EQ(repeated.size(), 3u);
    EXPECT_NE(repeated[0].find("今晚八点活动"), std::string::npos);
    EXPECT_NE(repeated[0].find(" 1 0"), std::string::npos);  // public, system kind
}

TEST_F(ClientEngineTest, GiftLinesAreDrainedOnePerIntervalWithRunningTotals) {
    EnterFully();
    sink_.SetGiftUnit(3, "朵");
    TGiftParty a{11, "甲", 1, 100, -1};
    TGiftParty b{12, "乙", 1, 100, -1};
    // Gift 3, three pieces, on a previous total of 10: the queue yields one line per piece, with
    // totals 11, 12 and 13. The unit registered above for gift 3 follows the total in the text.
    Engine().Gifts().QueueGift(a, b, 3, 3, 10, 0, 0, "玫瑰");
    // Reaching the interval is enough here, unlike the keepalive, which must exceed its own: the
    // tick at 80 ms is too early and the one at 100 ms draws.
    host_.Advance(99);
    EXPECT_TRUE(LinesOf("OnChatLine").empty());
    host_.Advance(1);  // 100 ms since the login: the first line
    auto shown = LinesOf("OnChatLine");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("共11朵"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("\" 1 4"), std::string::npos) << shown[0];
    host_.Advance(100);
    host_.Advance(100);
    shown = LinesOf("OnChatLine");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[2].find("共13朵"), std::string::npos);
    host_.Advance(1000);
    EXPECT_EQ(LinesOf("OnChatLine").size(), 3u);
}

TEST_F(ClientEngineTest, ZeroGiftIntervalDrawsALineOnEveryTick) {
    TRoomInfo room = Room();
    room.GiftIntervalMs = 0;
    EnterFully(room);
    // Five pieces for five ticks: with the 100 ms interval of the previous test, the same span
    // would show a single line.
    Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 3, 5, 0, 0, 0, "玫瑰");
    host_.Advance(100);  // five ticks
    EXPECT_EQ(LinesOf("OnChatLine").size(), 5u);
}

TEST_F(ClientEngineTest, LeaveRoomSendsItsRequestClosesAndStopsTheTimer) {
    EnterFully();
    engine_->LeaveRoom();
    // The order matters: the request has to go out while the link is still open.
    ASSERT_EQ(socket_->Calls(), (std::vector<std::string>{"Send 0x204A 32", "Close"}));
    const auto leave = socket_->LastSent(CMD_LEAVE_ROOM);
    corvane::ByteReader r(leave);
    EXPECT_EQ(r.Seek(20).U32(), 9999u);
    EXPECT_EQ(r.I32(), MyId);
    EXPECT_EQ(r.U32(), static_cast<std::uint32_t>(RoomId));
    EXPECT_FALSE(Engine().TimerRunning());
    EXPECT_EQ(engine_->GetMyself()->UserId, MyId);
    EXPECT_EQ(Engine().Phase(), Phase::Left);
}

// Before the room is entered there is nothing to take leave of, so the link is closed without a
// request. The timer stays running, unlike after leaving from inside the room, and UserId stays -1
// even when an acceptance arrives late.
TEST_F(ClientEngineTest, LeaveWhileConnectingClosesSendsNothingAndIgnoresLateAnswers) {
    StartEntering();
    socket_->DeliverConnectResult(0);
    socket_->ClearRecord();
    engine_->LeaveRoom();
    EXPECT_EQ(socket_->Calls(), std::vector<std::string>{"Close"});
    socket_->DeliverPacket(room_answers::LoginAccepted(1, Room(), Me()));
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(engine_->GetMyself()->UserId, -1);
    EXPECT_TRUE(Engine().TimerRunning());
}

TEST_F(ClientEngineTest, LeaveBeforeEnteringDoesNothing) {
    engine_->LeaveRoom();
    EXPECT_TRUE(socket_->Calls().empty());
    EXPECT_EQ(Engine().Phase(), Phase::Created);
}

TEST_F(ClientEngineTest, CloseWhileLoggingInTriesTheNextServerThenFails) {
    StartEntering({1, 2});
    socket_->DeliverConnectResult(0);
    // A close during login counts as a failure of that server, just like a refused connection, and
    // uses up its address.
    socket_->DeliverClosed();
    EXPECT_EQ(socket_->Connects().back().Host, "10.0.0.2");
    socket_->DeliverConnectResult(0);
    socket_->DeliverClosed();
    EXPECT_EQ(TakeLines(), std::vector<std::string>{AllFailed});
}

TEST_F(ClientEngineTest, SilentServerTimesOutAndTheNextIsTried) {
    StartEntering({1, 2});
    socket_->DeliverConnectResult(0);
    socket_->ClearRecord();
    // Exactly the time-out is not yet too long; the next tick, 20 ms later, gives the server up.
    // The silent link is still open, so it is closed before the next Connect.
    host_.Advance(TClientEngine::LoginTimeoutMs);
    EXPECT_TRUE(socket_->Calls().empty());
    host_.Advance(20);
    EXPECT_EQ(socket_->Calls(), (std::vector<std::string>{"Close", "Connect 10.0.0.2:7400"}));
    socket_->DeliverConnectResult(0);
    host_.Advance(TClientEngine::LoginTimeoutMs + 20);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{AllFailed});
    // Once the failure is reported the login time-out must be disarmed, or this wait would report
    // it again.
    host_.Advance(TClientEngine::LoginTimeoutMs * 2);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ClientEngineTest, CloseInTheRoomIsReportedAsLinkLossFromTheNextTick) {
    EnterFully();
    socket_->DeliverClosed();
    EXPECT_TRUE(lines_.empty()) << "not from inside the socket event";
    host_.Advance(20);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{LinkLost});
    EXPECT_FALSE(Engine().TimerRunning());
}

TEST_F(ClientEngineTest, EngineCanBeReleasedRightAfterLinkLossReturns) {
    EnterFully();
    socket_->DeliverClosed();
    host_.Advance(20);
    ASSERT_EQ(TakeLines(), std::vector<std::string>{LinkLost});
    // The window releases its engine once the report has returned (a posted call).
    host_.Post([this] { engine_.Reset(); });
    host_.RunPending();
    // Releasing the engine must leave nothing that could call back into it: no armed host timer
    // and no sink on the socket. The fixture keeps its own reference to the socket, so the record
    // can still be read.
    EXPECT_FALSE(engine_);
    EXPECT_EQ(host_.ActiveTimers(), 0u);
    EXPECT_FALSE(socket_->HasSink());
    EXPECT_EQ(socket_->Calls().back(), "Close");
}

TEST_F(ClientEngineTest, HandlerExceptionsAreLoggedAndThePacketDropped) {
    EnterFully();
    // The list announces three users but carries one, so the handler runs out of bytes. The user
    // count of 0 checked below shows that the one complete entry is not kept either.
    auto list = room_answers::UserListWithCount(3, std::vector<TRoomUserInfo>{MakeUser(11, "甲")});
    socket_->DeliverPacket(list);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].rfind("Client Handle the Msg[0x2047] Error.", 0), 0u) << log_[0];
    EXPECT_TRUE(lines_.empty());
    EXPECT_EQ(Engine().Users().GetUserCount(), 0);
    // A packet shorter than its header is dropped the same way.
    socket_->DeliverPacket({0x16, 0x20});
    EXPECT_EQ(log_.size(), 2u);
}

// TimerRunning tells whether the engine wants ticks, while this table counts the timers really
// armed on the host. Waiting for a connect result arms none; the login time-out starts with the
// connection.
TEST_F(ClientEngineTest, NoTimerIsArmedWhileNothingIsDue) {
    struct TCase {
        const char* State;
        std::function<void()> Reach;
        std::size_t Timers;  // host timers armed in that state
    };
    const TCase cases[] = {
        {"created", [] {}, 0},
        {"connecting", [this] { StartEntering(); }, 0},
        {"logging in (the login time-out)",
         [this] {
             StartEntering();
             socket_->DeliverConnectResult(0);
         },
         1},
        {"refused",
         [this] {
             StartEntering();
             socket_->DeliverConnectResult(0);
             socket_->DeliverPacket(room_answers::LoginRefused("no"));
         },
         0},
        {"in the room (the keepalive)", [this] { EnterFully(); }, 1},
        {"left",
         [this] {
             EnterFully();
             engine_->LeaveRoom();
         },
         0},
        {"link lost",
         [this] {
             EnterFully();
             host_.Advance(120020);
         },
         0},
    };
    for (const TCase& c : cases) {
        // The old engine goes before its socket is replaced, so no state, timer or record carries
        // over from one case to the next.
        engine_.Reset();
        socket_ = corvane::TInterfacePtr<TFakeSocket>(new TFakeSocket());
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        c.Reach();
        EXPECT_EQ(host_.ActiveTimers(), c.Timers) << c.State;
    }
}

TEST_F(ClientEngineTest, ATickDueForEverythingSendsTheKeepaliveDrawsTheGiftThenReportsTheLoss) {
    EnterFully();
    sink_.SetGiftUnit(3, "朵");
    host_.Advance(30080);  // the first keepalive went out at 30020
    socket_->DeliverPacket(room_answers::KeepaliveAnswer());
    // Keepalives at 60040, 90060 and 120080 go unanswered; at 150100 the next
    // keepalive is due and the link is lost (120020 ms since the answer).
    host_.Advance(150090 - 30080);
    // Queued at 150090, between the ticks at 150080 and 150100, the gift cannot be drawn before
    // the tick under test, and its interval has long passed by then.
    Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 3, 1, 1, 0, 0, "玫瑰");
    socket_->ClearRecord();
    lines_.clear();
    host_.Advance(10);
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_KEEPALIVE});
    const auto lines = TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("玫瑰"), std::string::npos) << lines[0];
    // The loss must come last: it stops the timer, so a gift line still waiting behind it would
    // not be drawn.
    EXPECT_EQ(lines[1], LinkLost);
    EXPECT_EQ(host_.ActiveTimers(), 0u);
}

// An idle engine in the room has its one timer armed for the keepalive, nearly 30 s away. A change
// that makes something due sooner must bring the tick forward, or its effect would wait until
// then.
TEST_F(ClientEngineTest, WhatChangesADueMomentMovesTheNextTick) {
    struct TCase {
        const char* Change;
        std::function<void()> Make;
        std::uint32_t Ms;  // from the change to the tick that acts on it
        const char* Expect;
    };
    const TCase cases[] = {
        {"a gift queued",
         [this] {
             Engine().Gifts().QueueGift({11, "甲"}, {12, "乙"}, 3, 1, 1, 0, 0, "玫瑰");
         },
         10, "OnChatLine"},
        {"the server closing the link", [this] { socket_->DeliverClosed(); }, 10, "OnDisconnected"},
    };
    for (const TCase& c : cases) {
        engine_.Reset();
        socket_ = corvane::TInterfacePtr<TFakeSocket>(new TFakeSocket());
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        EnterFully();
        // 1010 lies midway between the ticks at 1000 and 1020, so the change takes effect after 10
        // ms: nothing at 1019, one line at 1020. The tick moves to the next point of the grid, not
        // to the moment of the change.
        host_.Advance(1010);  // between two ticks
        c.Make();
        host_.Advance(c.Ms - 1);
        EXPECT_TRUE(LinesOf(c.Expect).empty()) << c.Change;
        host_.Advance(1);
        EXPECT_EQ(LinesOf(c.Expect).size(), 1u) << c.Change;
        lines_.clear();
    }
}
