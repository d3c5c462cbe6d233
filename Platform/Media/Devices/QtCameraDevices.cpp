/*
 * Feeds one preview at a time from either a Qt camera or a timer that draws synthetic pictures. A
 * real camera's frames go through a capture session to a video sink, are converted to packed BGRA
 * and then reach the stored handler. Both ways share that handler, and StopPreview tears down
 * whichever is running, so each start begins with it.
 */
#include "Platform/Media/Devices/QtCameraDevices.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include "Platform/Media/Devices/SyntheticSources.h"

namespace corvane::media {

namespace {

constexpr int kSyntheticWidth = 320;
constexpr int kSyntheticHeight = 240;
constexpr int kSyntheticFrameMs = 66;

std::shared_ptr<TAVPicture> ToPicture(const QVideoFrame& frame) {
    const QImage image = frame.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        // A frame that cannot be converted gives no picture, and the sink's handler skips it.
        return nullptr;
    }
    auto picture = std::make_shared<TAVPicture>();
    picture->Width = image.width();
    picture->Height = image.height();
    // Rows are copied one by one through their scan line pointers, and the result holds them with
    // no gap between them.
    const std::size_t row = static_cast<std::size_t>(image.width()) * 4;
    picture->Bgra.resize(row * image.height());
    for (int y = 0; y < image.height(); ++y) {
        // ARGB32 is B, G, R, A in memory on this little-endian platform.
        std::copy_n(image.constScanLine(y), row, picture->Bgra.data() + y * row);
    }
    return picture;
}

}  // namespace

TQtCameraDevices::TQtCameraDevices() = default;

TQtCameraDevices::~TQtCameraDevices() {
    StopPreview();
}

std::vector<std::string> TQtCameraDevices::Names() {
    std::vector<std::string> names;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        names.push_back(device.description().toStdString());
    }
    // Its index equals the number of real cameras, which StartPreview relies on.
    names.push_back(kSyntheticCameraName);
    return names;
}

bool TQtCameraDevices::StartPreview(int index, PictureHandler onPicture) {
    StopPreview();
    const int real = static_cast<int>(QMediaDevices::videoInputs().size());
    // The index equal to the count is valid: with two cameras, 0 and 1 are real, 2 is synthetic
    // and 3 is refused.
    if (index < 0 || index > real) {
        return false;
    }
    onPicture_ = std::move(onPicture);
    if (index == real) {
        StartSynthetic();
        return true;
    }
    if (!StartCamera(index)) {
        onPicture_ = nullptr;
        return false;
    }
    return true;
}

bool TQtCameraDevices::StartCamera(int index) {
    camera_ = std::make_unique<QCamera>(QMediaDevices::videoInputs()[index]);
    session_ = std::make_unique<QMediaCaptureSession>();
    sink_ = std::make_unique<QVideoSink>();
    session_->setCamera(camera_.get());
    session_->setVideoSink(sink_.get());
    // The connection lives as long as the sink, which StopPreview destroys, so the captured
    // pointer is not used after this object is gone.
    QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        if (auto picture = ToPicture(frame); picture && onPicture_) {
            onPicture_(picture);
        }
    });
    camera_->start();
    previewing_ = true;
    return true;
}

void TQtCameraDevices::StartSynthetic() {
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (onPicture_) {
            onPicture_(SyntheticPicture(kSyntheticWidth, kSyntheticHeight, frame_++));
        }
    });
    timer_->start(kSyntheticFrameMs);
    previewing_ = true;
    // The first picture is delivered before StartPreview returns, so the preview need not wait 66
    // ms for the first tick. The frame count is not reset between previews.
    if (onPicture_) {
        onPicture_(SyntheticPicture(kSyntheticWidth, kSyntheticHeight, frame_++));
    }
}

void TQtCameraDevices::StopPreview() {
    previewing_ = false;
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
    if (camera_) {
        camera_->stop();
    }
    // The session goes first because it refers to both the sink and the camera.
    session_.reset();
    sink_.reset();
    camera_.reset();
    onPicture_ = nullptr;
}

bool TQtCameraDevices::ShowProperties(int) {
    // No camera here offers a settings dialog of its own.
    return false;
}

}  // namespace corvane::media
