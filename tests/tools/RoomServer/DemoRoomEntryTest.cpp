// The demo room's door: logging in again from elsewhere, the history shown
// on entry, requests that are short, malformed or not the sender's own,
// which are dropped while the room goes on, and password checks that hold
// no one else up.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "tests/support/TestGate.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"

using namespace room_test;

namespace {

// Tests who gets into the demo room and whose requests count there, by sending whole, cut and
// forged packets over real links. A table of request builders feeds one test that sends each
// request a byte short and then whole; the others forge single fields, log in twice or hold a
// password check at a gate. Since a dropped request gives no answer, a keepalive round trip on the
// same link shows that the room has dealt with it and still serves the link.
class DemoRoomEntryTest : public DemoRoomTest {};

// A request from Ming that the room answers (to Ming, with `answer`) when it
// is whole.
struct TRequestCase {
    // Shown in the trace of a failure, since one loop runs all the cases.
    const char* name;
    // Takes the client because the packet must carry that client's id and session; the room drops
    // requests that name others.
    std::function<Bytes(const TRoomClient&)> build;
    std::uint32_t answer;
};

// Ming (role 1) asks for everything; most asks end in a refusal, which is an
// answer all the same.
std::vector<TRequestCase> RequestCases() {
    const auto standard = [](std::uint32_t cmd, std::size_t size,
                             std::function<void(corvane::ByteWriter&)> body) {
        // Captures by copy, as the returned builder is kept in the table and called after this
        // function and its arguments are gone.
        return [=](const TRoomClient& c) {
            corvane::ByteWriter w = c.Standard(cmd, size);
            body(w);
            return w.Take();
        };
    };
    // The sender's id at 20 and, where the layout has one, his session at `sessionAt`.
    const auto own20 = [](std::uint32_t cmd, std::size_t size, std::size_t sessionAt,
                          std::function<void(corvane::ByteWriter&)> body) {
        return [=](const TRoomClient& c) {
            corvane::ByteWriter w = c.NoSession(cmd, size);
            w.Seek(20).I32(c.UserId());
            // An offset of 0 stands for a layout without a session; it cannot be a real place,
            // since the sender's id is already at 20.
            if (sessionAt != 0)
                w.Seek(sessionAt).U32(c.Session());
            body(w);
            return w.Take();
        };
    };
    const auto none = [](corvane::ByteWriter&) {};
    // The sizes count the fixed part, including the four-byte length of a text but not the text
    // itself. For the gift, the fields from 28 end at 43, the length at 47 and the 23 zeros bring
    // it to 70; the "x" makes the packet 71 bytes. All cases run on one link in this order, so
    // none may end Ming's stay in the room.
    return {
        {"chat", standard(CMD_CHAT, 70, [](auto& w) { w.I32(0).Seek(66).CountedText("你好"); }),
         CMD_CHAT_MSG},
        {"gift",
         standard(CMD_GIFT, 70,
                  [](auto& w) { w.I32(1001).I32(1).I32(1).U16(1).U8(0).CountedText("x").Zeros(23); }),
         CMD_GIFT_ANS},
        {"take mic", standard(CMD_TAKE_MIC, 30, [](auto& w) { w.I16(1); }), CMD_TAKE_MIC_ANS},
        {"release mic", standard(CMD_RELEASE_MIC, 28, none), CMD_RELEASE_MIC_ANS},
        {"invite", standard(CMD_INVITE_TO_MIC, 66, [](auto& w) { w.Seek(60).I32(1002).I16(1); }),
         CMD_NO_RIGHT},
        {"cancel mic", standard(CMD_CANCEL_USER_MIC, 64, [](auto& w) { w.Seek(60).I32(1002); }),
         CMD_NO_RIGHT},
        {"exchange", standard(CMD_EXCHANGE_SCORE, 66, [](auto& w) { w.Seek(62).I32(5); }),
         CMD_EXCHANGE_SCORE_ANS},
        {"modify info", standard(CMD_MODIFY_INFO, 130, none), CMD_MODIFY_INFO_ANS},
        {"temp manager", standard(CMD_ADD_TEMP_MANAGER, 32, [](auto& w) { w.I32(1002); }), CMD_NO_RIGHT},
        {"dismiss", standard(CMD_REMOVE_TEMP_MANAGER, 32, [](auto& w) { w.I32(1002); }), CMD_NO_RIGHT},
        {"room manager", standard(CMD_ADD_ROOM_MANAGER, 34, [](auto& w) { w.U16(1).I32(1002); }),
         CMD_NO_RIGHT},
        {"punish", standard(CMD_PUNISH, 33, [](auto& w) { w.U8(1).I32(1002); }), CMD_NO_RIGHT},
        {"temp notice", standard(CMD_TEMP_NOTICE, 68, [](auto& w) { w.Seek(64).CountedText("公告"); }),
         CMD_NO_RIGHT},
        {"save info", standard(CMD_SAVE_ROOM_INFO, 164, none), CMD_NO_RIGHT},
        {"save notice", standard(CMD_SAVE_ROOM_NOTICE, 38, [](auto& w) { w.Seek(34).CountedText("公告"); }),
         CMD_NO_RIGHT},
        {"cheque", own20(CMD_GIVE_CHEQUE, 104, 24, [](auto& w) { w.Seek(34).U16(1).Seek(68).I32(1002); }),
         CMD_GIVE_CHEQUE_ANS},
        {"dice", own20(CMD_DICE, 26, 0, [](auto& w) { w.Seek(24).U16(1); }), CMD_DICE_ANS},
        {"favourite", own20(CMD_ADD_FAVORITE, 28, 0, [](auto& w) { w.Seek(24).U32(66); }),
         CMD_ADD_FAVORITE_ANS},
        {"seal", own20(CMD_SEAL_USER, 106, 60, [](auto& w) { w.Seek(64).I32(4242).Seek(100).I32(1); }),
         CMD_SEAL_USER_ANS},
        {"clear seal", own20(CMD_CLEAR_SEAL, 104, 60, [](auto& w) { w.Seek(64).I32(4242); }),
         CMD_CLEAR_SEAL_ANS},
        {"system notice", own20(CMD_SYSTEM_NOTICE, 283, 28, none), CMD_NO_RIGHT},
        {"horn", own20(CMD_HORN, 327, 28, [](auto& w) { w.Seek(40).U16(1); }), CMD_HORN_ANS},
        {"ban chat", own20(CMD_BAN_CHAT, 41, 24, [](auto& w) { w.Seek(28).I32(1002); }), CMD_NO_RIGHT},
        {"user info",
         [](const TRoomClient& c) {
             corvane::ByteWriter w = c.NoSession(CMD_QUERY_USER_INFO, 36);
             // Id and session start four bytes later than in `own20`, so this layout is written
             // out by hand.
             w.Seek(24).I32(c.UserId()).U32(c.Session()).I32(1002);
             return w.Take();
         },
         CMD_QUERY_USER_INFO_ANS},
        {"user address",
         [](const TRoomClient& c) {
             corvane::ByteWriter w = c.NoSession(CMD_QUERY_USER_IP, 32);
             // The session comes before the id here, the reverse of `own20`.
             w.Seek(20).U32(c.Session()).I32(c.UserId()).I32(1002);
             return w.Take();
         },
         CMD_NO_RIGHT},
    };
}

}  // namespace

