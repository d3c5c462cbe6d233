// Every message type: written, read back equal, its command id and marker in
// place, and a copy one byte short of what its reader needs refused. The
// table covers every id of the command table.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"
#include "Common/Messages/LoginMessages.h"
#include "Common/Messages/MicMessages.h"
#include "Common/Messages/ModerationMessages.h"
#include "Common/Messages/NoticeMessages.h"
#include "Common/Messages/RoomEntryMessages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of the table. Check hides the message type behind a plain call, so messages of unrelated
// types fit in one vector, while Cmd can be read without running the check.
struct TCase {
    std::string Name;
    std::uint32_t Cmd = 0;
    std::function<void()> Check;
};

// Little-endian and independent of the codec: 16 20 00 00 gives 0x2016. The top byte is widened to
// unsigned before the shift, so a byte of 0x80 or more doesn't go through the sign bit of an int.
// The caller makes sure that four bytes are there.
std::uint32_t U32At(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// `shortest`: the least a packet of these values needs (0: all of it).
template <class TMessage>
TCase RoundTrip(std::string name, TMessage message, std::size_t shortest = 0) {
    TCase c;
    c.Name = std::move(name);
    c.Cmd = TMessage::Cmd;
    // The message is captured by value, because the check runs after RoundTrip has returned. The
    // lambda returns void, as gtest's ASSERT macros require; a failed one leaves this check only.
    c.Check = [message, shortest] {
        const Bytes bytes = message.Write();
        // Size is a lower bound here, since lists and free texts make a packet longer: a TGift is
        // 70 bytes without text and 100 with 30 characters.
        ASSERT_GE(bytes.size(), TMessage::Size);
        EXPECT_EQ(U32At(bytes, 0), PACKET_MARKER);
        EXPECT_EQ(U32At(bytes, 4), TMessage::Cmd);

        const std::optional<TMessage> back = TMessage::Read(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(*back == message);
        // Writing the copy again must give the same bytes, which would also reveal a field that
        // operator== leaves out.
        EXPECT_EQ(back->Write(), bytes);

        const std::size_t needed = shortest == 0 ? bytes.size() : shortest;
        // The shortest prefix must be accepted and one a single byte shorter refused, which fixes
        // the limit exactly. For the session info without history, 38 bytes can be read and 37
        // can't.
        EXPECT_TRUE(
            TMessage::Read(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(needed))));
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(needed) - 1);
        EXPECT_FALSE(TMessage::Read(cut).has_value()) << "a copy of " << cut.size() << " bytes";
    };
    return c;
}

// Values with their top bit set, such as 0xCAFEBABE in 32 bits and 0xBEEF in 16, would show a
// field that is written too narrow.
const TStandardPrefix Prefix{0xCAFEBABE, 0xBEEF, 5001, 1001};
const THeaderSession HeaderSession{0x10001, 7};
// Three double-byte characters: 9 bytes as UTF-8 here, 6 as GBK in the packet, so a round trip has
// to convert both ways.
const std::string Nick = "公麦甲";
const std::string OtherNick = "乙";
const std::string Digest = "0123456789abcdef0123456789abcdef";

// Only the id varies between users, so in a list of two it is the ids that show that the order is
// kept. Fields not set here keep their defaults.
TRoomUserInfo User(std::uint32_t id) {
    TRoomUserInfo u;
    u.UserId = id;
    u.Nickname = Nick;
    u.FaceIndex = 3;
    u.MicKind = 2;
    u.Role = 50;
    u.Level = 1030;
    u.StarTitle = 2016;
    u.HasCamera = 1;
    u.ChatBanned = 1;
    u.SealId = 12;
    return u;
}

TMicInfo Mic(std::uint32_t id) {
    TMicInfo m;
    m.UserId = id;
    m.Nickname = Nick;
    m.MicKind = 1;
    m.MicIndex = 2;
    m.MediaIp1 = 0x0100007F;
    m.MediaIp2 = 0x0200007F;
    m.MediaPort = 5000;
    // Bytes the program gives no meaning must survive as well; index 7 is the last of the eight.
    m.Unused54[7] = 9;
    return m;
}

