// A room of several engines: a kick and a forced exit, seals, a chat ban,
// managers and the castle.

#include <gtest/gtest.h>

#include <map>

#include "Common/Records/CastleRecord.h"
#include "Common/Records/MyselfInfo.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"

using namespace engine_test;

namespace {
// Adds nothing to the fixture but the suite's name. Each test gets a fixture object of its own, so
// room, accounts and windows start anew and no ban, seal or role carries over from one test to the
// next.
class ModerationScenario : public RoomScenario {};
}  // namespace

TEST_F(ModerationScenario, AKickedUserIsSentOutAndTheOthersSeeHimGo) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& manager = Enter(Manager);
    manager.engine->PunishUser(1, Ming);
    // The kicked window is told who sent it out, while the onlookers read a public sentence naming
    // both users and the actor reads one with 您 in place of his own name.
    ASSERT_TRUE(WaitLine(ming, "OnDisconnected \"系统提示: 您被 管理(2001) 请出房间\" 0"));
    ASSERT_TRUE(WaitLine(hong, "OnUserLeave 1001"));
    // Checked without waiting: the sentence has to be in Hong's window by the time the wait for
    // OnUserLeave returns.
    EXPECT_FALSE(hong.Holding({"小明(1001) 被 管理(2001) 请出房间", "\" 1 3"}).empty());
    ASSERT_TRUE(WaitHolding(manager, {"小明(1001) 被 您 请出房间", "\" 0 3"}));
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Manager}));
}

// Blacklisting, with a kick or alone, sends the user out like a kick: every
// window drops him, and the actor reads what became of him.
TEST_F(ModerationScenario, ABlacklistedUserIsSentOutAndTheOwnerIsTold) {
    // One way of sending a user out: `kind` goes to PunishUser as it is, `ownLine` is looked for
    // in the owner's window and `publicLine` in Gang's.
    struct TCase {
        std::uint8_t kind;
        std::int32_t target;
        const char* ownLine;
        const char* publicLine;
    };
    // Kind 2 words both the kick and the blacklist. In the kind 4 lines the closing tag follows
    // the actor at once, so they match only if no kick wording comes after the name.
    const TCase cases[] = {
        {2, Ming, "小明(1001) 被 您 请出房间并加入房间黑名单列表",
         "小明(1001) 被 室主(3000) 请出房间并加入房间黑名单列表"},
        {4, Hong, "小红(1002) 被 您 </FONT>", "小红(1002) 被 室主(3000) </FONT>"},
    };
    // The pointers stay good while more windows enter, because the fixture's vector holds the
    // windows by unique_ptr and moves only the owners when it grows.
    std::map<std::int32_t, TWindow*> punished{{Ming, &Enter(Ming)}, {Hong, &Enter(Hong)}};
    TWindow& gang = Enter(Gang);
    TWindow& owner = Enter(Owner);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        owner.engine->PunishUser(c.kind, c.target);
        // Both kinds give the target the same words, so he cannot tell from them that he was
        // blacklisted.
        ASSERT_TRUE(WaitLine(*punished[c.target], "OnDisconnected \"系统提示: 您被 室主(3000) 请出房间\" 0"));
        EXPECT_TRUE(WaitHolding(owner, {c.ownLine, "\" 0 3"}));
        ASSERT_TRUE(WaitLine(gang, "OnUserLeave " + std::to_string(c.target)));
        EXPECT_FALSE(gang.Holding({c.publicLine, "\" 1 3"}).empty());
    }
    // Polled rather than read once, so a removal the room finishes after the last OnUserLeave
    // still counts.
    EXPECT_TRUE(PumpUntil([&] { return room_->Members() == std::vector<std::int32_t>{Gang, Owner}; }, 10000));
}

TEST_F(ModerationScenario, EnteringAgainElsewhereForcesTheFirstWindowOut) {
    TWindow& first = Enter(Ming);
    Enter(Hong);
    TWindow& second = Enter(Ming);
    ASSERT_TRUE(WaitLine(first, "OnDisconnected \"★系统提示★: 您已在其它地方登录此房间\" 0"));
    EXPECT_FALSE(second.Has("OnDisconnected"));
    // Members are listed in order of entry, not of id: Ming (1001) came back after Hong (1002), so
    // he stands last, and he is there once although he entered twice.
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Ming}));
}

TEST_F(ModerationScenario, SealsAreStampedAndClearedForEveryone) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& gang = Enter(Gang);
    ming.engine->SealUser(Hong, 3, "小红");
    ASSERT_TRUE(WaitLine(hong, "OnUserSealChanged 1002 3"));
    ASSERT_TRUE(WaitLine(gang, "OnUserSealChanged 1002 3"));
    EXPECT_FALSE(gang.Holding({"鉴定", "小红", "\" 1 1"}).empty());
    EXPECT_FALSE(hong.Holding({"顽皮的鉴定为", "\" 0 2"}).empty());
    // A first seal leaves Ming 900, which is what makes the clearing below too dear for him.
    ASSERT_TRUE(WaitLine(ming, "OnMoneyChanged 900 100"));

    // Clearing costs 10000: Ming cannot pay, Gang (50000) can.
    ming.engine->ClearSeal(Hong, "小红");
    // The refusal is awaited before Gang acts, so the two attempts cannot overlap and the clearing
    // seen next is the paid one.
    ASSERT_TRUE(WaitHolding(ming, {"您的实际余额不足！"}));
    gang.engine->ClearSeal(Hong, "小红");
    ASSERT_TRUE(WaitLine(hong, "OnUserSealChanged 1002 -1"));
    // 50000 less the price of 10000 leaves 40000.
    ASSERT_TRUE(WaitLine(gang, "OnMoneyChanged 40000 5000"));

    // Gang has cleared the first seal, so a new one is needed before there is anything to expire.
    // Hong must have seen it before the room is told to end it.
    ming.engine->SealUser(Hong, 4, "小红");
    ASSERT_TRUE(WaitLine(hong, "OnUserSealChanged 1002 4"));
    room_->ExpireSeal(Hong);
    ASSERT_TRUE(WaitHolding(hong, {"印章有效时间到，系统为您清除了印章"}));
}

