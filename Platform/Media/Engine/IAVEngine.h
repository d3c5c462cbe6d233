#pragma once
// The audio/video control's contract, as the video windows call it: eleven
// methods in the control's order (5 to 7 exist and do nothing) and its events.
// Our media engine stands behind it; window tests use a fake.
//
// A failed call throws EAVEngineError, as the control's failed result raises
// an exception in its caller. Every event is raised on the main thread.
//
// The control also draws the pictures; here the engine hands the newest
// picture to whoever shows it (`LatestPicture`, announced by `OnPicture`), and
// the window-side control raises OnClick and OnMouseDown from its own input.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane::media {

class EAVEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One decoded picture, 32-bit BGRA top-down, Width * 4 bytes a row.
struct TAVPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bgra;
};

// The control's events 201 to 203, and the arrival of a new picture.
class IAVEngineEvents {
public:
    virtual ~IAVEngineEvents() = default;
    // 201: the first picture of the stream is on screen.
    virtual void OnVideoOut() = 0;
    // 202: the level of the sound being played.
    virtual void OnVolumeOut(std::uint32_t volume) = 0;
    // 203: FFTLength signed 16-bit values, read as (real, imaginary) pairs.
    virtual void OnFFTOut(const std::int16_t* fftData, std::uint32_t fftLength) = 0;
    // A newer picture than the last one announced is ready; pictures in between
    // may have been skipped.
    virtual void OnPicture() {}
    // Zoom was called: the window side shows the stream in a larger view
    // (drawing LatestPicture at that size) until that view is closed.
    virtual void OnZoom() {}
    // The relay refused the stream: the user has no right to it (now). Raised
    // once per refusal; the stream keeps asking, so a right given later still
    // brings the pictures.
    virtual void OnRefused() {}
};

class IAVEngine {
public:
    virtual ~IAVEngine() = default;

    // 1. Opens the stream at Address:Port (dotted IPv4). OwnMic 1 publishes the
    // local camera and microphone there, 0 subscribes to the holder's stream.
    // Open on an open engine closes the old stream first.
    virtual void Open(const std::string& address, std::uint16_t port, std::int32_t value,
                      std::uint8_t ownMic) = 0;
    // 2.
    virtual void Close() = 0;
    // 3, 4: the window always passes 2500; the value changes nothing here.
    virtual void PresetA(std::int32_t value) = 0;
    virtual void PresetB(std::int32_t value) = 0;
    // 5 to 7: never called.
    virtual void Method5() {}
    virtual void Method6() {}
    virtual void Method7() {}
    // 8, 9: 1 on, 0 off.
    virtual void EnableVideo(std::int32_t flag) = 0;
    virtual void EnableAudio(std::int32_t flag) = 0;
    // 10: a larger view of the stream.
    virtual void Zoom() = 0;
    // 11: writes the current picture as a BMP file; 1 when it was saved.
    virtual std::uint8_t Snapshot(const std::string& path) = 0;

    // Not owned; null stops the events. Set before Open.
    virtual void SetEvents(IAVEngineEvents* events) = 0;
    // The newest picture, or null before the first one.
    virtual std::shared_ptr<const TAVPicture> LatestPicture() const = 0;
};

// Who opens streams: the room login's user and session, carried in the media
// control packets so that the relay can check the user's right to a stream.
// Session and SessionShort are the login's session values A and B
// (TMyselfInfo.SessionA and SessionB), which the room server gave the relay.
struct TAVIdentity {
    std::uint32_t UserId = 0;
    std::uint32_t Session = 0;
    std::uint16_t SessionShort = 0;
};

// How a video window gets its engine; the room window holds one.
using AVEngineFactory = std::function<std::unique_ptr<IAVEngine>(const TAVIdentity&)>;

}  // namespace corvane::media
