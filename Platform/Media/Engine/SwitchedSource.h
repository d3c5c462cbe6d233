#pragma once
// A publishing stream's source as the send switches shape its sound: silent
// without the microphone, with what was last played mixed in for the stereo
// mix, and the microphone's own frame kept for the side tone.

#include <memory>

#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/SendSwitches.h"

namespace corvane::media {

class TSwitchedSource final : public IMediaSource {
public:
    // `played` is the last frame played (empty: nothing); both outlive this.
    TSwitchedSource(std::unique_ptr<IMediaSource> inner, const TSendSwitches& switches,
                    const TAudioFrame& played);

    std::optional<TYuvPicture> NextPicture() override { return inner_->NextPicture(); }
    std::optional<TAudioFrame> NextAudio() override;
    // The microphone's last frame while the side tone is on, once.
    std::optional<TAudioFrame> TakeSideTone();

private:
    std::unique_ptr<IMediaSource> inner_;
    const TSendSwitches& switches_;
    const TAudioFrame& played_;
    std::optional<TAudioFrame> sideTone_;
};

}  // namespace corvane::media
