#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/JitterBuffer.h"

using namespace corvane;
using namespace corvane::media;

namespace {

std::vector<std::uint8_t> FrameOf(int n) {
    return {static_cast<std::uint8_t>(n)};
}

// One pull: the frame's number, "L" for a loss, "-" for nothing.
std::string PullOne(TJitterBuffer& buffer) {
    const TJitterFrame f = buffer.Pull();
    switch (f.Kind) {
        case EJitterOut::Frame:
            return std::to_string(f.Data[0]) + " ";
        case EJitterOut::Lost:
            return "L ";
        case EJitterOut::Nothing:
            break;
    }
    return "- ";
}

}  // namespace

TEST(JitterBuffer, HoldsTheTargetDelayThenPlaysOneFrameAPull) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    EXPECT_EQ(PullOne(buffer), "- ");
    std::string played;
    for (int n = 0; n < 6; ++n) {
        buffer.Push(static_cast<std::uint16_t>(65533 + n), FrameOf(n));  // across the wrap
        played += PullOne(buffer);
        clock.Advance(TJitterBuffer::FrameMs);
    }
    EXPECT_EQ(played, "- - 0 1 2 3 ");
    EXPECT_TRUE(buffer.Playing());
}

TEST(JitterBuffer, ConcealsLossesReordersAndDropsLateAndDuplicateFrames) {
    struct Step {
        std::vector<int> Arrive;  // sequence numbers arriving before the pull
        const char* Pulled;
    };
    const std::vector<Step> steps{
        {{0, 1}, "- "}, {{}, "- "}, {{3, 2}, "0 "}, {{3}, "1 "},
        {{}, "2 "},     {{}, "3 "}, {{5}, "L "},  // 4 missing: concealed
        {{4}, "5 "},                              // 4 too late: dropped
        {{}, "L "},
    };
    ManualClock clock;
    TJitterBuffer buffer(clock);
    for (const Step& step : steps) {
        for (int n : step.Arrive)
            buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n));
        EXPECT_EQ(PullOne(buffer), step.Pulled);
        clock.Advance(TJitterBuffer::FrameMs);
    }
}

TEST(JitterBuffer, StartsOverAfterSilenceAndSkipsAheadWhenFarBehind) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    buffer.Push(0, FrameOf(0));
    clock.Advance(TJitterBuffer::TargetDelayMs);
    EXPECT_EQ(PullOne(buffer), "0 ");
    std::string silence;
    for (int i = 0; i <= TJitterBuffer::MaxConcealed; ++i)
        silence += PullOne(buffer);
    EXPECT_EQ(silence, "L L L L L - ");
    EXPECT_FALSE(buffer.Playing());
    // A burst far beyond the target: the oldest are dropped.
    for (int n = 10; n < 40; ++n)
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n));
    clock.Advance(TJitterBuffer::TargetDelayMs);
    const std::size_t limit =
        TJitterBuffer::TargetDelayMs / TJitterBuffer::FrameMs + TJitterBuffer::MaxExtraFrames;
    EXPECT_EQ(PullOne(buffer), std::to_string(40 - limit) + " ");
    EXPECT_EQ(buffer.Held(), limit - 1);
}
