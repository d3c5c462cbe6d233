/*
 * Computes a sine from a running sample counter, so consecutive frames join; time wraps every
 * AudioRate samples, seamlessly for whole-number frequencies.
 */
#include "Platform/Media/Engine/ToneSource.h"

#include <cmath>
#include <numbers>

namespace corvane::media {

TAudioFrame TToneSource::Next() {
    TAudioFrame frame(AudioFrameSamples);
    for (std::int16_t& s : frame) {
        const double t = static_cast<double>(sample_++ % AudioRate) / AudioRate;
        s = static_cast<std::int16_t>(amplitude_ * std::sin(2.0 * std::numbers::pi * frequency_ * t));
    }
    return frame;
}

}  // namespace corvane::media
