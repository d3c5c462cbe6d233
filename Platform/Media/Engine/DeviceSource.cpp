/*
 * Sound from either capture path meets in OnPiece, which gives it to the tap, queues it and wakes
 * the reader once a whole frame is there; the reader then drains the queue through NextAudio.
 * Pictures are not queued: OnFrame overwrites latest_ and NextPicture returns it as it stands, so
 * one picture may be read twice. PulseAudio pieces come on another thread, so captured_ and tap_
 * are locked, while latest_ and ready_ have no lock and belong to the object's own thread.
 */
#include "Platform/Media/Engine/DeviceSource.h"

#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include "Platform/Media/Devices/SyntheticSources.h"

namespace corvane::media {

namespace {

// The device hands sound over every 10 ms: a frame never waits long for its end.
constexpr qsizetype CaptureBufferBytes = AudioRate / 100 * 2;

// The first device with the wanted description wins; an empty or unplugged name gives the
// fallback, which may itself be null, so callers test isNull.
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
    // With this as context Qt runs OnFrame on the object's thread, where latest_ needs no lock.
    connect(sink_.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) { OnFrame(f); });
    camera_->start();
}

void TDeviceSource::OpenMicrophone() {
    const QAudioDevice microphone =
        Choose(QMediaDevices::audioInputs(), QMediaDevices::defaultAudioInput(), settings_.Microphone);
    if (microphone.isNull())
        return;
    // Qt's default is the first microphone it lists, not the sound server's:
    // without the user's own choice the server picks.
    const bool chosen = microphone.description().toStdString() == settings_.Microphone;
    pulseMicrophone_ =
        TPulseStream::OpenRecord(chosen ? microphone.id().toStdString() : std::string(),
                                 [this](std::span<const std::int16_t> piece) { OnPiece(piece); });
    if (pulseMicrophone_)
        return;
    microphone_ = std::make_unique<QAudioSource>(microphone, SoundFormat());
    microphone_->setBufferSize(CaptureBufferBytes);
    sound_ = microphone_->start();
    if (sound_ != nullptr)
        connect(sound_, &QIODevice::readyRead, this, [this] { OnSound(); });
}

// Capture has to end in the body: captured_, its mutex and tap_ are declared after
// pulseMicrophone_ and would be destroyed before it while pieces could still arrive.
TDeviceSource::~TDeviceSource() {
    // No piece arrives once the stream is gone.
    pulseMicrophone_.reset();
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
    std::vector<std::int16_t> piece;
    piece.reserve(static_cast<std::size_t>(bytes.size() / 2));
    // Little-endian samples: 34 12 becomes 0x1234. The casts to unsigned keep a low byte such as
    // 0x80 from sign-extending over the high one.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        piece.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                  (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    OnPiece(piece);
}

// The tap is called under this same lock, so once this returns the old tap is no longer running.
// The synthetic tone bypasses OnPiece, so with it the result is false.
bool TDeviceSource::SetCaptureTap(CaptureTap tap) {
    std::lock_guard lock(capturedMutex_);
    tap_ = std::move(tap);
    return pulseMicrophone_ != nullptr || microphone_ != nullptr;
}

void TDeviceSource::OnPiece(std::span<const std::int16_t> piece) {
    bool whole = false;
    {
        std::lock_guard lock(capturedMutex_);
        // The tap must not call back into SetCaptureTap or NextAudio: the mutex is held and is not
        // recursive.
        if (tap_)
            tap_(piece);
        captured_.insert(captured_.end(), piece.begin(), piece.end());
        while (captured_.size() > MaxCapturedSamples)
            captured_.pop_front();
        whole = captured_.size() >= AudioFrameSamples;
    }
    // Woken outside the lock: ready_ may run right here and call NextAudio, which takes the same
    // mutex.
    if (whole)
        WakeReader();
}

// The frames are read on the media thread; one wake at a time is enough, as
// the reader takes every whole frame there is.
void TDeviceSource::WakeReader() {
    if (QThread::currentThread() == thread()) {
        if (ready_)
            ready_();
        return;
    }
    if (wakePending_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before ready_ runs, so a frame completed during the reading posts a new wake
            // instead of being left waiting.
            wakePending_ = false;
            if (ready_)
                ready_();
        },
        Qt::QueuedConnection);
}

std::optional<TYuvPicture> TDeviceSource::NextPicture() {
    if (pattern_)
        return pattern_->Next();
    return latest_;
}

std::optional<TAudioFrame> TDeviceSource::NextAudio() {
    if (tone_)
        return tone_->Next();
    std::lock_guard lock(capturedMutex_);
    // A part frame stays queued: of 1440 samples 960 go out and 480 wait for the next piece.
    if (captured_.size() < AudioFrameSamples)
        return std::nullopt;
    TAudioFrame frame(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(AudioFrameSamples));
    captured_.erase(captured_.begin(), captured_.begin() + static_cast<std::ptrdiff_t>(AudioFrameSamples));
    return frame;
}

}  // namespace corvane::media
