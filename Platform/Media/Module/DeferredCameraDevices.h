#pragma once
// The cameras as the media module hands them out: the heavy half's (Qt
// Multimedia's, with the synthetic one) are made by the first call. Without
// the heavy half there are none.

#include <memory>

#include "Platform/Media/Devices/CameraDevices.h"

namespace corvane::media {

class TDeferredCameraDevices final : public ICameraDevices {
public:
    TDeferredCameraDevices() = default;
    ~TDeferredCameraDevices() override;

    std::vector<std::string> Names() override;
    bool StartPreview(int index, PictureHandler onPicture) override;
    void StopPreview() override;
    bool Previewing() const override;
    bool ShowProperties(int index) override;

private:
    ICameraDevices* Cameras();

    bool tried_ = false;
    std::unique_ptr<ICameraDevices> cameras_;
};

}  // namespace corvane::media
