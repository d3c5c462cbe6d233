#pragma once
// The synthetic camera and microphone: the test pattern and a tone.

#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "Platform/Media/Engine/ToneSource.h"

namespace corvane::media {

class TSyntheticSource final : public IMediaSource {
public:
    TSyntheticSource(int width, int height) : pattern_(width, height) {}
    std::optional<TYuvPicture> NextPicture() override { return pattern_.Next(); }
    std::optional<TAudioFrame> NextAudio() override { return tone_.Next(); }

private:
    TTestPattern pattern_;
    TToneSource tone_;
};

}  // namespace corvane::media
