// Chat, gift and money packets in, sink calls, balances and the gift queue out.
// The packets are the room server's (tools/RoomAnswers); the few it never
// sends are written here from their wire layouts.

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Utility/SiteUrl.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"
#include "Platform/Base/ByteWriter.h"
#include "tests/Corvane/Engine/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/RoomAnswers/ChatAnswers.h"
#include "tools/RoomAnswers/GiftAnswers.h"
#include "tools/RoomAnswers/MoneyAnswers.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t OwnId = 1001;     // the fixture's own user
constexpr std::int32_t StartGold = 500;  // the fixture's login answer
constexpr std::int32_t StartScore = 60;

// ---- Packets: the room server's, some with the test's defaults ----
// The Args builders hold the tests' usual values and write their messages.

using room_answers::AnswerPacket;
using room_answers::DiceAnswer;
using room_answers::ExchangeAnswer;
using room_answers::GiftBroadcast;

// By default a gift from 甲 to 乙, so neither balance in it is mine. Tests also fill it by position,
// as in {OwnId, 12, 7, ...}, so the order of the members matters: a new one belongs at the end.
struct TGiftGivenArgs {
    std::uint32_t SenderId = 11;
    std::uint32_t ReceiverId = 12;
    std::uint32_t GiftId = 7;
    std::string GiftName = "玫瑰";
    std::uint32_t Count = 1;
    std::uint32_t ReceiverTotal = 0;
    std::int16_t GiftKind = 0;
    std::int32_t SenderGold = 0;
    std::int32_t ReceiverGold = 0;
    std::int32_t ReceiverScore = 0;

    Bytes Build() const {
        // The message has one field more than these arguments, between the gift's name and the
        // count. It gets a constant, as no test here varies it.
        return ::TGiftGiven{SenderId,      ReceiverId, GiftId,     GiftName,     0xCAFE,       Count,
                            ReceiverTotal, GiftKind,   SenderGold, ReceiverGold, ReceiverScore}
            .Write();
    }
};

// By default a gift from me to 乙: 2 units worth 100, which leave me 400 gold. Tests turn it round
// by replacing the sender and the receiver.
struct TGiftRecordArgs {
    // Zero is success. With 1 the engine is expected to ignore the whole record, balances
    // included.
    std::uint32_t Result = 0;
    std::int32_t SenderId = OwnId;
    std::string SenderNick = "我自己";
    std::int32_t ReceiverId = 12;
    std::string ReceiverNick = "乙";
    std::int32_t SenderGold = 400;
    std::int32_t ReceiverGold = 900;
    std::int32_t ReceiverScore = 70;
    std::uint32_t Value = 100;
    std::uint32_t Count = 2;
    std::string GiftName = "玫瑰";
    std::uint32_t GiftId = 7;
    std::int16_t GiftKind = 4;
    std::uint32_t Received = 30;

    Bytes Build() const {
        return ::TGiftRecord{Result,       static_cast<std::uint32_t>(SenderId),
                             SenderNick,   static_cast<std::uint32_t>(ReceiverId),
                             ReceiverNick, SenderGold,
                             ReceiverGold, ReceiverScore,
                             Value,        Count,
                             GiftName,     GiftId,
                             GiftKind,     Received}
            .Write();
    }
};

Bytes LuckyGift(std::uint32_t cmd, std::uint32_t userId, std::string_view nick, std::uint32_t roomId,
                std::string_view giftName, std::uint16_t multiple, std::uint32_t bonus) {
    // The size is that of the complete packet, and its last field ends exactly there: the name at
    // 62 takes 21 bytes with its length byte, the multiple 2 and the bonus 4, which makes 89. The
    // short packet test relies on this, since cutting one byte must damage a field.
    auto w = AnswerPacket(cmd, 89);
    w.Seek(20).U32(userId).ShortString(nick, 31);
    w.Seek(56).U32(roomId);
    // The room number ends at 60, so the two bytes before this offset are left as the packet
    // builder made them.
    w.Seek(62).ShortString(giftName, 20).U16(multiple).U32(bonus);
    return w.Take();
}

// Takes signed ids, like the other helpers, and converts them for the message. Both ids come
// before both nicks, here and in the message.
Bytes WorldGift(std::int32_t senderId, std::int32_t receiverId, const std::string& senderNick,
                const std::string& receiverNick, std::uint32_t giftId, const std::string& giftName,
                std::uint32_t count, std::uint32_t roomId) {
    return TWorldGiftMsg{static_cast<std::uint32_t>(senderId),
                         static_cast<std::uint32_t>(receiverId),
                         senderNick,
                         receiverNick,
                         giftId,
                         giftName,
                         count,
                         roomId}
        .Write();
}

// The session values with a new own role and no history to show.
Bytes SessionRole(std::uint16_t role) {
    return room_answers::SessionInfo(0, 0, role);
}

// ---- The room and the expected calls ----