TEST_F(ModerationScenario, AChatBanSilencesTheUserUntilLifted) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& manager = Enter(Manager);
    // The last argument sets the ban with 1 and lifts it with 0, and comes back as the last value
    // of OnChatBanChanged. The time is far longer than the test's waits, so the second call is
    // what lifts the ban.
    manager.engine->BanChat(Ming, 2, 86400000, 1);
    ASSERT_TRUE(WaitLine(ming, "OnChatBanChanged 1001 2 1"));
    EXPECT_FALSE(ming.Holding({"您被管理(2001)设置了禁止发言！"}).empty());
    EXPECT_EQ(ming.engine->GetMyself()->ChatBanned, 1);
    ASSERT_TRUE(WaitHolding(hong, {"管理(2001)已经暂时禁止了用户小明(1001)的发言权！"}));

    manager.engine->BanChat(Ming, 2, 86400000, 0);
    ASSERT_TRUE(WaitLine(ming, "OnChatBanChanged 1001 2 0"));
    EXPECT_EQ(ming.engine->GetMyself()->ChatBanned, 0);
    // Sent after Ming's own engine has learned of the lifting. Hong reading the text shows that
    // both the engine and the room let him speak again.
    ming.engine->SendChat(0, "", 0, 0, "我又能说话了");
    ASSERT_TRUE(WaitHolding(hong, {"我又能说话了"}));
}

TEST_F(ModerationScenario, AChatBanIsLiftedWhenItsTimeIsUp) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& manager = Enter(Manager);
    // A time of 100 runs out while the test waits, and no second BanChat follows, so the lifting
    // can come from the time alone.
    manager.engine->BanChat(Ming, 2, 100, 1);
    ASSERT_TRUE(WaitLine(ming, "OnChatBanChanged 1001 2 0"));
    EXPECT_FALSE(ming.Holding({"您的发言权已被管理(2001)恢复！"}).empty());
    EXPECT_EQ(ming.engine->GetMyself()->ChatBanned, 0);
    ASSERT_TRUE(WaitHolding(hong, {"小明(1001)的发言权已经恢复！"}));
    ming.engine->SendChat(0, "", 0, 0, "时间到了");
    ASSERT_TRUE(WaitHolding(hong, {"时间到了"}));
}

TEST_F(ModerationScenario, ManagersAreAppointedForEveryoneToSee) {
    TWindow& ming = Enter(Ming);
    TWindow& hong = Enter(Hong);
    TWindow& owner = Enter(Owner);
    owner.engine->AddTempManager(Ming);
    // Role changes are read in another user's window, which shows that they reach the whole room.
    // Here 29 is the temporary manager, 30 below the room manager, and 1 what Ming falls back to.
    ASSERT_TRUE(WaitLine(hong, "OnUserRoleChanged 1001 29"));
    EXPECT_FALSE(hong.Holding({"小明(1001) 被 室主(3000) 加为本房间的临时管理员!"}).empty());
    ASSERT_TRUE(WaitHolding(ming, {"您被 室主(3000) 加为本房间的临时管理员!"}));
    EXPECT_EQ(ming.engine->GetMyself()->Role, 29);
    ASSERT_TRUE(WaitHolding(owner, {"小明(1001) 被您加为本房间的临时管理员!"}));

    owner.engine->AddRoomManager(Hong);
    ASSERT_TRUE(WaitLine(ming, "OnUserRoleChanged 1002 30"));
    owner.engine->RemoveTempManager(Ming);
    ASSERT_TRUE(WaitLine(hong, "OnUserRoleChanged 1001 1"));
}

TEST_F(ModerationScenario, TheCastleCrownsAKingAndAQueen) {
    TWindow& ming = Enter(Ming);
    Enter(Hong);
    Enter(Gang);
    TCastleRecord castle;
    castle.KingId = Gang;
    castle.KingNick = "小刚";
    castle.QueenId = Hong;
    castle.QueenNick = "小红";
    castle.SinceTime = TDateTime::Now();
    castle.Cavalry = 3;
    room_->SetCastle(castle);
    // The wait is for the queen's line. The king's role, the note and the reset are then checked
    // at once, so they must have arrived by the time it is seen.
    ASSERT_TRUE(WaitLine(ming, "OnUserRoleChanged 1002 200"));
    EXPECT_TRUE(ming.Has("OnRoomNote"));
    EXPECT_TRUE(ming.Has("OnResetCastleRoles"));
    EXPECT_TRUE(ming.Has("OnUserRoleChanged 1003 100"));
    EXPECT_FALSE(ming.Holding({"OnRoomNote", "小刚"}).empty());
}
