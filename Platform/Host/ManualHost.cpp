/*
 * Simulates a main loop on the caller's thread: Advance steps from one due timer to the next,
 * moving now_ and the clock together, and drains posted calls through RunPending after each tick.
 * Post and PostMessage only append under mutex_. Timers, exceptions and sounds are kept without
 * the lock, so they belong to the main thread.
 */
#include "Platform/Host/ManualHost.h"

#include <utility>

namespace corvane {

TManualHost::TManualHost(std::string programFolder, std::uint32_t startTick)
    : folder_(std::move(programFolder)), clock_(startTick) {}

TimerId TManualHost::StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) {
    if (!onTick)
        return 0;
    // A zero interval would leave Due unchanged after a tick, and Advance would never finish.
    if (intervalMs == 0)
        intervalMs = 1;
    TimerId id = nextTimer_++;
    timers_[id] = Timer{intervalMs, now_ + intervalMs, std::move(onTick)};
    return id;
}

void TManualHost::StopTimer(TimerId id) {
    timers_.erase(id);
}

void TManualHost::Post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    posted_.push_back(std::move(call));
}

bool TManualHost::PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    std::lock_guard lock(mutex_);
    messages_.push_back(PostedMessage{window, msg, wParam, lParam});
    return true;
}

void TManualHost::HandleException(std::string_view what) {
    exceptions_.emplace_back(what);
}

void TManualHost::PlaySoundFile(const std::string& path) {
    playedSounds_.push_back(path);
}

void TManualHost::RunPending() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            // Swapping the batch out frees the lock while the calls run, so a call may itself
            // Post; the next round picks that up.
            batch.swap(posted_);
        }
        if (batch.empty())
            return;
        for (auto& call : batch)
            RunGuarded(call);
    }
}

void TManualHost::Advance(std::uint32_t ms) {
    const std::uint64_t end = now_ + ms;
    RunPending();
    for (;;) {
        // The earliest due timer within the step; ties go to the older timer.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            if (it->second.Due <= end && (next == timers_.end() || it->second.Due < next->second.Due))
                next = it;
        }
        if (next == timers_.end())
            break;
        clock_.Advance(static_cast<std::uint32_t>(next->second.Due - now_));
        now_ = next->second.Due;
        // Due moves on before the tick runs, since the tick may erase this entry. With interval
        // 10, Advance(25) from 0 ticks at 10 and 20, then leaves now_ at 25 and Due at 30.
        next->second.Due += next->second.Interval;
        std::function<void()> tick = next->second.OnTick;  // the tick may stop its own timer
        RunGuarded(tick);
        RunPending();
    }
    clock_.Advance(static_cast<std::uint32_t>(end - now_));
    now_ = end;
}

std::vector<PostedMessage> TManualHost::TakePostedMessages() {
    std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
}

}  // namespace corvane
