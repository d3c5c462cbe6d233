#pragma once
// Cameras for tests: a list of names; a running preview shows a picture of
// one colour per camera when the test asks (ShowPicture).

#include "Platform/Media/Devices/CameraDevices.h"

namespace corvane::media {

class TFakeCameraDevices final : public ICameraDevices {
public:
    explicit TFakeCameraDevices(std::vector<std::string> names = {}) : names_(std::move(names)) {}

    std::vector<std::string> Names() override { return names_; }
    bool StartPreview(int index, PictureHandler onPicture) override;
    void StopPreview() override;
    bool Previewing() const override { return previewing_ >= 0; }
    bool ShowProperties(int index) override;

    // The camera previewing, or -1.
    int PreviewIndex() const { return previewing_; }
    int PropertiesShown() const { return propertiesShown_; }
    // Delivers a 64 x 48 picture whose every pixel is `bgra` to the preview.
    bool ShowPicture(std::uint32_t bgra);
    int Starts() const { return starts_; }

private:
    std::vector<std::string> names_;
    int previewing_ = -1;
    int starts_ = 0;
    int propertiesShown_ = -1;
    PictureHandler onPicture_;
};

}  // namespace corvane::media
