/*
 * Keeps a token bucket for each address: a sign-up takes one token, and time gives them back up to
 * Burst.
 */
#include "tools/WebSite/SignUpGate.h"

#include <algorithm>

namespace {

// Addresses whose bucket is full again are forgotten when the table grows.
constexpr std::size_t kPruneAbove = 4096;

}  // namespace

double TSignUpGate::TokensAt(const TBucket& bucket, std::int64_t nowMs) {
    if (nowMs <= bucket.LastMs)
        return bucket.Tokens;
    return std::min(Burst, bucket.Tokens + static_cast<double>(nowMs - bucket.LastMs) / RefillMs);
}

bool TSignUpGate::Take(const std::string& address, std::int64_t nowMs) {
    std::lock_guard lock(mutex_);
    // Dropping a full bucket loses nothing, as a new one starts full.
    if (buckets_.size() > kPruneAbove)
        std::erase_if(buckets_,
                      [nowMs](const auto& entry) { return TokensAt(entry.second, nowMs) >= Burst; });
    TBucket& bucket = buckets_.try_emplace(address, TBucket{Burst, nowMs}).first->second;
    bucket.Tokens = TokensAt(bucket, nowMs);
    bucket.LastMs = std::max(bucket.LastMs, nowMs);
    // A refusal keeps the partial refill: asked 30 s after reaching 0, the bucket holds 0.5;
    // another 30 s later, 1.0, which is enough.
    if (bucket.Tokens < 1.0)
        return false;
    bucket.Tokens -= 1.0;
    return true;
}
