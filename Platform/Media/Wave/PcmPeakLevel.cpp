/*
 * Scans a PCM block frame by frame, keeps the strongest sample of each channel in its own TPeak,
 * and hands back raw sample values rather than magnitudes.
 */
#include "Platform/Media/Wave/PcmPeakLevel.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Media/Wave/WaveFormat.h"

namespace corvane::media {

namespace {

struct TPeak {
    std::int32_t value = 0;
    // Starts below every real magnitude, so the first sample is taken even when it is silent.
    std::int32_t magnitude = -1;
    void Take(std::int32_t sample, std::int32_t magnitude_) {
        if (magnitude_ > magnitude) {
            magnitude = magnitude_;
            value = sample;
        }
    }
};

std::int32_t Sample16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(p[0] | p[1] << 8);
}

}  // namespace

void PcmPeakLevel(const TdeWaveFormat& format, const std::uint8_t* data, std::size_t size, std::int32_t& left,
                  std::int32_t& right) {
    const bool stereo = format.Channels() == 2;
    const bool wide = format.BitsPerSample() == 16;
    const std::size_t sample = wide ? 2 : 1;
    const std::size_t frame = stereo ? 2 * sample : sample;
    TPeak peaks[2];
    peaks[0].value = peaks[1].value = wide ? 0 : 128;
    // A trailing partial frame is skipped: 10 bytes of 16-bit stereo give frames at 0 and 4 only.
    for (std::size_t at = 0; data != nullptr && at + frame <= size; at += frame) {
        for (std::size_t channel = 0; channel < (stereo ? 2u : 1u); ++channel) {
            const std::uint8_t* p = data + at + channel * sample;
            const std::int32_t s = wide ? Sample16(p) : *p;
            // The caps make both extremes equal: -32768 counts as 32767, and 8-bit 0 counts as 127
            // just as 255 does.
            peaks[channel].Take(s, wide ? std::min(std::abs(s), 32767) : std::min(std::abs(s - 128), 127));
        }
    }
    left = peaks[0].value;
    right = stereo ? peaks[1].value : left;
}

}  // namespace corvane::media
