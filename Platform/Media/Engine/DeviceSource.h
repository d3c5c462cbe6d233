#pragma once
// The local camera and microphone through Qt Multimedia: QCamera into a
// QVideoSink through a QMediaCaptureSession, and QAudioSource at 48 kHz mono.
// Lives on the media thread (it needs that thread's event loop). A missing
// device gives no pictures or no sound.

#include <QObject>
#include <deque>
#include <memory>

#include "Platform/Media/Engine/IMediaSource.h"
#include "Platform/Media/Engine/MediaSettings.h"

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

private:
    void OnFrame(const QVideoFrame& frame);
    void OnSound();

    TMediaSettings settings_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QAudioSource> microphone_;
    QIODevice* sound_ = nullptr;
    std::optional<TYuvPicture> latest_;
    std::deque<std::int16_t> captured_;
};

}  // namespace corvane::media
