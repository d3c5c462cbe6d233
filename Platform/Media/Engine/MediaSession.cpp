/*
 * Runs one stream over its own UDP socket, either publishing or subscribing. Control ticks ask the
 * relay for the stream until it accepts, then keep it alive. A publisher codes pictures and sound
 * into RTP packets while accepted; a subscriber sorts incoming packets into the picture assembler
 * and the jitter buffer, from which DrainPictures and OnAudioTick take them. Results go to the
 * main thread as posted tasks that hold the shared state instead of the session, and raise no
 * event once the generation has moved on.
 */
#include "Platform/Media/Engine/MediaSession.h"

#include <QtGlobal>

#include <array>
#include <random>

#include "Platform/Media/Core/AudioLevels.h"
#include "Platform/Media/Core/RtcpFeedback.h"
#include "Platform/Media/Core/RtpPacket.h"
#include "Platform/Media/Core/Vp8Payload.h"

namespace corvane::media {

namespace {
constexpr std::size_t MaxDatagram = 2048;
// Beyond this many datagrams a read turn yields to the timers.
constexpr int MaxReadsPerTurn = 512;
}  // namespace

TMediaSession::TMediaSession(TSessionSetup setup, IHostApplication& host, const IClock& clock,
                             std::unique_ptr<IMediaSource> source)
    : setup_(std::move(setup)),
      host_(host),
      clock_(clock),
      socket_([] {
          auto s = TUdpSocket::Bind(0, 0);
          // Thrown out of the constructor, so the destructor does not run and no Leave is sent;
          // the hub's worker catches it and reports it to the host.
          if (!s)
              throw EAVEngineError("no socket for the media stream");
          return std::move(*s);
      }()),
      source_(std::move(source)),
      ssrc_(std::random_device{}()),
      assembler_(clock),
      jitter_(clock) {
    // Just one pair of codecs exists, encoders or decoders. The Publish tests in the other methods
    // keep them from using the pair that is null.
    if (setup_.Publish) {
        videoEncoder_ = std::make_unique<TVideoEncoder>(setup_.Settings.Width, setup_.Settings.Height,
                                                        setup_.Settings.FramesPerSecond,
                                                        setup_.Settings.KilobitsPerSecond);
        audioEncoder_ = std::make_unique<TAudioEncoder>();
    } else {
        videoDecoder_ = std::make_unique<TVideoDecoder>();
        audioDecoder_ = std::make_unique<TAudioDecoder>();
    }
    // Silence is counted from now. The tick that follows finds no earlier hello and so sends the
    // first request at once, without waiting for the control timer.
    lastHeard_ = clock_.TickCount();
    OnControlTick();
}

TMediaSession::~TMediaSession() {
    // Sent from the destructor's body, while the socket member still exists.
    SendControl(EMediaControl::Leave);
}

void TMediaSession::Send(std::span<const std::uint8_t> bytes) {
    socket_.SendTo(setup_.Address, setup_.Port, bytes);
}

void TMediaSession::SendControl(EMediaControl kind) {
    Send(EncodeMediaControl({.Kind = kind,
                             .UserId = setup_.Identity.UserId,
                             .Session = setup_.Identity.Session,
                             .SessionShort = setup_.Identity.SessionShort}));
}

void TMediaSession::OnControlTick() {
    const std::uint32_t now = clock_.TickCount();
    // A refused stream asks as seldom as an accepted one reports; the quick retry is for a relay
    // that has not answered yet.
    const std::uint32_t interval = accepted_ || refused_ ? KeepAliveIntervalMs : HelloRetryMs;
    if (!lastHello_ || TickElapsed(now, *lastHello_) >= interval) {
        lastHello_ = now;
        if (accepted_)
            SendControl(EMediaControl::KeepAlive);
        else
            SendControl(setup_.Publish ? EMediaControl::Publish : EMediaControl::Subscribe);
    }
    // The relay forgot us (restarted, or dropped us while we were silent).
    if (accepted_ && TickElapsed(now, lastHeard_) >= PeerSilenceLimitMs) {
        // Back to asking: with lastHello_ empty, the next tick sends Publish or Subscribe without
        // waiting out an interval.
        accepted_ = false;
        lastHello_.reset();
    }
    // Drained here as well as after reads, so that pictures and key requests are looked at even
    // when no datagram arrives.
    if (!setup_.Publish)
        DrainPictures();
}

void TMediaSession::OnReadable() {
    std::array<std::uint8_t, MaxDatagram> buffer;
    for (int i = 0; i < MaxReadsPerTurn; ++i) {
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        const auto size = socket_.ReceiveFrom(buffer, from, port);
        if (!size)
            break;
        // Dropped before it is decoded, so a datagram from elsewhere neither changes the state nor
        // counts as a sign of life from the relay.
        if (from != setup_.Address || port != setup_.Port)
            continue;
        const std::span<const std::uint8_t> bytes(buffer.data(), *size);
        if (IsMediaControl(bytes)) {
            if (const auto control = DecodeMediaControl(bytes))
                OnControl(*control);
            continue;
        }
        // A publisher takes nothing but picture loss reports here; each makes the encoder start
        // over with a key picture, from which a viewer can decode again.
        if (setup_.Publish) {
            if (DecodePictureLoss(bytes)) {
                lastHeard_ = clock_.TickCount();
                videoEncoder_->RequestKey();
            }
            continue;
        }
        const auto packet = DecodeRtp(bytes);
        if (!packet)
            continue;
        lastHeard_ = clock_.TickCount();
        if (packet->Header.PayloadType == Vp8PayloadType) {
            // Kept for the picture loss report, which must name the sender it is about.
            publisherSsrc_ = packet->Header.Ssrc;
            assembler_.Push(*packet);
        } else if (packet->Header.PayloadType == OpusPayloadType) {
            // Another sender's sequence numbers say nothing about the next
            // sound: the buffer fills again from the new stream.
            std::lock_guard lock(audioMutex_);
            if (audioSsrc_ && *audioSsrc_ != packet->Header.Ssrc)
                jitter_.Reset();
            audioSsrc_ = packet->Header.Ssrc;
            jitter_.Push(packet->Header.Sequence, packet->Payload);
        }
    }
    if (!setup_.Publish)
        DrainPictures();
}

void TMediaSession::OnControl(const TMediaControl& control) {
    if (control.UserId != setup_.Identity.UserId)
        return;
    lastHeard_ = clock_.TickCount();
    if (control.Kind == EMediaControl::Check) {
        // The relay sends a stream only to an address that shows it receives there.
        Send(EncodeMediaControl({.Kind = EMediaControl::CheckAnswer,
                                 .UserId = setup_.Identity.UserId,
                                 .Session = setup_.Identity.Session,
                                 .SessionShort = setup_.Identity.SessionShort,
                                 .Token = control.Token}));
    } else if (control.Kind == EMediaControl::Accepted) {
        // The keep-alive wait starts at the change to accepted. Repeated Accepted packets leave it
        // alone, so they cannot put off the next keep-alive.
        if (!accepted_)
            lastHello_ = clock_.TickCount();
        // Must come before refused_ is cleared, as it tells a right given back from a plain first
        // acceptance.
        if (refused_)
            PostAllowedAgain();
        accepted_ = true;
        refused_ = false;
    } else if (control.Kind == EMediaControl::Refused) {
        // Asked again on the keep-alive clock: a right may come later (consent).
        accepted_ = false;
        // Posted on the change only: three refusals in a row raise one OnRefused, and an
        // acceptance in between allows another.
        if (!refused_)
            PostRefused();
        refused_ = true;
        lastHello_ = clock_.TickCount();
    }
}

// A refusal put the window's background back over the pictures: the first
// picture after the right comes back shows itself again, as a stream's first does.
void TMediaSession::PostAllowedAgain() {
    host_.Post([s = setup_.Shared, generation = setup_.Generation] {
        if (s->Generation == generation)
            s->FirstShown = false;
    });
}

void TMediaSession::PostRefused() {
    host_.Post([s = setup_.Shared, generation = setup_.Generation] {
        if (s->Generation == generation && s->Events != nullptr)
            s->Events->OnRefused();
    });
}

void TMediaSession::DrainPictures() {
    while (auto coded = assembler_.Pop()) {
        if (!videoDecoder_->Fits(coded->Data)) {
            // Dropped before decoding: the window keeps its last good picture
            // and the holder is asked for a key picture of a size we take.
            if (!oversized_)
                qInfo("media: a picture larger than %dx%d on the stream of port %u was dropped",
                      LargestPictureWidth, LargestPictureHeight, static_cast<unsigned>(setup_.Port));
            // Stays set until a picture decodes, so a run of oversized pictures is logged once.
            oversized_ = true;
            assembler_.DecodeFailed();
            break;
        }
        const auto picture = videoDecoder_->Decode(coded->Data);
        if (!picture) {
            assembler_.DecodeFailed();
            break;
        }
        oversized_ = false;
        // Pictures are decoded even while video is off, because later ones build on earlier ones;
        // switched on again, the stream can go on without waiting for a key picture.
        if (setup_.Shared->VideoOn)
            ShowPicture(*picture);
    }
    // The order counts: before acceptance TakeKeyRequest is not called at all, so the request is
    // left for later.
    if (accepted_ && assembler_.TakeKeyRequest())
        Send(EncodePictureLoss({.SenderSsrc = ssrc_, .MediaSsrc = publisherSsrc_}));
}

void TMediaSession::ShowPicture(const TYuvPicture& picture) {
    // Converted outside the lock, so a reader waits only for the pointer swap. A reader still
    // holding the previous picture keeps it unchanged.
    auto converted = std::make_shared<const TAVPicture>(YuvToBgra(picture));
    TStreamShared& shared = *setup_.Shared;
    {
        std::lock_guard lock(shared.PictureMutex);
        shared.Latest = std::move(converted);
    }
    // If three pictures come before the main thread runs, the first posts a task, the other two
    // just replace Latest, and the single OnPicture finds the third.
    if (shared.PicturePending.exchange(true))
        return;  // the main thread has not taken the last one yet: it takes this one
    host_.Post([s = setup_.Shared, generation = setup_.Generation] {
        // Cleared before the early return: the flag outlives this stream in the shared state, and
        // left set it would keep later pictures from being announced.
        s->PicturePending = false;
        if (s->Generation != generation || s->Events == nullptr)
            return;
        if (!s->FirstShown) {
            s->FirstShown = true;
            s->Events->OnVideoOut();
        }
        // Tested again because the handler of OnVideoOut may itself have closed the stream or
        // removed the events.
        if (s->Events != nullptr && s->Generation == generation)
            s->Events->OnPicture();
    });
}

void TMediaSession::OnVideoTick() {
    if (!setup_.Publish || !source_)
        return;
    const auto picture = source_->NextPicture();
    if (!picture)
        return;
    // Counts pictures, not ticks: the third picture gets twice the step, however many ticks
    // brought none. It also advances while nothing is sent.
    const std::uint32_t timestamp =
        videoFrames_++ * (VideoClockRate / static_cast<std::uint32_t>(setup_.Settings.FramesPerSecond));
    // The holder sees himself first; coding and sending come after.
    if (setup_.Shared->VideoOn)
        ShowPicture(*picture);
    if (accepted_) {
        if (const auto coded = videoEncoder_->Encode(*picture)) {
            const auto pieces = PacketizeVp8(coded->Data, pictureId_, MaxPayload);
            // The picture id has 15 bits: after 0x7FFF comes 0.
            pictureId_ = static_cast<std::uint16_t>((pictureId_ + 1) & 0x7FFF);
            // The pieces of a picture share one timestamp and take consecutive sequence numbers.
            // The marker ends the picture: of three pieces, only the third has it.
            for (std::size_t i = 0; i < pieces.size(); ++i)
                Send(EncodeRtp({.Marker = i + 1 == pieces.size(),
                                .PayloadType = Vp8PayloadType,
                                .Sequence = videoSequence_++,
                                .Timestamp = timestamp,
                                .Ssrc = ssrc_},
                               pieces[i]));
        }
    }
}

std::optional<TAudioFrame> TMediaSession::OnAudioTick() {
    if (setup_.Publish)
        return std::nullopt;
    std::optional<TAudioFrame> frame;
    {
        // The speaker's thread may be pulling here while the media thread pushes packets in
        // OnReadable.
        std::lock_guard lock(audioMutex_);
        TJitterFrame next = jitter_.Pull();
        if (next.Kind == EJitterOut::Frame)
            frame = audioDecoder_->Decode(next.Data);
        else if (next.Kind == EJitterOut::Lost)
            frame = audioDecoder_->Conceal();
    }
    // Tested after the pull, so that the buffer keeps moving while sound is off and no old sound
    // is waiting when it comes back on.
    if (!frame || !setup_.Shared->AudioOn)
        return std::nullopt;
    PostLevels(*frame);
    return frame;
}

std::optional<TAudioFrame> TMediaSession::SendAudio(const TAudioFrame& frame) {
    if (!setup_.Publish)
        return std::nullopt;
    if (accepted_) {
        if (const auto coded = audioEncoder_->Encode(frame))
            Send(EncodeRtp({.Marker = false,
                            .PayloadType = OpusPayloadType,
                            .Sequence = audioSequence_++,
                            .Timestamp = audioTimestamp_,
                            .Ssrc = ssrc_},
                           *coded));
    }
    // Advances even when nothing was sent, unlike the sequence number. After three unsent frames
    // the next packet is three frames later in time but next in sequence: a pause, not a loss.
    audioTimestamp_ += static_cast<std::uint32_t>(AudioFrameSamples);
    // AudioOn does not stop the sending above; it decides whether levels are posted and whether
    // the hub gets the frame back to play.
    if (!setup_.Shared->AudioOn)
        return std::nullopt;
    PostLevels(frame);
    return frame;
}

void TMediaSession::PostLevels(const TAudioFrame& frame) {
    // Worked out on the calling thread, so the main thread receives finished values and no sound.
    const std::uint32_t volume = PeakVolume(frame);
    const TSpectrum spectrum = Spectrum(frame, AudioRate);
    host_.Post([s = setup_.Shared, generation = setup_.Generation, volume, spectrum] {
        if (s->Generation != generation || s->Events == nullptr)
            return;
        s->Events->OnVolumeOut(volume);
        if (s->Events != nullptr && s->Generation == generation)
            s->Events->OnFFTOut(spectrum.data(), static_cast<std::uint32_t>(spectrum.size()));
    });
}

}  // namespace corvane::media
