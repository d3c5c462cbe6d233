#pragma once
// A host that records the messages posted to windows and lets a test wait,
// with a deadline, until they satisfy a condition.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Host/ManualHost.h"

namespace corvane {

class TRecordingHost final : public IHostApplication {
public:
    using TMessages = std::vector<PostedMessage>;

    std::string ProgramFolder() const override { return manual_.ProgramFolder(); }
    const IClock& Clock() const override { return manual_.Clock(); }
    TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override {
        return manual_.StartTimer(intervalMs, std::move(onTick));
    }
    void StopTimer(TimerId id) override { manual_.StopTimer(id); }
    void Post(std::function<void()> call) override { manual_.Post(std::move(call)); }
    void HandleException(std::string_view what) override { manual_.HandleException(what); }

    bool PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override {
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(PostedMessage{window, msg, wParam, lParam});
        }
        changed_.notify_all();
        return true;
    }

    // True once `done` holds for the messages posted so far; false when it
    // still does not after `timeout`.
    bool WaitFor(const std::function<bool(const TMessages&)>& done,
                 std::chrono::seconds timeout = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return done(messages_); });
    }

    TMessages Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    TManualHost manual_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    TMessages messages_;
};

}  // namespace corvane
