#pragma once
// A token bucket: a client may send `burst` packets at once and `perSecond`
// on average. The time comes from the caller, so tests need no clock.

#include <cstdint>

class TRateLimit {
public:
    TRateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}

    // Takes one token at `nowMs`; false when the client is over its rate.
    bool Take(std::int64_t nowMs);

private:
    double perSecond_;
    double burst_;
    double tokens_;
    std::int64_t lastMs_ = -1;
};
