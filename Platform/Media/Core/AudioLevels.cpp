/*
 * Measures and mixes blocks of 16-bit samples, keeping nothing between calls. The spectrum runs
 * one BandAmplitude pass over the whole block for each band, so its cost grows with bands times
 * samples.
 */
#include "Platform/Media/Core/AudioLevels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::media {

std::uint32_t PeakVolume(std::span<const std::int16_t> samples) {
    std::uint32_t peak = 0;
    // Widened to int before abs, so that -32768 gives 32768, which 16 bits cannot hold.
    for (const std::int16_t s : samples)
        peak = std::max(peak, static_cast<std::uint32_t>(std::abs(static_cast<int>(s))));
    return peak;
}

namespace {

// Goertzel's single-bin transform: the amplitude of one frequency, scaled so
// that a full-scale sine at that frequency gives 1.
double BandAmplitude(std::span<const std::int16_t> samples, double frequency, std::uint32_t sampleRate) {
    const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0;
    double s2 = 0;
    for (const std::int16_t sample : samples) {
        const double s0 = sample / 32768.0 + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // Rounding can leave a tiny negative power, whose root would be NaN.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

}  // namespace

TSpectrum Spectrum(std::span<const std::int16_t> samples, std::uint32_t sampleRate) {
    TSpectrum out{};
    if (samples.empty() || sampleRate == 0)
        return out;
    constexpr double FloorDb = -60.0;
    for (std::size_t band = 0; band < SpectrumBands; ++band) {
        const double frequency = 125.0 * std::pow(2.0, static_cast<double>(band));
        // A band at or above half the sample rate cannot be measured and stays 0: at 8000 Hz the
        // bands from 4000 Hz up are skipped.
        if (frequency * 2 >= sampleRate)
            continue;
        const double amplitude = BandAmplitude(samples, frequency, sampleRate);
        const double db = amplitude > 0 ? 20.0 * std::log10(amplitude) : FloorDb;
        // An amplitude of 0.1 is -20 dB, 40 above the floor, so its bar is about 170.
        const double bar = std::clamp((db - FloorDb) * 255.0 / -FloorDb, 0.0, 255.0);
        // The imaginary half stays 0, which makes the pair's magnitude the bar itself.
        out[band * 2] = static_cast<std::int16_t>(bar);
    }
    return out;
}

void MixStreams(std::span<const std::span<const std::int16_t>> streams, std::span<std::int16_t> out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        int sum = 0;
        for (const auto& stream : streams)
            if (i < stream.size())
                sum += stream[i];
        // Clamped once, after all streams: 30000 + 10000 - 20000 gives 20000, where clamping at
        // each step would give 12767.
        out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
}

}  // namespace corvane::media
