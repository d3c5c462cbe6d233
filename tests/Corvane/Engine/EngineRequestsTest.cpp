// The room window's requests: every request's exact bytes, the local
// refusals, the gift flood interval, text limits, and that nothing leaves the
// engine before the room login has been accepted.
//
// The expected packets are written here byte by byte, with texts given as
// their GBK bytes, so that a mistake in the engine's writers cannot hide in
// the expectation.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Records/RoomNotices.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "tests/Corvane/Engine/EngineFixture.h"

using namespace std::string_literals;

namespace {

using TBytes = std::vector<std::uint8_t>;

// GBK forms of the texts the tests use.
const std::string GbkMe = "\xCE\xD2\xD7\xD4\xBC\xBA";  // 我自己
const std::string GbkYi = "\xD2\xD2";                  // 乙
const std::string GbkHello = "\xC4\xE3\xBA\xC3";       // 你好
const std::string GbkBlessing = "\xD7\xA3\xB8\xA3";    // 祝福
const std::string GbkNewName = "\xD0\xC2\xC3\xFB";     // 新名
const std::string GbkAttention = "\xD7\xA2\xD2\xE2";   // 注意
const std::string GbkSystem = "\xCF\xB5\xCD\xB3";      // 系统
const std::string GbkHorn = "\xC0\xAE\xB0\xC8";        // 喇叭
const std::string GbkNotice = "\xB9\xAB\xB8\xE6";      // 公告
const std::string GbkRoom = "\xB7\xBF\xBC\xE4";        // 房间
const std::string GbkOne = "\xD2\xBB";                 // 一

// Repeats whole strings, so a GBK character is never split here; a count of zero or less gives an
// empty string.
std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A zero-filled packet written at explicit offsets; an offset outside the
// packet throws instead of growing it.
class TExpected {
public:
    // The size is fixed here and the bytes start at zero, so a field that a test doesn't write is
    // expected to be zero in the engine's packet.
    explicit TExpected(std::size_t size) : bytes_(size, 0) {}

    TExpected& U8(std::size_t at, std::uint8_t v) { return Put(at, v, 1); }
    TExpected& U16(std::size_t at, std::uint16_t v) { return Put(at, v, 2); }
    TExpected& U32(std::size_t at, std::uint32_t v) { return Put(at, v, 4); }
    // An empty text touches no byte, so it may start right at the end of the packet: Counted(34,
    // "") in a 38-byte packet doesn't throw.
    TExpected& Raw(std::size_t at, std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes_.at(at + i) = static_cast<std::uint8_t>(bytes[i]);
        return *this;
    }
    // A short string: its length byte, then its bytes (the padding stays zero).
    TExpected& Str(std::size_t at, std::string_view gbk) {
        // One length byte limits the text to 255 bytes. The field's own capacity isn't checked
        // here, so a text that is too long would run into the next field without an exception
        // while it stays inside the packet.
        U8(at, static_cast<std::uint8_t>(gbk.size()));
        return Raw(at + 1, gbk);
    }
    // A counted text: the uint32 count, then the bytes.
    TExpected& Counted(std::size_t at, std::string_view gbk) {
        U32(at, static_cast<std::uint32_t>(gbk.size()));
        return Raw(at + 4, gbk);
    }
    TBytes Bytes() const { return bytes_; }

private:
    // Writes the lowest byte first, whatever the host's byte order. 0xFFFFFFFD with width 4
    // becomes FD FF FF FF, and 0x5566 with width 2 becomes 66 55.
    TExpected& Put(std::size_t at, std::uint64_t v, int width) {
        for (int i = 0; i < width; ++i)
            bytes_.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
        return *this;
    }
    TBytes bytes_;
};

// Packets as hexadecimal rows of 16 bytes with their offsets, so that a
// mismatch shows where the bytes differ.
std::string Hex(const std::vector<TBytes>& packets) {
    std::string out;
    char cell[32];
    for (const TBytes& packet : packets) {
        // The size goes into the text, so packets that differ in length alone still compare as
        // different. An empty list of packets gives an empty string.
        out += "packet of " + std::to_string(packet.size()) + " bytes";
        for (std::size_t i = 0; i < packet.size(); ++i) {
            // A new row starts at offsets 0, 16, 32 and so on. The offset is printed in decimal,
            // to match the decimal offsets used with TExpected.
            if (i % 16 == 0) {
                std::snprintf(cell, sizeof cell, "\n%04u:", static_cast<unsigned>(i));
                out += cell;
            }
            std::snprintf(cell, sizeof cell, " %02X", packet[i]);
            out += cell;
        }
        out += "\n";
    }
    return out;
}

// One request and what it must cause. Role is the role handed out by the session packet, Packets
// lists the expected sends in order, and Lines the expected view calls. A case that leaves Lines
// out expects the view to stay silent.
struct TRequestCase {
    const char* Name;
    std::uint16_t Role;
    std::function<void(IClientEngine&)> Call;
    std::vector<TBytes> Packets;
    std::vector<std::string> Lines;
};

// Builds the expected line with the same formatter and quoting helpers the program has, so these
// tests pin the message text and not the markup around it.
std::string SystemLine(const std::string& text) {
    return "OnChatLine " + TViewSinkPrinter::Quote(corvane::FormatSystemMessage(text).c_str()) + " 0 0";
}

}  // namespace

