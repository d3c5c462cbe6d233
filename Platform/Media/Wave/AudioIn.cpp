/*
 * Captures sound by circulating a set of blocks between a wave input device and its listeners.
 * Opening fits the buffer size to the format, queues the blocks and starts recording; each
 * MM_WIM_DATA message then passes its bytes to the observers and OnAudioRecorded before its block
 * is queued again. inDevice_ ties block ids to pool memory and also decides whether a message
 * still counts, since closing empties it.
 */
#include "Platform/Media/Wave/AudioIn.h"

#include <algorithm>

#include "Platform/Media/Wave/AcmErrors.h"

namespace corvane::media {

namespace {

std::uint32_t DeviceToOpen(std::uint8_t device, const TdeWaveFormat& format) {
    if (device != TdeAudioIn::kWaveMapper) {
        return device;
    }
    // The mapper converts only to PCM; other formats go to the first device.
    return format.FormatTag() == WAVE_FORMAT_PCM ? WAVE_MAPPER : 0;
}

}  // namespace

TdeAudioIn::TdeAudioIn(IWaveBackend& backend) : TdeAudioIO(backend, 4), subject_(Format()) {
    // With OnObserverError unset, raise keeps the subject's RaiseOnError value, which is true by
    // default.
    subject_.SetErrorHandler(
        [this](TdeAudioSubject& subject, IdeAudioObserver* observer, std::exception_ptr error, bool& raise) {
            if (OnObserverError) {
                OnObserverError(subject, observer, error, raise);
            }
        });
}

TdeAudioIn::~TdeAudioIn() {
    // Closing has to happen here: once the base destructor runs, virtual calls no longer reach
    // this class's DoClose.
    CloseQuietly();
}

void TdeAudioIn::SetBufferCount(std::uint8_t count) {
    if (count < 2) {
        throw EACMAudioInError("Invalid input buffer size.");
    }
    TdeAudioIO::SetBufferCount(count);
}

void TdeAudioIn::SetBufferSize(std::uint32_t size) {
    CheckInactive();
    bufferSize_ = size;
}

void TdeAudioIn::SetDeviceNumber(std::uint8_t device) {
    CheckInactive();
    device_ = device;
}

void TdeAudioIn::AdjustBufferSize() {
    const std::uint32_t bits = Format().BitsPerSample();
    // Formats without a sample size, such as the built-in Opus ones, keep their buffer size; going
    // on would take a modulo by zero.
    if (bits == 0) {
        return;
    }
    // 16-bit stereo has 4-byte frames, so 22050 becomes 22048. The new size stays in bufferSize_
    // after closing.
    if (autoAdjust_) {
        const std::uint32_t frame = bits / 8 * Format().Channels();
        if (frame > 1) {
            bufferSize_ -= bufferSize_ % frame;
        }
    }
    if (bufferSize_ * 8 % bits != 0) {
        throw EACMAudioInError("Invalid input buffer size.");
    }
}

void TdeAudioIn::DoOpen() {
    AdjustBufferSize();
    RaiseMMError<EACMAudioInError>(
        Backend().InOpen(DeviceToOpen(device_, Format()), Format(), Callback(), handle_),
        "Error opening audio device for input.");
    try {
        for (int i = 0; i < BufferCount(); ++i) {
            const WaveBlockId id = NewBlockId();
            inDevice_[id] = Blocks().Take(bufferSize_);
            RaiseMMError<EACMAudioInError>(Backend().InAddBuffer(handle_, id, bufferSize_),
                                           "Error adding input buffer.");
        }
        RaiseMMError<EACMAudioInError>(Backend().InStart(handle_), "Error opening audio device for input.");
    } catch (...) {
        // Reset makes the device give up its queued buffers before the handle closes. The results
        // are ignored so that the first error is the one thrown.
        Backend().InReset(handle_);
        Backend().InClose(handle_);
        inDevice_.clear();
        throw;
    }
}

void TdeAudioIn::DoClose() {
    // Both calls run before either result is checked, so a failed reset does not keep the handle
    // from being closed.
    const std::uint32_t reset = Backend().InReset(handle_);
    inDevice_.clear();
    const std::uint32_t closed = Backend().InClose(handle_);
    RaiseMMError<EACMAudioInError>(reset, "Error closing input device.");
    RaiseMMError<EACMAudioInError>(closed, "Error closing input device.");
}

void TdeAudioIn::Requeue(WaveBlockId id) {
    if (!Active() || !inDevice_.contains(id)) {
        return;  // closed from a handler: the block went back to the pool
    }
    std::ranges::fill(*inDevice_[id], 0);
    RaiseMMError<EACMAudioInError>(Backend().InAddBuffer(handle_, id, bufferSize_),
                                   "Error adding input buffer.");
}

void TdeAudioIn::WndProc(const TWaveMessage& message) {
    if (message.Msg != MM_WIM_DATA) {
        return;
    }
    auto it = inDevice_.find(message.Block);
    if (it == inDevice_.end()) {
        return;
    }
    TBlockPool::Block& block = *it->second;
    // A message can carry less than a full block; handlers then get only the recorded length.
    const std::size_t recorded = std::min(message.Data.size(), block.size());
    std::copy_n(message.Data.begin(), recorded, block.begin());
    // Handlers read the message's bytes, which outlive a close from inside them.
    const std::uint8_t* data = message.Data.data();
    // The block goes back to the device whatever the observers and handlers
    // do, or capture would lose a buffer at every error.
    try {
        subject_.Notify(data, recorded);
        if (OnAudioRecorded) {
            OnAudioRecorded(*this, data, recorded);
        }
    } catch (...) {
        // A second failure while requeueing is swallowed so that the handler's own exception is
        // the one rethrown.
        try {
            Requeue(message.Block);
        } catch (...) {
        }
        throw;
    }
    Requeue(message.Block);
}

}  // namespace corvane::media
