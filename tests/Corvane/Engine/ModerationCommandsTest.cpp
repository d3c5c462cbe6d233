// Notice, setting and moderation packets in, sink calls and record and table
// changes out. The handlers run on the real user table, gift queue and line
// builders, with a fixed clock so that time stamps can be compared; the last
// test goes through the whole engine.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

#include "Common/Records/CastleRecord.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Engine/HandlerContext.h"
#include "Corvane/Engine/MessageHandler.h"
#include "Corvane/Engine/UserManager.h"
#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/Text.h"
#include "tests/Corvane/Engine/EngineFixture.h"
#include "tools/RoomAnswers/ChatAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomAnswers/SettingAnswers.h"

namespace {

using Packet = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// The id of the user the handlers take as themselves. It is spelled out as 1001 in many expected
// lines below ("OnUserRoleChanged 1001 30", the link in linkMe), so a new value here has to be
// carried over to those strings as well.
constexpr std::int32_t Me = 1001;
// The room in the records and in the horn packets. The expected "OnRoomNameChanged 77" repeats the
// number as text, and the broadcast case uses 78 because it must differ from this one.
constexpr std::uint32_t TheRoom = 77;

// The clock handed to the HTML context in place of the real time. Since the handlers and the
// expected lines both read it, lines that contain a time can be compared as whole strings.
TDateTime FixedNow() {
    return *TDateTime::FromCalendar({2024, 3, 5, 9, 7, 3, 0});
}
// FixedNow's time of day as the seal lines print it. The two must be changed together: 9, 7, 3 up
// there is "09:07:03" here.
constexpr const char* FixedTime = "09:07:03";

// ---- packets: the room server's, and those with texts that end the packet --

using room_answers::AnswerPacket;

// A short string that ends the packet: the length byte and the GBK bytes.
void WriteTrailingString(corvane::ByteWriter& w, const std::string& utf8) {
    // The length byte counts GBK bytes, so the text is converted before it is measured: "通知" is 6
    // bytes in UTF-8 but 4 here. The result has to fit in 255 bytes, because its length goes into
    // a single byte.
    const std::string gbk = corvane::Utf8ToGbk(utf8);
    w.U8(static_cast<std::uint8_t>(gbk.size())).Bytes(gbk.data(), gbk.size());
}

// The fields fill the fixed part without a gap: user at 20, room at 24, nickname at 28 with a
// length byte and 31 characters up to 60, then 2 + 2 + 4 + 2 + 2 bytes up to 72, where the text
// starts. The constants written at 60 have to agree with hornArgs in the first test, which builds
// the expected line from the same values.
Packet Horn(std::int32_t userId, const std::string& nick, std::uint16_t kind, const std::string& text) {
    corvane::ByteWriter p = AnswerPacket(CMD_HORN_MSG, 72);
    p.Seek(20).I32(userId).U32(TheRoom).ShortString(nick, 31);
    p.Seek(60).U16(1).U16(100).I32(7).U16(1).U16(kind);
    WriteTrailingString(p.Seek(72), text);
    return p.Take();
}

// `offset` is both the size of the fixed part and the place of the text. An empty text still adds
// its zero length byte, so the "own data saved" packet is 24 + 1 = 25 bytes long.
Packet TrailingText(std::uint32_t cmd, std::size_t offset, const std::string& text) {
    corvane::ByteWriter p = AnswerPacket(cmd, offset);
    WriteTrailingString(p.Seek(offset), text);
    return p.Take();
}

// The zero-padded text field at 20, in a packet of `size` bytes.
Packet SystemNoticeEx(const std::string& text, std::size_t size = 532) {
    // The default size is the 20 bytes before the text plus a field of 512.
    corvane::ByteWriter p = AnswerPacket(CMD_SYSTEM_NOTICE_EX, size);
    const std::string gbk = corvane::Utf8ToGbk(text);
    p.Seek(20).Bytes(gbk.data(), gbk.size());
    Packet packet = p.Take();
    // Sets the final length whatever the text did to it. Size 23 cuts "hello" after "hel", and
    // size 600 leaves zeros behind a longer text. The short and overlong notice cases below are
    // made this way.
    packet.resize(size);
    return packet;
}

// The value at 20 is not a user in every case: the broadcast case passes room number 78 through
// the same parameter. `size` decides how many bytes follow the value.
Packet UserIdAt20(std::uint32_t cmd, std::size_t size, std::uint32_t userId) {
    corvane::ByteWriter p = AnswerPacket(cmd, size);
    p.Seek(20).U32(userId);
    return p.Take();
}

Packet IpAnswer(std::uint32_t code, std::uint32_t requesterId, std::uint32_t userId, std::uint32_t address,
                const std::string& location) {
    corvane::ByteWriter p = AnswerPacket(CMD_QUERY_USER_IP_ANS, 36);
    p.Seek(20).U32(code).U32(requesterId).U32(userId).U32(address);
    WriteTrailingString(p.Seek(36), location);
    return p.Take();
}

// User details with the test's gift score, gold and address.
Packet InfoAnswer(std::uint32_t code, std::uint32_t userId) {
    // The address 0x0100000A is reported as a plain decimal number, 16777226, in the "user
    // details" case, together with 300 and 4000.
    return room_answers::UserInfoAnswer(code, userId, 300, 4000, 0x0100000A);
}

// Used twice for each castle case, once for the packet and once for the expected page, so both
// sides describe the same record. SinceTime comes from the fixed clock for the same reason.
TCastleRecord Castle(std::int32_t kingId, const std::string& king, std::uint32_t queenId,
                     const std::string& queen) {
    TCastleRecord castle;
    castle.KingId = kingId;
    castle.KingNick = king;
    castle.QueenId = queenId;
    castle.QueenNick = queen;
    castle.SinceTime = FixedNow();
    castle.Cavalry = 9;
    return castle;
}

// ---- what the printing sink shows ----------------------------------------

std::string Quoted(const std::string& text) {
    // Uses the printer's own quoting, so expected lines carry the same escapes as recorded ones.
    // This is why parts searched for in a recorded line have to write a quote as backslash and
    // quote.
    return TViewSinkPrinter::Quote(text.c_str());
}
std::string ChatLine(const std::string& html, int isPublic, int kind) {
    // The two numbers at the end are the arguments of the sink call in their order: first the
    // public flag, then the kind. Plain system lines have kind 0, kicks have 3, and the seal lines
    // have 1 or 2.
    return "OnChatLine " + Quoted(html) + " " + std::to_string(isPublic) + " " + std::to_string(kind);
}
std::string SystemLine(const std::string& text, int isPublic, int kind = 0) {
    // Puts the text through the same wrapper the handlers use, so the cases need to spell out only
    // the words of the message.
    return ChatLine(corvane::FormatSystemMessage(text), isPublic, kind);
}
std::string Private(const std::string& text) {
    return SystemLine(text, 0);
}
std::string Public(const std::string& text) {
    return SystemLine(text, 1);
}
std::string HornLine(const std::string& html) {
    return "OnHornLine " + Quoted(html);
}
std::string Disconnected(const std::string& text) {
    // The text goes in without FormatSystemMessage, because a forced exit is reported as plain
    // text and not as HTML.
    return "OnDisconnected " + Quoted(text) + " 0";
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A packet the dispatcher refused as too short for its message.
class TPacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The commands of the notice, setting and moderation group.
const std::set<std::uint32_t> ModerationIds = {
    CMD_MODIFY_INFO_ANS,    CMD_ROOM_BROADCAST,    CMD_PUNISH_ANS,          CMD_USER_PUNISHED,
    CMD_TEMP_MANAGER_ADDED, CMD_ROOM_INFO_CHANGED, CMD_ROOM_MANAGER_ADDED,  CMD_TEMP_MANAGER_REMOVED,
    CMD_HORN_MSG,           CMD_SYSTEM_NOTICE_MSG, CMD_TEMP_NOTICE_MSG,     CMD_NO_RIGHT,
    CMD_CHAT_BAN_MSG,       CMD_ADD_FAVORITE_ANS,  CMD_QUERY_USER_INFO_ANS, CMD_SEAL_APPLIED,
    CMD_SEAL_CLEARED,       CMD_QUERY_USER_IP_ANS, CMD_CASTLE_CHANGED,      CMD_SYSTEM_NOTICE_EX,
    CMD_SHAKE_WINDOW,
};

// The moderation handlers on a real user table and gift queue, reporting to
// a printing sink. The table holds me, 甲 (11), 乙 (12) and 丙 (13); 甲 has a
// gift queued for 乙, 丙 one for 乙.
class Harness final : private IMessageHandlerHost, private IRoomLink {
public:
    // The members are initialised in the order of their declaration and build on each other: room_
    // needs the records, users and gifts, and commands_ needs room_, view_ and html_. lines_ and
    // duringSinkCall_ come last although the sink's callback uses them, so no sink call may happen
    // before the constructor body.
    Harness()
        : html_("/prog/", FixedNow),
          users_(new TUserManager()),
          sink_([this](const std::string& line) { OnSinkCall(line); }),
          room_(records_, *users_.Get(), gifts_),
          commands_(THandlerContext{room_, view_, html_, *this}, *this) {
        // Passes the address of the pointer and not the sink itself, which is why sinkVar_ is a
        // member and not a local. It has to be done before the first Deliver, or the reports would
        // have no way to reach lines_.
        view_.SetSinkVar(&sinkVar_);
        records_.Myself.UserId = Me;
        records_.Myself.Nickname = "我自己";
        records_.Myself.Role = 1;
        records_.RoomInfo.RoomId = TheRoom;
        records_.RoomInfo.RoomName = "大厅一";
        // 丙 starts as the present castle king with role 100, and with level 1050. After a castle
        // change the test expects him at role 10, so these two numbers belong to that expectation.
        // The others start with role 1.
        for (const TRoomUserInfo& user :
             {MakeUser(Me, "我自己"), MakeUser(11, "甲"), MakeUser(12, "乙"), MakeUser(13, "丙", 100, 1050)})
            users_->AddUser(&user);
        // Different givers let the pending count show whose gifts a kick removes: it is 2 now, and
        // must be 1 once 甲 is kicked.
        gifts_.QueueGift({11, "甲"}, {12, "乙"}, 3, 2, 0, 0, 0, "玫瑰");
        gifts_.QueueGift({13, "丙"}, {12, "乙"}, 3, 1, 0, 0, 0, "玫瑰");
    }

    // Handles the packet as the dispatcher does, by its command id, when it is
    // one of this group's; a packet that does not decode throws TPacketError.
    bool Deliver(const Packet& packet) {
        // The command id stands at offset 4 of the header. An id outside ModerationIds returns
        // false before anything is dispatched, so a new command of this group has to be added to
        // that set or its cases fail at EXPECT_TRUE.
        corvane::ByteReader r(packet);
        const std::uint32_t cmd = r.Seek(4).U32();
        if (!ModerationIds.contains(cmd))
            return false;
        // Only Malformed becomes an exception. Any other result counts as delivered, so true means
        // that the packet was accepted, not that something was shown.
        if (commands_.Dispatch(cmd, packet) == TMessageHandler::TResult::Malformed)
            throw TPacketError("short packet");
        return true;
    }

    // Hands the lines over and leaves the list empty, so each call returns just what was reported
    // since the one before. Tests that send several packets to one harness depend on this.
    Lines TakeLines() { return std::exchange(lines_, {}); }
    // Runs `call` inside every later sink call.
    void DuringSinkCalls(std::function<void()> call) { duringSinkCall_ = std::move(call); }

    const corvane::THtmlContext& Html() const { return html_; }
    TEngineRecords& Records() { return records_; }
    IUserManager& Users() { return *users_.Get(); }
    TGiftManager& Gifts() { return gifts_; }
    // Looks the user up anew on each call and gives nullptr for an id that is not in the table.
    // Cases that expect the user to exist use the result without a check.
    const TRoomUserInfo* User(std::int32_t id) { return users_->FindUser(id); }

private:
    void OnSinkCall(const std::string& line) {
        // The line is stored before the hook runs, so the report is kept even if the hook empties
        // the table. The hook runs while the handler is still in the middle of its work, which is
        // the situation SinkCallsMayEmptyTheTable needs. A hook that made a sink call of its own
        // would come back in here.
        lines_.push_back(line);
        if (duringSinkCall_)
            duringSinkCall_();
    }

    // The host and link calls are stubs that drop what they get. The tests therefore judge a
    // handler only by its sink calls and by the records, table and gift queue.
    void SendPacket(const std::vector<std::uint8_t>&) override {}
    void OnKeepaliveAnswer(const TKeepaliveAns&) override {}
    void OnLoginAnswer(const TRoomLoginAns&) override {}
    void PlaySound(const std::string&) override {}
    std::uint32_t TickCount() override { return 0; }
    void Log(const std::string&) override {}

    // The order of these members is the order of their construction. Moving one above something it
    // refers to would hand out a member that does not exist yet.
    corvane::THtmlContext html_;
    TEngineRecords records_;
    corvane::TInterfacePtr<IUserManager> users_;
    TGiftManager gifts_;
    TViewSinkPrinter sink_;
    IClientViewSink* sinkVar_ = &sink_;
    TRoomState room_;
    TViewReporter view_;
    TMessageHandler commands_;
    Lines lines_;
    std::function<void()> duringSinkCall_;
};

std::string SealPicture(const Harness& h, int id) {
    // Expected pictures come from the production builder too, so a change to the tag does not
    // break the seal cases; they check which seal id was chosen.
    return corvane::SealImageTag(h.Html(), id);
}

}  // namespace

TEST(ModerationCommandsTest, PacketsGiveTheirReportsAndChanges) {
    // Receives no packets, so its state stays as constructed. `html` refers into it, so it has to
    // live as long as the cases that use it.
    Harness probe;  // for the expected HTML of the builders (same folder and clock)
    const auto& html = probe.Html();
    // Repeats the constants Horn writes into its packet: seal 7, role 1, level 100, platform 1 and
    // the room. If one side changes alone, all three horn cases fail.
    auto hornArgs = [](std::int32_t userId, const char* nick, int kind, const char* text) {
        corvane::THornLineArgs a;
        a.Nickname = nick;
        a.Text = text;
        a.UserId = userId;
        a.RoomId = TheRoom;
        a.SealId = 7;
        a.Role = 1;
        a.Level = 100;
        a.Platform = 1;
        a.HornKind = kind;
        return a;
    };
    // The settings differ from those the harness starts with, so comparing the whole record shows
    // that every field of the packet was taken over and not the name alone.
    TRoomInfo renamed;
    renamed.RoomId = TheRoom;
    renamed.RoomName = "新名字";
    renamed.GiftIntervalMs = 250;
    renamed.ShowEnterLeave = 1;
    TRoomInfo fullName = renamed;  // 50 GBK bytes: the whole field, kept whole
    // The copy carries the old name, which has to go before the loop appends. Each "名" is 2 bytes
    // in GBK, so 25 of them make the 50 bytes of the field.
    fullName.RoomName.clear();
    for (int i = 0; i < 25; ++i)
        fullName.RoomName += "名";
    // The same name the harness puts into its records. The other settings still change, so the
    // case expects the message line but no OnRoomNameChanged.
    TRoomInfo sameName = renamed;
    sameName.RoomName = "大厅一";
    // Links come in two forms, with the id behind the nickname and without it. In the "seal on
    // another" line the user who applies the seal has the id and the one who receives it does not.
    const std::string link11 = "<a href=\"id:11:甲\" class=\"nickrgb\">甲(11)</a>";
    const std::string link12 = "<a href=\"id:12:乙\" class=\"nickrgb\">乙</a>";
    const std::string linkMe = "<a href=\"id:1001:我自己\" class=\"nickrgb\">我自己(1001)</a>";
    const std::string castlePage = corvane::FormatCastleMarquee(html, Castle(11, "甲", 12, "乙"));

    using Check = std::function<void(Harness&)>;
    // The inner lambda copies id and expected, because it runs long after this call has returned.
    // The user is looked up only then, so it sees the table as the handler left it.
    auto role = [](std::int32_t id, std::uint16_t expected) {
        return [=](Harness& h) { EXPECT_EQ(h.User(id)->Role, expected); };
    };
    // `Out` is the complete and ordered list of sink calls, and an empty list means that the
    // packet must be accepted in silence. `Then` checks the state afterwards and may be left out.
    struct Case {
        const char* Name;
        Packet In;
        Lines Out;
        Check Then = nullptr;
    };
    // The order within `Out` is part of the check. Role changes, seals and kicks report the event
    // first and the chat line second, while a chat ban and a window shake show the line first and
    // report the event after it. A punish answer can give two reports from its two codes: 10 and 3
    // give the forced exit and the refused kick, while 0 and 0 give nothing.
    const std::vector<Case> cases = {
        // notices and horns
        {"room horn",
         Horn(11, "甲", 0, "喇叭\\e105"),
         {HornLine(corvane::FormatHornLine(html, hornArgs(11, "甲", 0, "喇叭\\e105")))}},
        {"world horn",
         Horn(11, "甲", 1, "世界"),
         {HornLine(corvane::FormatHornLine(html, hornArgs(11, "甲", 1, "世界")))}},
        {"system horn",
         Horn(0, "", 0, "系统"),
         {HornLine(corvane::FormatHornLine(html, hornArgs(0, "", 0, "系统")))}},
        {"system notice",
         TrailingText(CMD_SYSTEM_NOTICE_MSG, 28, "<B>通知</B><script>x()</script>"),
         {ChatLine(html.Sanitizer().Sanitize("<B>通知</B>"), 0, 0)}},
        {"empty system notice", TrailingText(CMD_SYSTEM_NOTICE_MSG, 28, ""), {}},
        {"system notice for the horn view",
         SystemNoticeEx("大新闻"),
         {HornLine(corvane::FormatSystemNotice(html, "大新闻"))}},
        {"empty system notice for the horn view", SystemNoticeEx(""), {}},
        {"temporary notice",
         room_answers::TempNoticeMessage({11, "甲"}, "公告\\e105"),
         {ChatLine(corvane::FormatRoomNotice(html, "公告\\e105", "甲", 11), 0, 0)}},
        {"other room's broadcast", UserIdAt20(CMD_ROOM_BROADCAST, 24, 78), {}},
        {"own data saved", TrailingText(CMD_MODIFY_INFO_ANS, 24, ""), {Private("您的个人资料修改成功!")}},
        {"own data refused",
         TrailingText(CMD_MODIFY_INFO_ANS, 24, "昵称已被使用"),
         {Private("昵称已被使用")}},
        {"favourite added", UserIdAt20(CMD_ADD_FAVORITE_ANS, 24, Me), {Private("您成功收藏了本房间！")}},
        {"someone else's favourite", UserIdAt20(CMD_ADD_FAVORITE_ANS, 24, 11), {}},
        {"no right", room_answers::NoRight(), {Private("对不起，您的权限不够，无法进行此操作！")}},

        // settings
        {"room renamed",
         room_answers::RoomInfoChanged(renamed),
         {"OnRoomNameChanged 77 \"新名字\"", Private("房间信息改变了!")},
         [&](Harness& h) { EXPECT_EQ(h.Records().RoomInfo, renamed); }},
        {"room renamed to a name filling its field",
         room_answers::RoomInfoChanged(fullName),
         {"OnRoomNameChanged 77 " + Quoted(fullName.RoomName), Private("房间信息改变了!")},
         [&](Harness& h) { EXPECT_EQ(h.Records().RoomInfo.RoomName, fullName.RoomName); }},
        {"room settings changed, same name",
         room_answers::RoomInfoChanged(sameName),
         {Private("房间信息改变了!")},
         [&](Harness& h) { EXPECT_EQ(h.Records().RoomInfo, sameName); }},

        // managers: me, by me, between others
        {"temporary manager: me",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {11, "甲"}, {Me, "我自己"}, 30),
         {"OnUserRoleChanged 1001 30", Private("您被 甲(11) 加为本房间的临时管理员!")},
         [](Harness& h) { EXPECT_EQ(h.Records().Myself.Role, 30); }},
        {"temporary manager: by me",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {Me, "我自己"}, {12, "乙"}, 30),
         {"OnUserRoleChanged 12 30", Private("乙(12) 被您加为本房间的临时管理员!")},
         role(12, 30)},
        {"temporary manager: others",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {11, "甲"}, {12, "乙"}, 30),
         {"OnUserRoleChanged 12 30", Public("乙(12) 被 甲(11) 加为本房间的临时管理员!")},
         [](Harness& h) {
             EXPECT_EQ(h.User(12)->Role, 30);
             // My own role stays at its starting value 1, because the change names 乙 and not me.
             EXPECT_EQ(h.Records().Myself.Role, 1);
         }},
        {"temporary manager removed: me",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_REMOVED, {11, "甲"}, {Me, "我自己"}, 1),
         {"OnUserRoleChanged 1001 1", Private("您被 甲(11) 取消临时管理员身份!")}},
        {"temporary manager removed: by me",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_REMOVED, {Me, "我自己"}, {12, "乙"}, 1),
         {"OnUserRoleChanged 12 1", Private("乙(12) 被您取消临时管理员身份!")}},
        {"temporary manager removed: others",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_REMOVED, {11, "甲"}, {12, "乙"}, 1),
         {"OnUserRoleChanged 12 1", Public("乙(12) 被 甲(11) 取消临时管理员身份!")}},
        {"room manager: me",
         room_answers::ManagerChanged(CMD_ROOM_MANAGER_ADDED, {11, "甲"}, {Me, "我自己"}, 40),
         {"OnUserRoleChanged 1001 40", Private("您被 甲(11) 加为本房间的管理员!")},
         [](Harness& h) {
             // Both copies of my role have to follow, the one in the records and the one in the
             // table row.
             EXPECT_EQ(h.Records().Myself.Role, 40);
             EXPECT_EQ(h.User(Me)->Role, 40);
         }},
        {"room manager: by me",
         room_answers::ManagerChanged(CMD_ROOM_MANAGER_ADDED, {Me, "我自己"}, {12, "乙"}, 40),
         {"OnUserRoleChanged 12 40", Private("乙(12) 被您加为本房间的管理员!")},
         role(12, 40)},
        {"room manager: others",
         room_answers::ManagerChanged(CMD_ROOM_MANAGER_ADDED, {11, "甲"}, {12, "乙"}, 40),
         {"OnUserRoleChanged 12 40", Public("乙(12) 被 甲(11) 加为本房间的管理员!")},
         role(12, 40)},

        // kicks
        {"kicked by another",
         room_answers::UserPunished({12, "乙"}, 1, {11, "甲"}),
         {"OnUserLeave 11", SystemLine("甲(11) 被 乙(12) 请出房间", 1, 3)},
         [](Harness& h) {
             EXPECT_EQ(h.User(11), nullptr);
             EXPECT_EQ(h.Gifts().PendingCount(), 1u);  // 甲's gift to 乙 is gone
         }},
        {"kicked and blacklisted by me",
         room_answers::UserPunished({Me, "我自己"}, 2, {11, "甲"}),
         {"OnUserLeave 11", SystemLine("甲(11) 被 您 请出房间并加入房间黑名单列表", 0, 3)}},
        {"kicked with the address banned",
         room_answers::UserPunished({12, "乙"}, 3, {13, "丙"}),
         {"OnUserLeave 13", SystemLine("丙(13) 被 乙(12) 请出房间并加入房间黑IP列表", 1, 3)}},
        {"unknown punishment",
         room_answers::UserPunished({12, "乙"}, 9, {13, "丙"}),
         {"OnUserLeave 13", SystemLine("丙(13) 被 乙(12) ", 1, 3)}},
        {"user already gone",
         room_answers::UserPunished({12, "乙"}, 1, {99, "走了"}),
         {"OnUserLeave 99", SystemLine("走了(99) 被 乙(12) 请出房间", 1, 3)},
         [](Harness& h) {
             // User 99 was never in the table, so nothing is removed, yet the leave and the line
             // are still reported with the nickname from the packet.
             EXPECT_EQ(h.Users().GetUserCount(), 4);
             EXPECT_EQ(h.Gifts().PendingCount(), 2u);
         }},
        {"I am kicked: only the forced exit",
         room_answers::UserPunished({12, "乙"}, 1, {Me, "我自己"}),
         {Disconnected("系统提示: 您被 乙(12) 请出房间")},
         [](Harness& h) {
             EXPECT_EQ(h.Users().GetUserCount(), 4);
             EXPECT_EQ(h.Gifts().PendingCount(), 2u);
         }},
        {"logged in elsewhere, and a refused kick",
         room_answers::PunishAnswer(10, 3),
         {Disconnected("★系统提示★: 您已在其它地方登录此房间"),
          Private("踢人操作失败,不能踢和自己权限相等或比自己权限高的用户")}},
        {"room closed, and a refused blacklisting",
         room_answers::PunishAnswer(4, 4),
         {Disconnected("★系统提示★: 房间关闭，请退出房间"), Private("黑用户失败,游客不能被黑用户")}},
        {"punish answer with nothing to say", room_answers::PunishAnswer(0, 0), {}},

        // chat bans
        {"ban by me",
         room_answers::ChatBanMessage({Me, "我自己"}, {12, "乙"}, 2, 1),
         {Private("您已经暂时禁止了用户乙(12)的发言权！"), "OnChatBanChanged 12 2 1"},
         [](Harness& h) { EXPECT_EQ(h.User(12)->ChatBanned, 1); }},
        {"ban of me",
         room_answers::ChatBanMessage({11, "甲"}, {Me, "我自己"}, 2, 1),
         {Private("您被甲(11)设置了禁止发言！"), "OnChatBanChanged 1001 2 1"},
         [](Harness& h) {
             // A ban of me is kept in the records and in my table row, so both are checked.
             EXPECT_EQ(h.Records().Myself.ChatBanned, 1);
             EXPECT_EQ(h.User(Me)->ChatBanned, 1);
         }},
        {"ban between others",
         room_answers::ChatBanMessage({11, "甲"}, {12, "乙"}, 2, 1),
         {Public("甲(11)已经暂时禁止了用户乙(12)的发言权！"), "OnChatBanChanged 12 2 1"},
         [](Harness& h) {
             EXPECT_EQ(h.User(12)->ChatBanned, 1);
             // A ban between two others must not touch my own flag.
             EXPECT_EQ(h.Records().Myself.ChatBanned, 0);
         }},
        {"ban lifted by me",
         room_answers::ChatBanMessage({Me, "我自己"}, {12, "乙"}, 2, 0),
         {Private("您恢复了用户乙(12)的发言权！"), "OnChatBanChanged 12 2 0"}},
        {"ban of me lifted",
         room_answers::ChatBanMessage({11, "甲"}, {Me, "我自己"}, 2, 0),
         {Private("您的发言权已被甲(11)恢复！"), "OnChatBanChanged 1001 2 0"}},
        {"ban between others lifted",
         room_answers::ChatBanMessage({11, "甲"}, {12, "乙"}, 2, 0),
         {Public("乙(12)的发言权已经恢复！"), "OnChatBanChanged 12 2 0"}},

        // seals
        {"seal on me",
         room_answers::SealApplied({11, "甲"}, {Me, "我自己"}, 1005),
         {"OnUserSealChanged 1001 1005",
          ChatLine(corvane::FormatHint("您被 " + link11 + " 顽皮的鉴定为 " + SealPicture(probe, 1005) +
                                       ",选择印章道具,也给他盖上一个吧(" + FixedTime + ")"),
                   0, 2)},
         [](Harness& h) { EXPECT_EQ(h.User(Me)->SealId, 1005); }},
        {"seal on another",
         room_answers::SealApplied({11, "甲"}, {12, "乙"}, 3),
         {"OnUserSealChanged 12 3",
          ChatLine(link11 + " 鉴定 " + link12 + " 为: " + SealPicture(probe, 3) + "(" + FixedTime + ")", 1,
                   1)},
         [](Harness& h) { EXPECT_EQ(h.User(12)->SealId, 3); }},
        {"my seal expired",
         room_answers::SealCleared({-1, ""}, {Me, "我自己"}, 4),
         {"OnUserSealChanged 1001 -1",
          ChatLine(corvane::FormatHint("印章有效时间到，系统为您清除了印章" + SealPicture(probe, 4) + "(" +
                                       FixedTime + ")"),
                   0, 2)},
         [](Harness& h) { EXPECT_EQ(h.User(Me)->SealId, -1); }},
        {"my seal cleared by a user",
         room_answers::SealCleared({11, "甲"}, {Me, "我自己"}, 4),
         {"OnUserSealChanged 1001 -1",
          ChatLine(
              corvane::FormatHint(link11 + " 为您清除了印章" + SealPicture(probe, 4) + "(" + FixedTime + ")"),
              0, 2)}},
        {"another's seal expired",
         room_answers::SealCleared({-1, ""}, {11, "甲"}, 4),
         {"OnUserSealChanged 11 -1",
          ChatLine(corvane::FormatHint("印章有效时间到，系统为" + link11 + "清除了印章" +
                                       SealPicture(probe, 4) + "(" + FixedTime + ")"),
                   1, 1)}},
        {"another's seal cleared by me",
         room_answers::SealCleared({Me, "我自己"}, {12, "乙"}, 4),
         {"OnUserSealChanged 12 -1",
          ChatLine(linkMe + "为" + link12 + "清除了印章 " + SealPicture(probe, 4) + "(" + FixedTime + ")", 1,
                   1)}},
        {"cleared seal pictured by its low 16 bits",
         room_answers::SealCleared({-1, ""}, {Me, "我自己"}, 0x00030005),
         {"OnUserSealChanged 1001 -1",
          ChatLine(corvane::FormatHint("印章有效时间到，系统为您清除了印章" + SealPicture(probe, 5) + "(" +
                                       FixedTime + ")"),
                   0, 2)}},
        {"cleared seal with a negative low half has no picture",
         room_answers::SealCleared({-1, ""}, {Me, "我自己"}, 0x0000FFFF),
         {"OnUserSealChanged 1001 -1",
          ChatLine(corvane::FormatHint(std::string("印章有效时间到，系统为您清除了印章(") + FixedTime + ")"),
                   0, 2)}},
        {"seal for a user not in the table", room_answers::SealApplied({11, "甲"}, {99, "走了"}, 3), {}},

        // look-ups
        {"address of a user",
         IpAnswer(0, Me, 12, 0x0403020A, "  广东 深圳 "),
         {Private("用户12的IP：10.2.3.***(广东 深圳)")}},
        {"address of a user who left", IpAnswer(1, Me, 12, 0, ""), {Private("用户12已经离开了房间。")}},
        {"address without a location",
         IpAnswer(2, Me, 12, 0x0403020A, ""),
         {Private("用户12的IP：10.2.3.***(未知)")}},
        {"address answer for another requester", IpAnswer(0, 11, 12, 0x0403020A, "广东"), {}},
        {"user details", InfoAnswer(0, 12), {"OnUserInfo 12 300 4000 16777226"}},
        {"user details refused",
         InfoAnswer(1, 12),
         {Private("查询用户信息失败，可能是您没有权限进行此操作！")}},
        {"user details of one who left",
         InfoAnswer(2, 12),
         {Private("查询用户信息失败，该用户已经不在此房间内！")}},
        {"user details, unknown code", InfoAnswer(5, 12), {}},

        // castle and window shake
        {"new castle king and queen",
         room_answers::CastleChanged(Castle(11, "甲", 12, "乙"), 0),
         {"OnRoomNote " + Quoted(castlePage), "OnResetCastleRoles", "OnUserRoleChanged 11 100",
          "OnUserRoleChanged 12 200"},
         [](Harness& h) {
             // The reset has to come before the new roles are given. In the other order king and
             // queen would fall back to their ordinary roles right after being named, instead of
             // ending at 100 and 200.
             EXPECT_EQ(h.User(11)->Role, 100);
             EXPECT_EQ(h.User(12)->Role, 200);
             EXPECT_EQ(h.User(13)->Role, 10);  // the former king falls back to his level
         }},
        {"castle without roles",
         room_answers::CastleChanged(Castle(11, "甲", 12, "乙"), 1),
         {"OnRoomNote " + Quoted(castlePage), "OnResetCastleRoles"},
         role(11, 1)},
        {"window shake",
         room_answers::ShakeWindow({11, "甲"}),
         {Private("甲(11)向您发送了一个窗口抖动。"), "OnShakeWindow"}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a new harness, so kicks, roles and bans do not carry over and the cases
        // can be reordered freely.
        Harness h;
        // Also required of the cases with no expected lines: a packet with nothing to show still
        // counts as handled.
        EXPECT_TRUE(h.Deliver(c.In));
        EXPECT_EQ(h.TakeLines(), c.Out);
        if (c.Then)
            c.Then(h);
    }
}

