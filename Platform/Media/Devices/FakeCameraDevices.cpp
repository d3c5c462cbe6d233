/*
 * Simulates cameras without hardware or a timer: StartPreview stores the handler, and ShowPicture
 * calls it directly, before returning to the test.
 */
#include "Platform/Media/Devices/FakeCameraDevices.h"

namespace corvane::media {

bool TFakeCameraDevices::StartPreview(int index, PictureHandler onPicture) {
    // The running preview ends even when the new index turns out to be invalid.
    StopPreview();
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        return false;
    }
    previewing_ = index;
    onPicture_ = std::move(onPicture);
    ++starts_;
    return true;
}

void TFakeCameraDevices::StopPreview() {
    previewing_ = -1;
    // With the handler gone, ShowPicture returns false.
    onPicture_ = nullptr;
}

bool TFakeCameraDevices::ShowProperties(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        return false;
    }
    propertiesShown_ = index;
    return true;
}

bool TFakeCameraDevices::ShowPicture(std::uint32_t bgra) {
    if (!onPicture_) {
        return false;
    }
    auto picture = std::make_shared<TAVPicture>();
    picture->Width = 64;
    picture->Height = 48;
    picture->Bgra.resize(static_cast<std::size_t>(64 * 48 * 4));
    for (std::size_t i = 0; i < picture->Bgra.size(); i += 4) {
        for (std::size_t b = 0; b < 4; ++b) {
            // The lowest byte goes first, so 0xFF112233 is stored as 33 22 11 FF.
            picture->Bgra[i + b] = static_cast<std::uint8_t>(bgra >> (8 * b));
        }
    }
    onPicture_(picture);
    return true;
}

}  // namespace corvane::media