// Adds known session values, two other users and packet builders to the engine fixture. A test may
// change me_ and room_ first, then calls EnterAs, makes its requests, and compares the socket's
// record with the expected packets. Changes to me_ or room_ after EnterAs don't reach the engine's
// login packet.
class EngineRequestsTest : public EngineFixture {
protected:
    // The bytes of the three session values are all different, so a swapped field or a wrong byte
    // order shows up in the comparison.
    static constexpr std::uint32_t SessionA = 0xA1B2C3D4;
    static constexpr std::uint16_t SessionB = 0x5566;
    static constexpr std::uint32_t Session = 0x01020304;
    static constexpr std::int32_t Target = 555;        // on a private microphone
    static constexpr std::int32_t NoMicTarget = 556;   // on no microphone
    static constexpr std::uint16_t OrdinaryRole = 30;  // may whisper and post temporary notices

    // The own user is on a private microphone and both kinds of free microphone are allowed, so
    // the plain request cases meet no local refusal. The media addresses and port return in the
    // video answer: MediaIp1 is expected at offset 62, MediaIp2 at 66 and MediaPort at 70.
    EngineRequestsTest() {
        me_ = Me();
        me_.MicKind = 2;
        me_.MicIndex = -1;
        me_.MediaIp1 = 0x0100000A;
        me_.MediaIp2 = 0x0200000B;
        me_.MediaPort = 5000;
        room_ = Room();
        room_.ShowEnterLeave = 0;
        room_.FreePublicMic = 1;
        room_.FreePrivateMic = 1;
    }

    // Enters the room as `me` with `role` from the session values, with the
    // two targets present; the gift interval of entering has passed.
    void EnterAs(const TMyselfInfo& me, const TRoomInfo& room, std::uint16_t role) {
        // The order matters: the login answer brings Session with the room and own records, and
        // the session packet then brings SessionA, SessionB and the role. The expected packets
        // need all of these values.
        StartEntering();
        socket_->DeliverConnectResult(0);
        socket_->DeliverPacket(room_answers::LoginAccepted(Session, room, me));
        socket_->DeliverPacket(room_answers::SessionInfo(SessionA, SessionB, role));
        TRoomUserInfo target = MakeUser(Target, "乙", 1, 100);
        // MakeUser has no parameter for the microphone, so it is set here. Without it
        // RequestVideo(Target) would be refused like the one for NoMicTarget.
        target.MicKind = 2;
        socket_->DeliverPacket(room_answers::UserEnter(target));
        // The angle brackets in this nickname let the refusal test see that the name is escaped
        // before it enters a chat line.
        socket_->DeliverPacket(room_answers::UserEnter(MakeUser(NoMicTarget, "<坏>")));
        // The login answer counts as the last gift for the flood check, so without this step a
        // gift right after entering would be refused.
        host_.Advance(1000);
        lines_.clear();
        socket_->ClearRecord();
    }
    // Uses the fixture's records as they are at the moment of the call, including changes a test
    // has made to them.
    void EnterAs(std::uint16_t role) { EnterAs(me_, room_, role); }

    // A new engine on the same socket, not yet entering.
    void Recreate() {
        // The old engine is let go before the records are cleared, so whatever it sends or prints
        // on its way out is dropped too. The host is kept, which means its clock runs on from one
        // case to the next.
        engine_.Reset();
        socket_->ClearRecord();
        lines_.clear();
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
    }

    // Header with the session values, the own session at 20 and the own id at 24.
    static TExpected Standard(std::uint32_t cmd, std::size_t size) {
        // Adds offsets 20 to 27 to the shared header, so size must be at least 28. A request's own
        // fields start at 28.
        TExpected e = HeaderSession(cmd, size);
        e.U32(20, Session).U32(24, MyId);
        return e;
    }
    // Header with the session values and nothing else of the session.
    static TExpected HeaderSession(std::uint32_t cmd, std::size_t size) {
        // Fills offsets 8 to 13. Offsets 14 to 19 remain zero in every packet built from here
        // unless a case writes them.
        TExpected e = NoSession(cmd, size);
        e.U32(8, SessionA).U16(12, SessionB);
        return e;
    }
    // Sets the marker and the command alone. Offsets 8 to 19 are expected to be zero, so an engine
    // that filled in session values for these commands would fail the comparison.
    static TExpected NoSession(std::uint32_t cmd, std::size_t size) {
        TExpected e(size);
        e.U32(0, PACKET_MARKER).U32(4, cmd);
        return e;
    }

