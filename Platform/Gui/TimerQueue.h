#pragma once
// Timers measured on an injectable clock. The window system fires them from
// Qt's event loop on the system clock, or, in tests, when the test advances a
// manual clock, so timed behaviour is deterministic.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Base/Clock.h"

namespace corvane {

class TTimerQueue {
public:
    using TCallback = std::function<void()>;
    // The platform never fires timers more often than every 10 ms.
    static constexpr std::uint32_t kMinimumInterval = 10;

    explicit TTimerQueue(const IClock* clock) : clock_(clock) {}
    const IClock* Clock() const { return clock_; }
    // Timers keep their remaining time measured on the new clock from now.
    void SetClock(const IClock* clock);

    // Starts or restarts timer (owner, id); its first tick is one interval away.
    void Set(const void* owner, std::uintptr_t id, std::uint32_t intervalMs, TCallback callback);
    bool Kill(const void* owner, std::uintptr_t id);
    void KillAll(const void* owner);
    bool Exists(const void* owner, std::uintptr_t id) const;
    int Count() const { return static_cast<int>(timers_.size()); }

    // Runs every timer due now, each at most once, earliest first; a timer
    // killed by an earlier callback does not run. Returns how many ran.
    int FireDue();
    // Milliseconds until the earliest timer is due (0 when overdue).
    std::optional<std::uint32_t> MsUntilNext() const;

private:
    struct TEntry {
        const void* owner;
        std::uintptr_t id;
        std::uint32_t interval;
        std::uint32_t start;  // tick the current interval began
        std::uint64_t order;
        std::shared_ptr<TCallback> callback;
    };
    std::uint32_t Remaining(const TEntry& e, std::uint32_t now) const;

    const IClock* clock_;
    std::vector<TEntry> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace corvane
