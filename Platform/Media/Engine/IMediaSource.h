#pragma once
// What a publishing stream sends: pictures and sound from somewhere.

#include <functional>
#include <optional>
#include <span>

#include "Platform/Media/Engine/AudioFrame.h"
#include "Platform/Media/Engine/YuvPicture.h"

namespace corvane::media {

// The local camera and microphone, or their stand-ins; used on the media thread.
class IMediaSource {
public:
    virtual ~IMediaSource() = default;
    // The picture to send now, nothing when there is none yet.
    virtual std::optional<TYuvPicture> NextPicture() = 0;
    // The next 20 ms of sound, nothing when not enough has been captured.
    virtual std::optional<TAudioFrame> NextAudio() = 0;
    // Called (on the media thread) as soon as captured sound makes a whole
    // frame, so that it goes out as the device delivers it. A source that
    // does not call it is read on the 20 ms clock.
    virtual void SetAudioReady(std::function<void()> ready) { (void)ready; }
    // Hands every piece of sound to `tap` as the device captures it, on the
    // capturing thread, before it makes a frame (the user's own voice back
    // needs no whole frame); empty stops it. False when the source has no
    // such pieces (it is read a frame at a time only).
    using CaptureTap = std::function<void(std::span<const std::int16_t> piece)>;
    virtual bool SetCaptureTap(CaptureTap tap) {
        (void)tap;
        return false;
    }
};

}  // namespace corvane::media
