// A room of several engines: what the room window's user menu and tool
// buttons send, carried out by the demo room: microphones handed over and
// cut, a blacklisting kick, look-ups of a user, dice, the points exchange and
// the own information.

#include <gtest/gtest.h>

#include "Common/Records/MyselfInfo.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"

using namespace engine_test;

namespace {

class CommandScenario : public RoomScenario {};

// The digest the fixture's windows log in with.
constexpr const char* kLoginDigest = "0123456789abcdef0123456789abcdef";

}  // namespace

// Checks both ends of each step: Ming's own record, and the event a bystander gets.
TEST_F(CommandScenario, TheOwnerHandsAMicrophoneOverAndCutsIt) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& owner = Enter(Owner);
    owner.engine->InviteToMic(1, Ming);
    ASSERT_TRUE(PumpUntil([&] { return ming.engine->GetMyself()->MicKind == 1; }, 10000));
    ASSERT_TRUE(WaitHolding(hong, {"OnUserMicChanged 1001 "}));
    owner.engine->CancelUserMic(Ming);
    ASSERT_TRUE(PumpUntil([&] { return ming.engine->GetMyself()->MicKind == -1; }, 10000));
    // The earlier hand-over left a line with the same beginning, so the " -1 -1 -1" ending is what
    // tells the cut apart.
    ASSERT_TRUE(WaitHolding(hong, {"OnUserMicChanged 1001 ", " -1 -1 -1"}));
}

TEST_F(CommandScenario, ABlacklistingKickKeepsTheUserOut) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& owner = Enter(Owner);
    owner.engine->PunishUser(2, Ming);
    ASSERT_TRUE(WaitLine(ming, "OnDisconnected"));
    ASSERT_TRUE(WaitLine(hong, "OnUserLeave 1001"));

    // A fresh engine with the same account, so the refusal has to come from the room and not from
    // state left in the kicked window.
    TWindow again(createEngine_);
    again.engine->AddServerAddress(Loopback(1));
    StartEntering(again, RoomId, Ming);
    ASSERT_TRUE(WaitLine(again, "OnEnterFailed"));
    // The server's own list shows that the second attempt added nobody.
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Owner}));
}

// Two look-ups by two roles: the service account asks for the user's record, the owner for the
// address, whose last part arrives masked.
TEST_F(CommandScenario, LookUpsOfAUserAnswerWhoMayAsk) {
    Enter(Ming);
    TWindow& owner = Enter(Owner);
    TWindow& service = Enter(Service);
    service.engine->QueryUserInfo(Ming);
    ASSERT_TRUE(WaitLine(service, "OnUserInfo 1001 100 1000 "));
    owner.engine->QueryUserIP(Ming);
    ASSERT_TRUE(WaitHolding(owner, {"用户1001的IP：127.0.0.***(本机)"}));
}

TEST_F(CommandScenario, DiceAndThePointsExchangeMoveTheBalances) {
    TWindow& gang = Enter(Gang);
    Enter(Hong);
    gang.engine->ExchangeScore(1000);
    ASSERT_TRUE(WaitHolding(gang, {"OnMoneyChanged", " 4000"}));
    // The exchange has already produced such events, so the last check needs a count that grows,
    // not just a line that exists.
    const std::size_t before = gang.Starting("OnMoneyChanged").size();
    gang.engine->PlayDice(1);
    ASSERT_TRUE(WaitHolding(gang, {"房主禁止在房间掷骰子！"}));
    // Switched directly in the demo room. The first roll was refused while it was off, so the
    // second shows that the setting decides.
    room_->Room().AllowDice = 1;
    gang.engine->PlayDice(1);
    ASSERT_TRUE(PumpUntil([&] { return gang.Starting("OnMoneyChanged").size() > before; }, 10000));
}

// The same change is sent twice with different digests. The wrong one must be answered with an
// error, and the right one must also bring the new name and the number 5 to the other window.
TEST_F(CommandScenario, ANewNicknameReachesEveryone) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    ming.engine->ModifyMyInfo("ffffffffffffffffffffffffffffffff", "明明", "", 5);
    ASSERT_TRUE(WaitHolding(ming, {"原密码错误"}));
    ming.engine->ModifyMyInfo(kLoginDigest, "明明", "", 5);
    ASSERT_TRUE(WaitHolding(ming, {"您的个人资料修改成功!"}));
    ASSERT_TRUE(WaitLine(hong, "OnUserRenamed 1001 \"明明\" 5"));
}
