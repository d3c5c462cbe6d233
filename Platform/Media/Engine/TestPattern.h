#pragma once
// The synthetic camera: a picture that moves (a bar sweeping across a
// gradient) and carries its own frame number in large blocks along the
// bottom, 16 bits left to right, a row of the bits over a row of their
// inverse, so that a viewer can read it back after lossy coding:
//
//   +--------------------------------+
//   |  gradient      ##  (moving bar)|
//   |                ##              |
//   |[1][0][0][1]...            [0]  |  bits, most significant first
//   |[0][1][1][0]...            [1]  |  the same bits inverted
//   +--------------------------------+

#include <cstdint>
#include <optional>

#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

class TTestPattern {
public:
    static constexpr int CounterBits = 16;

    TTestPattern(int width, int height) : width_(width), height_(height) {}

    // The next picture; its counter is the number of pictures made before.
    TYuvPicture Next();
    std::uint32_t Made() const { return counter_; }

    // The counter of a shown picture, nothing when the blocks are unreadable.
    static std::optional<std::uint16_t> ReadCounter(const TAVPicture& picture);

private:
    int width_;
    int height_;
    std::uint32_t counter_ = 0;
};

}  // namespace corvane::media
