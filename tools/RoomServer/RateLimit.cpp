/*
 * Refills the bucket for the time since the last call, up to its burst, then takes a whole token
 * if there is one.
 */
#include "tools/RoomServer/RateLimit.h"

#include <algorithm>

bool TRateLimit::Take(std::int64_t nowMs) {
    if (lastMs_ >= 0 && nowMs > lastMs_)
        tokens_ = std::min(burst_, tokens_ + static_cast<double>(nowMs - lastMs_) * perSecond_ / 1000.0);
    // Kept at the latest time seen, so a clock that steps back cannot refill the same span twice.
    lastMs_ = std::max(lastMs_, nowMs);
    if (tokens_ < 1.0)
        return false;
    tokens_ -= 1.0;
    return true;
}
