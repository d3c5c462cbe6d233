#include "Platform/Media/Core/JitterBuffer.h"

#include <algorithm>
#include <cmath>

namespace corvane::media {

void TJitterBuffer::Push(std::uint16_t sequence, std::span<const std::uint8_t> frame) {
    const std::int64_t at = unwrapper_.Unwrap(sequence);
    const std::uint32_t now = clock_.TickCount();
    Measure(at, now);
    if (playing_ && at < next_)
        return;
    if (!firstArrival_)
        firstArrival_ = now;
    frames_.emplace(at, std::vector<std::uint8_t>(frame.begin(), frame.end()));
}

// The mean deviation of each new frame's arrival from its sender's pace.
void TJitterBuffer::Measure(std::int64_t at, std::uint32_t now) {
    if (lastSequence_ && at > *lastSequence_) {
        const double expected = static_cast<double>(at - *lastSequence_) * FrameMs;
        const double actual = static_cast<double>(static_cast<std::int32_t>(now - lastArrival_));
        jitter_ += (std::abs(actual - expected) - jitter_) / 16.0;
        ++measured_;
    }
    if (!lastSequence_ || at > *lastSequence_) {
        lastSequence_ = at;
        lastArrival_ = now;
    }
}

std::uint32_t TJitterBuffer::TargetMs() const {
    if (measured_ < MeasuredArrivals)
        return TargetDelayMs;
    const auto wanted = static_cast<std::uint32_t>(std::lround(FrameMs + 3.0 * jitter_));
    return std::clamp(wanted, FrameMs, MaxTargetMs);
}

// Called after a frame was taken: the frame playing covers the target's
// first frame, what is held covers the rest (at least one frame, so that the
// next turn does not hang on the sender's exact pace).
void TJitterBuffer::Shrink() {
    const std::size_t targetFrames = std::max<std::size_t>(1, (TargetMs() + FrameMs - 1) / FrameMs - 1);
    if (frames_.size() <= targetFrames) {
        abovePulls_ = 0;
        return;
    }
    ++abovePulls_;
    const bool pause = frames_.begin()->second.size() <= PauseFrameBytes;
    if (abovePulls_ < (pause ? ShrinkPauseAfterPulls : ShrinkAfterPulls))
        return;
    abovePulls_ = 0;
    frames_.erase(frames_.begin());
    next_ = frames_.begin()->first;
}

TJitterFrame TJitterBuffer::Pull() {
    TJitterFrame out;
    const std::uint32_t target = TargetMs();
    if (!playing_) {
        if (!firstArrival_ || frames_.empty())
            return out;
        if (!resumeAtOnce_ && TickElapsed(clock_.TickCount(), *firstArrival_) < target)
            return out;
        resumeAtOnce_ = false;
        playing_ = true;
        next_ = frames_.begin()->first;
        concealed_ = 0;
        abovePulls_ = 0;
    }
    const std::size_t limit = std::max(TargetDelayMs, target) / FrameMs + MaxExtraFrames;
    bool trimmed = false;
    while (frames_.size() > limit) {
        frames_.erase(frames_.begin());
        trimmed = true;
    }
    // Play from the oldest frame kept: waiting on a turn that was trimmed
    // away would conceal every turn while the buffer stays full.
    if (!frames_.empty() && (trimmed || frames_.begin()->first > next_ + static_cast<std::int64_t>(limit)))
        next_ = std::max(next_, frames_.begin()->first);
    auto it = frames_.find(next_);
    if (it != frames_.end()) {
        out.Kind = EJitterOut::Frame;
        out.Data = std::move(it->second);
        frames_.erase(frames_.begin(), std::next(it));
        concealed_ = 0;
        ++next_;
        if (!frames_.empty())
            Shrink();
        return out;
    }
    if (frames_.empty()) {
        if (++concealed_ > MaxConcealed) {
            // Stalled rather than gone, most likely: what comes next is the
            // backlog, which plays at once instead of waiting out the target.
            Reset();
            resumeAtOnce_ = true;
            return out;
        }
        // Late rather than lost, most likely: its turn waits for it.
        out.Kind = EJitterOut::Lost;
        return out;
    }
    out.Kind = EJitterOut::Lost;
    frames_.erase(frames_.begin(), frames_.lower_bound(next_));
    ++next_;
    return out;
}

void TJitterBuffer::Reset() {
    unwrapper_.Reset();
    frames_.clear();
    firstArrival_.reset();
    playing_ = false;
    concealed_ = 0;
    abovePulls_ = 0;
    resumeAtOnce_ = false;
}

}  // namespace corvane::media
