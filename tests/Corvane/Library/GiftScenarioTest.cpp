// A room of several engines: a gift queued on every client and drained one
// line per interval with running totals, balances and records, the lines of
// a giver who leaves vanishing, and a cheque's receiver told his balance.

#include <gtest/gtest.h>

#include "Common/Records/MyselfInfo.h"
#include "Platform/Base/Clock.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"

using namespace engine_test;

namespace {

class GiftScenario : public RoomScenario {
protected:
    static std::vector<std::string> GiftLines(const TWindow& window) {
        std::vector<std::string> out;
        for (const std::string& line : window.Starting("OnChatLine "))
            if (line.ends_with("\" 1 4"))
                out.push_back(line);
        return out;
    }
    static bool HasTotal(const std::string& line, int total) {
        return line.find("共" + std::to_string(total) + "朵</FONT>") != std::string::npos;
    }
    // The engine refuses a gift within this long of entering or of the last
    // gift; waits until `giver` is past it, by the engine's own clock.
    bool WaitGiftAllowed(TWindow& giver) {
        constexpr std::uint32_t GiftFloodMs = 200;
        return PumpUntil(
            [&] {
                return corvane::TickElapsed(host_.Clock().TickCount(), giver.engine->GetMyself()->GiftTick) >
                       GiftFloodMs;
            },
            10000);
    }
};

}  // namespace

TEST_F(GiftScenario, AGiftIsDrainedLineByLineWithRunningTotals) {
    TWindow& gang = Enter(Gang);
    TWindow& hong = Enter(Hong);
    TWindow& ming = Enter(Ming);
    ming.Printer().SetGiftUnit(1, "朵");
    ASSERT_TRUE(WaitGiftAllowed(gang));

    gang.engine->SendGift(Hong, 1, 3, "", 0);
    ASSERT_TRUE(WaitLine(hong, "OnGiftRecord 1003 1002 \"小刚\" \"小红\" 1 1 3 \"玫瑰\" 30 30"));
    // The record came with the gift; its three lines are still queued.
    EXPECT_LT(GiftLines(hong).size(), 3u);
    ASSERT_TRUE(WaitLine(gang, "OnMoneyChanged 49970 5000"));
    ASSERT_TRUE(WaitLine(hong, "OnMoneyChanged 1000 130"));
    ASSERT_TRUE(PumpUntil([&] { return GiftLines(ming).size() == 3; }, 10000));
    const auto lines = GiftLines(ming);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(HasTotal(lines[i], i + 1)) << lines[i];
        EXPECT_NE(lines[i].find("小刚(1003)</a>赠送给"), std::string::npos) << lines[i];
    }

    // The next gift goes on from the total the room keeps.
    ASSERT_TRUE(WaitGiftAllowed(gang));
    gang.engine->SendGift(Hong, 1, 2, "", 0);
    ASSERT_TRUE(PumpUntil([&] { return GiftLines(ming).size() == 5; }, 10000));
    EXPECT_TRUE(HasTotal(GiftLines(ming)[3], 4));
    EXPECT_TRUE(HasTotal(GiftLines(ming)[4], 5));
    EXPECT_EQ(gang.engine->GetMyself()->Gold, 49950);
}

TEST_F(GiftScenario, TheLinesOfAGiverWhoLeavesVanish) {
    TWindow& gang = Enter(Gang);
    TWindow& hong = Enter(Hong);
    TWindow& ming = Enter(Ming);
    ASSERT_TRUE(WaitGiftAllowed(gang));
    gang.engine->SendGift(Hong, 1, 50, "", 0);
    ASSERT_TRUE(PumpUntil([&] { return GiftLines(ming).size() >= 2; }, 10000));
    gang.engine->LeaveRoom();
    ASSERT_TRUE(WaitLine(ming, "OnUserLeave 1003"));
    const std::size_t shown = GiftLines(ming).size();
    EXPECT_LT(shown, 50u);
    ASSERT_TRUE(WaitGiftAllowed(hong));
    // A gift given after he left is the next line: nothing of his was still queued.
    hong.engine->SendGift(Ming, 1, 1, "", 0);
    ASSERT_TRUE(PumpUntil([&] { return GiftLines(ming).size() > shown; }, 10000));
    const std::vector<std::string> lines = GiftLines(ming);
    ASSERT_EQ(lines.size(), shown + 1);
    EXPECT_NE(lines.back().find("小红"), std::string::npos) << lines.back();
}

TEST_F(GiftScenario, ARefusedGiftIsExplained) {
    TWindow& ming = Enter(Ming);
    Enter(Hong);
    ASSERT_TRUE(WaitGiftAllowed(ming));
    ming.engine->SendGift(Hong, 6, 1, "", 0);  // a car of 10000 coins
    ASSERT_TRUE(WaitHolding(ming, {"您的帐户余额不足送1份礼品"}));
}

TEST_F(GiftScenario, TheReceiverOfAChequeSeesHisNewBalanceAtOnce) {
    TWindow& owner = Enter(Owner);
    TWindow& hong = Enter(Hong);
    TWindow& ming = Enter(Ming);
    // Five units of 10,000 coins.
    owner.engine->GiveCheque(Hong, 6, 5, "小红");
    ASSERT_TRUE(WaitLine(owner, "OnMoneyChanged 950000 100"));
    ASSERT_TRUE(WaitLine(hong, "OnMoneyChanged 51000 100"));
    EXPECT_EQ(hong.engine->GetMyself()->Gold, 51000);
    // A third member sees the cheque and keeps his balance.
    ASSERT_TRUE(WaitHolding(ming, {"OnChatLine ", "5万支票"}));
    EXPECT_TRUE(ming.Starting("OnMoneyChanged ").empty());
    EXPECT_EQ(ming.engine->GetMyself()->Gold, 1000);
}