TEST_F(DemoRoomEntryTest, AShortRequestIsDroppedAndTheWholeOneAnswered) {
    TRoomClient& ming = Join(Ming);
    Join(Hong);
    for (const TRequestCase& c : RequestCases()) {
        SCOPED_TRACE(c.name);
        const Bytes whole = c.build(ming);
        // For a request ending in text the lost byte belongs to the text, so its length field
        // promises one byte more than follows.
        const Bytes shorter(whole.begin(), whole.end() - 1);
        // Several cases share CMD_NO_RIGHT as their answer, so each compares with the count so far
        // rather than with zero.
        const std::size_t before = ming.Count(c.answer);
        ming.Send(shorter);
        RoundTrip(ming);
        EXPECT_EQ(ming.Count(c.answer), before);
        ming.Send(whole);
        EXPECT_TRUE(ming.WaitFor(c.answer, before + 1));
    }
}

// Each of the three bad requests is wrong in one respect: the sender's id, the session, or a text
// length of 1000 with three bytes behind it.
TEST_F(DemoRoomEntryTest, ARequestNamingAnotherSenderOrSessionIsDropped) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    const auto favourite = [&](std::int32_t sender) {
        corvane::ByteWriter w = ming.NoSession(CMD_ADD_FAVORITE, 28);
        w.Seek(20).I32(sender).U32(RoomId);
        return w.Take();
    };
    ming.Send(favourite(Hong));
    corvane::ByteWriter wrongSession = ming.Standard(CMD_RELEASE_MIC, 28);
    wrongSession.Seek(20).U32(ming.Session() + 1);
    ming.Send(wrongSession.Take());
    // A chat text longer than its packet.
    corvane::ByteWriter overlong = ming.Standard(CMD_CHAT, 70);
    overlong.Seek(66).U32(1000).Bytes("abc", 3);
    ming.Send(overlong.Take());
    Settle(ming);
    EXPECT_EQ(ming.Count(CMD_ADD_FAVORITE_ANS), 0u);
    EXPECT_EQ(ming.Count(CMD_RELEASE_MIC_ANS), 0u);
    EXPECT_EQ(hong.Count(CMD_CHAT_MSG), 0u);
    // The same packet with Ming's own id is answered, so it was the foreign id that had the first
    // one dropped.
    ming.Send(favourite(Ming));
    EXPECT_TRUE(ming.WaitFor(CMD_ADD_FAVORITE_ANS));
}