    // A room record whose every byte is set, "not used" ones included.
    static TRoomInfo SavedRoom() {
        TRoomInfo room;
        room.RoomId = RoomId;
        room.RoomName = "房间";
        room.OwnerId = 5;
        // The two zeros in the middle check that the positions of the array are kept: 6 is
        // expected in the first slot and 9 in the fourth, with no closing of the gap.
        room.ViceOwnerIds = {6, 0, 0, 9};
        room.HasPassword = 1;
        room.RoomPassword = "pw";
        room.Unused110 = {1, 2, 3, 4, 5, 6};
        room.GiftIntervalMs = 66;
        room.Unused120 = {7};
        room.AllowDice = 1;
        room.FreePrivateMic = 1;
        room.AllowColorWords = 1;
        room.PublicChatOn = 1;
        room.TempNoticeOn = 1;
        room.ShowEnterLeave = 1;
        room.Unused130 = {9, 8, 7, 6, 5, 4};
        return room;
    }
    static TBytes SavedRoomPacket() {
        TExpected e = Standard(CMD_SAVE_ROOM_INFO, 164);
        // The offsets added to this base count from the start of the room record. The record takes
        // 136 bytes, which gives the packet size: 28 + 136 = 164.
        const std::size_t at = 28;
        e.U32(at, RoomId).Str(at + 4, GbkRoom).U32(at + 55, 5);
        // The four vice owner ids start at record offset 59, four bytes each. The zero ids at 63
        // and 67 need no write.
        e.U32(at + 59, 6).U32(at + 71, 9).U8(at + 75, 1).Str(at + 76, "pw");
        // The text literal is measured up to its first zero byte, so this way of writing raw bytes
        // works because none of the six is zero.
        e.Raw(at + 110, "\x01\x02\x03\x04\x05\x06").U32(at + 116, 66).U8(at + 120, 7);
        // These are the six flags that SavedRoom sets to 1. Offsets 122, 124 and 127 are not
        // written, so they are expected to be zero.
        e.U8(at + 121, 1).U8(at + 123, 1).U8(at + 125, 1).U8(at + 126, 1).U8(at + 128, 1).U8(at + 129, 1);
        e.Raw(at + 130, "\x09\x08\x07\x06\x05\x04");
        return e.Bytes();
    }
    // Each notice travels in its own packet: index at 32, byte count at 34, text from 38. The four
    // GBK bytes of the first notice make a packet of 42 bytes, and an empty notice one of 38.
    static TBytes NoticePacket(std::uint16_t index, std::string_view gbk) {
        TExpected e = Standard(CMD_SAVE_ROOM_NOTICE, 38 + gbk.size());
        e.U16(32, index).Counted(34, gbk);
        return e.Bytes();
    }