struct TPerson {
    std::int32_t Id;
    const char* Nick;
    std::uint16_t Role;
    std::uint16_t Level;
    // -1 for a person without a seal; ChatHtml passes the same value when a line has no receiver.
    std::int32_t Seal;
};
const TPerson Self{OwnId, "我自己", 1, 100, -1};
// The one person whose role, level and seal all differ from the others', so a line that mixes up
// sender and receiver does not match.
const TPerson Jia{11, "甲", 50, 1030, 5};
const TPerson Yi{12, "乙", 1, 100, -1};
// Chat packets carry no role, level or seal. The zeros and the -1 are therefore what a line must
// show when the sender's id is not found.
const TPerson Stranger{99, "路人", 0, 0, -1};  // not in the user table

TRoomUserInfo UserOf(const TPerson& p) {
    TRoomUserInfo user = MakeUser(static_cast<std::uint32_t>(p.Id), p.Nick, p.Role, p.Level);
    user.SealId = p.Seal;
    return user;
}

// The test builds both the packet and the expected line from this record, so they agree on names,
// count and time. The id is a parameter because the unit, the sound file and the top gift depend
// on it.
TGiftShowRecord ShownGift(std::uint32_t giftId) {
    TGiftShowRecord gift;
    gift.SenderId = 11;
    gift.SenderNick = "甲";
    gift.ReceiverId = 12;
    gift.ReceiverNick = "乙";
    gift.GiftId = giftId;
    gift.Count = 3;
    gift.GiftName = "玫瑰";
    gift.GiveTime = *TDateTime::FromCalendar({2024, 3, 5, 9, 7, 0, 0});
    return gift;
}

// Gives equal records on each call, so a packet and its expected line may come from separate
// calls.
TChequeRecord Cheque() {
    TChequeRecord cheque;
    cheque.PictureId = 2;
    cheque.Amount = 5;
    cheque.SenderId = 11;
    cheque.SenderNick = "甲";
    cheque.ReceiverId = 12;
    cheque.ReceiverNick = "乙";
    cheque.GiveTime = *TDateTime::FromCalendar({2024, 3, 5, 9, 7, 0, 0});
    return cheque;
}

// Chat lines carry the time of day: compared without it. Matched by hand:
// GCC 12 warns falsely inside std::regex in optimised sanitizer builds.
std::string WithoutTime(std::string line) {
    static constexpr std::string_view shape = "00:00:00";  // 0: any digit
    // Reads eight characters from the given position, so the caller has to make sure they exist.
    auto fits = [&](std::size_t at) {
        for (std::size_t i = 0; i < shape.size(); ++i) {
            const char c = line[at + i];
            if (shape[i] == '0' ? c < '0' || c > '9' : c != shape[i])
                return false;
        }
        return true;
    };
    // The bound keeps the whole shape inside the line. A line shorter than eight characters is
    // returned unchanged.
    for (std::size_t at = 0; at + shape.size() <= line.size(); ++at)
        if (fits(at)) {
            line.replace(at, shape.size(), "hh:mm:ss");
            // The replacement is as long as the time, so the search goes on right behind it: in
            // "at 09:07:00 x" the match is at 3, this makes it 10, and the loop's increment 11.
            at += shape.size() - 1;
        }
    return line;
}

// Applied to the expected lines as well as the received ones, because the two are formatted at
// different moments and the second may change in between.
std::vector<std::string> WithoutTime(std::vector<std::string> lines) {
    for (auto& line : lines)
        line = WithoutTime(line);
    return lines;
}

// Expected lines must be formatted for the same program folder as the engine's. Tests that give
// the host another folder build their own context.
const corvane::THtmlContext& Html() {
    static const corvane::THtmlContext context("/prog/");  // the fixture host's program folder
    return context;
}

// Uses the printer's own quoting, so expected strings are escaped just like recorded ones: the
// text \\ColorWord12 with one backslash is printed with two.
std::string Q(const std::string& text) {
    return TViewSinkPrinter::Quote(text.c_str());
}

// The two numbers close the printed line. The cases use 1 1 for talk in the room, 0 2 for talk to
// me, 0 0 for system lines and 1 4 for drawn gifts.
std::string Line(const std::string& html, int isPublic, int kind) {
    return "OnChatLine " + Q(html) + " " + std::to_string(isPublic) + " " + std::to_string(kind);
}

std::string SystemLine(std::string_view text) {
    return Line(corvane::FormatSystemMessage(text), 0, 0);
}

// Both balances are reported together, even when one or neither has changed.
std::string Money(std::int32_t gold, std::int32_t score) {
    return "OnMoneyChanged " + std::to_string(gold) + " " + std::to_string(score);
}

// Calls the formatter directly, so a case checks which people, flags and text the engine puts in a
// line, and not the markup itself. Without a receiver the id is 0, the nick empty and the seal -1.
std::string ChatHtml(const TPerson& from, const TPerson* to, std::string_view text, bool stealthily) {
    corvane::TChatLineArgs args;
    args.SenderNick = from.Nick;
    args.ReceiverNick = to ? to->Nick : "";
    args.Text = text;
    args.SenderId = from.Id;
    args.ReceiverId = to ? to->Id : 0;
    args.OwnId = OwnId;
    args.SenderRole = from.Role;
    args.SenderLevel = from.Level;
    args.ReceiverRole = to ? to->Role : 0;
    args.ReceiverLevel = to ? to->Level : 0;
    args.SenderSeal = from.Seal;
    args.ReceiverSeal = to ? to->Seal : -1;
    args.Stealthily = stealthily;
    return corvane::FormatChatLine(Html(), args);
}

