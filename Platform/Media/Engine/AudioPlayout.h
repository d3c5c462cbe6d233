#pragma once
// What the speaker plays, made when the device asks for it: every stream's
// sound (a viewed stream's is pulled from its jitter buffer and decoder as
// the device needs it; a publisher's own frames wait in a short queue), and
// the user's own microphone straight from capture (the side tone, and what
// he sends of it while he listens to his own stream). Besides
// the mix it gives the same without the side tone: what the stereo mix sends
// back out, kept until the publishing side takes it. No Qt; the media thread
// feeds it and the device's thread renders (every call is safe from either).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Media/Engine/AudioFrame.h"

namespace corvane::media {

class TAudioPlayout {
public:
    // The next frame of a viewed stream; nothing while it has none to play.
    using StreamPull = std::function<std::optional<TAudioFrame>()>;

    // At most this much of a pushed stream or of the side tone waits; older
    // sound goes, so that a late device never builds up delay.
    static constexpr std::size_t MaxQueuedSamples = AudioFrameSamples * 2;

    void AddStream(const void* key, StreamPull pull);
    void PushStream(const void* key, std::span<const std::int16_t> frame);
    void RemoveStream(const void* key);
    void PushSideTone(std::span<const std::int16_t> frame);
    // What was played less the side tone since the last call (at most the
    // newest two frames): the stereo mix's next frames carry it.
    std::vector<std::int16_t> TakePlayed();

    // Fills `out` with what plays now and `others` (the same size) with it
    // less the side tone; the streams are played at `level` (0..65535).
    void Render(std::span<std::int16_t> out, std::span<std::int16_t> others, std::uint32_t level);

private:
    struct TStream {
        StreamPull Pull;
        std::deque<std::int16_t> Queued;
    };

    static void Queue(std::deque<std::int16_t>& queue, std::span<const std::int16_t> samples);
    // Adds the first `n` queued samples to `sum` and drops them.
    static void Take(std::deque<std::int16_t>& queue, std::span<std::int32_t> sum);

    std::mutex mutex_;
    std::map<const void*, TStream> streams_;
    std::deque<std::int16_t> sideTone_;
    std::size_t sideTonePiece_ = 0;  // the size of the side tone's last piece
    std::deque<std::int16_t> played_;
};

}  // namespace corvane::media