    // Builds a fresh list on each call. The expected packets use the fixture's constants and the
    // values set in its constructor, so a case is valid after EnterAs with its own role and
    // unchanged me_ and room_.
    std::vector<TRequestCase> RequestCases() const {
        // 32 characters with their length byte take 33 bytes, so a digest written at 28 ends at
        // 60, before the nickname at 62.
        const std::string digest(32, 'a');
        const std::string newDigest(32, 'b');
        // Sizes follow from the fixed part plus the text in GBK bytes: a chat has 70 fixed bytes,
        // so a text of two Chinese characters gives 74. Signed arguments are expected in two's
        // complement, as with the gift value -3, written as 0xFFFFFFFD. A new case needs its full
        // size and each nonzero field; the count checked in the first test must grow with it.
        return {
            {"RequestMic",
             OrdinaryRole,
             [](IClientEngine& e) { e.RequestMic(2); },
             {Standard(CMD_TAKE_MIC, 30).U16(28, 2).Bytes()}},
            {"InviteToMic",
             OrdinaryRole,
             [](IClientEngine& e) { e.InviteToMic(3, Target); },
             {Standard(CMD_INVITE_TO_MIC, 66).Str(28, GbkMe).U32(60, Target).U16(64, 3).Bytes()}},
            {"ReleaseMic",
             OrdinaryRole,
             [](IClientEngine& e) { e.ReleaseMic(); },
             {Standard(CMD_RELEASE_MIC, 28).Bytes()}},
            {"CancelUserMic",
             OrdinaryRole,
             [](IClientEngine& e) { e.CancelUserMic(Target); },
             {Standard(CMD_CANCEL_USER_MIC, 64).Str(28, GbkMe).U32(60, Target).Bytes()}},
            {"SendChat",
             OrdinaryRole,
             [](IClientEngine& e) { e.SendChat(Target, "乙", 1, 1, "你好"); },
             {Standard(CMD_CHAT, 74)
                  .U32(28, Target)
                  .Str(32, GbkYi)
                  .U8(64, 1)
                  .U8(65, 1)
                  .Counted(66, GbkHello)
                  .Bytes()}},
            {"SendGift",
             OrdinaryRole,
             [](IClientEngine& e) { e.SendGift(Target, 12, -3, "祝福", 1); },
             {Standard(CMD_GIFT, 74)
                  .U32(28, Target)
                  .U32(32, 12)
                  .U32(36, 0xFFFFFFFD)
                  .U16(40, 1)
                  .U8(42, 1)
                  .Counted(43, GbkBlessing)
                  .Bytes()}},
            {"GiveCheque",
             OrdinaryRole,
             [](IClientEngine& e) { e.GiveCheque(Target, 9, 10, "乙"); },
             {NoSession(CMD_GIVE_CHEQUE, 104)
                  .U32(20, MyId)
                  .U32(24, Session)
                  .U32(28, RoomId)
                  .U16(32, 9)
                  .U16(34, 10)
                  .Str(36, GbkMe)
                  .U32(68, Target)
                  .Str(72, GbkYi)
                  .Bytes()}},
            {"ModifyMyInfo",
             OrdinaryRole,
             [digest, newDigest](IClientEngine& e) {
                 // The lambda holds its own copies of both digests, because the local strings of
                 // RequestCases are gone by the time it is called.
                 e.ModifyMyInfo(digest.c_str(), "新名", newDigest.c_str(), 7);
             },
             {Standard(CMD_MODIFY_INFO, 130)
                  .Str(28, digest)
                  .Str(62, GbkNewName)
                  .Str(94, newDigest)
                  .U16(128, 7)
                  .Bytes()}},
            {"ExchangeScore",
             OrdinaryRole,
             [](IClientEngine& e) { e.ExchangeScore(5000); },
             {Standard(CMD_EXCHANGE_SCORE, 66).U32(62, 5000).Bytes()}},
            {"PlayDice",
             OrdinaryRole,
             [](IClientEngine& e) { e.PlayDice(1); },
             {NoSession(CMD_DICE, 26).U32(20, MyId).U16(24, 1).Bytes()}},
            {"AddFavoriteRoom",
             OrdinaryRole,
             [](IClientEngine& e) { e.AddFavoriteRoom(); },
             {NoSession(CMD_ADD_FAVORITE, 28).U32(20, MyId).U32(24, RoomId).Bytes()}},
            {"QueryUserInfo",
             OrdinaryRole,
             [](IClientEngine& e) { e.QueryUserInfo(Target); },
             {NoSession(CMD_QUERY_USER_INFO, 36)
                  .U32(20, RoomId)
                  .U32(24, MyId)
                  .U32(28, Session)
                  .U32(32, Target)
                  .Bytes()}},
            {"SealUser",
             OrdinaryRole,
             [](IClientEngine& e) { e.SealUser(Target, 42, "乙"); },
             {NoSession(CMD_SEAL_USER, 106)
                  .U32(20, MyId)
                  .Str(24, GbkMe)
                  .U32(56, RoomId)
                  .U32(60, Session)
                  .U32(64, Target)
                  .Str(68, GbkYi)
                  .U32(100, 42)
                  .Bytes()}},
            {"ClearSeal",
             OrdinaryRole,
             [](IClientEngine& e) { e.ClearSeal(Target, "乙"); },
             {NoSession(CMD_CLEAR_SEAL, 104)
                  .U32(20, MyId)
                  .Str(24, GbkMe)
                  .U32(56, RoomId)
                  .U32(60, Session)
                  .U32(64, Target)
                  .Str(68, GbkYi)
                  .Bytes()}},
            {"QueryUserIP",
             OrdinaryRole,
             [](IClientEngine& e) { e.QueryUserIP(Target); },
             {NoSession(CMD_QUERY_USER_IP, 32).U32(20, Session).U32(24, MyId).U32(28, Target).Bytes()}},
            {"AddTempManager",
             OrdinaryRole,
             [](IClientEngine& e) { e.AddTempManager(Target); },
             {Standard(CMD_ADD_TEMP_MANAGER, 32).U32(28, Target).Bytes()}},
            {"RemoveTempManager",
             OrdinaryRole,
             [](IClientEngine& e) { e.RemoveTempManager(Target); },
             {Standard(CMD_REMOVE_TEMP_MANAGER, 32).U32(28, Target).Bytes()}},
            {"AddRoomManager",
             OrdinaryRole,
             [](IClientEngine& e) { e.AddRoomManager(Target); },
             {Standard(CMD_ADD_ROOM_MANAGER, 34).U16(28, 1).U32(30, Target).Bytes()}},
            {"PunishUser",
             OrdinaryRole,
             [](IClientEngine& e) { e.PunishUser(2, Target); },
             {Standard(CMD_PUNISH, 33).U8(28, 2).U32(29, Target).Bytes()}},
            {"SendTempNotice",
             OrdinaryRole,
             [](IClientEngine& e) { e.SendTempNotice("注意"); },
             {Standard(CMD_TEMP_NOTICE, 72).Str(32, GbkMe).Counted(64, GbkAttention).Bytes()}},
            {"SendSystemNotice",
             255,
             [](IClientEngine& e) { e.SendSystemNotice("系统"); },
             {HeaderSession(CMD_SYSTEM_NOTICE, 283)
                  .U32(20, MyId)
                  .U32(24, RoomId)
                  .U32(28, Session)
                  .Str(32, GbkSystem)
                  .Bytes()}},
            {"SendHorn",
             OrdinaryRole,
             [](IClientEngine& e) { e.SendHorn("喇叭", 1); },
             {HeaderSession(CMD_HORN, 327)
                  .U32(20, MyId)
                  .U32(24, RoomId)
                  .U32(28, Session)
                  .U16(38, 1)
                  .U16(40, 1)
                  .Str(42, GbkMe)
                  .Str(74, GbkHorn)
                  .Bytes()}},
            {"SaveRoomSettings",
             OrdinaryRole,
             [](IClientEngine& e) {
                 const TRoomInfo room = SavedRoom();
                 TRoomNotices notices;
                 // Covers four forms of notice: Chinese text, an empty text that still gets its
                 // packet, plain ASCII, and text with blanks around it that is expected without
                 // them.
                 notices.Notices = {"公告", "", "b", " c "};
                 // Both flags are set, so the room packet is expected first and then the four
                 // notices in index order.
                 e.SaveRoomSettings(&room, 1, &notices, 1);
             },
             {SavedRoomPacket(), NoticePacket(0, GbkNotice), NoticePacket(1, ""), NoticePacket(2, "b"),
              NoticePacket(3, "c")}},
            {"RequestVideo",
             OrdinaryRole,
             [](IClientEngine& e) { e.RequestVideo(Target); },
             {Standard(CMD_REQUEST_VIDEO, 68).Str(32, GbkMe).U32(64, Target).Bytes()}},
            {"CloseVideo",
             OrdinaryRole,
             [](IClientEngine& e) { e.CloseVideo(Target); },
             {NoSession(CMD_CLOSE_VIDEO, 28).U32(20, MyId).U32(24, Target).Bytes()}},
            {"CutPersonMic",
             OrdinaryRole,
             [](IClientEngine& e) { e.CutPersonMic(Target); },
             {NoSession(CMD_CUT_PERSON_MIC, 60).U32(20, MyId).Str(24, GbkMe).U32(56, Target).Bytes()}},
            {"AnswerVideoRequest",
             OrdinaryRole,
             [](IClientEngine& e) { e.AnswerVideoRequest(Target, 1); },
             {NoSession(CMD_ANSWER_VIDEO, 73)
                  .U32(20, MyId)
                  .Str(24, GbkMe)
                  .U32(56, Target)
                  .U16(60, 2)
                  .U32(62, 0x0100000A)
                  .U32(66, 0x0200000B)
                  .U16(70, 5000)
                  .U8(72, 1)
                  .Bytes()},
             {"OnPersonMicViewer 555 \"乙\" 100 1 1"}},
            {"BanChat",
             OrdinaryRole,
             [](IClientEngine& e) { e.BanChat(Target, 2, 86400000, 1); },
             {NoSession(CMD_BAN_CHAT, 41)
                  .U32(20, MyId)
                  .U32(24, Session)
                  .U32(28, Target)
                  .U32(32, 2)
                  .U32(36, 86400000)
                  .U8(40, 1)
                  .Bytes()}},
            {"ShakeWindow",
             OrdinaryRole,
             [](IClientEngine& e) { e.ShakeWindow(Target); },
             {NoSession(CMD_SHAKE_WINDOW, 92).U32(20, MyId).Str(24, GbkMe).U32(56, Target).Bytes()}},
        };
    }

