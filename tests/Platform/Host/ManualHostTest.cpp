/*
 * Pins down the hand-driven host: time moves only through Advance, and posted calls wait for
 * RunPending. The tests record what ran and at which tick, then compare whole sequences, so order
 * matters as much as count.
 */
#include "Platform/Host/ManualHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace corvane;

TEST(ManualHost, TimersFireInTimeOrderAsTheClockMoves) {
    TManualHost host("/p/", 1000);
    std::vector<std::pair<char, std::uint32_t>> fired;
    host.StartTimer(20, [&] { fired.push_back({'a', host.Clock().TickCount()}); });
    host.StartTimer(30, [&] { fired.push_back({'b', host.Clock().TickCount()}); });
    // Stops at 1019, one short of the first tick at 1020.
    host.Advance(19);
    EXPECT_TRUE(fired.empty());
    host.Advance(41);  // to 1060
    // Each callback reads its own due time, not the 1060 where Advance ends. Both timers fall due
    // at 1060, and the one started first goes first.
    const std::vector<std::pair<char, std::uint32_t>> want = {
        {'a', 1020}, {'b', 1030}, {'a', 1040}, {'a', 1060}, {'b', 1060}};
    EXPECT_EQ(fired, want);
    EXPECT_EQ(host.Clock().TickCount(), 1060u);
    EXPECT_EQ(host.ProgramFolder(), "/p/");
}

TEST(ManualHost, ATimerStoppedInItsOwnTickNeverTicksAgain) {
    TManualHost host;
    int ticks = 0;
    TimerId id = 0;
    // Captures id by reference, because its value is assigned only after StartTimer returns.
    id = host.StartTimer(10, [&] {
        ++ticks;
        host.StopTimer(id);
    });
    // Long enough for ten ticks had the timer not been stopped.
    host.Advance(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(host.ActiveTimers(), 0u);
    host.StopTimer(id);  // again: nothing
    host.StopTimer(999);
}

TEST(ManualHost, TimersKeepTheirOrderAcrossTheTickWrapAround) {
    TManualHost host("./", 0xFFFFFFF0u);
    std::vector<std::uint32_t> at;
    host.StartTimer(10, [&] { at.push_back(host.Clock().TickCount()); });
    host.Advance(30);
    // 0xFFFFFFF0 plus 10 is 0xFFFFFFFA; ten more wraps to 4, then 14, exactly where Advance(30)
    // ends.
    EXPECT_EQ(at, (std::vector<std::uint32_t>{0xFFFFFFFAu, 4u, 14u}));
}

TEST(ManualHost, PostedCallsRunLaterAndExceptionsGoToTheHandler) {
    TManualHost host;
    std::vector<int> order;
    host.Post([&] {
        order.push_back(1);
        host.Post([&] { order.push_back(3); });
    });
    host.Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    host.RunPending();
    // The nested call queues behind 2, and the same RunPending still reaches it.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    host.StartTimer(5, [] { throw std::runtime_error("tick failed"); });
    // The exception must not escape Advance; its text is kept instead.
    host.Advance(5);
    ASSERT_EQ(host.Exceptions().size(), 1u);
    EXPECT_EQ(host.Exceptions()[0], "tick failed");
}

TEST(ManualHost, RecordsMessagesPostedFromOtherThreads) {
    TManualHost host;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            host.PostMessage(7, 6578, static_cast<std::uintptr_t>(i), 0);
    });
    worker.join();
    auto messages = host.TakePostedMessages();
    ASSERT_EQ(messages.size(), 100u);
    EXPECT_EQ(messages[99].WParam, 99u);
    EXPECT_EQ(messages[0].Window, 7u);
    // The first take emptied the list.
    EXPECT_TRUE(host.TakePostedMessages().empty());
}
