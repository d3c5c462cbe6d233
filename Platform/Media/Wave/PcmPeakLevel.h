#pragma once
// The loudest sample of each channel of a PCM block, as the raw sample value
// (8-bit: 0..255 with 128 for silence; 16-bit: signed). The magnitude of an
// 8-bit sample is |s - 128|, of a 16-bit one |s|; the first of equal ones
// wins. Mono data gives Right = Left.

#include <cstddef>
#include <cstdint>

namespace corvane::media {

class TdeWaveFormat;

void PcmPeakLevel(const TdeWaveFormat& format, const std::uint8_t* data, std::size_t size, std::int32_t& left,
                  std::int32_t& right);

}  // namespace corvane::media