    // Starting values for the login answer. Tests that need another microphone state or role
    // change these or a copy of them before entering.
    TMyselfInfo me_;
    TRoomInfo room_;
};

TEST_F(EngineRequestsTest, EveryRequestGoesOutWithItsExactBytes) {
    const auto cases = RequestCases();
    EXPECT_EQ(cases.size(), 29u);  // every request method of the room window
    for (const TRequestCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh engine for each case keeps one request from affecting the next: releasing the
        // microphone, for example, changes the own record, and a sent gift starts a new waiting
        // time.
        Recreate();
        EnterAs(c.Role);
        c.Call(*engine_.Get());
        // Compares the whole record, so an extra packet or a wrong order fails as surely as a
        // wrong byte.
        EXPECT_EQ(Hex(socket_->Sent()), Hex(c.Packets));
        EXPECT_EQ(TakeLines(), c.Lines);
    }
}

TEST_F(EngineRequestsTest, NothingIsSentBeforeTheRoomLoginOrAfterLeaving) {
    const auto cases = RequestCases();
    // Each entry brings a new engine to one state in which requests must have no effect: three
    // before an accepted login and two after the room is gone.
    const std::vector<std::pair<const char*, std::function<void()>>> phases = {
        {"created", [] {}},
        {"logging in",
         [this] {
             StartEntering();
             socket_->DeliverConnectResult(0);
         }},
        {"refused",
         [this] {
             StartEntering();
             socket_->DeliverConnectResult(0);
             socket_->DeliverPacket(room_answers::LoginRefused("no"));
         }},
        {"left",
         [this] {
             // The highest role the cases use is taken here, so silence after leaving can't be put
             // down to a role that is too low.
             EnterAs(255);
             engine_->LeaveRoom();
         }},
        {"link lost",
         [this] {
             EnterAs(255);
             // No packet is delivered while the clock moves past the limit, which makes the engine
             // treat the link as lost.
             host_.Advance(TClientEngine::LinkLossMs + 1000);
         }},
    };
    for (const auto& [name, reach] : phases) {
        SCOPED_TRACE(name);
        Recreate();
        reach();
        // Drops what the engine sent and printed while reaching the state, such as its own login
        // traffic, so the checks below see the requests alone.
        socket_->ClearRecord();
        lines_.clear();
        for (const TRequestCase& c : cases)
            c.Call(*engine_.Get());
        // These would meet local refusals in a room: no microphone to release, or a gift sent too
        // soon. Here even the refusal line must be missing, so the room check has to come before
        // those checks.
        engine_->RequestMic(1);
        engine_->ReleaseMic();
        engine_->SendGift(Target, 1, 1, "", 0);
        EXPECT_TRUE(socket_->Sent().empty());
        EXPECT_TRUE(lines_.empty());
    }

    // The engine's own requests are not held back: the login still completes.
    Recreate();
    // The early requests must not disturb a login that follows on the same engine.
    for (const TRequestCase& c : cases)
        c.Call(*engine_.Get());
    EnterAs(OrdinaryRole);
    engine_->AddFavoriteRoom();
    // The phases above show that this request is dropped before an accepted login, so its command
    // in the record proves that the login went through. EnterAs has cleared the earlier packets,
    // which leaves one command.
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_ADD_FAVORITE});
}

