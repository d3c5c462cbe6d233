// The demo room's chat side: lines and whispers relayed, shakes forwarded,
// dice, horns and notices, each request built by hand and each answer
// compared byte for byte.

#include <gtest/gtest.h>

#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/RoomServer/DemoChat.h"

using namespace room_test;

namespace {

// Builds a chat request as `from` would send it. Standard() leaves the writer at the receiver's
// place, so the fields follow without a Seek. A receiver of 0 addresses the whole room; the second
// flag stays 0 in these tests.
Bytes Chat(const TRoomClient& from, std::int32_t to, const std::string& toNick, std::uint8_t stealthily,
           const std::string& html) {
    corvane::ByteWriter w = from.Standard(CMD_CHAT, 70);
    w.I32(to).ShortString(toNick, 31).U8(stealthily).U8(0).CountedText(html);
    return w.Take();
}

// Builds the line the room should relay. Unlike the request it names both people and starts right
// after the header: 20 + 4 + 32 + 4 + 32 + 1 + 1 puts the counted text at 94, and its count fills
// the fixed part up to 98.
Bytes ChatMsg(std::int32_t from, const std::string& fromNick, std::int32_t to, const std::string& toNick,
              std::uint8_t stealthily, const std::string& html) {
    corvane::ByteWriter w = Expected(CMD_CHAT_MSG, 98);
    w.Seek(20).I32(from).ShortString(fromNick, 31).I32(to).ShortString(toNick, 31);
    w.U8(stealthily).U8(0).CountedText(html);
    return w.Take();
}

class DemoChatTest : public DemoRoomTest {};

}  // namespace

TEST_F(DemoChatTest, APublicLineGoesToEveryoneTheSenderToo) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    ming.Send(Chat(ming, 0, "大家", 0, "你好 <b>world</b>"));
    const Bytes expected = ChatMsg(Ming, "小明", 0, "大家", 0, "你好 <b>world</b>");
    // The two clients have separate connections, so the arrival at one says nothing about the
    // other and each is waited for.
    ASSERT_TRUE(hong.WaitFor(CMD_CHAT_MSG));
    ASSERT_TRUE(ming.WaitFor(CMD_CHAT_MSG));
    EXPECT_EQ(hong.Last(CMD_CHAT_MSG), expected);
    EXPECT_EQ(ming.Last(CMD_CHAT_MSG), expected);
}

TEST_F(DemoChatTest, AWhisperReachesSenderReceiverAndHighRolesOnly) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    TRoomClient& service = Join(Service);
    // The receiver is named as the room knows him, whatever the request says.
    manager.Send(Chat(manager, Hong, "别人", 1, "悄悄话"));
    const Bytes whisper = ChatMsg(Manager, "管理", Hong, "小红", 1, "悄悄话");
    // A packet that must not come cannot be waited for, so the room is settled before the counts
    // are read.
    Settle(manager);
    // Comparing the whole list, not just the last packet, also rules out a second copy for someone
    // who qualifies twice, as the sender with a high role does here.
    EXPECT_EQ(manager.PacketsOf(CMD_CHAT_MSG), std::vector<Bytes>{whisper});
    EXPECT_EQ(hong.PacketsOf(CMD_CHAT_MSG), std::vector<Bytes>{whisper});
    EXPECT_EQ(service.PacketsOf(CMD_CHAT_MSG), std::vector<Bytes>{whisper});
    EXPECT_EQ(ming.Count(CMD_CHAT_MSG), 0u);

    // Addressed but not whispered: everyone sees it.
    manager.Send(Chat(manager, Hong, "小红", 0, "大声说"));
    Settle(manager);
    EXPECT_EQ(ming.Last(CMD_CHAT_MSG), ChatMsg(Manager, "管理", Hong, "小红", 0, "大声说"));
}

TEST_F(DemoChatTest, LinesThatMayNotGoAreDropped) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    // Role 1 may not whisper; nobody named 4242 is here.
    ming.Send(Chat(ming, Hong, "小红", 1, "悄悄话"));
    // This line is no whisper, so Ming's role does not stand in its way: the unknown receiver
    // alone stops it.
    ming.Send(Chat(ming, 4242, "谁", 0, "喂"));
    Settle(ming);
    // The sender does not get his own line back either, so a dropped line is not echoed as if it
    // had gone out.
    EXPECT_EQ(ming.Count(CMD_CHAT_MSG), 0u);
    EXPECT_EQ(hong.Count(CMD_CHAT_MSG), 0u);
}

