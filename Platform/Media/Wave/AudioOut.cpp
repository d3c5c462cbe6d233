/*
 * Queues copies of the caller's blocks on a wave output device and publishes each again once it
 * has played. Play either holds a block in pending_ or writes it, and MM_WOM_DONE brings it back
 * through WndProc, which releases the memory and lowers queued_. blocks_ holds both the waiting
 * and the written blocks, so an id absent from it marks a message to ignore.
 */
#include "Platform/Media/Wave/AudioOut.h"

#include <algorithm>

#include "Platform/Media/Wave/AcmErrors.h"

namespace corvane::media {

TdeAudioOut::TdeAudioOut(IWaveBackend& backend)
    : TdeAudioIO(backend, 0), subject_(Format()), observer_(*this) {
    subject_.SetErrorHandler(
        [this](TdeAudioSubject& subject, IdeAudioObserver* observer, std::exception_ptr error, bool& raise) {
            if (OnObserverError) {
                OnObserverError(subject, observer, error, raise);
            }
        });
    observer_.SetDataHandler([this](IdeAudioSubject*, const std::uint8_t* data, std::size_t size) {
        // Play throws while the output is closed, so blocks the source publishes then are skipped
        // instead of raising errors in the source.
        if (Active()) {
            Play(data, size);
        }
    });
}

TdeAudioOut::~TdeAudioOut() {
    CloseQuietly();
}

void TdeAudioOut::SetMaximumBuffers(std::uint32_t count) {
    CheckInactive();
    maximumBuffers_ = count;
}

void TdeAudioOut::SetDeviceNumber(std::uint8_t device) {
    CheckInactive();
    device_ = device;
}

void TdeAudioOut::SetPaused(bool paused) {
    if (!Active() || paused == paused_) {
        return;
    }
    if (paused) {
        RaiseMMError<EACMAudioOutError>(Backend().OutPause(handle_),
                                        "An error occurred whilst trying to pause an output device");
    } else {
        RaiseMMError<EACMAudioOutError>(Backend().OutRestart(handle_),
                                        "An error occurred whilst trying to restart an output device");
    }
    // Reached only when the device call succeeded, so a failed pause or restart leaves the flag as
    // it was.
    paused_ = paused;
}

void TdeAudioOut::DoOpen() {
    queued_ = 0;
    // Counts down the blocks still to be held back; each opening prebuffers afresh.
    prebuffer_ = BufferCount();
    pending_.clear();
    blocks_.clear();
    std::uint32_t device = device_;
    if (device_ == kWaveMapper) {
        device = Format().FormatTag() == WAVE_FORMAT_PCM ? WAVE_MAPPER : 0;
    }
    RaiseMMError<EACMAudioOutError>(Backend().OutOpen(device, Format(), Callback(), handle_),
                                    "Error opening audio device for output.");
    paused_ = false;
}

void TdeAudioOut::DoClose() {
    const std::uint32_t reset = Backend().OutReset(handle_);
    // With the ids gone, a done message that arrives late is ignored by WndProc.
    pending_.clear();
    blocks_.clear();
    const std::uint32_t closed = Backend().OutClose(handle_);
    paused_ = false;
    RaiseMMError<EACMAudioOutError>(reset, "Error closing output device.");
    RaiseMMError<EACMAudioOutError>(closed, "Error closing output device.");
}

void TdeAudioOut::Write(WaveBlockId id) {
    const TBlockPool::Block& block = *blocks_[id];
    RaiseMMError<EACMAudioOutError>(Backend().OutWrite(handle_, id, block), "Error playing buffer.");
    ++queued_;
}

void TdeAudioOut::Play(const std::uint8_t* data, std::size_t size) {
    CheckActive();
    if (size == 0) {
        return;
    }
    // The limit applies only after prebuffering. With MaximumBuffers 3 and BufferCount 4, the
    // fifth block still finds queued_ at 0 and all five are written; further blocks are dropped
    // until queued_ falls to 2.
    if (maximumBuffers_ != 0 && prebuffer_ == 0 && queued_ >= maximumBuffers_) {
        return;  // the device is full: the block is dropped
    }
    const WaveBlockId id = NewBlockId();
    TBlockPool::Block* block = Blocks().Take(size);
    std::copy_n(data, size, block->begin());
    blocks_[id] = block;
    if (prebuffer_ > 0) {
        pending_.push_back(id);
        --prebuffer_;
        return;
    }
    std::vector<WaveBlockId> writes;
    // Held blocks go first to keep the playing order. The swap empties pending_, so later calls
    // write just their own block.
    writes.swap(pending_);
    writes.push_back(id);
    for (WaveBlockId write : writes) {
        Write(write);
    }
}

void TdeAudioOut::Done(WaveBlockId id) {
    auto it = blocks_.find(id);
    if (it != blocks_.end()) {
        Blocks().Release(it->second);
        blocks_.erase(it);
    }
    // The count is unsigned and would wrap below zero.
    if (queued_ > 0) {
        --queued_;
    }
}

void TdeAudioOut::WndProc(const TWaveMessage& message) {
    if (message.Msg != MM_WOM_DONE || !blocks_.contains(message.Block)) {
        return;  // only a returned block lowers the queued count
    }
    // Handlers get a copy: the pooled block is reused once released.
    const std::vector<std::uint8_t> played = *blocks_[message.Block];
    // Done comes before the handlers so that one calling Play finds the slot free: with a limit of
    // 3 and 3 queued, the count is already 2.
    Done(message.Block);
    subject_.Notify(played.data(), played.size());
    if (OnAudioPlayed) {
        OnAudioPlayed(*this, played.data(), played.size());
    }
}

}  // namespace corvane::media