TRoomInfo Room() {
    TRoomInfo r;
    r.RoomId = 77;
    r.RoomName = "大厅一";
    r.OwnerId = 5;
    // The zero has to stay in third place. Packing the nonzero ids together would break the
    // comparison.
    r.ViceOwnerIds = {6, 7, 0, 9};
    r.HasPassword = 1;
    r.RoomPassword = "pw";
    // This is byte 112 of the room record, and Unused130[5] below is byte 135, its last.
    r.Unused110[2] = 0x11;
    r.GiftIntervalMs = 100;
    r.FreePublicMic = 1;
    r.ShowEnterLeave = 1;
    r.Unused130[5] = 0x22;
    return r;
}

TMyselfInfo Myself() {
    TMyselfInfo m;
    m.UserId = 1001;
    m.Nickname = Nick;
    m.EnterKey = "key-42";
    m.Gold = 500;
    // The negative score here and the largest 32-bit tick below check that neither sign nor width
    // is lost.
    m.Score = -60;
    m.Role = 235;
    m.Level = 1010;
    m.SessionA = 3;
    m.MicKind = 4;
    m.GiftTick = 0xFFFFFFFF;
    return m;
}

// Sent on its own in the gift broadcast and embedded in the session info, so the same record is
// tested at two places in a packet.
TGiftShowRecord Gift() {
    TGiftShowRecord g;
    g.SenderId = 11;
    g.SenderNick = Nick;
    g.ReceiverId = 12;
    g.ReceiverNick = OtherNick;
    g.GiftId = 7;
    g.Count = 99;
    g.GiftName = "玫瑰";
    g.GiveTime = TDateTime(45000.5);
    g.GiftText = "送给你";
    g.Platform = 2;
    g.FromPlatform = 1;
    return g;
}

TCastleRecord Castle() {
    TCastleRecord c;
    c.KingId = 11;
    c.KingNick = Nick;
    c.QueenId = 12;
    c.QueenNick = OtherNick;
    c.SinceTime = TDateTime(45001.25);
    c.Cavalry = 300;
    return c;
}

TChequeRecord Cheque() {
    TChequeRecord c;
    c.Unused0 = {1, 2, 3, 4};
    c.PictureId = 3;
    c.Amount = -2;
    c.SenderId = 11;
    c.SenderNick = Nick;
    c.ReceiverId = 12;
    c.ReceiverNick = OtherNick;
    c.GiveTime = TDateTime(45002.75);
    return c;
}

std::vector<TCase> RoomEntryCases() {
    TSessionInfo session{HeaderSession, 235, 1, Gift(), Castle(), Cheque()};
    // Without gift, castle and cheque the reader needs 38 bytes. That is the full 363 less the
    // three records, whose last fields end at 153, 84 and 88 bytes.
    TSessionInfo noHistory;
    noHistory.Session = HeaderSession;
    noHistory.Role = 3;
    // A refused login needs 129 bytes, too few to hold even the 136-byte room record, so both of
    // its records must be left at their defaults for the comparison to hold. The reserved message
    // needs only the marker and the command id, 8 bytes.
    return {
        RoundTrip("keepalive", TKeepalive{Prefix}),
        RoundTrip("keepalive answer", TKeepaliveAns{}),
        RoundTrip("room login", TRoomLogin{1001, Digest, "00-11-22-33-44-55", 77, "pw", 1, 1}),
        RoundTrip("login accepted", TRoomLoginAns{9999, "", Room(), Myself()}),
        RoundTrip("login refused", TRoomLoginAns{0, "房间已满", {}, {}}, 129),
        RoundTrip("enter room", TEnterRoom{Prefix, "key-42"}),
        RoundTrip("leave room", TLeaveRoom{Prefix, 77}),
        RoundTrip("session info with history", session),
        RoundTrip("session info without history", noHistory, 38),
        RoundTrip("user enter", TUserEnter{User(11)}),
        RoundTrip("user list", TUserList{2, {User(11), User(12)}}),
        RoundTrip("user leave", TUserLeave{11, Nick}),
        RoundTrip("room notice", TRoomNoticeMsg{2, "欢迎光临{style}color:red"}),
        RoundTrip("user renamed", TUserRenamed{11, Nick, 4}),
        RoundTrip("reserved", TReserved2073{}, 8),
    };
}