TEST_F(EngineRequestsTest, LocalRefusalsShowASystemLineAndSendNothing) {
    // Setup changes copies of the own and room records before the login, so the engine learns the
    // state from the server's answer as in real use. Sent holds command numbers alone; the exact
    // bytes are checked by the first test.
    struct TRefusalCase {
        const char* Name;
        std::function<void(TMyselfInfo&, TRoomInfo&)> Setup;
        std::function<void(IClientEngine&)> Call;
        std::vector<std::uint32_t> Sent;
        std::string Line;  // the refusal's text; empty: no line
    };
    // Turns off both free microphone flags, which shows that mode 0 passes without either of them.
    const auto noFreeMics = [](TMyselfInfo&, TRoomInfo& room) {
        room.FreePublicMic = 0;
        room.FreePrivateMic = 0;
    };
    // Returns a function that holds copies of its three arguments. A reference would dangle, since
    // the arguments end when this outer call returns.
    const auto level = [](std::uint16_t value, bool publicFree, bool privateFree) {
        return [=](TMyselfInfo& me, TRoomInfo& room) {
            me.Level = value;
            room.FreePublicMic = publicFree ? 1 : 0;
            room.FreePrivateMic = privateFree ? 1 : 0;
        };
    };
    // The value set here also becomes the role in the session packet, because the loop passes
    // me.Role on to EnterAs.
    const auto role = [](std::uint16_t value) {
        return [=](TMyselfInfo& me, TRoomInfo&) { me.Role = value; };
    };
    const auto noChange = [](TMyselfInfo&, TRoomInfo&) {};
    const std::string publicMic = "本房间不允许注册用户自由上公麦";
    const std::string privateMic = "本房间不允许注册用户自由上私麦";

    // Most cases come as neighbours on both sides of a limit: level 100 is refused a microphone
    // and 101 is not, role 28 may not post a temporary notice and 29 may. Role 257 has the low
    // byte 1, yet its whisper must pass, so the engine has to compare the full 16 bits. An empty
    // Sent with an empty Line means the request is dropped without a word.
    const std::vector<TRefusalCase> cases = {
        {"public mic, level 100",
         level(100, false, true),
         [](IClientEngine& e) { e.RequestMic(1); },
         {},
         publicMic},
        {"public mic, level 101",
         level(101, false, false),
         [](IClientEngine& e) { e.RequestMic(1); },
         {CMD_TAKE_MIC},
         ""},
        // 40000 is negative as a signed 16-bit level.
        {"public mic, level 40000",
         level(40000, false, true),
         [](IClientEngine& e) { e.RequestMic(1); },
         {},
         publicMic},
        {"private mic 2", level(100, true, false), [](IClientEngine& e) { e.RequestMic(2); }, {}, privateMic},
        {"private mic 4", level(100, true, false), [](IClientEngine& e) { e.RequestMic(4); }, {}, privateMic},
        {"private mic allowed",
         level(100, false, true),
         [](IClientEngine& e) { e.RequestMic(3); },
         {CMD_TAKE_MIC},
         ""},
        {"mic mode 0 in a strict room",
         noFreeMics,
         [](IClientEngine& e) { e.RequestMic(0); },
         {CMD_TAKE_MIC},
         ""},
        {"negative mic mode", noChange, [](IClientEngine& e) { e.RequestMic(-1); }, {}, ""},
        {"release, on no mic",
         [](TMyselfInfo& me, TRoomInfo&) {
             // Both values must be -1 for the engine to see the user as being on no microphone.
             me.MicKind = -1;
             me.MicIndex = -1;
         },
         [](IClientEngine& e) { e.ReleaseMic(); },
         {},
         "您没有上麦!"},
        {"release, on a public slot only",
         [](TMyselfInfo& me, TRoomInfo&) {
             // Slot 0 is a real public slot, so a release is sent although MicKind is -1. A test
             // for an index above zero would wrongly refuse it.
             me.MicKind = -1;
             me.MicIndex = 0;
         },
         [](IClientEngine& e) { e.ReleaseMic(); },
         {CMD_RELEASE_MIC},
         ""},
        {"whisper as role 1",
         role(1),
         [](IClientEngine& e) { e.SendChat(Target, "乙", 1, 0, "x"); },
         {},
         "注册用户和游客不能使用私聊功能！请购买会员！"},
        {"public chat as role 1",
         role(1),
         [](IClientEngine& e) { e.SendChat(0, "", 0, 0, "x"); },
         {CMD_CHAT},
         ""},
        {"whisper as role 257",
         role(257),
         [](IClientEngine& e) { e.SendChat(Target, "乙", 1, 0, "x"); },
         {CMD_CHAT},
         ""},
        {"temporary notice, role 28", role(28), [](IClientEngine& e) { e.SendTempNotice("x"); }, {}, ""},
        {"temporary notice, role 29",
         role(29),
         [](IClientEngine& e) { e.SendTempNotice("x"); },
         {CMD_TEMP_NOTICE},
         ""},
        {"system notice, role 254", role(254), [](IClientEngine& e) { e.SendSystemNotice("x"); }, {}, ""},
        {"invite to mic kind 0", noChange, [](IClientEngine& e) { e.InviteToMic(0, Target); }, {}, ""},
        {"invite to mic kind -1", noChange, [](IClientEngine& e) { e.InviteToMic(-1, Target); }, {}, ""},
        {"video of a user not here", noChange, [](IClientEngine& e) { e.RequestVideo(999); }, {}, ""},
        {"video of a user on no mic",
         noChange,
         [](IClientEngine& e) { e.RequestVideo(NoMicTarget); },
         {},
         "&lt;坏&gt;(556) 没有上私麦, 视频无法连接!"},
        {"video answer, refused",
         noChange,
         [](IClientEngine& e) { e.AnswerVideoRequest(Target, 0); },
         {CMD_ANSWER_VIDEO},
         ""},
        {"video answer to a user not here",
         noChange,
         [](IClientEngine& e) { e.AnswerVideoRequest(999, 1); },
         {CMD_ANSWER_VIDEO},
         ""},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Recreate();
        TMyselfInfo me = me_;
        // Set before Setup runs, so that a case about roles can replace it.
        me.Role = OrdinaryRole;
        TRoomInfo room = room_;
        c.Setup(me, room);
        // The login record and the session packet carry the same role, so the outcome doesn't
        // depend on which of the two the engine reads.
        EnterAs(me, room, me.Role);
        c.Call(*engine_.Get());
        EXPECT_EQ(socket_->SentCommands(), c.Sent);
        // An empty Line becomes an empty list, not a list with one empty line, so any output at
        // all fails such a case.
        const std::vector<std::string> lines =
            c.Line.empty() ? std::vector<std::string>{} : std::vector<std::string>{SystemLine(c.Line)};
        EXPECT_EQ(TakeLines(), lines);
    }
}

