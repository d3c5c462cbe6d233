#pragma once
// What a publishing stream sends and the user hears of himself, as the sound
// settings switch it: the microphone, what the speaker plays (stereo mix) and
// the microphone played back (side tone). Set on the main thread, read on the
// media thread.

#include <atomic>
#include <cstdint>

namespace corvane::media {

struct TSendSwitches {
    std::atomic<bool> Microphone{true};
    std::atomic<bool> StereoMix{false};
    std::atomic<bool> SideTone{false};
    // Levels 0..65535 (FullLevel: as is), as the mixer's lines start.
    static constexpr std::uint32_t FullLevel = 65535;
    std::atomic<std::uint32_t> PlayLevel{FullLevel};
    std::atomic<std::uint32_t> SideToneLevel{FullLevel};
    std::atomic<std::uint32_t> StereoMixLevel{FullLevel};
    // The microphone's +20 dB.
    std::atomic<bool> MicBoost{false};
};

}  // namespace corvane::media