TEST_F(DemoChatTest, AShakeGoesToItsTargetAlone) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& gang = Join(Gang);
    corvane::ByteWriter w = ming.NoSession(CMD_SHAKE_WINDOW, 92);
    // The target's id follows the sender's id and nickname, at 20 + 4 + 32 = 56. The forwarded
    // packet ends exactly there, so the target is not named in it.
    w.Seek(20).I32(Ming).ShortString("小明", 31).I32(Hong);
    ming.Send(w.Take());
    ASSERT_TRUE(hong.WaitFor(CMD_SHAKE_WINDOW));
    corvane::ByteWriter expected = Expected(CMD_SHAKE_WINDOW, 56);
    expected.Seek(20).I32(Ming).ShortString("小明", 31);
    EXPECT_EQ(hong.Last(CMD_SHAKE_WINDOW), expected.Buffer());
    Settle(ming);
    EXPECT_EQ(gang.Count(CMD_SHAKE_WINDOW), 0u);
    EXPECT_EQ(ming.Count(CMD_SHAKE_WINDOW), 0u);
}

TEST_F(DemoChatTest, DiceCostTenCoinsAndEveryoneSeesTheThrow) {
    // A fixed throw of 4 lets the shown line be compared byte for byte.
    room_->SetDice([] { return std::int16_t{4}; });
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    corvane::ByteWriter dice = ming.NoSession(CMD_DICE, 26);
    dice.Seek(20).I32(Ming).U16(1);
    // Buffer() instead of Take(), because the same request is sent again below.
    ming.Send(dice.Buffer());
    ASSERT_TRUE(ming.WaitFor(CMD_DICE_ANS));
    corvane::ByteWriter answer = Expected(CMD_DICE_ANS, 68);
    // The price of 10 leaves 990 of Ming's 1000 coins. The two balances fill 58 to 65, so the code
    // stands at 66, where the refusal is read later.
    answer.Seek(20).I32(Ming).Seek(58).I32(100).I32(990).U16(0);
    EXPECT_EQ(ming.Last(CMD_DICE_ANS), answer.Buffer());
    ASSERT_TRUE(hong.WaitFor(CMD_DICE_MSG));
    corvane::ByteWriter line = Expected(CMD_DICE_MSG, 60);
    line.Seek(20).I32(Ming).ShortString("小明", 31).Seek(58).I16(4);
    EXPECT_EQ(hong.Last(CMD_DICE_MSG), line.Buffer());
    EXPECT_EQ(room_->Account(Ming).Gold, 990);

    // Forbidden in the room: code 3, nothing paid, nothing shown.
    room_->Room().AllowDice = 0;
    ming.Send(dice.Buffer());
    // WaitFor counts from the start of the visit: with 2 it waits for the new answer, where 1
    // would be met by the old one.
    ASSERT_TRUE(ming.WaitFor(CMD_DICE_ANS, 2));
    TPacketReader refused(ming.Last(CMD_DICE_ANS));
    EXPECT_EQ(refused.Seek(66).U16(), 3u);
    Settle(ming);
    EXPECT_EQ(hong.Count(CMD_DICE_MSG), 1u);
    EXPECT_EQ(room_->Account(Ming).Gold, 990);
}

