// The engine's timer against the demo room over loopback, on a clock that
// moves only when the test says: keepalives, link loss, the notice repeat and
// gift pacing come at their moments on the 20 ms tick, and the engine's timer
// fires at those moments only, not while nothing is due.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Common/Records/MyselfInfo.h"
#include "tests/Corvane/Library/RoomScenarioFixture.h"
#include "tests/Corvane/Library/SteppedHost.h"

using namespace engine_test;

namespace {

constexpr std::uint32_t Start = 5000;
const std::string NoticeText = "今晚八点活动";

class EngineTimerScenario : public RoomScenario {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(RoomScenario::SetUp());
        // Engines made from here on run on the stepped clock.
        setApplication_(&stepped_);
        room_->SetNotice(1, NoticeText);
    }

    void TearDown() override {
        RoomScenario::TearDown();
        EXPECT_EQ(stepped_.exceptions, std::vector<std::string>{});
    }

    // Milliseconds since the engines were made.
    std::uint32_t Elapsed() const { return stepped_.Now() - Start; }
    std::vector<std::uint32_t> Wakes() const {
        std::vector<std::uint32_t> out;
        for (std::uint32_t tick : stepped_.ticks)
            out.push_back(tick - Start);
        return out;
    }

    // Moves the clock to `elapsed` and waits for the answer to the last keepalive.
    void AdvanceTo(std::uint32_t elapsed, TWindow& window) {
        stepped_.Advance(elapsed - Elapsed());
        const TMyselfInfo& me = *window.engine->GetMyself();
        const auto answered = [&] {
            return static_cast<std::int32_t>(me.KeepaliveAnswerTick - me.KeepaliveSentTick) >= 0;
        };
        ASSERT_TRUE(PumpUntil(answered, 10000))
            << "at " << Elapsed() << ": sent " << me.KeepaliveSentTick - Start << ", answered "
            << me.KeepaliveAnswerTick - Start << ", last line " << window.lines.back();
    }

    static std::size_t NoticeLines(const TWindow& window) {
        return window.Holding({"OnChatLine ", NoticeText}).size();
    }

    static std::vector<std::string> GiftLines(const TWindow& window) {
        std::vector<std::string> out;
        for (const std::string& line : window.Starting("OnChatLine "))
            if (line.ends_with("\" 1 4"))
                out.push_back(line);
        return out;
    }

    TSteppedHost stepped_{Start};
};

}  // namespace

TEST_F(EngineTimerScenario, ARoomAtRestWakesOnlyForTheKeepaliveAndTheNotice) {
    TWindow& ming = Enter(Ming);
    ASSERT_EQ(NoticeLines(ming), 1u) << "shown once as it arrives";
    EXPECT_EQ(Wakes(), std::vector<std::uint32_t>{});
    EXPECT_EQ(stepped_.ActiveTimers(), 1u);

    struct TCheck {
        std::uint32_t At;             // ms since the engine was made
        std::uint32_t LastKeepalive;  // when the last keepalive went out (0: none since the login)
        std::size_t Notices;          // notice lines so far
        std::size_t Wakes;            // timer ticks so far
    };
    const TCheck checks[] = {
        {30000, 0, 1, 0},         // not yet: just over 30 s is due
        {30020, 30020, 1, 1},     // the first tick past 30 s
        {60040, 60040, 1, 2},     // then 30 s after each
        {300000, 270180, 1, 9},   //
        {300020, 270180, 2, 10},  // the notice, 300 s after the engine began
        {300200, 300200, 2, 11},  //
        {600020, 570380, 2, 20},  //
        {600040, 570380, 3, 21},  // the notice again, 300 s after its last showing
        {600400, 600400, 3, 22},  //
    };
    for (const TCheck& check : checks) {
        while (Elapsed() < check.At)
            ASSERT_NO_FATAL_FAILURE(AdvanceTo(std::min(check.At, Elapsed() + 10000), ming));
        const TMyselfInfo& me = *ming.engine->GetMyself();
        EXPECT_EQ(me.KeepaliveSentTick - Start, check.LastKeepalive) << check.At;
        EXPECT_EQ(NoticeLines(ming), check.Notices) << check.At;
        EXPECT_EQ(Wakes().size(), check.Wakes) << check.At;
    }
    EXPECT_FALSE(ming.Has("OnDisconnected"));
    // Each tick was at a moment something was due.
    std::vector<std::uint32_t> due;
    for (std::uint32_t k = 1; k * 30020 <= 600400; ++k)
        due.push_back(k * 30020);
    due.push_back(300020);
    due.push_back(600040);
    std::sort(due.begin(), due.end());
    EXPECT_EQ(Wakes(), due);
}

TEST_F(EngineTimerScenario, UnansweredTheLinkIsLostAtTheFirstTickPastTwoMinutesAndTheTimerStops) {
    TWindow& ming = Enter(Ming);
    // The room is not served meanwhile: no keepalive is answered.
    stepped_.Advance(120000);
    EXPECT_FALSE(ming.Has("OnDisconnected"));
    EXPECT_EQ(ming.engine->GetMyself()->KeepaliveSentTick - Start, 90060u);
    stepped_.Advance(20);
    EXPECT_EQ(ming.Starting("OnDisconnected"),
              std::vector<std::string>{"OnDisconnected \"与服务器连接已断开，稍后将自动重连...\" 1"});
    EXPECT_EQ(Wakes(), (std::vector<std::uint32_t>{30020, 60040, 90060, 120020}));
    EXPECT_EQ(stepped_.ActiveTimers(), 0u);
    stepped_.Advance(600000);
    EXPECT_EQ(ming.Starting("OnDisconnected").size(), 1u);
    EXPECT_EQ(Wakes().size(), 4u);
}

TEST_F(EngineTimerScenario, GiftLinesArePacedOnePerRoomIntervalAndNothingTicksAfterThem) {
    TWindow& gang = Enter(Gang);
    TWindow& hong = Enter(Hong);
    TWindow& ming = Enter(Ming);
    ming.Printer().SetGiftUnit(1, "朵");
    // The engine refuses a gift within 200 ms of entering.
    stepped_.Advance(300);
    gang.engine->SendGift(Hong, 1, 3, "", 0);
    // Every member is told of the gift (the bystander by the money line that
    // comes with it); the two parties then get its record.
    ASSERT_TRUE(WaitLine(ming, "OnMoneyChanged"));
    ASSERT_TRUE(WaitLine(gang, "OnGiftRecord 1003 1002"));
    ASSERT_TRUE(WaitLine(hong, "OnGiftRecord 1003 1002"));
    EXPECT_EQ(Wakes(), std::vector<std::uint32_t>{});

    // The interval has long passed since the engine began: the first line
    // comes at the next tick, then one every 100 ms.
    struct TCheck {
        std::uint32_t At;
        std::size_t Lines;
    };
    const TCheck checks[] = {{319, 0}, {320, 1}, {419, 1}, {420, 2}, {519, 2}, {520, 3}, {29000, 3}};
    for (const TCheck& check : checks) {
        stepped_.Advance(check.At - Elapsed());
        EXPECT_EQ(GiftLines(ming).size(), check.Lines) << check.At;
    }
    const auto lines = GiftLines(ming);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(lines[i].find("共" + std::to_string(i + 1) + "朵</FONT>"), std::string::npos) << lines[i];
    // Three engines drew three lines each, and woke for nothing else.
    const std::vector<std::uint32_t> expected = {320, 320, 320, 420, 420, 420, 520, 520, 520};
    EXPECT_EQ(Wakes(), expected);
}
