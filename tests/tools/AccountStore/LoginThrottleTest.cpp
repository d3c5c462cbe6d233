// Guessing passwords is slowed down per account and address, and per
// address: after a few failures each try from there waits, longer after
// every further failure, and a success lets the account start again there.
// Failures elsewhere hold the account's owner back nowhere.

#include <gtest/gtest.h>

#include "tools/AccountStore/LoginThrottle.h"

namespace {

constexpr std::uint32_t kHere = 0x0100007F;
constexpr std::uint32_t kThere = 0x0200007F;

TEST(LoginThrottleTest, AnAccountWaitsAtTheFailingAddressLongerEachTime) {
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
    EXPECT_TRUE(throttle.Allows(7, kThere, now)) << "the account from an address that has not failed";
    EXPECT_TRUE(throttle.Allows(8, kHere, now)) << "another account";
    now += 1000;
    throttle.Failed(7, kHere, now);
    EXPECT_FALSE(throttle.Allows(7, kHere, now + 1999));
    EXPECT_TRUE(throttle.Allows(7, kHere, now + 2000));
    for (int i = 0; i < 20; ++i)
        throttle.Failed(7, 0, now);
    EXPECT_FALSE(throttle.Allows(7, 0, now + TLoginThrottle::LongestWaitMs - 1)) << "at most a minute";
    EXPECT_TRUE(throttle.Allows(7, 0, now + TLoginThrottle::LongestWaitMs));
    throttle.Succeeded(7, kHere);
    EXPECT_FALSE(throttle.Allows(7, 0, now)) << "a success at one address lets only that one start again";
    throttle.Succeeded(7, 0);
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

TEST(LoginThrottleTest, GuessersOnOtherAddressesDoNotHoldTheOwnerBack) {
    // One wrong password a second from each of four addresses, for minutes.
    TLoginThrottle throttle;
    constexpr std::uint32_t kGuessers[] = {0x0300007F, 0x0400007F, 0x0500007F, 0x0600007F};
    int refusedGuesses = 0;
    for (std::int64_t now = 0; now < 180'000; now += 1000) {
        for (const std::uint32_t guesser : kGuessers) {
            if (!throttle.Allows(7, guesser, now)) {
                ++refusedGuesses;
                continue;
            }
            throttle.Failed(7, guesser, now);
        }
        EXPECT_TRUE(throttle.Allows(7, kHere, now)) << "the owner at " << now;
    }
    EXPECT_GT(refusedGuesses, 4 * 150) << "the guessers' own tries wait";
}

// A try is counted as failed while its password is checked, so that tries
// checked side by side see each other; a right one gives its count back.
TEST(LoginThrottleTest, ATryCountedWhileCheckedGivesItsFailureBackWhenRight) {
    TLoginThrottle throttle;
    for (int i = 0; i < TLoginThrottle::AddressFailures - 1; ++i)
        throttle.Failed(100 + i, kHere, 0);
    throttle.Failed(7, kHere, 0);
    EXPECT_FALSE(throttle.Allows(8, kHere, 0)) << "while it is checked the address is at its limit";
    throttle.Succeeded(7, kHere);
    throttle.TakeBack(kHere);
    EXPECT_TRUE(throttle.Allows(8, kHere, 0));
    EXPECT_TRUE(throttle.Allows(7, kHere, 0));
    throttle.TakeBack(kThere);
    EXPECT_TRUE(throttle.Allows(8, kThere, 0)) << "an address without failures has none to give back";
}

}  // namespace