TEST_F(DemoChatTest, AHornIsPaidForAndSpread) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& gang = Join(Gang);
    // Sends a horn for either sender; kind 0 is the room horn and 1 the world horn.
    const auto horn = [](TRoomClient& from, const std::string& nick, std::uint16_t kind) {
        corvane::ByteWriter w = from.HeaderSession(CMD_HORN, 327);
        w.Seek(20).I32(from.UserId()).U32(RoomId).U32(from.Session());
        w.Seek(38).U16(1).U16(kind).ShortString(nick, 31).ShortString("大家好", 250);
        from.Send(w.Take());
    };
    // `balance` is what the sender should hold after the case, whether he paid or was refused.
    struct Case {
        const char* name;
        std::int32_t sender;
        std::uint16_t kind;
        std::uint32_t code;
        std::int32_t balance;
    };
    // Gang starts with 50000 coins, Ming with 1000: a room horn costs 2000, a
    // world horn 30000; who cannot pay gets code 7 with his balance unchanged.
    constexpr std::int32_t afterRoomHorn = 50000 - TDemoChat::RoomHornPrice;
    // 50000 - 2000 - 30000 = 18000, which is too little for another world horn.
    constexpr std::int32_t afterBoth = afterRoomHorn - TDemoChat::WorldHornPrice;
    // The order matters: the first three cases draw on the same purse, and the third is refused
    // only because the first two were paid.
    const Case cases[] = {
        {"room horn", Gang, 0, 0, afterRoomHorn},
        {"world horn", Gang, 1, 0, afterBoth},
        {"world horn without the coins", Gang, 1, 7, afterBoth},
        {"room horn without the coins", Ming, 0, 7, 1000},
    };
    // How many horns Hong should have seen so far; it grows with the paid cases only.
    std::size_t spread = 0;
    for (const Case& c : cases) {
        TRoomClient& from = c.sender == Gang ? gang : ming;
        const std::string nick = c.sender == Gang ? "小刚" : "小明";
        // Taken before sending, so that the wait below is for this case's own answer and not for
        // an earlier one.
        const std::size_t answers = from.Count(CMD_HORN_ANS);
        horn(from, nick, c.kind);
        ASSERT_TRUE(from.WaitFor(CMD_HORN_ANS, answers + 1)) << c.name;
        corvane::ByteWriter answer = Expected(CMD_HORN_ANS, 36);
        answer.Seek(20).I32(c.sender).Seek(28).U32(c.code).I32(c.balance);
        EXPECT_EQ(from.Last(CMD_HORN_ANS), answer.Buffer()) << c.name;
        EXPECT_EQ(room_->Account(c.sender).Gold, c.balance) << c.name;
        Settle(from);
        if (c.code != 0) {
            EXPECT_EQ(hong.Count(CMD_HORN_MSG), spread) << c.name;
            continue;
        }
        ASSERT_TRUE(hong.WaitFor(CMD_HORN_MSG, ++spread)) << c.name;
        corvane::ByteWriter line = Expected(CMD_HORN_MSG, 323);
        // The sender is Gang throughout, since Ming's only case is refused. The fields before the
        // text end at 72, and its length byte with 250 more gives 323.
        line.Seek(20).I32(Gang).U32(RoomId).ShortString("小刚", 31).U16(1).U16(1010).I32(-1).U16(1);
        line.U16(c.kind).ShortString("大家好", 250);
        EXPECT_EQ(hong.Last(CMD_HORN_MSG), line.Buffer()) << c.name;
    }
}

TEST_F(DemoChatTest, NoticesNeedTheirRoles) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& manager = Join(Manager);
    TRoomClient& service = Join(Service);
    const auto tempNotice = [](TRoomClient& from, const std::string& nick, const std::string& text) {
        corvane::ByteWriter w = from.Standard(CMD_TEMP_NOTICE, 68);
        w.Seek(32).ShortString(nick, 31).CountedText(text);
        from.Send(w.Take());
    };
    const auto systemNotice = [](TRoomClient& from, const std::string& text) {
        corvane::ByteWriter w = from.HeaderSession(CMD_SYSTEM_NOTICE, 283);
        w.Seek(20).I32(from.UserId()).U32(RoomId).U32(from.Session()).ShortString(text, 250);
        from.Send(w.Take());
    };
    // Each sender asks for the notice just above his role. The manager's refusal shows that the
    // right to a temporary notice does not include system notices.
    tempNotice(ming, "小明", "我也要发公告");
    systemNotice(manager, "系统维护");
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    ASSERT_TRUE(manager.WaitFor(CMD_NO_RIGHT));
    // The refusal is the marker and the command id alone.
    const std::vector<std::uint8_t> noRight = {0x16, 0x20, 0, 0, 0x87, 0x20, 0, 0};
    EXPECT_EQ(ming.Last(CMD_NO_RIGHT), noRight);

    tempNotice(manager, "管理", "今晚八点开会");
    ASSERT_TRUE(ming.WaitFor(CMD_TEMP_NOTICE_MSG));
    corvane::ByteWriter temp = Expected(CMD_TEMP_NOTICE_MSG, 64);
    temp.Seek(20).I32(Manager).Seek(28).ShortString("管理", 31).CountedText("今晚八点开会");
    EXPECT_EQ(ming.Last(CMD_TEMP_NOTICE_MSG), temp.Buffer());

    systemNotice(service, "系统维护");
    ASSERT_TRUE(ming.WaitFor(CMD_SYSTEM_NOTICE_MSG));
    corvane::ByteWriter system = Expected(CMD_SYSTEM_NOTICE_MSG, 279);
    // The sender's place before offset 28 is left as Expected() made it: a system notice does not
    // say who sent it. 28 + 251 = 279.
    system.Seek(28).ShortString("系统维护", 250);
    EXPECT_EQ(ming.Last(CMD_SYSTEM_NOTICE_MSG), system.Buffer());
    Settle(service);
    // One each: the manager's notice arrived, and Ming's refused one was spread to nobody.
    EXPECT_EQ(service.Count(CMD_TEMP_NOTICE_MSG), 1u);
    EXPECT_EQ(ming.Count(CMD_TEMP_NOTICE_MSG), 1u);
}