TEST_F(EngineRequestsTest, ReleasingForgetsTheMicrophoneAtOnce) {
    // Has to be set before EnterAs, because the engine takes its microphone state from the login
    // answer.
    me_.MicKind = 1;
    me_.MicIndex = 2;
    EnterAs(OrdinaryRole);
    engine_->ReleaseMic();
    // No packet has been delivered since the request, so the engine must have reset its own record
    // itself and not on the server's answer.
    EXPECT_EQ(engine_->GetMyself()->MicKind, -1);
    EXPECT_EQ(engine_->GetMyself()->MicIndex, -1);
    // The second release finds the state already cleared: it adds the refusal line and no second
    // command.
    engine_->ReleaseMic();
    EXPECT_EQ(socket_->SentCommands(), std::vector<std::uint32_t>{CMD_RELEASE_MIC});
    EXPECT_EQ(TakeLines(), std::vector<std::string>{SystemLine("您没有上麦!")});
}

TEST_F(EngineRequestsTest, GiftsWithinTwoHundredMillisecondsOfTheLastAreRefused) {
    const std::string tooFast = SystemLine("您送礼的速度太快了,请休息一会");
    // The steps are spelled out because EnterAs would move the clock by 1000 ms and hide the
    // waiting time that starts with the login answer. The session packet is left out, and gifts
    // pass without it.
    StartEntering();
    socket_->DeliverConnectResult(0);
    socket_->DeliverPacket(room_answers::LoginAccepted(Session, room_, me_));
    socket_->ClearRecord();
    lines_.clear();

    // Counted from the login, the calls come at 0, 200, 201, 351 and 451 ms. The room record has a
    // GiftIntervalMs of 100, yet the gift at 200 ms is refused, so that value is not the limit in
    // force here.
    const auto gift = [this] { engine_->SendGift(Target, 1, 1, "", 0); };
    gift();  // at the login answer: refused
    host_.Advance(200);
    gift();  // 200 ms: still refused
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{tooFast, tooFast}));
    host_.Advance(1);
    gift();  // 201 ms: passes
    host_.Advance(150);
    gift();  // 150 ms after it: refused
    host_.Advance(100);
    // This is just 100 ms after the refused gift. It passes because a refusal doesn't restart the
    // waiting time; the interval runs from the last gift that was sent.
    gift();  // 250 ms after the last one sent: passes
    EXPECT_EQ(socket_->SentCommands(), (std::vector<std::uint32_t>{CMD_GIFT, CMD_GIFT}));
    EXPECT_EQ(TakeLines(), std::vector<std::string>{tooFast});
}

