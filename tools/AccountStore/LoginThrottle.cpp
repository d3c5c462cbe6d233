/*
 * Keeps failure records in two tables, one by account and address together and one by address
 * alone, and judges from them and the caller's time whether an attempt may be checked. Allows only
 * reads; Failed, Succeeded and TakeBack change the records. No lock is taken here, so threads
 * sharing a throttle must take turns.
 */
#include "tools/AccountStore/LoginThrottle.h"

#include <algorithm>

namespace {

// Records this old are forgotten when the table grows: a guesser long gone.
constexpr std::int64_t kForgetMs = 15 * 60'000;
constexpr std::size_t kPruneAbove = 4096;

}  // namespace

template <class TKey>
bool TLoginThrottle::Waits(const std::map<TKey, TRecord>& records, TKey key, int allowed,
                           std::int64_t nowMs) {
    const auto found = records.find(key);
    if (found == records.end() || found->second.Failures < allowed)
        return false;
    // With 5 failures allowed, the 5th gives 1000 ms, the 8th 1000 << 3 = 8000 ms, and the 11th
    // 64000 ms, cut to 60000. Capping the doublings at 16 keeps the shift in range however high
    // the count climbs.
    const int doublings = std::min(found->second.Failures - allowed, 16);
    const std::int64_t wait = std::min(FirstWaitMs << doublings, LongestWaitMs);
    return nowMs - found->second.LastMs < wait;
}

template <class TKey>
void TLoginThrottle::Count(std::map<TKey, TRecord>& records, TKey key, std::int64_t nowMs) {
    if (records.size() > kPruneAbove)
        std::erase_if(records,
                      [nowMs](const auto& entry) { return nowMs - entry.second.LastMs > kForgetMs; });
    TRecord& record = records[key];
    ++record.Failures;
    record.LastMs = nowMs;
}

bool TLoginThrottle::Allows(std::int64_t account, std::uint32_t address, std::int64_t nowMs) const {
    return !Waits(pairs_, TPair{account, address}, AccountFailures, nowMs) &&
           (address == 0 || !Waits(addresses_, address, AddressFailures, nowMs));
}

void TLoginThrottle::Failed(std::int64_t account, std::uint32_t address, std::int64_t nowMs) {
    Count(pairs_, TPair{account, address}, nowMs);
    if (address != 0)
        Count(addresses_, address, nowMs);
}

void TLoginThrottle::Succeeded(std::int64_t account, std::uint32_t address) {
    pairs_.erase(TPair{account, address});
}

void TLoginThrottle::TakeBack(std::uint32_t address) {
    // The time of the last failure stays as it was; a record that falls to zero is dropped.
    const auto found = addresses_.find(address);
    if (found != addresses_.end() && --found->second.Failures <= 0)
        addresses_.erase(found);
}
