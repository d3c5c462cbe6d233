#include "Platform/Host/QtHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "tests/support/QtEventLoop.h"

using namespace corvane;
using corvane::testing::PumpFor;
using corvane::testing::PumpUntil;

class QtHostTest : public ::testing::Test {
protected:
    void SetUp() override { corvane::testing::EnsureQtApplication(); }
};

TEST_F(QtHostTest, TimersTickOnTheLoopUntilStopped) {
    TQtHost host;
    int ticks = 0;
    TimerId id = 0;
    id = host.StartTimer(5, [&] {
        if (++ticks == 3)
            host.StopTimer(id);
    });
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(PumpUntil([&] { return ticks == 3; }));
    PumpFor(30);
    EXPECT_EQ(ticks, 3);
}

TEST_F(QtHostTest, CallsAndMessagesPostedFromAWorkerArriveOnTheLoopThread) {
    TQtHost host;
    const auto loopThread = std::this_thread::get_id();
    std::vector<std::uintptr_t> got;
    bool onLoopThread = true;
    host.SetMessageDispatcher([&](WindowHandle window, std::uint32_t msg, std::uintptr_t w, std::intptr_t) {
        onLoopThread =
            onLoopThread && std::this_thread::get_id() == loopThread && window == 42 && msg == 6579;
        got.push_back(w);
        return true;
    });
    bool posted = false;
    std::thread worker([&] {
        for (std::uintptr_t i = 0; i < 10; ++i)
            host.PostMessage(42, 6579, i, 0);
        host.Post([&] { posted = std::this_thread::get_id() == loopThread; });
    });
    worker.join();
    EXPECT_TRUE(got.empty());  // nothing is delivered before the loop runs
    EXPECT_TRUE(PumpUntil([&] { return got.size() == 10 && posted; }));
    EXPECT_TRUE(onLoopThread);
    EXPECT_EQ(got.back(), 9u);
}

TEST_F(QtHostTest, ExceptionsEscapingATickGoToTheHandler) {
    TQtHost host;
    std::vector<std::string> caught;
    host.SetExceptionHandler([&](std::string_view what) { caught.emplace_back(what); });
    TimerId id = host.StartTimer(1, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(PumpUntil([&] { return !caught.empty(); }));
    host.StopTimer(id);
    EXPECT_EQ(caught[0], "boom");
    EXPECT_FALSE(TQtHost().PostMessage(1, 2, 3, 4));  // no window layer yet
}
