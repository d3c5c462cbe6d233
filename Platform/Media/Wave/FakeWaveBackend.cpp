/*
 * Simulates wave inputs and outputs in memory, so a test decides when blocks come back. Opening
 * stores a device record under a fresh handle, and adding or writing a block appends it to that
 * record's queue. Recording, finishing and resetting take blocks off the front and turn them into
 * messages in one list shared by the devices. Callbacks run only from Deliver, so a returned block
 * reaches its owner only after that call.
 */
#include "Platform/Media/Wave/FakeWaveBackend.h"

namespace corvane::media {

namespace {
constexpr std::uint32_t kBadDevice = 2;
constexpr std::uint32_t kInvalidHandle = 5;
}  // namespace

TFakeWaveBackend::TFakeWaveBackend(std::vector<std::string> inputs, std::vector<std::string> outputs)
    : inputs_(std::move(inputs)), outputs_(std::move(outputs)) {}

// Looks up the code set through FailNext and removes it, so one setting fails one call and the
// next goes through. Zero means no failure, so a code of 0 lets the call proceed.
std::uint32_t TFakeWaveBackend::Failure(const std::string& call) {
    auto it = failures_.find(call);
    if (it == failures_.end()) {
        return 0;
    }
    const std::uint32_t code = it->second;
    failures_.erase(it);
    return code;
}

// Closing does not reset last_: once the newest device is closed, 0 finds nothing, even if an
// older one is still open. Before the first open 0 also gives null, since handles start at 1.
TFakeWaveBackend::TDevice* TFakeWaveBackend::Device(WaveHandle handle) {
    auto it = devices_.find(handle == 0 ? last_ : handle);
    return it == devices_.end() ? nullptr : &it->second;
}

std::uint32_t TFakeWaveBackend::Open(bool input, std::uint32_t device, const TdeWaveFormat& format,
                                     WaveCallback callback, WaveHandle& handle) {
    const std::size_t count = input ? inputs_.size() : outputs_.size();
    // WAVE_MAPPER is the largest 32-bit value and would fail the range check, so it is exempt here
    // and needs only a non-empty list. With two inputs, 0 and 1 pass and 2 is rejected.
    if (device != WAVE_MAPPER && device >= count) {
        return kBadDevice;
    }
    if (device == WAVE_MAPPER && count == 0) {
        return kBadDevice;
    }
    // The caller's handle is written only after the checks, so a failed open leaves it as it was.
    handle = nextHandle_++;
    TDevice& d = devices_[handle];
    d.Input = input;
    d.Device = device;
    d.Format.Assign(format);
    d.Callback = std::move(callback);
    last_ = handle;
    return 0;
}

std::uint32_t TFakeWaveBackend::InOpen(std::uint32_t device, const TdeWaveFormat& format,
                                       WaveCallback callback, WaveHandle& handle) {
    if (std::uint32_t code = Failure("InOpen")) {
        return code;
    }
    return Open(true, device, format, std::move(callback), handle);
}

std::uint32_t TFakeWaveBackend::InAddBuffer(WaveHandle handle, WaveBlockId block, std::uint32_t size) {
    if (std::uint32_t code = Failure("InAddBuffer")) {
        return code;
    }
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    d->Queue.emplace_back(block, size);
    return 0;
}

std::uint32_t TFakeWaveBackend::InStart(WaveHandle handle) {
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    d->Started = true;
    return 0;
}

std::uint32_t TFakeWaveBackend::InReset(WaveHandle handle) {
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    // Post only queues, so no callback can change the queue during this loop.
    while (!d->Queue.empty()) {
        Post(*d, TWaveMessage{MM_WIM_DATA, d->Queue.front().first, {}});
        d->Queue.pop_front();
    }
    d->Started = false;
    return 0;
}

std::uint32_t TFakeWaveBackend::InClose(WaveHandle handle) {
    // The handle is taken literally: 0 does not mean the last opened device here. Blocks still
    // queued vanish without a message unless a reset comes first.
    return devices_.erase(handle) ? 0 : kInvalidHandle;
}

std::uint32_t TFakeWaveBackend::OutOpen(std::uint32_t device, const TdeWaveFormat& format,
                                        WaveCallback callback, WaveHandle& handle) {
    if (std::uint32_t code = Failure("OutOpen")) {
        return code;
    }
    return Open(false, device, format, std::move(callback), handle);
}

std::uint32_t TFakeWaveBackend::OutWrite(WaveHandle handle, WaveBlockId block,
                                         std::span<const std::uint8_t> data) {
    if (std::uint32_t code = Failure("OutWrite")) {
        return code;
    }
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    d->Queue.emplace_back(block, static_cast<std::uint32_t>(data.size()));
    // This copy stays after the block leaves Queue, so the data can be examined once it has
    // played.
    d->Written.emplace_back(data.begin(), data.end());
    return 0;
}

std::uint32_t TFakeWaveBackend::OutPause(WaveHandle handle) {
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    d->Paused = true;
    return 0;
}

std::uint32_t TFakeWaveBackend::OutRestart(WaveHandle handle) {
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    d->Paused = false;
    return 0;
}

std::uint32_t TFakeWaveBackend::OutReset(WaveHandle handle) {
    TDevice* d = Device(handle);
    if (d == nullptr) {
        return kInvalidHandle;
    }
    FinishPlaying(handle, d->Queue.size());
    return 0;
}

std::uint32_t TFakeWaveBackend::OutClose(WaveHandle handle) {
    return devices_.erase(handle) ? 0 : kInvalidHandle;
}

bool TFakeWaveBackend::Record(WaveHandle handle, std::vector<std::uint8_t> bytes) {
    TDevice* d = Device(handle);
    if (d == nullptr || !d->Input || d->Queue.empty()) {
        return false;
    }
    const auto [block, size] = d->Queue.front();
    d->Queue.pop_front();
    // If 6 bytes are recorded into a block of 4, the first 4 are delivered and the other 2 are
    // dropped, not carried into the next block.
    if (bytes.size() > size) {
        bytes.resize(size);
    }
    Post(*d, TWaveMessage{MM_WIM_DATA, block, std::move(bytes)});
    return true;
}

void TFakeWaveBackend::FinishPlaying(WaveHandle handle, std::size_t count) {
    TDevice* d = Device(handle);
    if (d == nullptr || d->Input) {
        return;
    }
    for (; count > 0 && !d->Queue.empty(); --count) {
        Post(*d, TWaveMessage{MM_WOM_DONE, d->Queue.front().first, {}});
        d->Queue.pop_front();
    }
}

// Stores a copy of the callback with the message, so delivery needs no device record.
void TFakeWaveBackend::Post(const TDevice& device, TWaveMessage message) {
    messages_.emplace_back(device.Callback, std::move(message));
}

std::size_t TFakeWaveBackend::Deliver() {
    std::size_t delivered = 0;
    while (!messages_.empty()) {
        // The message leaves the list before its callback runs, so a handler may call back into
        // the backend. Messages it adds are delivered by this same loop.
        auto [callback, message] = std::move(messages_.front());
        messages_.pop_front();
        ++delivered;
        if (callback) {
            callback(std::move(message));
        }
    }
    return delivered;
}

}  // namespace corvane::media
