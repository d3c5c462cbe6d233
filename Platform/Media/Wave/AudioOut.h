#pragma once
// Plays blocks on a wave output device. The first BufferCount blocks are
// held back and written together when the next one comes (prebuffering);
// with MaximumBuffers set, a block is dropped while that many are queued. An
// output can take its blocks from another component (AudioSource): an input
// wired to an output plays the microphone back live. Each played block is
// published again through the output's own subject.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "Platform/Media/Wave/AudioIO.h"
#include "Platform/Media/Wave/AudioObserver.h"
#include "Platform/Media/Wave/AudioSubject.h"

namespace corvane::media {

class TdeAudioOut : public TdeAudioIO {
public:
    using BufferEvent = std::function<void(TdeAudioIO& sender, const std::uint8_t* data, std::size_t size)>;
    using ObserverErrorEvent = TdeAudioSubject::ErrorHandler;

    static constexpr std::uint8_t kWaveMapper = 255;

    explicit TdeAudioOut(IWaveBackend& backend);
    ~TdeAudioOut() override;

    std::uint32_t MaximumBuffers() const { return maximumBuffers_; }
    void SetMaximumBuffers(std::uint32_t count);
    std::uint8_t DeviceNumber() const { return device_; }
    void SetDeviceNumber(std::uint8_t device);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    // Throws EACMAudioIOError while not active.
    virtual void Play(const std::uint8_t* data, std::size_t size);

    TdeAudioIO* AudioSource() const { return observer_.Subject(); }
    void SetAudioSource(TdeAudioIO* source) { observer_.SetSubject(source); }

    BufferEvent OnAudioPlayed;
    ObserverErrorEvent OnObserverError;

    IdeAudioSubject* AudioSubject() override { return &subject_; }
    std::uint32_t Queued() const { return queued_; }
    std::size_t Pending() const { return pending_.size(); }

protected:
    void DoOpen() override;
    void DoClose() override;
    void WndProc(const TWaveMessage& message) override;

private:
    void Write(WaveBlockId id);
    void Done(WaveBlockId id);

    std::uint32_t maximumBuffers_ = 0;
    std::uint8_t device_ = kWaveMapper;
    bool paused_ = false;
    WaveHandle handle_ = 0;
    std::uint32_t prebuffer_ = 0;
    std::uint32_t queued_ = 0;
    std::vector<WaveBlockId> pending_;
    std::map<WaveBlockId, TBlockPool::Block*> blocks_;
    TdeAudioSubject subject_;
    TdeAudioObserver observer_;
};

}  // namespace corvane::media
