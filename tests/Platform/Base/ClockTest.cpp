/*
 * Tick counts are 32 bits wide and wrap to zero, so spans are measured with TickElapsed, not by
 * comparing two counts.
 */
#include "Platform/Base/Clock.h"

#include <gtest/gtest.h>

using namespace corvane;

TEST(Clock, ElapsedTimeSurvivesWrapAround) {
    ManualClock clock(0xFFFFFF00u);
    const std::uint32_t start = clock.TickCount();
    // 0xFFFFFF00 + 0x200 wraps to 0x100; subtracting in 32 bits gives 0x200 again.
    clock.Advance(0x200);
    EXPECT_LT(clock.TickCount(), start);  // wrapped
    EXPECT_EQ(TickElapsed(clock.TickCount(), start), 0x200u);
    EXPECT_GT(TickElapsed(clock.TickCount(), start), 0x1FFu);
}

TEST(Clock, SystemClockMovesForward) {
    const std::uint32_t a = SystemClock::Instance().TickCount();
    const std::uint32_t b = SystemClock::Instance().TickCount();
    EXPECT_LT(TickElapsed(b, a), 1000u);
}