TEST_F(EngineRequestsTest, EmptyTextsKeepTheFixedPart) {
    EnterAs(OrdinaryRole);
    // A null text must act as an empty one: the packet keeps its 70 fixed bytes and gains none.
    engine_->SendGift(Target, 7, 1, nullptr, 0);
    engine_->SendChat(0, nullptr, 0, 0, nullptr);
    const TBytes gift = socket_->LastSent(CMD_GIFT);
    ASSERT_EQ(gift.size(), 70u);
    // The four bytes of the text count are joined with OR, so the result is zero just when each of
    // them is zero.
    EXPECT_EQ(gift[43] | gift[44] | gift[45] | gift[46], 0);
    // With target 0, a null nickname and a null text, nothing but the header is left to write; the
    // nickname's length byte and the text count stay zero.
    EXPECT_EQ(Hex({socket_->LastSent(CMD_CHAT)}), Hex({Standard(CMD_CHAT, 70).Bytes()}));
}

TEST_F(EngineRequestsTest, LongTextsAreCutToTheirFieldAtACharacterBoundary) {
    EnterAs(OrdinaryRole);
    const std::string ascii40(40, 'n');
    // The nickname field holds 31 bytes after its length byte. At two bytes a character, 15
    // characters fit with 30 bytes, and the 31st byte must stay zero and not hold half of the
    // sixteenth.
    const std::string chinese20 = Repeat("一", 20);  // 40 GBK bytes
    engine_->SendChat(Target, ascii40.c_str(), 0, 0, "");
    engine_->SendChat(Target, chinese20.c_str(), 0, 0, "");
    engine_->SendChat(Target, ("a" + chinese20).c_str(), 0, 0, "");
    engine_->SendHorn(Repeat("一", 130).c_str(), 0);

    // This refers to the socket's own record, so the record must not be cleared while the checks
    // below use it.
    const auto& sent = socket_->Sent();
    ASSERT_EQ(sent.size(), 4u);
    // Takes the length byte together with the full capacity of the field, so the padding after the
    // text is compared as well.
    const auto field = [](const TBytes& packet, std::size_t at, std::size_t capacity) {
        return std::string(packet.begin() + static_cast<std::ptrdiff_t>(at),
                           packet.begin() + static_cast<std::ptrdiff_t>(at + 1 + capacity));
    };
    const auto expected = [](std::string_view gbk, std::size_t capacity) {
        // Starts from zeros, which makes the comparison fail if any byte of the cut text were left
        // behind in the padding.
        std::string out(1 + capacity, '\0');
        out[0] = static_cast<char>(gbk.size());
        out.replace(1, gbk.size(), gbk);
        return out;
    };
    EXPECT_EQ(field(sent[0], 32, 31), expected(std::string(31, 'n'), 31));
    EXPECT_EQ(field(sent[1], 32, 31), expected(Repeat(GbkOne, 15), 31));  // 30 bytes: no half character
    // The single-byte letter shifts the pairs by one: 1 + 30 bytes fill all 31 places, so the cut
    // must follow the characters and not just round down to an even length.
    EXPECT_EQ(field(sent[2], 32, 31), expected("a" + Repeat(GbkOne, 15), 31));
    // 130 characters are 260 bytes; the field takes 250, which is exactly 125 characters.
    EXPECT_EQ(field(sent[3], 74, 250), expected(Repeat(GbkOne, 125), 250));
    // The same size as the short horn in the request table: this packet doesn't grow with its
    // text.
    EXPECT_EQ(sent[3].size(), 327u);
}

TEST_F(EngineRequestsTest, SavedNoticesAreCutToTheirArrayThenTrimmed) {
    EnterAs(OrdinaryRole);
    TRoomNotices notices;
    // The s suffix keeps the zero byte and what follows inside the string. A plain literal would
    // lose them here, and the engine's own stop at the zero would go untested.
    notices.Notices[0] = "  公告\0隐藏 "s;                 // only the text before the zero
    notices.Notices[1] = " \t\r\n ";                       // blank: sent empty
    // The limit is 501 bytes, an odd number, so the last whole character ends at byte 500.
    notices.Notices[2] = Repeat("一", 301);                // 602 bytes: 500 kept, no half character
    // The order of the two steps decides the result. The cut keeps the control byte, the blank and
    // 499 letters; trimming then removes the first two. Trimming first would leave 501 letters.
    notices.Notices[3] = "\x01 " + std::string(600, 'x');  // cut to 501 bytes, then trimmed
    // The room flag is set but the room pointer is null: no room packet is expected, while the
    // notices still go out.
    engine_->SaveRoomSettings(nullptr, 1, &notices, 1);
    const std::vector<TBytes> expected = {NoticePacket(0, GbkNotice), NoticePacket(1, ""),
                                          NoticePacket(2, Repeat(GbkOne, 250)),
                                          NoticePacket(3, std::string(499, 'x'))};
    EXPECT_EQ(Hex(socket_->Sent()), Hex(expected));

    // Nothing changed: nothing sent.
    socket_->ClearRecord();
    // Both records are present and filled here, so it is the two zero flags alone that hold the
    // packets back.
    const TRoomInfo room = SavedRoom();
    engine_->SaveRoomSettings(&room, 0, &notices, 0);
    EXPECT_TRUE(socket_->Sent().empty());
}
