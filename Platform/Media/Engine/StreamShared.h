#pragma once
// What an engine (main thread) and its stream on the media thread share: the
// newest picture, the switches, and the generation that tells a stream's
// posted events from those of a stream closed since. Events, FirstShown and
// Generation belong to the main thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "Platform/Media/Engine/IAVEngine.h"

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

}  // namespace corvane::media
