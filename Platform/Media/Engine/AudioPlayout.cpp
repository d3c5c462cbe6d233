#include "Platform/Media/Engine/AudioPlayout.h"

#include <algorithm>
#include <vector>

namespace corvane::media {

namespace {

constexpr std::uint32_t FullLevel = 65535;

std::int16_t Saturate(std::int64_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

void TAudioPlayout::AddStream(const void* key, StreamPull pull) {
    std::lock_guard lock(mutex_);
    streams_[key] = TStream{std::move(pull), {}};
}

void TAudioPlayout::PushStream(const void* key, std::span<const std::int16_t> frame) {
    std::lock_guard lock(mutex_);
    Queue(streams_[key].Queued, frame);
}

// Once this returns no pull of the stream runs or will run.
void TAudioPlayout::RemoveStream(const void* key) {
    std::lock_guard lock(mutex_);
    streams_.erase(key);
}

void TAudioPlayout::PushSideTone(std::span<const std::int16_t> frame) {
    std::lock_guard lock(mutex_);
    sideTonePiece_ = frame.size();
    Queue(sideTone_, frame);
}

std::vector<std::int16_t> TAudioPlayout::TakePlayed() {
    std::lock_guard lock(mutex_);
    std::vector<std::int16_t> out(played_.begin(), played_.end());
    played_.clear();
    return out;
}

void TAudioPlayout::Queue(std::deque<std::int16_t>& queue, std::span<const std::int16_t> samples) {
    queue.insert(queue.end(), samples.begin(), samples.end());
    while (queue.size() > MaxQueuedSamples)
        queue.pop_front();
}

void TAudioPlayout::Take(std::deque<std::int16_t>& queue, std::span<std::int32_t> sum) {
    const std::size_t n = std::min(sum.size(), queue.size());
    for (std::size_t i = 0; i < n; ++i)
        sum[i] += queue[i];
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n));
}

void TAudioPlayout::Render(std::span<std::int16_t> out, std::span<std::int16_t> others, std::uint32_t level) {
    std::lock_guard lock(mutex_);
    std::vector<std::int32_t> streams(out.size(), 0);
    for (auto& [key, stream] : streams_) {
        if (stream.Pull) {
            // Pull whole frames until the request is covered; the rest waits.
            while (stream.Queued.size() < out.size()) {
                std::optional<TAudioFrame> frame = stream.Pull();
                if (!frame)
                    break;
                stream.Queued.insert(stream.Queued.end(), frame->begin(), frame->end());
            }
        }
        Take(stream.Queued, streams);
    }
    std::vector<std::int32_t> side(out.size(), 0);
    Take(sideTone_, side);
    // Capture and playback go at one pace: what waits beyond the next
    // request's worth (or the microphone's last piece, when it hands over
    // more at a time) would be heard that much later from now on (the
    // device opened after the microphone, a late wake-up). The oldest goes.
    const std::size_t keep = std::max(out.size(), sideTonePiece_);
    if (sideTone_.size() > keep)
        sideTone_.erase(sideTone_.begin(), sideTone_.end() - static_cast<std::ptrdiff_t>(keep));
    const std::uint32_t scale = std::min(level, FullLevel);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::int64_t played = static_cast<std::int64_t>(streams[i]) * scale / FullLevel;
        if (i < others.size())
            others[i] = Saturate(played);
        out[i] = Saturate(played + side[i]);
    }
    Queue(played_, others);
}

}  // namespace corvane::media
