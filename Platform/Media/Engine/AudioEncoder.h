#pragma once
// Opus encoding through libopus, one 20 ms frame at a time, for speech.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Media/Engine/AudioFrame.h"

struct OpusEncoder;

namespace corvane::media {

class TAudioEncoder {
public:
    // Throws EAVEngineError when libopus cannot start.
    TAudioEncoder();
    ~TAudioEncoder();
    TAudioEncoder(const TAudioEncoder&) = delete;
    TAudioEncoder& operator=(const TAudioEncoder&) = delete;

    // One frame of AudioFrameSamples samples; nothing on a failure.
    std::optional<std::vector<std::uint8_t>> Encode(std::span<const std::int16_t> frame);

private:
    OpusEncoder* encoder_ = nullptr;
};

}  // namespace corvane::media