// A null receiver means everyone and is sent as id 0 with an empty nick. Role, level and seal are
// not in the packet, so the engine has to find them in its user table.
Bytes Chat(const TPerson& from, const TPerson* to, std::string_view text, std::uint8_t stealthily = 0,
           std::uint8_t autoReply = 0) {
    return TChatMsg{static_cast<std::uint32_t>(from.Id),
                    from.Nick,
                    static_cast<std::uint32_t>(to ? to->Id : 0),
                    to ? to->Nick : "",
                    stealthily,
                    autoReply,
                    std::string(text)}
        .Write();
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// Feeds packets to an engine through the fixture's socket and compares what comes out: the sink's
// calls as printed lines, the log, my balances and the gift queue. Tests with a table of cases
// call Restart for each run, so that balances and pending gifts do not carry over.
class ChatCommandsTest : public EngineFixture {
protected:
    // Expected strings spell this id out as 1001, and packets use it to address me; with another
    // id in the fixture they would concern a stranger.
    static_assert(OwnId == EngineFixture::MyId);

    void SetUp() override { Restart(); }

    // A fresh engine in the room with me, 甲 and 乙 in the user table.
    void Restart() {
        // Drops the old engine before the next one is made on the same socket. Units, top gift and
        // switches set on the sink stay as they are, and tests rely on that by setting them before
        // a restart.
        engine_.Reset();
        CreateEngine(corvane::TInterfacePtr<ITarnwick>(socket_.Get()));
        EnterFully();
        for (const TPerson* p : {&Self, &Jia, &Yi})
            AddUser(*p);
        // Entering the room and adding users leaves lines of its own. They are discarded together
        // with the log, so that a test sees just what its packets cause.
        TakeLines();
        log_.clear();
    }

    void AddUser(const TPerson& person) {
        const TRoomUserInfo user = UserOf(person);
        Users().AddUser(&user);
    }
    void Deliver(const Bytes& packet) { socket_->DeliverPacket(packet); }
    IUserManager& Users() { return Engine().Users(); }
    // Belongs to the current engine, so read it anew after Restart and keep no reference across
    // it.
    const TMyselfInfo& Myself() { return *engine_->GetMyself(); }
};

// Runs each case on a fresh engine and compares the complete output in order, so an extra call
// fails as surely as a missing one.
TEST_F(ChatCommandsTest, PacketsBecomeSinkCallsBalancesAndQueuedGifts) {
    // Set once for the whole table, since a restart leaves the sink's settings alone. The unit
    // appears in the gift lines, as in "2 朵 玫瑰".
    sink_.SetGiftUnit(7, "朵");
    const TGiftShowRecord shown = ShownGift(7);
    TGiftRecordArgs toMe;
    toMe.SenderId = 11;
    toMe.SenderNick = "甲";
    toMe.ReceiverId = OwnId;
    toMe.ReceiverNick = "我自己";
    // Apart from the result this is the default gift from me, so an engine that overlooked the
    // result would set my gold to 400.
    TGiftRecordArgs failed;
    failed.Result = 1;
    TGiftRecordArgs others;
    others.SenderId = 11;
    others.SenderNick = "甲";

    struct Case {
        std::string Name;
        std::vector<Bytes> Packets;
        std::vector<std::string> Lines;
        // A case that names no balances expects those of the login, which also checks that refused
        // answers and answers for other users leave them alone.
        std::int32_t Gold = StartGold;
        std::int32_t Score = StartScore;
        // Gifts waiting to be drawn. No time passes in these cases, so a queued gift is still
        // there when it is counted.
        std::size_t Pending = 0;
    };
    const std::vector<Case> cases = {
        // Chat.
        {"said to everyone",
         {Chat(Jia, nullptr, "大家好")},
         {Line(ChatHtml(Jia, nullptr, "大家好", false), 1, 1)}},
        {"said to someone else", {Chat(Jia, &Yi, "你好")}, {Line(ChatHtml(Jia, &Yi, "你好", false), 1, 1)}},
        {"said to me",
         {Chat(Jia, &Self, "你好")},
         {Line(ChatHtml(Jia, &Self, "你好", false), 0, 2), "OnPrivateMessage 11 \"甲\" 0"}},
        {"whispered to me",
         {Chat(Jia, &Self, "悄悄", 1)},
         {Line(ChatHtml(Jia, &Self, "悄悄", true), 0, 2), "OnPrivateMessage 11 \"甲\" 1"}},
        {"automatic reply to me",
         {Chat(Jia, &Self, "不在", 0, 1)},
         {Line(ChatHtml(Jia, &Self, "不在", false), 0, 2)}},
        {"my own message coming back", {Chat(Self, nullptr, "我说"), Chat(Self, &Jia, "私语", 1)}, {}},
        {"whisper between others below role 235", {SessionRole(234), Chat(Jia, &Yi, "秘密", 1)}, {}},
        {"whisper between others from role 235",
         {SessionRole(235), Chat(Jia, &Yi, "秘密", 1)},
         {Line(ChatHtml(Jia, &Yi, "秘密", true), 1, 1)}},
        {"automatic whisper between others from role 235",
         {SessionRole(300), Chat(Jia, &Yi, "秘密", 1, 1)},
         {}},
        {"sender not in the table",
         {Chat(Stranger, nullptr, "路过")},
         {Line(ChatHtml(Stranger, nullptr, "路过", false), 1, 1)}},
        {"colour word",
         {Chat(Jia, &Yi, "\\ColorWord12", 1)},
         {"OnColorWordMessage \"甲\" \"乙\" \"\\\\ColorWord12\" 11 12 50 1030 1 100 5 -1"}},
        {"my own colour word comes back",
         {Chat(Self, nullptr, "\\ColorWord3")},
         {"OnColorWordMessage \"我自己\" \"\" \"\\\\ColorWord3\" 1001 0 1 100 0 0 -1 -1"}},
        // Gifts.
        {"gift in the room",
         {GiftBroadcast(shown)},
         {Line(corvane::FormatWorldGiftLine(Html(), shown, "朵"), 0, 0),
          "OnRollingTip " + Q(corvane::FormatGiftMarquee(Html(), shown, "朵"))}},
        {"gift between others",
         {TGiftGivenArgs{}.Build()},
         {Money(StartGold, StartScore)},
         StartGold,
         StartScore,
         1},
        {"gift from me",
         {TGiftGivenArgs{OwnId, 12, 7, "玫瑰", 2, 0, 0, 450, 1, 2}.Build()},
         {Money(450, StartScore)},
         450,
         StartScore,
         1},
        {"gift to me",
         {TGiftGivenArgs{11, OwnId, 7, "玫瑰", 2, 0, 0, 1, 700, 80}.Build()},
         {Money(700, 80)},
         700,
         80,
         1},
        {"gift from a user not in the table",
         {TGiftGivenArgs{99, OwnId, 7, "玫瑰", 2, 0, 0, 1, 700, 80}.Build()},
         {Money(700, 80)},
         700,
         80,
         0},
        {"gift refused, code 0", {room_answers::GiftRefused(0)}, {}},
        {"gift refused, code 1", {room_answers::GiftRefused(1)}, {SystemLine("房间禁止送礼")}},
        {"gift refused, code 5",
         {room_answers::GiftRefused(5)},
         {SystemLine("您的帐户的余额为0, <a href=\"" + GetSiteUrl(4) + "\" target=\"_blank\">点击充值</a>")}},
        {"gift partly given, code 6",
         {room_answers::GiftRefused(6, 3)},
         {SystemLine("您的帐户的余额不足送指定数量的礼品，实际送出的礼品数为3")}},
        {"gift refused, code 15",
         {room_answers::GiftRefused(15)},
         {SystemLine("对方今天被刷臭蛋扣除礼品值已满20万, 今天将不再扣除礼品值")}},
        {"gift refused, unknown code", {room_answers::GiftRefused(42)}, {SystemLine("无法识别的错误号:42")}},
        {"gift record, I gave",
         {TGiftRecordArgs{}.Build()},
         {Money(400, StartScore), SystemLine("您赠送给 乙(12) 2 朵 玫瑰, 价值 100 金币"),
          "OnGiftRecord 1001 12 \"我自己\" \"乙\" 7 4 2 \"玫瑰\" 100 30"},
         400},
        {"gift record, I received",
         {toMe.Build()},
         {Money(900, 70), SystemLine("甲(11) 赠送给您 2 朵 玫瑰"),
          "OnGiftRecord 11 1001 \"甲\" \"我自己\" 7 4 2 \"玫瑰\" 100 30"},
         900,
         70},
        {"gift record that failed", {failed.Build()}, {}},
        {"gift record of others", {others.Build()}, {}},
        // Money answers.
        {"seal paid", {room_answers::SealUserAnswer(0, OwnId, 321)}, {Money(321, StartScore)}, 321},
        {"seal cleared, no balance",
         {room_answers::ClearSealAnswer(7, OwnId, 321)},
         {SystemLine("您的实际余额不足！"), Money(StartGold, StartScore)}},
        {"seal answer of another user", {room_answers::SealUserAnswer(0, 11, 321)}, {}},
        {"no balance of another user", {room_answers::SealUserAnswer(7, 11, 321)}, {}},
        {"cheque paid", {room_answers::ChequeAnswer(OwnId, 0, 222)}, {Money(222, StartScore)}, 222},
        {"horn without balance",
         {room_answers::HornAnswer(OwnId, 7, 222)},
         {SystemLine("您的实际余额不足！"), Money(StartGold, StartScore)}},
        {"horn refused otherwise", {room_answers::HornAnswer(OwnId, 3, 222)}, {Money(StartGold, StartScore)}},
        {"horn answer of another user", {room_answers::HornAnswer(11, 7, 222)}, {}},
        {"score exchanged",
         {ExchangeAnswer("", 600, 10)},
         {Money(600, 10), SystemLine("积分兑换成功!您现在拥有金币: 600, 积分: 10")},
         600,
         10},
        {"score exchange refused", {ExchangeAnswer("积分不足", 600, 10)}, {SystemLine("积分不足")}},
        {"dice paid", {DiceAnswer(OwnId, 65, 490, 0)}, {Money(490, 65)}, 490, 65},
        {"dice without balance",
         {DiceAnswer(OwnId, 65, 490, 1)},
         {SystemLine("每次游戏需要10金币！您的余额不足，请及时充值！")}},
        {"dice forbidden", {DiceAnswer(OwnId, 65, 490, 3)}, {SystemLine("房主禁止在房间掷骰子！")}},
        {"dice answer of another user", {DiceAnswer(11, 65, 490, 1)}, {}},
        // Lines of the room and the horn.
        {"dice thrown",
         {room_answers::DiceMessage({11, "甲"}, 5)},
         {Line(corvane::FormatDiceLine(Html(), 5, 11, "甲"), 1, 0)}},
        {"cheque given",
         {room_answers::ChequeMessage(Cheque())},
         {Line(corvane::FormatChequeLine(Html(), Cheque()), 0, 0)}},
        {"lucky gift of mine",
         {LuckyGift(CMD_LUCKY_GIFT, OwnId, "我自己", 0, "幸运星", 10, 100)},
         {Money(600, StartScore),
          Line(corvane::FormatLuckyGift(OwnId, "我自己", "幸运星", 10, 100, true), 0, 0)},
         600},
        {"lucky gift of another",
         {LuckyGift(CMD_LUCKY_GIFT, 11, "甲", 0, "幸运星", 10, 100)},
         {Line(corvane::FormatLuckyGift(11, "甲", "幸运星", 10, 100, false), 0, 0)}},
        {"lucky gift elsewhere",
         {LuckyGift(CMD_LUCKY_GIFT_MSG, 11, "甲", 88, "幸运星", 10, 100)},
         {"OnHornLine " + Q(corvane::FormatLuckyGiftBroadcast(11, 88, "甲", "幸运星", 10, 100))}},
        {"world gift",
         {WorldGift(11, 12, "甲", "乙", 7, "玫瑰", 9, 88)},
         {"OnHornLine " + Q(corvane::FormatWorldGiftMessage("甲", "乙", "玫瑰", "朵", 11, 12, 88, 9))}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this a balance set by one case would be the starting point of the next.
        Restart();
        for (const Bytes& packet : c.Packets)
            Deliver(packet);
        EXPECT_EQ(WithoutTime(TakeLines()), WithoutTime(c.Lines));
        EXPECT_EQ(Myself().Gold, c.Gold);
        EXPECT_EQ(Myself().Score, c.Score);
        EXPECT_EQ(Engine().Gifts().PendingCount(), c.Pending);
        // Me, 甲 and 乙: a packet that names a stranger must not add that person to the table.
        EXPECT_EQ(Users().GetUserCount(), 3);
        // A rejected packet leaves an entry here, so an empty log means that the packets were
        // accepted, also in the cases that expect no lines.
        EXPECT_TRUE(log_.empty());
    }
}

TEST_F(ChatCommandsTest, QueuedGiftsAreDrawnByTheTimerWithTheReceiversTotal) {
    sink_.SetGiftUnit(7, "朵");
    TGiftGivenArgs gift;
    gift.Count = 2;
    // The total before these gifts. The units add up to 2 + 1 = 3, so three lines are drawn and
    // they count 11, 12 and 13.
    gift.ReceiverTotal = 10;
    gift.GiftKind = 4;
    Deliver(gift.Build());
    gift.Count = 1;  // merges into the pending entry, which keeps showing the first count
    Deliver(gift.Build());
    // Discards the balance reports that the two packets caused on arrival.
    TakeLines();
    // Ample for three lines at one every 100 ms, so the queue has to be empty afterwards.
    host_.Advance(2000);
    std::vector<std::string> totals;
    for (const auto& line : LinesOf("OnChatLine")) {
        EXPECT_TRUE(line.ends_with(" 1 4")) << line;
        // The third line shows 2 as well, although its unit came with the gift of 1.
        EXPECT_TRUE(Contains(line, "> 2 </FONT>朵玫瑰")) << line;
        // Keeps the line from the total to its end. If the total is missing, substr throws and the
        // test fails.
        totals.push_back(line.substr(line.find("共")));
    }
    EXPECT_EQ(totals, (std::vector<std::string>{"共11朵</FONT>\" 1 4", "共12朵</FONT>\" 1 4",
                                                "共13朵</FONT>\" 1 4"}));
    EXPECT_EQ(Engine().Gifts().PendingCount(), 0u);
}

// A gift of many units is one entry shown a unit a line, one line an
// interval: the queue stays bounded however many units or gifts come, and
// the room's own lines are not held behind it.
TEST_F(ChatCommandsTest, AGiftOfManyUnitsKeepsTheQueueBoundedAndTheRoomUsable) {
    sink_.SetGiftUnit(7, "朵");
    TGiftGivenArgs gift;
    // Far more units than the test's time can draw, so this entry stays pending to the end.
    gift.Count = 9999;
    Deliver(gift.Build());
    EXPECT_EQ(Engine().Gifts().PendingCount(), 1u);
    TakeLines();
    host_.Advance(1000);  // the fixture's room shows a gift line every 100 ms
    const std::size_t shown = LinesOf("OnChatLine").size();
    // Ten lines are due in 1000 ms; one more or less is accepted for where the first interval
    // begins.
    EXPECT_GE(shown, 9u);
    EXPECT_LE(shown, 11u);
    TakeLines();

    // A chat line in the middle of the gift is shown at once, not after it.
    Deliver(Chat(Jia, nullptr, "还在吗"));
    EXPECT_EQ(WithoutTime(TakeLines()),
              WithoutTime(std::vector<std::string>{Line(ChatHtml(Jia, nullptr, "还在吗", false), 1, 1)}));

    // Distinct gifts past the bound are counted, not queued.
    for (std::uint32_t giftId = 100; giftId < 100 + TGiftManager::MaxPending + 50; ++giftId) {
        gift.GiftId = giftId;
        Deliver(gift.Build());
    }
    EXPECT_EQ(Engine().Gifts().PendingCount(), TGiftManager::MaxPending);
    TakeLines();
    Deliver(Chat(Yi, nullptr, "礼物好多"));
    // No time has passed since the packet, so this line cannot have waited for the timer.
    EXPECT_EQ(LinesOf("OnChatLine").size(), 1u) << "the room still speaks at once";
    host_.Advance(100);
    // The lines were not taken in between: the two are the chat line and one gift line.
    EXPECT_EQ(LinesOf("OnChatLine").size(), 2u) << "and the gifts go on one line an interval";
}

// The room window's answers decide what follows, so the queries come in a fixed
// order among the reports: unit first, then each switch just before its output.
TEST_F(ChatCommandsTest, QueriesAndReportsComeInTheirOrder) {
    TTempFolder folder;
    folder.AddFile("sound/9.wav");
    host_.SetProgramFolder(folder.Path() + "/");
    // Names the same folder as the host, because the expected lines are formatted with it.
    const corvane::THtmlContext html(folder.Path() + "/");
    sink_.SetGiftUnit(9, "个");
    // Makes gift 9 a top gift, which is what leads to the shake of the window in the first case.
    sink_.SetTopGift(9);
    const TGiftShowRecord top = ShownGift(9);
    TGiftRecordArgs record;
    record.GiftId = 9;

    struct Case {
        std::string Name;
        Bytes Packet;
        std::vector<std::string> Calls;
        std::size_t Sounds = 0;
    };
    // In the room gift, switch 6 is asked before the sound, 7 before the shake and 8 before the
    // line, while the rolling tip follows without a question. The gift record reports the balance
    // before it asks switch 5, so the switch cannot hold the money back. The world gift asks its
    // switch even before the unit.
    const std::vector<Case> cases = {
        {"top gift in the room",
         GiftBroadcast(top),
         {"GetGiftUnit 9", "IsMasked 6", "IsTopGift 9", "IsMasked 7", "OnShakeWindow", "IsMasked 8",
          Line(corvane::FormatWorldGiftLine(html, top, "个"), 0, 0),
          "OnRollingTip " + Q(corvane::FormatGiftMarquee(html, top, "个"))},
         1},
        {"gift record",
         record.Build(),
         {"GetGiftUnit 9", Money(400, StartScore), "IsMasked 5",
          SystemLine("您赠送给 乙(12) 2 个 玫瑰, 价值 100 金币"),
          "OnGiftRecord 1001 12 \"我自己\" \"乙\" 9 4 2 \"玫瑰\" 100 30"}},
        {"world gift",
         WorldGift(11, 12, "甲", "乙", 9, "钻戒", 1, 88),
         {"IsMasked 4", "GetGiftUnit 9",
          "OnHornLine " + Q(corvane::FormatWorldGiftMessage("甲", "乙", "钻戒", "个", 11, 12, 88, 1))}},
        {"lucky gift of mine",
         LuckyGift(CMD_LUCKY_GIFT, OwnId, "我自己", 0, "幸运星", 10, 100),
         {Money(600, StartScore), "IsMasked 9",
          Line(corvane::FormatLuckyGift(OwnId, "我自己", "幸运星", 10, 100, true), 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // Turned on after the restart, so that questions asked while entering the room are not
        // among the lines.
        sink_.SetPrintQueries(true);
        // The host's list of sounds grows over the whole test, so a case counts the difference.
        const std::size_t soundsBefore = host_.PlayedSounds().size();
        Deliver(c.Packet);
        sink_.SetPrintQueries(false);
        EXPECT_EQ(WithoutTime(TakeLines()), WithoutTime(c.Calls));
        EXPECT_EQ(host_.PlayedSounds().size() - soundsBefore, c.Sounds);
    }
}

TEST_F(ChatCommandsTest, EachBlockingSwitchLeavesOutItsOwnOutput) {
    TTempFolder folder;
    folder.AddFile("sound/9.wav");
    host_.SetProgramFolder(folder.Path() + "/");
    sink_.SetGiftUnit(9, "个");
    sink_.SetTopGift(9);
    TGiftRecordArgs record;
    record.GiftId = 9;

    // One switch, a packet whose output it governs and the call that has to disappear when it is
    // on.
    struct Case {
        std::int32_t Index;
        Bytes Packet;
        std::string LeftOut;  // the method whose call disappears; empty: only the sound
    };
    // Switch 9 appears twice because it governs both lucky gift packets, the one for this room and
    // the one for the horn. Switch 6 stops a sound, which leaves no line, and is therefore checked
    // by the number of sounds.
    const std::vector<Case> cases = {
        {4, WorldGift(11, 12, "甲", "乙", 9, "钻戒", 1, 88), "OnHornLine"},
        {5, record.Build(), "OnChatLine"},
        {6, GiftBroadcast(ShownGift(9)), ""},
        {7, GiftBroadcast(ShownGift(9)), "OnShakeWindow"},
        {8, GiftBroadcast(ShownGift(9)), "OnChatLine"},
        {9, LuckyGift(CMD_LUCKY_GIFT, OwnId, "我自己", 0, "幸运星", 10, 100), "OnChatLine"},
        {9, LuckyGift(CMD_LUCKY_GIFT_MSG, 11, "甲", 88, "幸运星", 10, 100), "OnHornLine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        struct Outcome {
            std::vector<std::string> Lines;
            std::size_t Sounds = 0;
            std::int32_t Gold = 0;
        };
        auto run = [&](bool masked) {
            // Set before the restart, which leaves the sink's switches as they are, so the new
            // engine meets the switch from the start.
            sink_.SetMasked(c.Index, masked);
            Restart();
            const std::size_t soundsBefore = host_.PlayedSounds().size();
            Deliver(c.Packet);
            // Cleared again so that the next case begins with this switch off.
            sink_.SetMasked(c.Index, false);
            return Outcome{WithoutTime(TakeLines()), host_.PlayedSounds().size() - soundsBefore,
                           Myself().Gold};
        };
        const Outcome open = run(false);
        const Outcome masked = run(true);

        std::vector<std::string> expected;
        // The masked run has to give the open run's lines without the blocked call, with the rest
        // in the same order.
        for (const auto& line : open.Lines)
            if (c.LeftOut.empty() || !line.starts_with(c.LeftOut))
                expected.push_back(line);
        EXPECT_EQ(masked.Lines, expected);
        if (c.LeftOut.empty()) {
            // The open run must have played the sound, otherwise its absence in the masked run
            // would prove nothing.
            EXPECT_EQ(open.Sounds, 1u);
            EXPECT_EQ(masked.Sounds, 0u);
        } else {
            // Fails if the blocked call was missing from the open run too; the comparison above
            // would not notice that.
            EXPECT_LT(masked.Lines.size(), open.Lines.size());
        }
        EXPECT_EQ(masked.Gold, open.Gold) << "the balances do not depend on the switches";
    }
}

TEST_F(ChatCommandsTest, GiftSoundPlaysOnlyAnExistingFile) {
    TTempFolder folder;
    folder.AddFile("Sound/7.WAV");                   // the name is matched without regard to case
    fs::create_directories(folder / "Sound/8.wav");  // a folder is no sound
    host_.SetProgramFolder(folder.Path() + "/");
    Restart();

    Deliver(GiftBroadcast(ShownGift(7)));
    Deliver(GiftBroadcast(ShownGift(8)));
    Deliver(GiftBroadcast(ShownGift(6)));  // no file at all
    // The path played is the one on disk, with its own upper and lower case.
    EXPECT_EQ(host_.PlayedSounds(), (std::vector<std::string>{folder / "Sound/7.WAV"}));
    // The gifts without a sound are still announced: a missing file holds back nothing else.
    EXPECT_EQ(LinesOf("OnRollingTip").size(), 3u);
}

TEST_F(ChatCommandsTest, HostileNicknamesAreEscapedExactlyOnce) {
    // Holds a character for each of the escapes looked for below, and an ampersand in particular,
    // which a second pass would escape again.
    const std::string nick = "\"<'&x";
    const std::string escaped = "&quot;&lt;&#39;&amp;x";
    const TPerson hostile{13, "\"<'&x", 1, 100, -1};
    AddUser(hostile);
    TGiftRecordArgs record;
    record.SenderId = 13;
    record.SenderNick = nick;
    record.ReceiverId = OwnId;
    record.ReceiverNick = "我自己";
    record.GiftName = "<b>花</b>";
    TGiftShowRecord shown = ShownGift(7);
    shown.SenderNick = nick;
    TChequeRecord cheque = Cheque();
    cheque.SenderNick = nick;

    const std::vector<Bytes> packets = {
        Chat(hostile, nullptr, "hi"),
        Chat(hostile, &Self, "hi"),
        record.Build(),
        GiftBroadcast(shown),
        room_answers::ChequeMessage(cheque),
        room_answers::DiceMessage({13, nick}, 3),
        LuckyGift(CMD_LUCKY_GIFT, 13, nick, 0, "星", 2, 10),
        LuckyGift(CMD_LUCKY_GIFT_MSG, 13, nick, 88, "星", 2, 10),
        WorldGift(13, 12, nick, "乙", 7, "玫瑰", 1, 88),
    };
    for (const Bytes& packet : packets) {
        // A copy made before the delivery would reveal a handler that escapes the text in the
        // packet's own buffer.
        const Bytes received = packet;
        Deliver(packet);
        EXPECT_EQ(packet, received) << "the received bytes stay as they came";
    }
    std::size_t htmlLines = 0;
    // Reads the lines without taking them, because the checks after the loop need them again.
    for (const auto& line : lines_) {
        SCOPED_TRACE(line);
        if (line.starts_with("OnChatLine") || line.starts_with("OnHornLine") ||
            line.starts_with("OnRollingTip")) {
            ++htmlLines;
            EXPECT_TRUE(Contains(line, escaped));
            // Searches for the raw nick without its leading quote, so the check does not depend on
            // how the printer writes quotes.
            EXPECT_FALSE(Contains(line, "<'&x"));
            // What a second pass would leave behind: &lt; would become &amp;lt;.
            for (const char* twice : {"&amp;quot;", "&amp;lt;", "&amp;#39;", "&amp;amp;"})
                EXPECT_FALSE(Contains(line, twice));
        }
    }
    // The gift in the room gives two, its line and the rolling tip, and the other eight packets
    // one each. The count also catches a line that is missing altogether, which the loop could
    // not.
    EXPECT_EQ(htmlLines, 10u);
    // Data for the room window is passed as received.
    EXPECT_EQ(LinesOf("OnPrivateMessage"),
              (std::vector<std::string>{"OnPrivateMessage 13 " + Q(nick) + " 0"}));
    const auto records = LinesOf("OnGiftRecord");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(Contains(records[0], Q(nick) + " \"我自己\" 7 4 2 " + Q("<b>花</b>"))) << records[0];
    const auto gifted = std::find_if(lines_.begin(), lines_.end(),
                                     [](const std::string& l) { return Contains(l, "赠送给您"); });
    // Stops the test here if the line is missing, since the next check dereferences the iterator.
    ASSERT_NE(gifted, lines_.end());
    // This test sets no unit, hence the two spaces between the count and the name.
    EXPECT_TRUE(Contains(*gifted, escaped + "(13) 赠送给您 2  &lt;b&gt;花&lt;/b&gt;")) << *gifted;
}

TEST_F(ChatCommandsTest, PacketsTooShortForTheirFieldsAreRejected) {
    TGiftRecordArgs record;
    // Each packet must be one that gives at least one line when whole, because the loop checks
    // that as well.
    const std::vector<Bytes> full = {
        Chat(Jia, nullptr, "hello"),
        GiftBroadcast(ShownGift(7)),
        TGiftGivenArgs{11, OwnId, 7, "玫瑰", 2, 0, 0, 1, 700, 80}.Build(),
        room_answers::GiftRefused(6, 3),
        record.Build(),
        room_answers::SealUserAnswer(0, OwnId, 1),
        room_answers::ClearSealAnswer(0, OwnId, 1),
        room_answers::ChequeAnswer(OwnId, 0, 1),
        room_answers::HornAnswer(OwnId, 0, 1),
        ExchangeAnswer("", 1, 2),
        DiceAnswer(OwnId, 1, 2, 0),
        room_answers::DiceMessage({11, "甲"}, 5),
        room_answers::ChequeMessage(Cheque()),
        LuckyGift(CMD_LUCKY_GIFT, OwnId, "我自己", 0, "星", 2, 10),
        LuckyGift(CMD_LUCKY_GIFT_MSG, 11, "甲", 88, "星", 2, 10),
        WorldGift(11, 12, "甲", "乙", 7, "玫瑰", 1, 88),
    };
    for (const Bytes& packet : full) {
        // Labels the case with the 16-bit number in bytes 4 and 5, low byte first: 0x34 and 0x12
        // give 4660.
        SCOPED_TRACE(std::to_string(packet[4] | packet[5] << 8));
        Restart();
        Bytes cut = packet;
        // A single missing byte is the narrowest case, so a length check that is off by one shows
        // up.
        cut.pop_back();
        Deliver(cut);
        // A rejected packet leaves exactly one entry in the log and has no other effect: no line,
        // no change of gold, no queued gift.
        EXPECT_EQ(log_.size(), 1u);
        EXPECT_TRUE(lines_.empty());
        EXPECT_EQ(Myself().Gold, StartGold);
        EXPECT_EQ(Engine().Gifts().PendingCount(), 0u);
        // Goes to the same engine, which must still work after the rejection. The log staying at
        // one entry shows that the missing byte was the sole reason.
        Deliver(packet);
        EXPECT_EQ(log_.size(), 1u) << "the whole packet is handled";
        EXPECT_FALSE(lines_.empty());
    }

    // A chat text longer than what came is no text at all.
    Restart();
    Bytes chat = Chat(Jia, nullptr, "hello");
    // The packet now claims 200 bytes of text, although just "hello" came with it.
    chat[94] = 200;
    Deliver(chat);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_TRUE(lines_.empty());
    // A refusal reads the given count only when it has one to show.
    Bytes refusal = room_answers::GiftRefused(1);
    // Code 1 has a fixed text and gets by without the count. Code 6, whose line shows the count,
    // is rejected in the loop above when cut.
    refusal.resize(28);
    Deliver(refusal);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{SystemLine("房间禁止送礼")}));
}
