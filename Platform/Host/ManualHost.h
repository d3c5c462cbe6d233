#pragma once
// A deterministic host for tests: time moves only through Advance, posted
// calls run in RunPending (and at each Advance step), posted window messages
// are recorded, and escaped exceptions and played sounds are kept.

#include <map>
#include <mutex>
#include <vector>

#include "Platform/Host/HostApplication.h"

namespace corvane {

struct PostedMessage {
    WindowHandle Window = 0;
    std::uint32_t Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
};

class TManualHost final : public IHostApplication {
public:
    explicit TManualHost(std::string programFolder = "./", std::uint32_t startTick = 0);

    std::string ProgramFolder() const override { return folder_; }
    const IClock& Clock() const override { return clock_; }
    TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> call) override;
    bool PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    void HandleException(std::string_view what) override;
    // Records the path; nothing is played.
    void PlaySoundFile(const std::string& path) override;

    // Moves the clock by `ms`, firing each timer as its due times pass, in
    // time order, and running posted calls after every fired tick.
    void Advance(std::uint32_t ms);
    // Runs posted calls until none is left (calls posted meanwhile included).
    void RunPending();

    ManualClock& Time() { return clock_; }
    // Objects made after this see the new folder.
    void SetProgramFolder(std::string folder) { folder_ = std::move(folder); }
    std::vector<PostedMessage> TakePostedMessages();
    const std::vector<std::string>& Exceptions() const { return exceptions_; }
    // The paths given to PlaySoundFile, in order.
    const std::vector<std::string>& PlayedSounds() const { return playedSounds_; }
    std::size_t ActiveTimers() const { return timers_.size(); }

private:
    struct Timer {
        std::uint32_t Interval;
        std::uint64_t Due;
        std::function<void()> OnTick;
    };
    std::string folder_;
    ManualClock clock_;
    std::uint64_t now_ = 0;  // unwrapped time, so timer order survives the tick's wrap-around
    TimerId nextTimer_ = 1;
    std::map<TimerId, Timer> timers_;
    std::mutex mutex_;  // guards posted_ and messages_: workers post from their threads
    std::vector<std::function<void()>> posted_;
    std::vector<PostedMessage> messages_;
    std::vector<std::string> exceptions_;
    std::vector<std::string> playedSounds_;
};

}  // namespace corvane
