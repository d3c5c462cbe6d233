// Guessing passwords is slowed down per account and per address: after a
// few failures each try waits, longer after every further failure, and a
// success lets the account start again.

#include <gtest/gtest.h>

#include "tools/AccountStore/LoginThrottle.h"

namespace {

constexpr std::uint32_t kHere = 0x0100007F;
constexpr std::uint32_t kThere = 0x0200007F;

TEST(LoginThrottleTest, AnAccountWaitsAfterItsFailuresLongerEachTime) {
    TLoginThrottle throttle;
    std::int64_t now = 0;
    for (int i = 0; i < TLoginThrottle::AccountFailures; ++i) {
        EXPECT_TRUE(throttle.Allows(7, kHere, now)) << i;
        throttle.Failed(7, kHere, now);
    }
    // (time after the last failure, allowed): one second, then two, then four.
    struct TStep {
        std::int64_t afterMs;
        bool allowed;
    };
    const TStep steps[] = {{0, false}, {999, false}, {1000, true}};
    for (const TStep& s : steps)
        EXPECT_EQ(throttle.Allows(7, kHere, now + s.afterMs), s.allowed) << s.afterMs;
    EXPECT_FALSE(throttle.Allows(7, kThere, now)) << "from any address";
    EXPECT_TRUE(throttle.Allows(8, kHere, now)) << "another account";
    now += 1000;
    throttle.Failed(7, kHere, now);
    EXPECT_FALSE(throttle.Allows(7, kHere, now + 1999));
    EXPECT_TRUE(throttle.Allows(7, kHere, now + 2000));
    for (int i = 0; i < 20; ++i)
        throttle.Failed(7, 0, now);
    EXPECT_FALSE(throttle.Allows(7, 0, now + TLoginThrottle::LongestWaitMs - 1)) << "at most a minute";
    EXPECT_TRUE(throttle.Allows(7, 0, now + TLoginThrottle::LongestWaitMs));
    throttle.Succeeded(7);
    EXPECT_TRUE(throttle.Allows(7, 0, now));
}

TEST(LoginThrottleTest, AnAddressThatTriesManyAccountsWaitsForAll) {
    TLoginThrottle throttle;
    for (int i = 0; i < TLoginThrottle::AddressFailures; ++i) {
        EXPECT_TRUE(throttle.Allows(100 + i, kHere, 0));
        throttle.Failed(100 + i, kHere, 0);
    }
    EXPECT_FALSE(throttle.Allows(999, kHere, 0));
    EXPECT_TRUE(throttle.Allows(999, kThere, 0)) << "other addresses go on";
    EXPECT_TRUE(throttle.Allows(999, 0, 0)) << "an unknown address counts for no one";
    EXPECT_TRUE(throttle.Allows(999, kHere, TLoginThrottle::FirstWaitMs));
}

}  // namespace
