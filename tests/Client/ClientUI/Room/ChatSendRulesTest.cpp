// The room's own refusals of chat lines and window shakes, each limit at,
// below and above its bound, across a wrap of the 32-bit tick.

#include "Client/ClientUI/Room/ChatSendRules.h"

#include <gtest/gtest.h>

#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"

using namespace chatsend;

namespace {

// The tests compare refusals as whole strings, so any change of wording in the rules has to be
// made here too.
constexpr const char* kBanned = "您在本房间被禁止发言，请联系房主或巡管申请解禁。";
constexpr const char* kGuest = "游客进房间十秒后才能发言!";
constexpr const char* kTooFast = "对不起，您说话太快了，请坐下来休息会！";
constexpr const char* kNoPrivate = "本房间不允许私聊！";
constexpr const char* kNoPublic = "本房间不允许公聊！";
constexpr const char* kNoShakeRight = "您没有发送窗口抖动的权限。";
constexpr const char* kNoShakeTarget = "请选择一个有效用户。";
constexpr const char* kShakeTooOften = "您发送窗口抖动过于频繁，请稍候再发。";
// Adding 10000 to this start wraps round to tick 5904, so a limit passes only if it works on the
// unsigned difference of two ticks and not on their order.
constexpr std::uint32_t kWrapStart = 0xFFFFF000u;  // 4096 ms before the tick wraps

// Turns "no refusal" into an empty string, so that one text column in each table can hold both
// outcomes.
std::string Text(const std::optional<std::string>& refusal) {
    return refusal.value_or("");
}

// The ban is checked first, then the guest's wait, then the gap between lines. In the row "guest
// wait before the line limit" both limits are broken, 9999 ms after entering and 9 ms after the
// last line, and the guest text must win. Roles 0 and 1 wait 10000 ms, role 2 does not, and a ban
// holds even for role 255.
TEST(ChatSendRulesTest, SendRefusalsInTheirOrderAndAtTheirBounds) {
    struct Case {
        const char* name;
        std::uint8_t banned;
        std::uint16_t role;
        std::uint32_t enterTick;
        // Empty means nothing has been sent yet. A plain 0 could not say so, because 0 is a real
        // tick value: the last row sends at tick 0 and must pass.
        std::optional<std::uint32_t> lastSend;
        std::uint32_t now;
        const char* refusal;
    };
    const Case cases[] = {
        {"banned comes first", 1, 1, 0, 50000, 50010, kBanned},
        {"banned owner", 1, 255, 0, std::nullopt, 90000, kBanned},
        {"guest at 9999 ms", 0, 1, 1000, std::nullopt, 10999, kGuest},
        {"guest at 10000 ms", 0, 1, 1000, std::nullopt, 11000, ""},
        {"guest at 10001 ms", 0, 1, 1000, std::nullopt, 11001, ""},
        {"role 0 is a guest", 0, 0, 1000, std::nullopt, 10999, kGuest},
        {"member just in", 0, 2, 1000, std::nullopt, 1001, ""},
        {"guest wait across the wrap", 0, 1, kWrapStart, std::nullopt, kWrapStart + 9999, kGuest},
        {"guest done across the wrap", 0, 1, kWrapStart, std::nullopt, kWrapStart + 10000, ""},
        {"guest wait before the line limit", 0, 1, 1000, 10990, 10999, kGuest},
        {"299 ms after a line", 0, 2, 0, 50000, 50299, kTooFast},
        {"300 ms after a line", 0, 2, 0, 50000, 50300, ""},
        {"301 ms after a line", 0, 2, 0, 50000, 50301, ""},
        {"299 ms across the wrap", 0, 2, 0, 0xFFFFFF00u, 0xFFFFFF00u + 299, kTooFast},
        {"300 ms across the wrap", 0, 2, 0, 0xFFFFFF00u, 0xFFFFFF00u + 300, ""},
        {"nothing sent yet at tick 0", 0, 2, 0, std::nullopt, 0, ""},
    };
    for (const Case& c : cases) {
        TMyselfInfo myself;
        myself.ChatBanned = c.banned;
        myself.Role = c.role;
        // The rule takes now before the two earlier ticks, unlike the order of the table's
        // columns. All are tick values, so a swap would still compile.
        EXPECT_EQ(Text(SendRefusal(myself, c.now, c.enterTick, c.lastSend)), c.refusal) << c.name;
    }
}

// Each switch governs its own kind of line: with public chat off a whisper still passes, and with
// private chat off a public line does. Only role 255 gets past both switches; 254 is refused like
// role 2.
TEST(ChatSendRulesTest, RoomSwitchesAndTheOwnersBypass) {
    struct Case {
        std::uint8_t publicOn, privateOn;
        std::uint16_t role;
        bool stealthily;
        const char* refusal;
    };
    const Case cases[] = {
        {1, 1, 2, false, ""},          {1, 1, 2, true, ""},           {0, 1, 2, false, kNoPublic},
        {0, 1, 2, true, ""},           {1, 0, 2, true, kNoPrivate},   {1, 0, 2, false, ""},
        {0, 0, 254, true, kNoPrivate}, {0, 0, 254, false, kNoPublic}, {0, 0, 255, true, ""},
        {0, 0, 255, false, ""},
    };
    for (const Case& c : cases) {
        TRoomInfo room;
        room.PublicChatOn = c.publicOn;
        room.PrivateChatOn = c.privateOn;
        // The switches are cast to int for the message because a std::uint8_t would be streamed as
        // a character.
        EXPECT_EQ(Text(RoomSwitchRefusal(room, c.role, c.stealthily)), c.refusal)
            << int(c.publicOn) << int(c.privateOn) << " role " << c.role << " stealthily " << c.stealthily;
    }
}

// The role is checked before the target, so role 9 with target 0 gets the text about the missing
// right. Role 10 is the lowest allowed, and the target must be above 0. A second shake is refused
// at 9999 ms and allowed at 10000 ms, also across the wrap.
TEST(ChatSendRulesTest, ShakeNeedsRoleTargetAndTenSeconds) {
    struct Case {
        std::uint16_t role;
        std::int32_t target;
        // Empty until the first shake. The last row shakes at tick 5, which would be refused as
        // too soon if a missing value were taken as tick 0.
        std::optional<std::uint32_t> last;
        std::uint32_t now;
        const char* refusal;
    };
    const Case cases[] = {
        {9, 7, std::nullopt, 100000, kNoShakeRight},
        {10, 7, std::nullopt, 100000, ""},
        {10, 0, std::nullopt, 100000, kNoShakeTarget},
        {10, -1, std::nullopt, 100000, kNoShakeTarget},
        {9, 0, std::nullopt, 100000, kNoShakeRight},
        {10, 7, 100000, 109999, kShakeTooOften},
        {10, 7, 100000, 110000, ""},
        {10, 7, kWrapStart, kWrapStart + 9999, kShakeTooOften},
        {10, 7, kWrapStart, kWrapStart + 10000, ""},
        {10, 7, std::nullopt, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(ShakeRefusal(c.role, c.target, c.now, c.last)), c.refusal)
            << "role " << c.role << " target " << c.target << " now " << c.now;
}

// Only role 1 is refused here. Role 0 passes this rule, so it is not a lower bound on the role.
TEST(ChatSendRulesTest, RegisteredUsersMayNotWhisper) {
    struct Case {
        std::uint16_t role;
        const char* refusal;
    };
    for (const Case c : {Case{1, "注册用户和游客不能使用私聊功能！请购买会员！"}, Case{0, ""}, Case{2, ""},
                         Case{10, ""}, Case{50, ""}, Case{255, ""}})
        EXPECT_EQ(Text(WhisperRefusal(c.role)), c.refusal) << "role " << c.role;
}

// The line is markup, so the nickname's <, >, quote and ampersand must come out as entities while
// the id follows in parentheses.
TEST(ChatSendRulesTest, TheShakeLineEscapesTheNickname) {
    EXPECT_EQ(ShakeSentLine("小红", 1002), "您向小红(1002)发送了一个窗口抖动。");
    EXPECT_EQ(ShakeSentLine("<b>\"&", 3), "您向&lt;b&gt;&quot;&amp;(3)发送了一个窗口抖动。");
}

// A flag of "1" asks for both a role above 1 and a level above 100: role 1 fails even at level
// 1010, and role 2 passes at 101 but not at 100. "0" and an empty flag let everyone in. Blanks
// around the flag are ignored, so " 1 " still restricts.
TEST(ChatSendRulesTest, VipEmotionsNeedMoreThanAGuestOfLevel100) {
    struct Case {
        std::uint16_t role, level;
        const char* flag;
        bool allowed;
    };
    const Case cases[] = {
        {1, 1010, "1", false}, {2, 100, "1", false}, {2, 101, "1", true},
        {0, 0, "0", true},     {1, 100, "", true},   {2, 100, " 1 ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayUseVipEmotion(c.role, c.level, c.flag), c.allowed)
            << "role " << c.role << " level " << c.level << " flag '" << c.flag << "'";
}

}  // namespace
