#pragma once
// The audio jitter buffer of one stream: holds coded frames for about
// TargetDelayMs before playing, then gives one frame each time it is pulled
// (every frame length). A frame that is missing when its turn comes is played
// as a loss, which the decoder conceals; a frame that arrives after its turn
// is dropped. After a long silence it starts over and fills again, and when
// it holds far more than its target it skips ahead.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/SequenceUnwrapper.h"

namespace corvane::media {

enum class EJitterOut { Nothing, Frame, Lost };

struct TJitterFrame {
    EJitterOut Kind = EJitterOut::Nothing;
    std::vector<std::uint8_t> Data;
};

class TJitterBuffer {
public:
    static constexpr std::uint32_t TargetDelayMs = 40;
    static constexpr std::uint32_t FrameMs = 20;
    // Frames beyond the target before the oldest are skipped.
    static constexpr std::size_t MaxExtraFrames = 8;
    // Losses in a row with nothing held before the stream counts as stopped.
    static constexpr int MaxConcealed = 5;

    explicit TJitterBuffer(const IClock& clock) : clock_(clock) {}

    void Push(std::uint16_t sequence, std::span<const std::uint8_t> frame);
    TJitterFrame Pull();
    bool Playing() const { return playing_; }
    std::size_t Held() const { return frames_.size(); }
    void Reset();

private:
    const IClock& clock_;
    TSequenceUnwrapper unwrapper_;
    std::map<std::int64_t, std::vector<std::uint8_t>> frames_;
    std::optional<std::uint32_t> firstArrival_;
    bool playing_ = false;
    std::int64_t next_ = 0;
    int concealed_ = 0;
};

}  // namespace corvane::media