std::vector<TCase> MicCases() {
    // Negative numbers, such as -1 in TRequestVideoIn and -2 in TMicReleased, have to keep their
    // sign through the unsigned bytes on the wire.
    return {
        RoundTrip("take mic", TTakeMic{Prefix, 3}),
        RoundTrip("release mic", TReleaseMic{Prefix}),
        RoundTrip("invite to mic", TInviteToMic{Prefix, Nick, 12, 1}),
        RoundTrip("cancel user mic", TCancelUserMic{Prefix, Nick, 12}),
        RoundTrip("request video", TRequestVideo{Prefix, Nick, 12}),
        RoundTrip("video request in", TRequestVideoIn{12, 50, -1, Nick}),
        RoundTrip("answer video", TAnswerVideo{11, Nick, 12, 4, 0x0100007F, 0x0200007F, 5000, 1}),
        RoundTrip("close video", TCloseVideo{1001, 12}),
        RoundTrip("viewer left", TCloseVideoIn{12}),
        RoundTrip("cut person mic", TCutPersonMic{1001, Nick, 12}),
        RoundTrip("cut off", TCutPersonMicIn{11, Nick}),
        RoundTrip("mic list", TMicList{2, {Mic(11), Mic(12)}}),
        RoundTrip("mic list update", TMicListUpdate{1, {Mic(13)}}),
        RoundTrip("mic update", TMicUpdate{11, Nick, 3, 1, 2, 5000}),
        RoundTrip("mic taken", TMicTaken{11, Nick, 12, OtherNick, -1, 2, 0xFFFF, 1, 2, 5000}),
        RoundTrip("mic released", TMicReleased{-2, "系统", 12, OtherNick, 1, 4}),
        RoundTrip("take mic refused", TTakeMicAns{4}),
        RoundTrip("invite refused", TInviteToMicAns{5}),
        RoundTrip("release mic answer", TReleaseMicAns{}, 8),
    };
}

std::vector<TCase> ChatAndGiftCases() {
    // TGiftAns comes twice because its code decides how much the reader needs: the whole packet
    // with CodePartly, 28 bytes with code 1. The TGift rows use the default limit, so losing even
    // the last zero byte after the text is an error.
    return {
        RoundTrip("chat", TChat{Prefix, 12, OtherNick, 1, 1, "<b>大家好</b>"}),
        RoundTrip("chat message", TChatMsg{11, Nick, 12, OtherNick, 1, 0, "你好"}),
        RoundTrip("shake window", TShakeWindow{1001, Nick, 12}),
        RoundTrip("shaken", TShakeWindowIn{11, Nick}),
        RoundTrip("dice", TDice{1001, 1}),
        RoundTrip("dice answer", TDiceAns{1001, 100, 990, 2}),
        RoundTrip("dice line", TDiceMsg{11, Nick, -4}),
        RoundTrip("gift", TGift{Prefix, 12, 7, 99, 1, "送给你"}),
        RoundTrip("gift without text", TGift{Prefix, 12, 7, 1, 0, ""}),
        RoundTrip("give cheque", TGiveCheque{1001, 5001, 77, 3, 2, Nick, 12, OtherNick}),
        RoundTrip("exchange score", TExchangeScore{Prefix, 1000}),
        RoundTrip("gift refused partly", TGiftAns{TGiftAns::CodePartly, 3}),
        RoundTrip("gift refused", TGiftAns{1, 0}, 28),
        RoundTrip("gift given", TGiftGiven{11, 12, 7, "玫瑰", 0xCAFE, 2, 10, 4, 400, 900, 70}),
        RoundTrip("gift record",
                  TGiftRecord{0, 11, Nick, 12, OtherNick, 400, 900, 70, 100, 2, "玫瑰", 7, 4, 30}),
        RoundTrip("gift broadcast", TGiftBroadcast{Gift()}),
        RoundTrip("world gift", TWorldGiftMsg{11, 12, Nick, OtherNick, 7, "玫瑰", 99, 88}),
        RoundTrip("lucky gift", TLuckyGift{11, Nick, 0, "星", 500, 10}),
        RoundTrip("lucky gift line", TLuckyGiftMsg{11, Nick, 88, "星", 2, 10}),
        RoundTrip("cheque", TChequeMsg{Cheque()}),
        RoundTrip("seal answer", TSealUserAns{7, 1001, 400}),
        RoundTrip("clear seal answer", TClearSealAns{0, 1001, 300}),
        RoundTrip("cheque answer", TGiveChequeAns{1001, 7, 200}),
        RoundTrip("horn answer", THornAns{1001, 0, 100}),
        RoundTrip("exchange answer", TExchangeScoreAns{"积分不足", 5, 6}),
    };
}

