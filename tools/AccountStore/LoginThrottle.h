#pragma once
// Slows down guessing passwords: failed attempts are counted per account
// and client address together, and per client address, and past a few of
// them every further attempt from there waits, one second at first and
// twice as long after each further failure (at most a minute), whatever
// password it carries. An account's own failures elsewhere hold nobody
// back: a guesser cannot lock the owner out by failing from his own
// addresses. Nothing sleeps: an attempt that comes too early is refused
// like a wrong password. The time comes from the caller, so tests need no
// clock.

#include <cstdint>
#include <map>
#include <utility>

class TLoginThrottle {
public:
    static constexpr int AccountFailures = 5;
    // One address stands for many users (every local one, in the demo).
    static constexpr int AddressFailures = 20;
    static constexpr std::int64_t FirstWaitMs = 1000;
    static constexpr std::int64_t LongestWaitMs = 60'000;

    // Whether an attempt on the account from the address (0: unknown) may
    // be checked at `nowMs`.
    bool Allows(std::int64_t account, std::uint32_t address, std::int64_t nowMs) const;
    void Failed(std::int64_t account, std::uint32_t address, std::int64_t nowMs);
    // The account's count at the address starts again; the address keeps
    // its own.
    void Succeeded(std::int64_t account, std::uint32_t address);
    // One failure of the address is taken back: an attempt counted as failed
    // while it was checked proved right.
    void TakeBack(std::uint32_t address);

private:
    struct TRecord {
        int Failures = 0;
        std::int64_t LastMs = 0;
    };
    template <class TKey>
    static bool Waits(const std::map<TKey, TRecord>& records, TKey key, int allowed, std::int64_t nowMs);
    template <class TKey>
    static void Count(std::map<TKey, TRecord>& records, TKey key, std::int64_t nowMs);

    using TPair = std::pair<std::int64_t, std::uint32_t>;
    std::map<TPair, TRecord> pairs_;
    std::map<std::uint32_t, TRecord> addresses_;
};
