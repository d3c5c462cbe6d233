#include "Platform/Media/Engine/SwitchedSource.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Platform/Media/Core/AudioLevels.h"

namespace corvane::media {

TSwitchedSource::TSwitchedSource(std::unique_ptr<IMediaSource> inner, const TSendSwitches& switches,
                                 const TAudioFrame& played)
    : inner_(std::move(inner)), switches_(switches), played_(played) {}

std::optional<TAudioFrame> TSwitchedSource::NextAudio() {
    std::optional<TAudioFrame> captured = inner_->NextAudio();
    if (!captured)
        return std::nullopt;
    TAudioFrame sent(captured->size(), 0);
    if (switches_.Microphone.load())
        sent = *captured;
    if (switches_.StereoMix.load() && played_.size() == sent.size()) {
        const TAudioFrame own = sent;
        const std::span<const std::int16_t> both[] = {own, played_};
        MixStreams(both, sent);
    }
    if (switches_.SideTone.load())
        sideTone_ = std::move(*captured);
    else
        sideTone_.reset();
    return sent;
}

std::optional<TAudioFrame> TSwitchedSource::TakeSideTone() {
    return std::exchange(sideTone_, std::nullopt);
}

}  // namespace corvane::media
