#pragma once
// The machine-independent devices listed beside the real ones, so that the
// settings work and can be tested where no camera or microphone is plugged
// in: a camera showing moving colour bars and a microphone playing a tone.

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

class TdeWaveFormat;

inline constexpr const char* kSyntheticCameraName = "Synthetic Camera";
inline constexpr const char* kSyntheticToneName = "Synthetic Tone (440 Hz)";

// Picture `frame` of the synthetic camera: eight colour bars moving by
// four pixels a frame.
std::shared_ptr<TAVPicture> SyntheticPicture(int width, int height, std::uint32_t frame);

// `size` bytes of a 440 Hz tone at half scale in `format` (8- or 16-bit PCM),
// continuing from sample `start`.
std::vector<std::uint8_t> SyntheticTone(const TdeWaveFormat& format, std::size_t size, std::uint64_t start);

}  // namespace corvane::media
