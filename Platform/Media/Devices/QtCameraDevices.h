#pragma once
// The machine's cameras through Qt Multimedia, with the synthetic camera as
// the last one. Pictures come on the main thread; the synthetic camera's
// timer runs only while it is shown.

#include <memory>

#include "Platform/Media/Devices/CameraDevices.h"

class QCamera;
class QMediaCaptureSession;
class QTimer;
class QVideoSink;

namespace corvane::media {

class TQtCameraDevices final : public ICameraDevices {
public:
    TQtCameraDevices();
    ~TQtCameraDevices() override;

    std::vector<std::string> Names() override;
    bool StartPreview(int index, PictureHandler onPicture) override;
    void StopPreview() override;
    bool Previewing() const override { return previewing_; }
    bool ShowProperties(int index) override;

private:
    bool StartCamera(int index);
    void StartSynthetic();

    PictureHandler onPicture_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QTimer> timer_;
    std::uint32_t frame_ = 0;
    bool previewing_ = false;
};

}  // namespace corvane::media
