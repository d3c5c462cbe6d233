#pragma once
// What the windows are told about the sound being played: its level and an
// eight-band spectrum, both from the decoded samples. The spectrum comes as
// eight (real, imaginary) pairs whose magnitude is the band's bar, 0 to 255.

#include <array>
#include <cstdint>
#include <span>

namespace corvane::media {

inline constexpr std::size_t SpectrumBands = 8;
using TSpectrum = std::array<std::int16_t, SpectrumBands * 2>;

// The peak sample magnitude, 0 to 32768.
std::uint32_t PeakVolume(std::span<const std::int16_t> samples);

// Band centres from 125 Hz to 16 kHz an octave apart; a band's bar rises
// 255 / 60 per decibel above a floor 60 dB below a full-scale sine.
TSpectrum Spectrum(std::span<const std::int16_t> samples, std::uint32_t sampleRate);

// Adds the streams sample by sample into `out`, saturating; a stream shorter
// than `out` adds silence for the rest.
void MixStreams(std::span<const std::span<const std::int16_t>> streams, std::span<std::int16_t> out);

}  // namespace corvane::media
