#pragma once
// Records from a wave input device: BufferCount blocks of BufferSize bytes
// circulate through the device; each recorded block goes to the subject's
// observers and then to OnAudioRecorded, and is handed back to the device
// whatever they do.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>

#include "Platform/Media/Wave/AudioIO.h"
#include "Platform/Media/Wave/AudioSubject.h"

namespace corvane::media {

class TdeAudioIn : public TdeAudioIO {
public:
    using BufferEvent = std::function<void(TdeAudioIO& sender, const std::uint8_t* data, std::size_t size)>;
    using ObserverErrorEvent = TdeAudioSubject::ErrorHandler;

    static constexpr std::uint8_t kWaveMapper = 255;

    explicit TdeAudioIn(IWaveBackend& backend);
    ~TdeAudioIn() override;

    // Below 2 throws EACMAudioInError "Invalid input buffer size.".
    void SetBufferCount(std::uint8_t count) override;
    std::uint32_t BufferSize() const { return bufferSize_; }
    void SetBufferSize(std::uint32_t size);
    // 255: the wave mapper.
    std::uint8_t DeviceNumber() const { return device_; }
    void SetDeviceNumber(std::uint8_t device);
    bool AutoAdjustBufferSize() const { return autoAdjust_; }
    void SetAutoAdjustBufferSize(bool adjust) { autoAdjust_ = adjust; }

    BufferEvent OnAudioRecorded;
    ObserverErrorEvent OnObserverError;

    IdeAudioSubject* AudioSubject() override { return &subject_; }
    TdeAudioSubject& Subject() { return subject_; }
    std::size_t BlocksInDevice() const { return inDevice_.size(); }

protected:
    void DoOpen() override;
    void DoClose() override;
    void WndProc(const TWaveMessage& message) override;

private:
    void AdjustBufferSize();
    void Requeue(WaveBlockId id);

    std::uint32_t bufferSize_ = 22050;
    std::uint8_t device_ = kWaveMapper;
    bool autoAdjust_ = true;
    WaveHandle handle_ = 0;
    std::map<WaveBlockId, TBlockPool::Block*> inDevice_;
    TdeAudioSubject subject_;
};

}  // namespace corvane::media
