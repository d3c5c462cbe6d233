#pragma once
// The sound as the engine handles it: 48 kHz mono, 20 ms frames of 960
// samples of signed 16 bits.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane::media {

inline constexpr int AudioRate = 48000;
inline constexpr std::size_t AudioFrameSamples = 960;
using TAudioFrame = std::vector<std::int16_t>;

}  // namespace corvane::media
