/*
 * Runs the open and close life of a wave component around the DoOpen and DoClose of its subclass.
 * Both steps advance session_, and the callbacks and block ids carry the session they were made
 * in, so Deliver can tell current messages from late ones before WndProc sees them.
 */
#include "Platform/Media/Wave/AudioIO.h"

#include "Platform/Media/Wave/AcmErrors.h"

namespace corvane::media {

TdeAudioIO::TdeAudioIO(IWaveBackend& backend, std::uint8_t bufferCount)
    : backend_(backend), bufferCount_(bufferCount), self_(std::make_shared<TdeAudioIO*>(this)) {}

TdeAudioIO::~TdeAudioIO() = default;

void TdeAudioIO::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    if (active) {
        Open();
    } else {
        Close();
    }
}

void TdeAudioIO::Open() {
    if (active_) {
        return;
    }
    pool_.Clear();
    // Advanced before DoOpen, so that a callback or block id made there belongs to the new
    // session.
    ++session_;
    nextBlock_ = 0;
    if (BeforeOpen) {
        BeforeOpen(*this);
    }
    DoOpen();
    // Set only once DoOpen has returned: if it throws, the component stays inactive and AfterOpen
    // does not run.
    active_ = true;
    if (AfterOpen) {
        AfterOpen(*this);
    }
}

void TdeAudioIO::Close() {
    if (!active_) {
        return;
    }
    if (BeforeClose) {
        BeforeClose(*this);
    }
    // The session ends first: whatever the device still returns names nothing.
    ++session_;
    try {
        DoClose();
    } catch (...) {
        // A failed DoClose still leaves the component inactive with an empty pool, but the error
        // goes on to the caller and AfterClose is skipped.
        pool_.Clear();
        active_ = false;
        throw;
    }
    pool_.Clear();
    active_ = false;
    if (AfterClose) {
        AfterClose(*this);
    }
}

void TdeAudioIO::CloseQuietly() noexcept {
    try {
        Close();
    } catch (...) {
        active_ = false;
    }
}

void TdeAudioIO::Loaded() {
    if (autoOpen_) {
        Open();
    }
}

WaveCallback TdeAudioIO::Callback() {
    std::weak_ptr<TdeAudioIO*> self = self_;
    const std::uint32_t session = session_;
    return [self, session](TWaveMessage message) {
        if (auto alive = self.lock()) {
            (*alive)->Deliver(session, message);
        }
    };
}

void TdeAudioIO::Deliver(std::uint32_t session, const TWaveMessage& message) {
    // During DoClose active_ is still true, so it is the session test that drops the blocks
    // returned then.
    if (session != session_ || !active_) {
        return;
    }
    WndProc(message);
}

WaveBlockId TdeAudioIO::NewBlockId() {
    // The session fills the high 32 bits and the counter the low ones: session 2, block 5 gives
    // 8589934597.
    return static_cast<WaveBlockId>(session_) << 32 | nextBlock_++;
}

void TdeAudioIO::CheckInactive() const {
    if (active_) {
        throw EACMAudioIOError("Cannot perform this action while active.");
    }
}

void TdeAudioIO::CheckActive() const {
    if (!active_) {
        throw EACMAudioIOError("Cannot perform this action while not active.");
    }
}

}  // namespace corvane::media
