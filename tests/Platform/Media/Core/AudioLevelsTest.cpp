/*
 * Checks the sound level helpers on generated 16-bit samples: the peak, the band spectrum and the
 * mixing of streams. Sine supplies tones at 48 kHz, and Bar turns a band's pair of values into one
 * magnitude to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Media/Core/AudioLevels.h"

using namespace corvane::media;

namespace {
// The default 960 samples are 20 ms at 48 kHz.
std::vector<std::int16_t> Sine(double frequency, double amplitude, int count = 960) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / 48000.0));
    return out;
}
int Bar(const TSpectrum& s, std::size_t band) {
    return static_cast<int>(std::hypot(s[band * 2], s[band * 2 + 1]));
}
}  // namespace

TEST(AudioLevels, PeakFollowsTheLoudestSample) {
    EXPECT_EQ(PeakVolume(std::vector<std::int16_t>{}), 0u);
    // The magnitude of -32768 is 32768, one more than a 16-bit signed sample can hold, so the peak
    // needs a wider type.
    EXPECT_EQ(PeakVolume(std::vector<std::int16_t>{3, -32768, 100}), 32768u);
    EXPECT_GT(PeakVolume(Sine(1000, 20000)), 19000u);
}

TEST(AudioLevels, ASineLightsItsOwnBandMost) {
    for (std::size_t band = 0; band < SpectrumBands; ++band) {
        // Band centres double from 125 Hz: band 3 is 1000 Hz.
        const double frequency = 125.0 * std::pow(2.0, static_cast<double>(band));
        const TSpectrum s = Spectrum(Sine(frequency, 16000), 48000);
        for (std::size_t other = 0; other < SpectrumBands; ++other) {
            if (other != band) {
                EXPECT_GT(Bar(s, band), Bar(s, other)) << band << " vs " << other;
            }
        }
        EXPECT_GT(Bar(s, band), 200);
    }
    const TSpectrum silent = Spectrum(std::vector<std::int16_t>(960, 0), 48000);
    for (std::size_t band = 0; band < SpectrumBands; ++band)
        EXPECT_EQ(Bar(silent, band), 0);
}

TEST(AudioLevels, MixingAddsAndSaturates) {
    const std::vector<std::int16_t> a{1000, 30000, -30000, 5};
    const std::vector<std::int16_t> b{-500, 10000, -10000};
    const std::span<const std::int16_t> streams[] = {a, b};
    std::vector<std::int16_t> out(4);
    MixStreams(streams, out);
    // 30000 + 10000 clamps to 32767, and the shorter stream adds nothing to the fourth sample.
    EXPECT_EQ(out, (std::vector<std::int16_t>{500, 32767, -32768, 5}));
}
