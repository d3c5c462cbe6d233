#pragma once
// What an engine (main thread) and its stream on the media thread share: the
// newest picture, the switches, and the generation that tells a stream's
// posted events from those of a stream closed since. Events, FirstShown and
// Generation belong to the main thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include <optional>

#include "Platform/Media/Engine/AudioCodec.h"
#include "Platform/Media/Engine/IAVEngine.h"
#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

struct TStreamShared {
    std::mutex PictureMutex;
    std::shared_ptr<const TAVPicture> Latest;  // under PictureMutex
    std::atomic<bool> PicturePending{false};
    std::atomic<bool> VideoOn{true};
    std::atomic<bool> AudioOn{true};

    IAVEngineEvents* Events = nullptr;
    bool FirstShown = false;
    std::uint64_t Generation = 0;
};

// The local camera and microphone, or their stand-ins; used on the media thread.
class IMediaSource {
public:
    virtual ~IMediaSource() = default;
    // The picture to send now, nothing when there is none yet.
    virtual std::optional<TYuvPicture> NextPicture() = 0;
    // The next 20 ms of sound, nothing when not enough has been captured.
    virtual std::optional<TAudioFrame> NextAudio() = 0;
};

}  // namespace corvane::media
