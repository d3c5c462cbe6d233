#include "Platform/Media/Engine/DeviceSource.h"

#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "Platform/Media/Devices/SyntheticSources.h"

namespace corvane::media {

namespace {

// The device hands sound over every 10 ms: a frame never waits long for its end.
constexpr qsizetype CaptureBufferBytes = AudioRate / 100 * 2;

template <typename Device>
Device Choose(const QList<Device>& devices, const Device& fallback, const std::string& wanted) {
    for (const Device& d : devices)
        if (!wanted.empty() && d.description().toStdString() == wanted)
            return d;
    return fallback;
}

QAudioFormat SoundFormat() {
    QAudioFormat format;
    format.setSampleRate(AudioRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

TDeviceSource::TDeviceSource(const TMediaSettings& settings) : settings_(settings) {
    if (settings_.Camera == kSyntheticCameraName)
        pattern_.emplace(settings_.Width, settings_.Height);
    else if (!settings_.CameraOff)
        OpenCamera();
    if (settings_.Microphone == kSyntheticToneName)
        tone_.emplace();
    else if (!settings_.MicrophoneOff)
        OpenMicrophone();
}

void TDeviceSource::OpenCamera() {
    const QCameraDevice camera =
        Choose(QMediaDevices::videoInputs(), QMediaDevices::defaultVideoInput(), settings_.Camera);
    if (camera.isNull())
        return;
    camera_ = std::make_unique<QCamera>(camera);
    sink_ = std::make_unique<QVideoSink>();
    session_ = std::make_unique<QMediaCaptureSession>();
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) { OnFrame(f); });
    camera_->start();
}

void TDeviceSource::OpenMicrophone() {
    const QAudioDevice microphone =
        Choose(QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput(), settings_.Microphone);
    if (microphone.isNull())
        return;
    microphone_ = std::make_unique<QAudioSource>(microphone, SoundFormat());
    microphone_->setBufferSize(CaptureBufferBytes);
    sound_ = microphone_->start();
    if (sound_ != nullptr)
        connect(sound_, &QIODevice::readyRead, this, [this] { OnSound(); });
}

TDeviceSource::~TDeviceSource() {
    if (microphone_)
        microphone_->stop();
    if (camera_)
        camera_->stop();
}

void TDeviceSource::OnFrame(const QVideoFrame& frame) {
    const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return;
    latest_ = BgraToYuv(image.constBits(), image.width(), image.height(),
                        static_cast<int>(image.bytesPerLine()), settings_.Width, settings_.Height);
}

void TDeviceSource::OnSound() {
    const QByteArray bytes = sound_->readAll();
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        captured_.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    while (captured_.size() > MaxCapturedSamples)
        captured_.pop_front();
    if (captured_.size() >= AudioFrameSamples && ready_)
        ready_();
}

std::optional<TYuvPicture> TDeviceSource::NextPicture() {
    if (pattern_)
        return pattern_->Next();
    return latest_;
}

std::optional<TAudioFrame> TDeviceSource::NextAudio() {
    if (tone_)
        return tone_->Next();
    if (captured_.size() < AudioFrameSamples)
        return std::nullopt;
    TAudioFrame frame(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(AudioFrameSamples));
    captured_.erase(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(AudioFrameSamples));
    return frame;
}

}  // namespace corvane::media
