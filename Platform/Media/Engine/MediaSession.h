#pragma once
// One open stream on the media thread: its socket to the relay, the hello
// (publish or subscribe) repeated until accepted, the relay's return check
// answered, keep-alives, and either the publishing side (source, encoders,
// packets out, key pictures on request) or the viewing side (picture
// assembly, decoding, key requests, the jitter buffer and sound). Pictures and levels go to the main thread
// through the host.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "Platform/Base/Clock.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/Media/Core/JitterBuffer.h"
#include "Platform/Media/Core/MediaControl.h"
#include "Platform/Media/Core/PictureAssembler.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "Platform/Media/Engine/AudioDecoder.h"
#include "Platform/Media/Engine/AudioEncoder.h"
#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Engine/StreamShared.h"
#include "Platform/Media/Engine/VideoDecoder.h"
#include "Platform/Media/Engine/VideoEncoder.h"

namespace corvane::media {

struct TSessionSetup {
    std::shared_ptr<TStreamShared> Shared;
    std::uint64_t Generation = 0;
    std::uint32_t Address = 0;  // host order
    std::uint16_t Port = 0;
    bool Publish = false;
    TAVIdentity Identity;
    TMediaSettings Settings;
};

class TMediaSession {
public:
    static constexpr std::uint32_t HelloRetryMs = 500;
    static constexpr std::size_t MaxPayload = 1200;

    // Throws EAVEngineError when no socket can be opened.
    TMediaSession(TSessionSetup setup, IHostApplication& host, const IClock& clock,
                  std::unique_ptr<IMediaSource> source);
    ~TMediaSession();

    int Fd() const { return socket_.Fd(); }
    bool Publishing() const { return setup_.Publish; }
    // The socket has datagrams.
    void OnReadable();
    // Every few tens of milliseconds: hellos, keep-alives, key requests.
    void OnControlTick();
    // The publisher's picture clock.
    void OnVideoTick();
    // A viewer's next frame to play, pulled as the speaker needs sound (on
    // the speaker's own thread, or on the 20 ms clock without one); nothing
    // while there is none.
    std::optional<TAudioFrame> OnAudioTick();
    // A publisher's next captured frame: coded and sent at once; the frame
    // comes back when the user listens to his own stream.
    std::optional<TAudioFrame> SendAudio(const TAudioFrame& frame);
    // The publisher's source (null for a viewer).
    IMediaSource* Source() const { return source_.get(); }

private:
    void Send(std::span<const std::uint8_t> bytes);
    void SendControl(EMediaControl kind);
    void OnControl(const TMediaControl& control);
    // Tells the engine's events, on the main thread, that the relay refused.
    void PostRefused();
    void PostAllowedAgain();
    void OnVideo(const TRtpPacket& packet);
    void DrainPictures();
    void ShowPicture(const TYuvPicture& picture);
    void PostLevels(const TAudioFrame& frame);

    TSessionSetup setup_;
    IHostApplication& host_;
    const IClock& clock_;
    TUdpSocket socket_;
    std::unique_ptr<IMediaSource> source_;
    std::uint32_t ssrc_;

    bool accepted_ = false;
    bool refused_ = false;
    std::optional<std::uint32_t> lastHello_;
    std::uint32_t lastHeard_ = 0;

    // Publishing.
    std::unique_ptr<TVideoEncoder> videoEncoder_;
    std::unique_ptr<TAudioEncoder> audioEncoder_;
    std::uint16_t videoSequence_ = 0;
    std::uint16_t audioSequence_ = 0;
    std::uint16_t pictureId_ = 0;
    std::uint32_t videoFrames_ = 0;
    std::uint32_t audioTimestamp_ = 0;

    // Viewing. The sound's part is shared with the speaker's thread.
    TPictureAssembler assembler_;
    std::mutex audioMutex_;
    TJitterBuffer jitter_;
    std::unique_ptr<TVideoDecoder> videoDecoder_;
    std::unique_ptr<TAudioDecoder> audioDecoder_;
    std::uint32_t publisherSsrc_ = 0;
    std::optional<std::uint32_t> audioSsrc_;
    // A picture over the bound was dropped and no good one has come since.
    bool oversized_ = false;
};

}  // namespace corvane::media