std::vector<TCase> NoticeCases() {
    // ASCII takes one byte per character in GBK, so these give exactly 250 and 100 bytes of text.
    // A codec that dropped the last character would fail the comparison.
    const std::string full250(250, 'h');
    const std::string full100(100, 'x');
    TSystemNoticeEx notice{"系统维护"};
    return {
        RoundTrip("temp notice", TTempNotice{Prefix, Nick, "今晚八点开会"}),
        RoundTrip("temp notice line", TTempNoticeMsg{1001, Nick, "今晚八点开会"}),
        RoundTrip("system notice", TSystemNotice{HeaderSession, 1001, 77, 5001, "系统维护"}),
        RoundTrip("system notice line", TSystemNoticeMsg{full250}),
        // A packet cut short holds what text it holds: only the header is needed.
        RoundTrip("system notice for the horn view", notice, TMsgHeader::Size),
        RoundTrip("horn", THorn{HeaderSession, 1001, 77, 5001, 1, Nick, "喇叭"}),
        RoundTrip("horn line", THornMsg{11, 77, Nick, 1, 100, -1, 2, 1, full250}),
        RoundTrip("room broadcast", TRoomBroadcast{78}),
        RoundTrip("modify info", TModifyInfo{Prefix, Digest, Nick, Digest, 6}),
        RoundTrip("modify info answer", TModifyInfoAns{full100}),
        RoundTrip("add favorite", TAddFavorite{1001, 77}),
        RoundTrip("favorite added", TAddFavoriteAns{1001}),
        RoundTrip("no right", TNoRight{}),
        RoundTrip("save room info", TSaveRoomInfo{Prefix, Room()}),
        RoundTrip("save room notice", TSaveRoomNotice{Prefix, 3, "公告"}),
        RoundTrip("room info changed", TRoomInfoChanged{Room()}),
        RoundTrip("query user info", TQueryUserInfo{77, 1001, 5001, 12}),
        RoundTrip("user info", TQueryUserInfoAns{0, 12, 300, 400, 0x0100007F}),
        RoundTrip("query user ip", TQueryUserIp{5001, 1001, 12}),
        RoundTrip("user ip", TQueryUserIpAns{0, 1001, 12, 0x0100007F, full100}),
        RoundTrip("castle changed", TCastleChanged{1, Castle()}),
    };
}

std::vector<TCase> ModerationCases() {
    // Where a row names two users, their ids and nicknames differ, so swapping them in only the
    // reader or the writer breaks the comparison. The empty nickname beside id -1 checks that a
    // text of length zero leaves the fields after it in place.
    return {
        RoundTrip("punish", TPunish{Prefix, 2, 12}),
        RoundTrip("punish answer", TPunishAns{3, 10}),
        RoundTrip("user punished", TUserPunished{11, Nick, 2, 12, OtherNick}),
        RoundTrip("add temp manager", TAddTempManager{Prefix, 12}),
        RoundTrip("remove temp manager", TRemoveTempManager{Prefix, 12}),
        RoundTrip("add room manager", TAddRoomManager{Prefix, 12}),
        RoundTrip("temp manager added", TTempManagerAdded{11, Nick, 12, OtherNick, 25}),
        RoundTrip("temp manager removed", TTempManagerRemoved{11, Nick, 12, OtherNick, 1}),
        RoundTrip("room manager added", TRoomManagerAdded{11, Nick, 12, OtherNick, 49}),
        RoundTrip("ban chat", TBanChat{1001, 5001, 12, 2, 86400000, 1}),
        RoundTrip("chat ban", TChatBanMsg{11, Nick, 12, OtherNick, 2, 1}),
        RoundTrip("seal user", TSealUser{1001, Nick, 77, 5001, 12, OtherNick, 15}),
        RoundTrip("clear seal", TClearSeal{1001, Nick, 77, 5001, 12, OtherNick, 0}),
        RoundTrip("seal applied", TSealApplied{11, Nick, 12, OtherNick, 15}),
        RoundTrip("seal cleared", TSealCleared{-1, "", 12, OtherNick, 0x10015}),
    };
}

