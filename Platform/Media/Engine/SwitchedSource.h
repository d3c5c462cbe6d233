#pragma once
// A publishing stream's source as the send switches shape its sound: the
// microphone (boosted when asked), silent when switched off; what the
// speakers play of the other streams mixed in for the stereo mix (never the
// user's own side tone, which would come back a frame late and colour his
// voice); and the microphone's own sound for the side tone: handed on piece
// by piece as the device captures it where the device can, else its last
// frame kept. A user who listens to his own stream hears what he sends of
// the microphone the same way, with the side tone, rather than a whole frame
// later (while the stereo mix is off: then the stream's frames play).

#include <atomic>
#include <deque>
#include <memory>
#include <span>

#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/SendSwitches.h"

namespace corvane::media {

class TSwitchedSource final : public IMediaSource {
public:
    // `switches` outlives this.
    TSwitchedSource(std::unique_ptr<IMediaSource> inner, const TSendSwitches& switches);
    ~TSwitchedSource() override;

    std::optional<TYuvPicture> NextPicture() override { return inner_->NextPicture(); }
    std::optional<TAudioFrame> NextAudio() override;
    void SetAudioReady(std::function<void()> ready) override;
    // Where the side tone goes piece by piece, on the capturing thread, when
    // the device captures in pieces (set before the first capture).
    void SetSideToneOut(IMediaSource::CaptureTap out);
    // Whether the user listens to his own stream (`heard` outlives this).
    void SetSentHeard(const std::atomic<bool>& heard) { sentHeard_ = &heard; }
    // True while what is sent of the microphone goes out piece by piece
    // with the side tone: the stream's own frames are then not played.
    bool SentHeardInPieces() const { return tapped_ && SentHeard(); }
    // The microphone's last frame while the side tone is on, once, at the
    // side tone's level, when the device does not give pieces.
    std::optional<TAudioFrame> TakeSideTone();
    // What the speakers just played of the other streams; the stereo mix
    // sends it with the next frames (only the newest two frames are kept).
    void Played(std::span<const std::int16_t> others);
    // Another device; the old one is handed back for the caller to end.
    std::unique_ptr<IMediaSource> ReplaceInner(std::unique_ptr<IMediaSource> inner);

private:
    TAudioFrame TakePlayed(std::size_t samples);
    void TapInner();
    TAudioFrame OwnVoice(std::span<const std::int16_t> captured) const;
    bool SentHeard() const;
    // What the user hears of a captured piece: his side tone, what he sends
    // of it, or both.
    TAudioFrame HeardVoice(std::span<const std::int16_t> captured, bool side, bool sent) const;

    std::unique_ptr<IMediaSource> inner_;
    const TSendSwitches& switches_;
    std::function<void()> ready_;
    std::deque<std::int16_t> played_;
    std::optional<TAudioFrame> sideTone_;
    IMediaSource::CaptureTap sideToneOut_;
    const std::atomic<bool>* sentHeard_ = nullptr;
    bool tapped_ = false;  // the inner device hands its pieces on
};

}  // namespace corvane::media
