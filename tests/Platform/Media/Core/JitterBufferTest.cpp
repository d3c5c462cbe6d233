#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/JitterBuffer.h"

using namespace corvane;
using namespace corvane::media;

namespace {

// A frame of sound (larger than a pause's), numbered by its first byte.
std::vector<std::uint8_t> FrameOf(int n) {
    std::vector<std::uint8_t> frame(TJitterBuffer::PauseFrameBytes * 4, 0x55);
    frame[0] = static_cast<std::uint8_t>(n);
    return frame;
}

// A pause's frame (the coder's few bytes for silence), numbered alike.
std::vector<std::uint8_t> PauseOf(int n) {
    return {static_cast<std::uint8_t>(n), 0, 0};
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

namespace {

// Pushes frames [from, to) with the arrival gaps of `gaps` (cycled), pulling
// once per frame length; gives what was pulled.
std::string Feed(TJitterBuffer& buffer, ManualClock& clock, int from, int to, const std::vector<int>& gaps) {
    std::string pulled;
    std::uint32_t due = clock.TickCount();
    for (int n = from; n < to; ++n) {
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n & 0xFF));
        const std::uint32_t gap = static_cast<std::uint32_t>(gaps[static_cast<std::size_t>(n) % gaps.size()]);
        // Pulls that fall due before the next arrival.
        const std::uint32_t next = clock.TickCount() + gap;
        while (due + TJitterBuffer::FrameMs <= next) {
            due += TJitterBuffer::FrameMs;
            clock.Set(due);
            pulled += PullOne(buffer);
        }
        clock.Set(next);
    }
    return pulled;
}

}  // namespace

TEST(JitterBuffer, TheTargetFollowsTheMeasuredJitter) {
    struct TCase {
        const char* Name;
        std::vector<int> Gaps;
        std::uint32_t AtLeast, AtMost;
    };
    const TCase cases[] = {
        {"a steady path needs a frame", {20}, TJitterBuffer::FrameMs, TJitterBuffer::FrameMs},
        {"a little jitter", {18, 22}, 25, 30},
        {"pairs: a frame late, then two at once", {40, 0}, 70, 80},
        {"jitter beyond the cap", {200, 0}, TJitterBuffer::MaxTargetMs, TJitterBuffer::MaxTargetMs},
    };
    for (const TCase& c : cases) {
        ManualClock clock;
        TJitterBuffer buffer(clock);
        EXPECT_EQ(buffer.TargetMs(), TJitterBuffer::TargetDelayMs) << c.Name << ": nothing measured yet";
        Feed(buffer, clock, 0, TJitterBuffer::MeasuredArrivals * 4, c.Gaps);
        EXPECT_GE(buffer.TargetMs(), c.AtLeast) << c.Name << " (jitter " << buffer.JitterMs() << " ms)";
        EXPECT_LE(buffer.TargetMs(), c.AtMost) << c.Name << " (jitter " << buffer.JitterMs() << " ms)";
    }
}

TEST(JitterBuffer, AnEmptyTurnWaitsForTheLateFrameAndExtraDelayShrinksAgain) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    // A steady stream measured: the target comes down to one frame.
    Feed(buffer, clock, 0, TJitterBuffer::MeasuredArrivals + 10, {20});
    ASSERT_EQ(buffer.TargetMs(), TJitterBuffer::FrameMs);
    // The next frame comes 30 ms late: its turn is concealed and then it plays.
    const int late = TJitterBuffer::MeasuredArrivals + 10;
    while (buffer.Held() > 0)
        PullOne(buffer);
    EXPECT_EQ(PullOne(buffer), "L ");
    buffer.Push(static_cast<std::uint16_t>(late), FrameOf(late & 0xFF));
    buffer.Push(static_cast<std::uint16_t>(late + 1), FrameOf((late + 1) & 0xFF));
    buffer.Push(static_cast<std::uint16_t>(late + 2), FrameOf((late + 2) & 0xFF));
    EXPECT_EQ(PullOne(buffer), std::to_string(late & 0xFF) + " ") << "late, not lost";
    // Two frames now wait where one would do: once the catch-up is forgotten
    // by the measure, one is skipped, and nothing is concealed meanwhile.
    std::string pulled;
    for (int i = 0; i < TJitterBuffer::ShrinkAfterPulls * 3; ++i) {
        const int n = late + 3 + i;
        clock.Advance(TJitterBuffer::FrameMs);
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n & 0xFF));
        pulled += PullOne(buffer);
    }
    EXPECT_EQ(pulled.find("L "), std::string::npos) << pulled;
    EXPECT_EQ(buffer.TargetMs(), TJitterBuffer::FrameMs);
    EXPECT_EQ(buffer.Held(), 1u) << "one frame less held after the skip";
}

