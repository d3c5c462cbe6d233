/*
 * Wraps a capture device and shapes its sound by switches that are read afresh for each frame or
 * piece. Sound leaves by two paths: NextAudio builds the frame to send, and a tap on the device
 * gives the user his own voice piece by piece. Where the device refuses the tap, NextAudio keeps a
 * side tone frame for TakeSideTone instead. What Played queues is drawn on by the stereo mix.
 */
#include "Platform/Media/Engine/SwitchedSource.h"

#include <algorithm>
#include <utility>

#include "Platform/Media/Core/AudioLevels.h"

namespace corvane::media {

namespace {

// "加强": +20 dB.
constexpr int BoostFactor = 10;

// Clips instead of wrapping: a sample of 4000 boosted tenfold is 40000 and becomes 32767.
std::int16_t Saturate(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
}

void Boost(TAudioFrame& frame) {
    for (std::int16_t& s : frame)
        s = Saturate(static_cast<std::int64_t>(s) * BoostFactor);
}

// Full level or above leaves the frame as it is. Level 32768 turns a sample of 10000 into 5000;
// the product is formed in 64 bits, so it cannot overflow.
void Scale(TAudioFrame& frame, std::uint32_t level) {
    if (level >= TSendSwitches::FullLevel)
        return;
    for (std::int16_t& s : frame)
        s = Saturate(static_cast<std::int64_t>(s) * level / TSendSwitches::FullLevel);
}

}  // namespace

TSwitchedSource::TSwitchedSource(std::unique_ptr<IMediaSource> inner, const TSendSwitches& switches)
    : inner_(std::move(inner)), switches_(switches) {}

// The device goes first: its capturing thread uses the side tone's way out.
TSwitchedSource::~TSwitchedSource() {
    inner_.reset();
}

void TSwitchedSource::SetSideToneOut(IMediaSource::CaptureTap out) {
    sideToneOut_ = std::move(out);
    TapInner();
}

// Must run again whenever the way out or the device changes, because `tapped_` holds the current
// device's answer and decides which side tone path NextAudio takes.
void TSwitchedSource::TapInner() {
    if (!sideToneOut_) {
        tapped_ = inner_->SetCaptureTap({});
        return;
    }
    tapped_ = inner_->SetCaptureTap([this](std::span<const std::int16_t> piece) {
        const bool side = switches_.SideTone.load();
        const bool sent = SentHeard();
        if (side || sent)
            sideToneOut_(HeardVoice(piece, side, sent));
    });
}

bool TSwitchedSource::SentHeard() const {
    return sentHeard_ != nullptr && sentHeard_->load() && !switches_.StereoMix.load();
}

TAudioFrame TSwitchedSource::HeardVoice(std::span<const std::int16_t> captured, bool side, bool sent) const {
    if (!sent)
        return OwnVoice(captured);
    // Sent as the stream's frames would be, and played at the streams' level.
    TAudioFrame heard(captured.begin(), captured.end());
    if (switches_.MicBoost.load())
        Boost(heard);
    // Silences just the sent part: with the side tone on, the user still hears his own voice
    // through OwnVoice.
    if (!switches_.Microphone.load())
        std::fill(heard.begin(), heard.end(), std::int16_t{0});
    Scale(heard, switches_.PlayLevel.load());
    if (!side)
        return heard;
    const TAudioFrame own = OwnVoice(captured);
    const std::span<const std::int16_t> both[] = {own, heard};
    TAudioFrame mixed(heard.size(), 0);
    MixStreams(both, mixed);
    return mixed;
}

// What the user hears of his microphone: boosted as sent, at the side tone's level.
TAudioFrame TSwitchedSource::OwnVoice(std::span<const std::int16_t> captured) const {
    TAudioFrame own(captured.begin(), captured.end());
    if (switches_.MicBoost.load())
        Boost(own);
    Scale(own, switches_.SideToneLevel.load());
    return own;
}

void TSwitchedSource::SetAudioReady(std::function<void()> ready) {
    ready_ = std::move(ready);
    inner_->SetAudioReady(ready_);
}

// The new device must not be null, as it is used at once. After the swap `inner` holds the old
// one, whose callbacks are taken away before it is handed back, since its tap points to this
// object.
std::unique_ptr<IMediaSource> TSwitchedSource::ReplaceInner(std::unique_ptr<IMediaSource> inner) {
    std::swap(inner_, inner);
    inner_->SetAudioReady(ready_);
    if (inner) {
        inner->SetAudioReady({});
        inner->SetCaptureTap({});
    }
    TapInner();
    return inner;
}

void TSwitchedSource::Played(std::span<const std::int16_t> others) {
    played_.insert(played_.end(), others.begin(), others.end());
    // The oldest samples go first, so a late reader gets recent sound and the queue stays bounded.
    while (played_.size() > AudioFrameSamples * 2)
        played_.pop_front();
}

// When fewer samples are queued than asked for, the rest of the frame stays silent.
TAudioFrame TSwitchedSource::TakePlayed(std::size_t samples) {
    TAudioFrame frame(samples, 0);
    const std::size_t n = std::min(samples, played_.size());
    std::copy_n(played_.begin(), n, frame.begin());
    played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(n));
    return frame;
}

std::optional<TAudioFrame> TSwitchedSource::NextAudio() {
    std::optional<TAudioFrame> captured = inner_->NextAudio();
    if (!captured)
        return std::nullopt;
    if (switches_.MicBoost.load())
        Boost(*captured);
    TAudioFrame sent(captured->size(), 0);
    if (switches_.Microphone.load())
        sent = *captured;
    if (switches_.StereoMix.load()) {
        TAudioFrame others = TakePlayed(sent.size());
        Scale(others, switches_.StereoMixLevel.load());
        // Copied because `sent` is about to be the mix's output as well as one of its inputs.
        const TAudioFrame own = sent;
        const std::span<const std::int16_t> both[] = {own, others};
        MixStreams(both, sent);
    } else {
        // Emptied while the mix is off, so that switching it on does not send old sound.
        played_.clear();
    }
    // `captured` is boosted but not muted, so the side tone goes on when the microphone is
    // switched off for sending.
    if (switches_.SideTone.load() && !tapped_) {
        sideTone_ = std::move(*captured);
        Scale(*sideTone_, switches_.SideToneLevel.load());
    } else {
        sideTone_.reset();
    }
    return sent;
}

std::optional<TAudioFrame> TSwitchedSource::TakeSideTone() {
    return std::exchange(sideTone_, std::nullopt);
}

}  // namespace corvane::media
