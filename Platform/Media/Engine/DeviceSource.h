#pragma once
// The local camera and microphone: QCamera into a QVideoSink through a
// QMediaCaptureSession, and the microphone at 48 kHz mono through a
// PulseAudio record stream of its own (10 ms pieces on its own thread), or
// Qt's QAudioSource where there is no PulseAudio; read as the device
// delivers and sent a frame at a time. Lives on the media thread (it needs
// that thread's event loop). A missing device gives no
// pictures or no sound; a device chosen off gives none either; the synthetic
// stand-ins chosen by name give the test pattern and the tone.

#include <QObject>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/MediaSettings.h"
#include "Platform/Media/Engine/PulseStream.h"
#include "Platform/Media/Engine/TestPattern.h"
#include "Platform/Media/Engine/ToneSource.h"

class QAudioSource;
class QCamera;
class QIODevice;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace corvane::media {

class TDeviceSource final : public QObject, public IMediaSource {
public:
    explicit TDeviceSource(const TMediaSettings& settings);
    ~TDeviceSource() override;

    std::optional<TYuvPicture> NextPicture() override;
    std::optional<TAudioFrame> NextAudio() override;
    void SetAudioReady(std::function<void()> ready) override { ready_ = std::move(ready); }
    bool SetCaptureTap(CaptureTap tap) override;

    // At most this much captured sound waits to be sent; older sound goes.
    // Whole frames go out as soon as they are captured, so only a stalled
    // thread lets sound wait: after a short stall it is sent late rather
    // than lost.
    static constexpr std::size_t MaxCapturedSamples = AudioFrameSamples * 5;

private:
    void OpenCamera();
    void OpenMicrophone();
    void OnFrame(const QVideoFrame& frame);
    void OnSound();
    // A captured piece, on whichever thread captures.
    void OnPiece(std::span<const std::int16_t> piece);
    void WakeReader();

    TMediaSettings settings_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<TPulseStream> pulseMicrophone_;
    std::unique_ptr<QAudioSource> microphone_;
    QIODevice* sound_ = nullptr;
    std::optional<TYuvPicture> latest_;
    std::mutex capturedMutex_;
    std::deque<std::int16_t> captured_;  // under capturedMutex_
    CaptureTap tap_;                     // under capturedMutex_
    std::atomic<bool> wakePending_{false};
    std::optional<TTestPattern> pattern_;
    std::optional<TToneSource> tone_;
    std::function<void()> ready_;
};

}  // namespace corvane::media
