#pragma once
// The synthetic microphone: a steady sine tone, one 20 ms frame at a time,
// continuous across frames.

#include "Platform/Media/Engine/AudioFrame.h"

namespace corvane::media {

class TToneSource {
public:
    explicit TToneSource(double frequency = 440.0, double amplitude = 12000.0)
        : frequency_(frequency), amplitude_(amplitude) {}

    TAudioFrame Next();

private:
    double frequency_;
    double amplitude_;
    std::uint64_t sample_ = 0;
};

}  // namespace corvane::media