TEST_F(DemoRoomEntryTest, RequestsFromALinkNotInTheRoomAreDropped) {
    TRoomClient& hong = Join(Hong);
    TRoomClient stranger(Ming);
    ASSERT_TRUE(stranger.Connect(server_.Port()));
    corvane::ByteWriter chat = stranger.Standard(CMD_CHAT, 70);
    chat.I32(0).Seek(66).CountedText("我还没进来");
    stranger.Send(chat.Take());
    // The stranger is not among the clients Settle knows, so his link gets its own round trip
    // first. Only then does the one on Hong's link prove that no chat reached her.
    RoundTrip(stranger);
    Settle(hong);
    EXPECT_EQ(hong.Count(CMD_CHAT_MSG), 0u);
}

TEST_F(DemoRoomEntryTest, LoggingInAgainSendsTheOlderLinkOut) {
    room_->Room().FreePublicMic = 1;
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    corvane::ByteWriter take = ming.Standard(CMD_TAKE_MIC, 30);
    take.I16(1);
    ming.Send(take.Take());
    // The packet must have arrived before Forget, or it would turn up later among those counted
    // below.
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    hong.Forget();

    TRoomClient elsewhere(Ming);
    ASSERT_TRUE(elsewhere.Enter(server_.Port(), RoomId));
    ASSERT_TRUE(ming.WaitFor(CMD_PUNISH_ANS));
    corvane::ByteWriter forced = Expected(CMD_PUNISH_ANS, 29);
    // Result code 0 and kind 10 tell the older link that it was replaced by a new login.
    forced.Seek(24).U32(0).U8(10);
    EXPECT_EQ(ming.Last(CMD_PUNISH_ANS), forced.Buffer());
    EXPECT_TRUE(ming.WaitClosed());

    // The others see his microphone released by the system, him leave and come back.
    ASSERT_TRUE(hong.WaitFor(CMD_USER_ENTER));
    const std::vector<Bytes> seen = hong.Packets();
    ASSERT_EQ(seen.size(), 3u);
    corvane::ByteReader released(seen[0]);
    EXPECT_EQ(released.Seek(4).U32(), CMD_MIC_RELEASED);
    // The microphone was released by the room itself, marked by -2 where a member's id would
    // stand.
    EXPECT_EQ(released.Seek(20).I32(), -2);
    EXPECT_EQ(TMsgHeader::PeekCmd(seen[1]), CMD_USER_LEAVE);
    // Ming joined first but now stands last, as the new login counts as a new entry; the
    // microphone is not carried over to it.
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Ming}));
    EXPECT_EQ(room_->Member(Ming)->User.MicKind, -1);
}