TEST(ModerationCommandsTest, OtherCommandsAreLeftToTheOtherGroups) {
    Harness h;
    for (std::uint32_t cmd : {CMD_USER_LEAVE, CMD_MIC_LIST, CMD_GIFT_GIVEN, CMD_KEEPALIVE})
        EXPECT_FALSE(h.Deliver(UserIdAt20(cmd, 200, 11))) << cmd;
    // Since Deliver stops at the command id, none of these packets may leave a report behind.
    EXPECT_TRUE(h.TakeLines().empty());
}

// A packet one byte shorter than its handler reads is refused whole: nothing
// is reported and nothing changes.
TEST(ModerationCommandsTest, ShortPacketsAreRefusedWithoutEffect) {
    struct Case {
        const char* Name;
        Packet In;
    };
    // `by` must not exceed the packet's size, since the subtraction is unsigned. The horn text
    // "喇叭" is 4 bytes, so cutting 1 leaves part of the text, while cutting 4 leaves a length byte
    // that says 4 with nothing behind it.
    auto cut = [](Packet p, std::size_t by = 1) {
        p.resize(p.size() - by);
        return p;
    };
    // The values are chosen so that a partly applied packet would show. Even the removed manager
    // carries role 30, because the usual 1 is already 乙's role and would hide a change.
    const std::vector<Case> cases = {
        {"horn", cut(Horn(11, "甲", 0, "喇叭"))},
        {"horn text length past the end", cut(Horn(11, "甲", 0, "喇叭"), 4)},
        {"system notice", cut(TrailingText(CMD_SYSTEM_NOTICE_MSG, 28, "通知"))},
        {"temporary notice", cut(room_answers::TempNoticeMessage({11, "甲"}, "公告"))},
        {"own data answer", cut(TrailingText(CMD_MODIFY_INFO_ANS, 24, "错误"))},
        {"favourite", cut(UserIdAt20(CMD_ADD_FAVORITE_ANS, 24, Me))},
        {"room settings", cut(room_answers::RoomInfoChanged(TRoomInfo{}))},
        {"temporary manager",
         cut(room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {11, "甲"}, {12, "乙"}, 30))},
        {"temporary manager removed",
         cut(room_answers::ManagerChanged(CMD_TEMP_MANAGER_REMOVED, {11, "甲"}, {12, "乙"}, 30))},
        {"room manager",
         cut(room_answers::ManagerChanged(CMD_ROOM_MANAGER_ADDED, {11, "甲"}, {12, "乙"}, 30))},
        {"kick", cut(room_answers::UserPunished({12, "乙"}, 1, {11, "甲"}))},
        {"punish answer", cut(room_answers::PunishAnswer(10, 3))},
        {"chat ban", cut(room_answers::ChatBanMessage({11, "甲"}, {12, "乙"}, 2, 1))},
        {"seal", cut(room_answers::SealApplied({11, "甲"}, {12, "乙"}, 3))},
        {"cleared seal", cut(room_answers::SealCleared({11, "甲"}, {12, "乙"}, 3))},
        {"address answer", cut(IpAnswer(0, Me, 12, 1, "广东"))},
        {"details answer", cut(InfoAnswer(0, 12))},
        {"castle", cut(room_answers::CastleChanged(Castle(11, "甲", 12, "乙"), 0))},
        {"window shake", cut(room_answers::ShakeWindow({11, "甲"}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        // A copy and not a reference, so that it keeps the state from before the packet for the
        // comparisons below.
        const TEngineRecords before = h.Records();
        EXPECT_THROW(h.Deliver(c.In), TPacketError);
        EXPECT_TRUE(h.TakeLines().empty());
        EXPECT_EQ(h.Records().Myself, before.Myself);
        EXPECT_EQ(h.Records().RoomInfo, before.RoomInfo);
        // A kick applied despite the missing byte would leave 3 users.
        EXPECT_EQ(h.Users().GetUserCount(), 4);
        // The starting values of 乙. The cut packets would set role 30, seal 3 and chat ban 1, so
        // each of these three checks would notice its own message.
        EXPECT_EQ(h.User(12)->Role, 1);
        EXPECT_EQ(h.User(12)->SealId, -1);
        EXPECT_EQ(h.User(12)->ChatBanned, 0);
    }
}

// The text of CMD_SYSTEM_NOTICE_EX runs to its first zero, at most 512 bytes,
// and never past the end of the packet.
TEST(ModerationCommandsTest, SystemNoticeForTheHornViewStaysInsideThePacket) {
    // One harness serves all cases here, because a notice only adds a line and TakeLines clears it
    // each time.
    Harness h;
    const auto& html = h.Html();
    struct Case {
        const char* Name;
        Packet In;
        std::string Text;  // empty: nothing shown
    };
    // Exactly the longest text the field can hold, with no room for a closing zero.
    const std::string full(512, 'x');
    // The text starts at 20, so 25 bytes hold just "hello", 23 hold "hel" and 20 hold nothing. In
    // the 600 byte packet the field ends at 532, and "more" right behind it must not appear.
    const std::vector<Case> cases = {
        {"padded to its field", SystemNoticeEx("hello"), "hello"},
        {"packet ends right after the text", SystemNoticeEx("hello", 25), "hello"},
        {"packet ends inside the text", SystemNoticeEx("hello", 23), "hel"},
        {"field full, no zero", SystemNoticeEx(full + "more", 600), full},
        {"packet without a text", SystemNoticeEx("", 20), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A shortened packet is accepted for this command and not refused as malformed, even when
        // no byte of the text is left.
        EXPECT_TRUE(h.Deliver(c.In));
        EXPECT_EQ(h.TakeLines(),
                  c.Text.empty() ? Lines{} : Lines{HornLine(corvane::FormatSystemNotice(html, c.Text))});
    }
}

// A ban message for a user who already left has no table entry to mark; my
// own flag, the line and the report still follow.
TEST(ModerationCommandsTest, ChatBanOfAUserWhoLeftSkipsTheTable) {
    Harness h;
    // Takes away the row the ban would mark, while the packet still brings the id and nickname for
    // the line.
    h.Users().RemoveUser(12);
    EXPECT_TRUE(h.Deliver(room_answers::ChatBanMessage({Me, "我自己"}, {12, "乙"}, 2, 1)));
    EXPECT_EQ(h.TakeLines(),
              (Lines{Private("您已经暂时禁止了用户乙(12)的发言权！"), "OnChatBanChanged 12 2 1"}));
    // The message must not bring the user back into the table.
    EXPECT_EQ(h.User(12), nullptr);

    // The same again for my own row. The flag in the records does not depend on the table and must
    // still be set.
    h.Users().RemoveUser(Me);
    EXPECT_TRUE(h.Deliver(room_answers::ChatBanMessage({11, "甲"}, {Me, "我自己"}, 2, 1)));
    EXPECT_EQ(h.Records().Myself.ChatBanned, 1);
    EXPECT_EQ(h.TakeLines(), (Lines{Private("您被甲(11)设置了禁止发言！"), "OnChatBanChanged 1001 2 1"}));
}

TEST(ModerationCommandsTest, AddressAnswerWithAnUnknownCodeShowsNothing) {
    Harness h;
    // Codes 0 to 2 each have their own line, so 3 is the first unknown one. The largest value
    // would be -1 if it were read as signed, and must not pass for a small code. The requester is
    // me, so the silence comes from the code alone.
    for (std::uint32_t code : {3u, 0xFFFFFFFFu}) {
        EXPECT_TRUE(h.Deliver(IpAnswer(code, Me, 12, 0x0403020A, "广东")));
        EXPECT_TRUE(h.TakeLines().empty()) << code;
    }
}

// A castle without a king (or queen) names id 0: user 0 gets no role.
TEST(ModerationCommandsTest, CastleRolesGoOnlyToRealUsers) {
    Harness h;
    // User 0 is really put into the table. Without the row a failed look-up would already prevent
    // the role, and the test could not tell whether id 0 is recognised as nobody.
    TRoomUserInfo nobody = MakeUser(0, "");
    h.Users().AddUser(&nobody);
    EXPECT_TRUE(h.Deliver(room_answers::CastleChanged(Castle(0, "", 12, "乙"), 0)));
    const Lines lines = h.TakeLines();
    // An assertion that ends the test, because the next line reads index 2. The three lines are
    // the castle page, the reset and the queen's role; nothing is reported for the missing king.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "OnUserRoleChanged 12 200");
    EXPECT_EQ(h.User(0)->Role, 1);

    // Runs on the same harness on purpose: 乙 is still queen with role 200 from the first packet,
    // which gives the reset something to undo.
    EXPECT_TRUE(h.Deliver(room_answers::CastleChanged(Castle(11, "甲", 0, ""), 0)));
    EXPECT_EQ(h.TakeLines().back(), "OnUserRoleChanged 11 100");
    EXPECT_EQ(h.User(0)->Role, 1);
    EXPECT_EQ(h.User(12)->Role, 1);  // the former queen is reset
}

// Nicknames are shown escaped exactly once in every kind of line, and as they
// are where no HTML is built; a nickname filling its field is not cut and does
// not spill into the next field.
TEST(ModerationCommandsTest, NicknamesAreEscapedExactlyOnce) {
    // Holds the four characters whose escapes are listed below, so one nickname tests them all.
    const std::string nasty = "\"<'&";
    const std::string escaped = EscapeChatText(nasty);  // &quot;&lt;&#39;&amp;
    // 31 bytes is the whole nickname field. With every byte an "&", a cut or a spill into the next
    // field changes the number of escapes in the line.
    const std::string full(31, '&');
    const std::string fullEscaped = EscapeChatText(full);
    // What a second escaping would make of the first: "&quot;" becomes "&amp;quot;", and likewise
    // for the others. One pass over the test nicknames gives none of these.
    const std::vector<std::string> doubleEscapes = {"&amp;quot;", "&amp;lt;", "&amp;#39;", "&amp;amp;"};

    struct Case {
        const char* Name;
        Packet In;
        std::vector<std::string> Shown;  // what the HTML reports must contain
    };
    // The table knows user 11 as 甲, but the lines are expected with the nickname from the packet.
    // The parts of the seal case write quotes with a backslash because the printer has quoted the
    // recorded line.
    const std::vector<Case> cases = {
        {"horn", Horn(11, nasty, 0, "喇叭"), {escaped + "(11)"}},
        {"world horn", Horn(11, nasty, 1, "喇叭"), {escaped + "(11)", "id:11:" + escaped}},
        {"temporary notice",
         room_answers::TempNoticeMessage({11, nasty}, "公告"),
         {"〖" + escaped + "〗(11)"}},
        {"manager",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {11, nasty}, {12, nasty}, 30),
         {escaped + "(12) 被 " + escaped + "(11)"}},
        {"manager, full nickname",
         room_answers::ManagerChanged(CMD_ROOM_MANAGER_ADDED, {11, full}, {12, "乙"}, 40),
         {"乙(12) 被 " + fullEscaped + "(11) 加为本房间的管理员!"}},
        {"manager, by me",
         room_answers::ManagerChanged(CMD_TEMP_MANAGER_REMOVED, {Me, "我自己"}, {12, nasty}, 1),
         {escaped + "(12) 被您"}},
        {"kick",
         room_answers::UserPunished({11, nasty}, 1, {12, nasty}),
         {escaped + "(12) 被 " + escaped + "(11) 请出房间"}},
        {"kick, full nicknames",
         room_answers::UserPunished({11, full}, 2, {12, full}),
         {fullEscaped + "(12) 被 " + fullEscaped + "(11) 请出房间并加入房间黑名单列表"}},
        {"chat ban",
         room_answers::ChatBanMessage({11, nasty}, {12, nasty}, 2, 1),
         {escaped + "(11)已经暂时禁止了用户" + escaped + "(12)"}},
        {"chat ban lifted",
         room_answers::ChatBanMessage({11, nasty}, {12, nasty}, 2, 0),
         {escaped + "(12)的发言权已经恢复"}},
        {"seal",
         room_answers::SealApplied({11, nasty}, {12, nasty}, 3),
         {"id:11:" + escaped + "\\\" class=\\\"nickrgb\\\">" + escaped + "(11)", ">" + escaped + "</a>"}},
        {"seal cleared",
         room_answers::SealCleared({-1, ""}, {12, nasty}, 3),
         {">" + escaped + "(12)</a>清除了印章"}},
        {"castle",
         room_answers::CastleChanged(Castle(11, nasty, 12, nasty), 0),
         {escaped + "(11)", escaped + "(12)"}},
        {"window shake", room_answers::ShakeWindow({11, nasty}), {escaped + "(11)向您发送了一个窗口抖动。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Harness h;
        const Packet in = c.In;
        EXPECT_TRUE(h.Deliver(in));
        // Guards against a handler that escapes or converts a nickname in place inside the packet.
        EXPECT_EQ(in, c.In);  // the received bytes are left alone
        const Lines lines = h.TakeLines();
        // Collects only the reports that carry HTML. Both the wanted and the unwanted parts are
        // searched for in this text, so lines such as OnUserRoleChanged cannot affect the result.
        std::string shown;
        for (const std::string& line : lines)
            if (line.starts_with("OnChatLine ") || line.starts_with("OnHornLine ") ||
                line.starts_with("OnRoomNote "))
                shown += line + "\n";
        for (const std::string& part : c.Shown)
            EXPECT_TRUE(Contains(shown, part)) << part << "\n" << shown;
        for (const std::string& wrong : doubleEscapes)
            EXPECT_FALSE(Contains(shown, wrong)) << wrong << "\n" << shown;
        // The raw characters in a row would mean that a nickname went into the HTML without any
        // escaping, which the search for double escapes would not notice.
        EXPECT_FALSE(Contains(shown, "<'&")) << shown;
    }

    // The message box of a forced exit is plain text.
    Harness h;
    EXPECT_TRUE(h.Deliver(room_answers::UserPunished({11, nasty}, 1, {Me, "我自己"})));
    // Here the nickname is expected unescaped; in plain text the escapes themselves would be
    // visible to the user.
    EXPECT_EQ(h.TakeLines(), Lines{Disconnected("系统提示: 您被 " + nasty + "(11) 请出房间")});
}

// A sink call may change the user table (a modal box runs the message loop);
// the handlers hold no record of it across such a call.
TEST(ModerationCommandsTest, SinkCallsMayEmptyTheTable) {
    // Each of these packets concerns 乙, who has a row when the handler starts and none after its
    // first report. Packets that change or remove rows are the ones where a kept pointer would
    // matter.
    const std::vector<Packet> packets = {
        room_answers::SealApplied({11, "甲"}, {12, "乙"}, 3),
        room_answers::SealCleared({-1, ""}, {12, "乙"}, 3),
        room_answers::ChatBanMessage({11, "甲"}, {12, "乙"}, 2, 1),
        room_answers::UserPunished({11, "甲"}, 1, {12, "乙"}),
        room_answers::ManagerChanged(CMD_TEMP_MANAGER_ADDED, {11, "甲"}, {12, "乙"}, 30),
        room_answers::CastleChanged(Castle(11, "甲", 12, "乙"), 0),
    };
    for (const Packet& packet : packets) {
        Harness h;
        // Every report empties the table, so whatever the handler does after its first sink call
        // finds no users. The hook refers to the harness that stores it, and so does not outlive
        // it.
        h.DuringSinkCalls([&h] { h.Users().ClearUsers(); });
        EXPECT_TRUE(h.Deliver(packet));
        EXPECT_FALSE(h.TakeLines().empty());
        // Also shows that no handler writes a row back from a copy it had taken before the call.
        EXPECT_EQ(h.Users().GetUserCount(), 0);
    }
}

// Through the engine: the dispatcher hands these commands over, and a short
// one is logged and dropped.
class ModerationEngineTest : public EngineFixture {
protected:
    // These commands are tested for a user who is already in the room, so each test starts with
    // the login and entry finished.
    void SetUp() override { EnterFully(); }
};

TEST_F(ModerationEngineTest, TheEngineHandsTheCommandsOver) {
    socket_->DeliverPacket(room_answers::NoRight());
    socket_->DeliverPacket(room_answers::ShakeWindow({11, "甲"}));
    // One comparison covers both packets, so their reports have to arrive in the order in which
    // the packets were delivered.
    EXPECT_EQ(TakeLines(), (Lines{Private("对不起，您的权限不够，无法进行此操作！"),
                                  Private("甲(11)向您发送了一个窗口抖动。"), "OnShakeWindow"}));

    Packet shortBan = room_answers::ChatBanMessage({11, "甲"}, {12, "乙"}, 2, 1);
    // Has to stay below the length the ban message needs, so that the dispatcher sees it as short.
    shortBan.resize(100);
    socket_->DeliverPacket(shortBan);
    EXPECT_TRUE(TakeLines().empty());
    // Exactly one entry, so the two good packets before it were not logged as errors. It is an
    // assertion because the next line reads the first entry.
    ASSERT_EQ(log_.size(), 1u);
    // 0x2088 is the command id of the chat ban message as the log prints it. Only the start is
    // compared, which leaves the rest of the entry free.
    EXPECT_TRUE(log_[0].starts_with("Client Handle the Msg[0x2088] Error.")) << log_[0];
}
