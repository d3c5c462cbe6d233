#pragma once
// Wave devices for tests. Nothing plays or records by itself: the test feeds
// recorded bytes (Record), finishes played blocks (FinishPlaying) and then
// delivers the device's messages (Deliver), which stand for the messages the
// platform posts to the main thread. Messages of a closed device stay queued
// and are delivered like any other, as late returns are.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Platform/Media/Wave/WaveBackend.h"

namespace corvane::media {

class TFakeWaveBackend final : public IWaveBackend {
public:
    struct TDevice {
        bool Input = false;
        std::uint32_t Device = 0;
        TdeWaveFormat Format;
        WaveCallback Callback;
        bool Started = false;
        bool Paused = false;
        // Input: blocks waiting to be filled (id, size). Output: blocks written, not done.
        std::deque<std::pair<WaveBlockId, std::uint32_t>> Queue;
        // Output: every block written, in order.
        std::vector<std::vector<std::uint8_t>> Written;
    };

    TFakeWaveBackend(std::vector<std::string> inputs = {"Fake Microphone"},
                     std::vector<std::string> outputs = {"Fake Speakers"});

    std::vector<std::string> InputDeviceNames() override { return inputs_; }
    std::vector<std::string> OutputDeviceNames() override { return outputs_; }
    std::uint32_t InOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                         WaveHandle& handle) override;
    std::uint32_t InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) override;
    std::uint32_t InStart(WaveHandle handle) override;
    std::uint32_t InReset(WaveHandle handle) override;
    std::uint32_t InClose(WaveHandle handle) override;
    std::uint32_t OutOpen(std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                          WaveHandle& handle) override;
    std::uint32_t OutWrite(WaveHandle handle, WaveBlockId block, std::span<const std::uint8_t> data) override;
    std::uint32_t OutPause(WaveHandle handle) override;
    std::uint32_t OutRestart(WaveHandle handle) override;
    std::uint32_t OutReset(WaveHandle handle) override;
    std::uint32_t OutClose(WaveHandle handle) override;

    // The open device of that handle, or null; the last opened one for 0.
    TDevice* Device(WaveHandle handle = 0);
    // The input fills its first waiting block with `bytes` (cut to its size).
    bool Record(WaveHandle handle, std::vector<std::uint8_t> bytes);
    // The output finishes its `count` oldest blocks.
    void FinishPlaying(WaveHandle handle, std::size_t count = 1);
    // Delivers every queued message, oldest first; returns how many. A
    // message whose handler throws is gone, the rest stay queued.
    std::size_t Deliver();
    std::size_t QueuedMessages() const { return messages_.size(); }
    // The next call of that name ("InOpen", "InAddBuffer", "OutWrite", ...) fails with `code`.
    void FailNext(std::string call, std::uint32_t code) { failures_[std::move(call)] = code; }

private:
    std::uint32_t Failure(const std::string& call);
    std::uint32_t Open(bool input, std::uint32_t device, const TdeWaveFormat& format, WaveCallback callback,
                       WaveHandle& handle);
    void Post(const TDevice& device, TWaveMessage message);

    std::vector<std::string> inputs_;
    std::vector<std::string> outputs_;
    std::map<WaveHandle, TDevice> devices_;
    std::deque<std::pair<WaveCallback, TWaveMessage>> messages_;
    std::map<std::string, std::uint32_t> failures_;
    WaveHandle nextHandle_ = 1;
    WaveHandle last_ = 0;
};

}  // namespace corvane::media
