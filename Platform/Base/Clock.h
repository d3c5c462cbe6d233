#pragma once
// The system's 32-bit millisecond tick. It wraps after about 49.7 days, so
// elapsed times are always taken by unsigned subtraction.

#include <cstdint>

namespace corvane {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::uint32_t TickCount() const = 0;
};

// Milliseconds since an arbitrary start, from the monotonic clock.
class SystemClock final : public IClock {
public:
    std::uint32_t TickCount() const override;
    static const SystemClock& Instance();
};

// A clock that moves only when told to; for tests and deterministic hosts.
class ManualClock final : public IClock {
public:
    explicit ManualClock(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t TickCount() const override { return now_; }
    void Set(std::uint32_t tick) { now_ = tick; }
    void Advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_;
};

// Milliseconds from `since` to `now`, correct across one wrap-around.
constexpr std::uint32_t TickElapsed(std::uint32_t now, std::uint32_t since) {
    return now - since;
}

}  // namespace corvane