std::vector<TCase> LoginCases() {
    TLoginAns accepted;
    accepted.UserId = 1001;
    accepted.Nickname = Nick;
    accepted.FaceIndex = -1;
    accepted.Score = 60;
    accepted.Gold = 500;
    accepted.Role = 50;
    accepted.Level = 1030;
    accepted.StarTitle = 2016;
    accepted.LineCode = 2;
    // Entries 0 and 19 are set and those between stay empty, so the list has to keep positions and
    // not just the filled entries.
    accepted.RoomServers[0] = "127.0.0.1,2";
    accepted.RoomServers[19] = "room.example,1";
    TLoginAns refused;
    refused.Error = "密码错误";
    // The refused login needs 33 bytes, 25 and the 8 GBK bytes of the four characters in its error
    // text. The cut copy of 32 bytes must be refused.
    return {
        RoundTrip("version request", TVersionReq{0x0100007F, 7400, 12345}),
        RoundTrip("version answer", TVersionAns{9, 0x01020304}),
        RoundTrip("login request", TLoginReq{1, 0, "abc", 123456, Digest, "secret", "00-11-22-33-44-55"}),
        RoundTrip("login accepted", accepted),
        RoundTrip("login refused", refused, 25 + 8),
        RoundTrip("bank request", TBankReq{1001, Digest, TBankReq::Withdraw, -5}),
        RoundTrip("bank answer", TBankAns{"", 100, 200}),
    };
}

std::vector<TCase> AllCases() {
    std::vector<TCase> all;
    // The braces make a list of function pointers. The vector that group() returns lives until the
    // inner loop ends, so its rows can be moved out. A new group must be named here, or neither
    // the round trip nor the coverage test sees it.
    for (auto group : {RoomEntryCases, MicCases, ChatAndGiftCases, NoticeCases, ModerationCases, LoginCases})
        for (TCase& c : group())
            all.push_back(std::move(c));
    return all;
}

}  // namespace

TEST(Messages, EveryMessageRoundTripsAndRefusesACutCopy) {
    for (const TCase& c : AllCases()) {
        // The trace names the message, since a failure inside Check points to the lambda shared by
        // the rows. An ASSERT that fails there ends that row's check, and the loop goes on.
        SCOPED_TRACE(c.Name);
        c.Check();
    }
}

TEST(Messages, EveryCommandHasAMessage) {
    std::set<std::uint32_t> covered;
    for (const TCase& c : AllCases())
        covered.insert(c.Cmd);
    // The command table is the reference: a command added there fails this test until some row
    // carries its id. Several rows may share an id, which the set merges.
    for (const TCommandEntry& entry : CommandTable())
        EXPECT_TRUE(covered.contains(entry.Id)) << entry.Name;
}

TEST(Messages, FixedLayoutsHaveTheirSizes) {
    // 18 bytes is less than the 20-byte TMsgHeader, so this message doesn't carry the full header.
    // Its marker and command id still sit at 0 and 4, as the round trip checks.
    EXPECT_EQ(TVersionReq{}.Write().size(), 18u);
    EXPECT_EQ(TRoomLogin{}.Write().size(), 125u);
    // The 435 bytes include the room record of 136 and the own-user record of 168, which are
    // written even when they are empty.
    EXPECT_EQ(TRoomLoginAns{}.Write().size(), 435u);
    EXPECT_EQ(TSessionInfo{}.Write().size(), 363u);
    EXPECT_EQ(TLoginReq{}.Write().size(), 153u);
    EXPECT_EQ(TLoginAns{}.Write().size(), 648u);
    EXPECT_EQ(TBankReq{}.Write().size(), 64u);
    EXPECT_EQ(THornMsg{}.Write().size(), 323u);
    // A gift's text is followed by 23 zero bytes, whatever its length.
    EXPECT_EQ(TGift{}.Write().size(), 70u);
    EXPECT_EQ((TGift{{}, 0, 0, 0, 0, std::string(30, 't')}.Write().size()), 100u);
}