TEST_F(DemoRoomEntryTest, APasswordCheckUnderWayHoldsNoOneElseUp) {
    // Hong's check waits until the test lets it go; everyone else's passes.
    corvane::test::TTestGate gate;
    // Copies of the gate share one state, so the test sees the arrivals and opens the gate for the
    // copy held here. If the check ran where requests are answered, the round trips below could
    // not finish while it waits.
    room_->SetPasswordCheck([gate](std::int32_t userId, const std::string&, std::uint32_t) {
        if (userId == Hong) {
            gate.Arrive();
            gate.Wait();
        }
        return userId != Gang;
    });
    TRoomClient& ming = Join(Ming);
    TRoomClient hong(Hong);
    ASSERT_TRUE(hong.Connect(server_.Port()));
    hong.SendLogin(RoomId);
    // Hong's check must really be under way, or the round trips below would prove nothing.
    ASSERT_TRUE(corvane::test::PumpUntil([&] { return gate.Arrivals() == 1; }));

    // The room answers its member, and a second login waits behind Hong's.
    RoundTrip(ming);
    TRoomClient gang(Gang);
    ASSERT_TRUE(gang.Connect(server_.Port()));
    gang.SendLogin(RoomId);
    RoundTrip(ming);
    EXPECT_EQ(hong.Count(CMD_ROOM_LOGIN_ANS), 0u);
    EXPECT_EQ(gang.Count(CMD_ROOM_LOGIN_ANS), 0u);

    gate.Open();
    ASSERT_TRUE(hong.WaitFor(CMD_ROOM_LOGIN_ANS));
    // The refusal text starts at 28 with its length, so 0 there means admitted, and any other
    // value means refused with a reason.
    EXPECT_EQ(TPacketReader(hong.Last(CMD_ROOM_LOGIN_ANS)).Seek(28).U8(), 0);
    ASSERT_TRUE(gang.WaitFor(CMD_ROOM_LOGIN_ANS));
    EXPECT_NE(TPacketReader(gang.Last(CMD_ROOM_LOGIN_ANS)).Seek(28).U8(), 0);
}

TEST_F(DemoRoomEntryTest, ALinkClosedDuringItsPasswordCheckIsForgotten) {
    corvane::test::TTestGate gate;
    room_->SetPasswordCheck([gate](std::int32_t userId, const std::string&, std::uint32_t) {
        // Arrive is called for Hong alone, so the count leaves out Ming's login. Only the first
        // arrival waits; the second login passes straight through.
        if (userId == Hong && gate.Arrive() == 1)
            gate.Wait();
        return true;
    });
    TRoomClient& ming = Join(Ming);
    auto first = std::make_unique<TRoomClient>(Hong);
    ASSERT_TRUE(first->Connect(server_.Port()));
    first->SendLogin(RoomId);
    // Kept in a variable and asserted after the gate is open: a failed ASSERT here would leave the
    // test with the check still waiting.
    const bool started = corvane::test::PumpUntil([&] { return gate.Arrivals() == 1; });
    // Taken while this link is the newest and before it closes, so that its disappearance can be
    // watched for.
    const int link = server_.LastConnection();
    // The room sees the link close before the check comes back.
    first.reset();
    const bool closed = corvane::test::PumpUntil([&] {
        const std::vector<int> open = server_.OpenConnections();
        return std::find(open.begin(), open.end(), link) == open.end();
    });
    gate.Open();
    ASSERT_TRUE(started);
    ASSERT_TRUE(closed);
    // He comes in again as if the first try never was.
    TRoomClient& hong = Join(Hong);
    RoundTrip(hong);
    // One arrival for the abandoned login and one for the new one.
    EXPECT_EQ(gate.Arrivals(), 2);
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Ming, Hong}));
    // The late result of the first check must not tie Hong to the closed link; his connection has
    // to be the newest one.
    EXPECT_EQ(room_->ConnectionOf(Hong), server_.LastConnection());
    RoundTrip(ming);
}
