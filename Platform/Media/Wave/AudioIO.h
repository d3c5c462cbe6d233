#pragma once
// What every wave-audio component shares: its format, its buffer count, the
// open/close life with its events, the pool of blocks given to the device,
// and the road by which the device's messages come back.
//
// Each opening is a session of its own: blocks are named by session, and a
// message that comes back from an earlier session (the device returning
// blocks after a close) or after the component is gone is dropped, so a late
// return never reaches freed memory or a reopened component.

#include <cstdint>
#include <functional>
#include <memory>

#include "Platform/Media/Wave/BlockPool.h"
#include "Platform/Media/Wave/WaveBackend.h"
#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {

class IdeAudioSubject;

class TdeAudioIO {
public:
    using NotifyEvent = std::function<void(TdeAudioIO& sender)>;

    TdeAudioIO(IWaveBackend& backend, std::uint8_t bufferCount);
    virtual ~TdeAudioIO();
    TdeAudioIO(const TdeAudioIO&) = delete;
    TdeAudioIO& operator=(const TdeAudioIO&) = delete;

    const TdeWaveFormat& Format() const { return format_; }
    // Copies the format.
    void SetFormat(const TdeWaveFormat& format) { format_.Assign(format); }
    std::uint8_t BufferCount() const { return bufferCount_; }
    virtual void SetBufferCount(std::uint8_t count) { bufferCount_ = count; }
    bool AutoOpen() const { return autoOpen_; }
    void SetAutoOpen(bool autoOpen) { autoOpen_ = autoOpen; }

    NotifyEvent BeforeOpen;
    NotifyEvent AfterOpen;
    NotifyEvent BeforeClose;
    NotifyEvent AfterClose;

    bool Active() const { return active_; }
    void SetActive(bool active);
    void Open();
    void Close();
    // Closes without raising (destructors, windows that stop everything).
    void CloseQuietly() noexcept;
    // The component's settings are in place (a form has loaded it): opens when AutoOpen.
    void Loaded();

    // The subject other components can observe, or null.
    virtual IdeAudioSubject* AudioSubject() { return nullptr; }

    const TBlockPool& Pool() const { return pool_; }

protected:
    virtual void DoOpen() = 0;
    virtual void DoClose() = 0;
    // A message of the device, already known to belong to this session.
    virtual void WndProc(const TWaveMessage& message) = 0;

    IWaveBackend& Backend() const { return backend_; }
    TBlockPool& Blocks() { return pool_; }
    // The device callback for this session.
    WaveCallback Callback();
    WaveBlockId NewBlockId();
    // Throws EACMAudioIOError unless inactive (or active).
    void CheckInactive() const;
    void CheckActive() const;

private:
    void Deliver(std::uint32_t session, const TWaveMessage& message);

    IWaveBackend& backend_;
    TdeWaveFormat format_;
    std::uint8_t bufferCount_;
    bool autoOpen_ = true;
    bool active_ = false;
    std::uint32_t session_ = 0;
    std::uint32_t nextBlock_ = 0;
    TBlockPool pool_;
    // Callbacks hold a weak reference: a message after the component is gone is dropped.
    std::shared_ptr<TdeAudioIO*> self_;
};

}  // namespace corvane::media
