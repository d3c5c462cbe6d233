/*
 * Holds a flat list of timers keyed by owner and id, each with the tick its current interval
 * began, and finds what is due by comparing that tick with the injected clock. Nothing here waits:
 * MsUntilNext tells how long there is to go, and FireDue runs what has come due. Setting an
 * existing key restarts that entry in place and keeps its order number.
 */
#include "Platform/Gui/TimerQueue.h"

#include <algorithm>
#include <memory>

namespace corvane {

std::uint32_t TTimerQueue::Remaining(const TEntry& e, std::uint32_t now) const {
    std::uint32_t elapsed = TickElapsed(now, e.start);
    return elapsed >= e.interval ? 0 : e.interval - elapsed;
}

void TTimerQueue::SetClock(const IClock* clock) {
    std::uint32_t oldNow = clock_->TickCount();
    std::uint32_t newNow = clock->TickCount();
    // Backdates each start by the time already spent: a timer 30 ms into its interval gets newNow
    // - 30 and so stays 30 ms in.
    for (auto& e : timers_)
        e.start = newNow - TickElapsed(oldNow, e.start);
    clock_ = clock;
}

void TTimerQueue::Set(const void* owner, std::uintptr_t id, std::uint32_t intervalMs, TCallback callback) {
    intervalMs = std::max(intervalMs, kMinimumInterval);
    auto cb = std::make_shared<TCallback>(std::move(callback));
    std::uint32_t now = clock_->TickCount();
    for (auto& e : timers_)
        if (e.owner == owner && e.id == id) {
            e.interval = intervalMs;
            e.start = now;
            e.callback = cb;
            return;
        }
    timers_.push_back({owner, id, intervalMs, now, nextOrder_++, cb});
}

bool TTimerQueue::Kill(const void* owner, std::uintptr_t id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const TEntry& e) { return e.owner == owner && e.id == id; });
    if (it == timers_.end())
        return false;
    timers_.erase(it);
    return true;
}

void TTimerQueue::KillAll(const void* owner) {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [&](const TEntry& e) { return e.owner == owner; }),
        timers_.end());
}

bool TTimerQueue::Exists(const void* owner, std::uintptr_t id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const TEntry& e) { return e.owner == owner && e.id == id; });
}

int TTimerQueue::FireDue() {
    std::uint32_t now = clock_->TickCount();
    struct TDue {
        const void* owner;
        std::uintptr_t id;
        std::uint32_t overdue;
        std::uint64_t order;
    };
    // Keys are collected rather than iterators, because a callback may add or erase timers and so
    // move the vector's elements.
    std::vector<TDue> due;
    for (const auto& e : timers_)
        if (Remaining(e, now) == 0)
            due.push_back({e.owner, e.id, TickElapsed(now, e.start) - e.interval, e.order});
    // With intervals of 10 and 50 both started at 0 and now at 60, the first is 50 overdue and
    // runs before the second, 10 overdue. Ties go by creation order.
    std::sort(due.begin(), due.end(), [](const TDue& a, const TDue& b) {
        return a.overdue != b.overdue ? a.overdue > b.overdue : a.order < b.order;
    });
    int ran = 0;
    for (const auto& d : due) {
        auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const TEntry& e) { return e.owner == d.owner && e.id == d.id; });
        if (it == timers_.end() || Remaining(*it, now) != 0)
            continue;     // killed or restarted by an earlier callback
        it->start = now;  // missed ticks are not made up, as the platform coalesces them
        // This copy keeps the function alive if the callback kills or resets its own timer.
        auto callback = it->callback;
        ++ran;
        (*callback)();
    }
    return ran;
}

std::optional<std::uint32_t> TTimerQueue::MsUntilNext() const {
    if (timers_.empty())
        return std::nullopt;
    std::uint32_t now = clock_->TickCount();
    std::uint32_t best = UINT32_MAX;
    for (const auto& e : timers_)
        best = std::min(best, Remaining(e, now));
    return best;
}

}  // namespace corvane