TEST(JitterBuffer, AStalledSendersBacklogPlaysAtOnceButANewStreamWaitsItsTarget) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    buffer.Push(0, FrameOf(0));
    clock.Advance(TJitterBuffer::TargetDelayMs);
    EXPECT_EQ(PullOne(buffer), "0 ");
    std::string stalled;
    for (int i = 0; i <= TJitterBuffer::MaxConcealed; ++i)
        stalled += PullOne(buffer);
    EXPECT_EQ(stalled, "L L L L L - ");
    // The sender's backlog arrives together: it plays at the next turn.
    for (int n = 1; n < 5; ++n)
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n));
    EXPECT_EQ(PullOne(buffer), "1 ");
    // Started over from outside (another sender): the target's wait again.
    buffer.Reset();
    buffer.Push(100, FrameOf(100));
    EXPECT_EQ(PullOne(buffer), "- ");
    clock.Advance(TJitterBuffer::TargetDelayMs);
    EXPECT_EQ(PullOne(buffer), "100 ");
}

TEST(JitterBuffer, ExtraDelayGoesSoonInAPauseAndOnlyAfterASecondInSound) {
    struct TCase {
        const char* Name;
        bool Pause;
        int SkippedWithin;  // pulls after the extra frame came
    };
    const TCase cases[] = {
        {"a pause", true, TJitterBuffer::ShrinkPauseAfterPulls + 1},
        {"sound", false, TJitterBuffer::ShrinkAfterPulls + 1},
    };
    for (const TCase& c : cases) {
        ManualClock clock;
        TJitterBuffer buffer(clock);
        Feed(buffer, clock, 0, TJitterBuffer::MeasuredArrivals + 10, {20});
        ASSERT_EQ(buffer.TargetMs(), TJitterBuffer::FrameMs);
        ASSERT_EQ(buffer.Held(), 1u) << c.Name << ": a steady stream holds one frame beyond the one playing";
        // One frame more than needed arrives (the sender caught up after a
        // stall); then the stream goes on at its pace.
        int n = TJitterBuffer::MeasuredArrivals + 10;
        auto frame = [&](int k) { return c.Pause ? PauseOf(k & 0xFF) : FrameOf(k & 0xFF); };
        buffer.Push(static_cast<std::uint16_t>(n), frame(n));
        ++n;
        int pulls = 0;
        while (buffer.Held() > 1 && pulls < TJitterBuffer::ShrinkAfterPulls * 2) {
            clock.Advance(TJitterBuffer::FrameMs);
            buffer.Push(static_cast<std::uint16_t>(n), frame(n));
            ++n;
            EXPECT_NE(PullOne(buffer), "L ") << c.Name;
            ++pulls;
        }
        EXPECT_EQ(buffer.Held(), 1u) << c.Name;
        EXPECT_LE(pulls, c.SkippedWithin) << c.Name;
        EXPECT_GE(pulls, c.SkippedWithin - 1) << c.Name << ": not before its time";
    }
}

TEST(JitterBuffer, AnUnsteadyPathIsHeldLongEnoughThatNoTurnGoesWithoutItsFrame) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    // Pairs: a frame 40 ms late, then two at once: the target covers it and
    // no turn goes without its frame once measured.
    Feed(buffer, clock, 0, TJitterBuffer::MeasuredArrivals * 2, {40, 0});
    const std::string pulled = Feed(buffer, clock, TJitterBuffer::MeasuredArrivals * 2,
                                    TJitterBuffer::MeasuredArrivals * 2 + 200, {40, 0});
    EXPECT_EQ(pulled.find("L "), std::string::npos) << pulled;
    EXPECT_GT(buffer.TargetMs(), 2 * TJitterBuffer::FrameMs);
}

TEST(JitterBuffer, AFullBufferSkipsAheadAndPlaysRatherThanConcealingEveryTurn) {
    ManualClock clock;
    TJitterBuffer buffer(clock);
    buffer.Push(0, FrameOf(0));
    clock.Advance(TJitterBuffer::TargetDelayMs);
    ASSERT_EQ(PullOne(buffer), "0 ");
    // The speaker stalled: a backlog beyond the bound waits, and the sender
    // goes on at its pace, a frame per turn.
    const int limit = static_cast<int>(TJitterBuffer::TargetDelayMs / TJitterBuffer::FrameMs +
                                       TJitterBuffer::MaxExtraFrames);
    int n = 1;
    for (; n <= limit + 1; ++n)
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n));
    std::string pulled;
    for (int turn = 0; turn < 20; ++turn, ++n) {
        buffer.Push(static_cast<std::uint16_t>(n), FrameOf(n));
        pulled += PullOne(buffer);
        clock.Advance(TJitterBuffer::FrameMs);
    }
    EXPECT_EQ(pulled.find("L "), std::string::npos) << pulled;
    EXPECT_LE(buffer.Held(), static_cast<std::size_t>(limit));
}
