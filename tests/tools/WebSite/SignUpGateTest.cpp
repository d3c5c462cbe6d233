// Sign-ups per address: a few at once, then one a minute; addresses apart.

#include <gtest/gtest.h>

#include "tools/WebSite/SignUpGate.h"

namespace {

TEST(SignUpGateTest, AnAddressSignsUpAFewAtOnceThenOneAMinute) {
    TSignUpGate gate;
    for (int i = 0; i < static_cast<int>(TSignUpGate::Burst); ++i)
        EXPECT_TRUE(gate.Take("127.0.0.1", 0)) << i;
    // (time, allowed) in order.
    struct TStep {
        std::int64_t atMs;
        bool allowed;
    };
    const TStep steps[] = {
        {0, false},
        {TSignUpGate::RefillMs - 1, false},
        {TSignUpGate::RefillMs, true},
        {TSignUpGate::RefillMs, false},
        {3 * TSignUpGate::RefillMs, true},
        {3 * TSignUpGate::RefillMs, true},
        {3 * TSignUpGate::RefillMs, false},
    };
    for (const TStep& s : steps)
        EXPECT_EQ(gate.Take("127.0.0.1", s.atMs), s.allowed) << s.atMs;
    EXPECT_TRUE(gate.Take("127.0.0.2", 0)) << "another address";
}

}  // namespace
