#pragma once
// What a publishing stream sends and the user hears of himself, as the sound
// settings switch it: the microphone, what the speaker plays (stereo mix) and
// the microphone played back (side tone). Set on the main thread, read on the
// media thread.

#include <atomic>

namespace corvane::media {

struct TSendSwitches {
    std::atomic<bool> Microphone{true};
    std::atomic<bool> StereoMix{false};
    std::atomic<bool> SideTone{false};
};

}  // namespace corvane::media
