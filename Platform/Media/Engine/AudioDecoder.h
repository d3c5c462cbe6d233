#pragma once
// Opus decoding through libopus; a lost frame is concealed from what came
// before.

#include <cstdint>
#include <span>

#include "Platform/Media/Engine/AudioFrame.h"

struct OpusDecoder;

namespace corvane::media {

class TAudioDecoder {
public:
    // Throws EAVEngineError when libopus cannot start.
    TAudioDecoder();
    ~TAudioDecoder();
    TAudioDecoder(const TAudioDecoder&) = delete;
    TAudioDecoder& operator=(const TAudioDecoder&) = delete;

    // A received frame; a frame that does not decode is concealed instead.
    TAudioFrame Decode(std::span<const std::uint8_t> coded);
    // The frame that was lost, made up.
    TAudioFrame Conceal();

private:
    OpusDecoder* decoder_ = nullptr;
};

}  // namespace corvane::media
