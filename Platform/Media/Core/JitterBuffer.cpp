#include "Platform/Media/Core/JitterBuffer.h"

namespace corvane::media {

void TJitterBuffer::Push(std::uint16_t sequence, std::span<const std::uint8_t> frame) {
    const std::int64_t at = unwrapper_.Unwrap(sequence);
    if (playing_ && at < next_)
        return;
    if (!firstArrival_)
        firstArrival_ = clock_.TickCount();
    frames_.emplace(at, std::vector<std::uint8_t>(frame.begin(), frame.end()));
}

TJitterFrame TJitterBuffer::Pull() {
    TJitterFrame out;
    if (!playing_) {
        if (!firstArrival_ || frames_.empty() ||
            TickElapsed(clock_.TickCount(), *firstArrival_) < TargetDelayMs)
            return out;
        playing_ = true;
        next_ = frames_.begin()->first;
        concealed_ = 0;
    }
    const std::size_t limit = TargetDelayMs / FrameMs + MaxExtraFrames;
    while (frames_.size() > limit)
        frames_.erase(frames_.begin());
    if (!frames_.empty() && frames_.begin()->first > next_ + static_cast<std::int64_t>(limit))
        next_ = frames_.begin()->first;
    auto it = frames_.find(next_);
    if (it != frames_.end()) {
        out.Kind = EJitterOut::Frame;
        out.Data = std::move(it->second);
        frames_.erase(frames_.begin(), std::next(it));
        concealed_ = 0;
    } else if (frames_.empty() && ++concealed_ > MaxConcealed) {
        Reset();
        return out;
    } else {
        out.Kind = EJitterOut::Lost;
        frames_.erase(frames_.begin(), frames_.lower_bound(next_));
    }
    ++next_;
    return out;
}

void TJitterBuffer::Reset() {
    unwrapper_.Reset();
    frames_.clear();
    firstArrival_.reset();
    playing_ = false;
    concealed_ = 0;
}

}  // namespace corvane::media
