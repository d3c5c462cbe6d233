#pragma once
// How often one client address may make accounts: a few at once, then one
// a minute. Free accounts come with gold; a script must not farm them. Calls
// may come from any of the web site's threads; the time comes from the caller.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class TSignUpGate {
public:
    static constexpr double Burst = 5;
    static constexpr std::int64_t RefillMs = 60'000;

    // Takes one sign-up of the address at `nowMs`; false when it has to wait.
    bool Take(const std::string& address, std::int64_t nowMs);

private:
    struct TBucket {
        double Tokens = Burst;
        std::int64_t LastMs = 0;
    };

    static double TokensAt(const TBucket& bucket, std::int64_t nowMs);

    std::mutex mutex_;
    std::map<std::string, TBucket> buckets_;
};
