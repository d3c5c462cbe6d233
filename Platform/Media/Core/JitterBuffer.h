#pragma once
// The audio jitter buffer of one stream: holds coded frames for a while
// before playing, then gives one frame each time it is pulled (the speaker
// pulls as it needs sound). How long it holds adapts to the measured jitter
// of arrivals: TargetDelayMs until enough arrivals are measured, then a frame
// plus three times the mean deviation. A frame missing when its turn comes is
// played as a loss, which the decoder conceals; when nothing at all is held
// the turn waits for it (the delay grows by a frame) instead of skipping it;
// a frame that arrives after its turn is dropped. When more than the target
// needs stays held for a while, one frame is skipped (the delay shrinks):
// soon when that frame is a pause (a coded frame that small is silence, and
// skipping it is not heard), after a second otherwise. After a
// long silence it starts over, playing what comes next at once (a stalled
// sender's backlog arrives together), and when it holds far more than its
// target it skips ahead.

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
    static constexpr std::uint32_t MaxTargetMs = 200;
    // Arrivals measured before the target follows the measure.
    static constexpr int MeasuredArrivals = 50;
    // Pulls in a row above the target before a frame is skipped; before a
    // pause's frame is skipped.
    static constexpr int ShrinkAfterPulls = 50;
    static constexpr int ShrinkPauseAfterPulls = 5;
    // A coded frame no larger than this is a pause.
    static constexpr std::size_t PauseFrameBytes = 8;
    // Frames beyond the target before the oldest are skipped.
    static constexpr std::size_t MaxExtraFrames = 8;
    // Losses in a row with nothing held before the stream counts as stopped.
    static constexpr int MaxConcealed = 5;

    explicit TJitterBuffer(const IClock& clock) : clock_(clock) {}

    void Push(std::uint16_t sequence, std::span<const std::uint8_t> frame);
    TJitterFrame Pull();
    bool Playing() const { return playing_; }
    std::size_t Held() const { return frames_.size(); }
    // How long frames are held now, and the measured mean deviation of arrivals.
    std::uint32_t TargetMs() const;
    double JitterMs() const { return jitter_; }
    void Reset();

private:
    void Measure(std::int64_t at, std::uint32_t now);
    void Shrink();

    const IClock& clock_;
    TSequenceUnwrapper unwrapper_;
    std::map<std::int64_t, std::vector<std::uint8_t>> frames_;
    std::optional<std::uint32_t> firstArrival_;
    bool playing_ = false;
    std::int64_t next_ = 0;
    int concealed_ = 0;
    // Arrival measure (kept across restarts: the path stays the same).
    std::optional<std::int64_t> lastSequence_;
    std::uint32_t lastArrival_ = 0;
    double jitter_ = 0;
    int measured_ = 0;
    int abovePulls_ = 0;
    // After a stall the next frames play without the start's wait.
    bool resumeAtOnce_ = false;
};

}  // namespace corvane::media
