/*
 * Puts off creating the engine's camera devices until a call needs them. Names, StartPreview and
 * ShowProperties go through Cameras, which makes the single attempt; StopPreview and Previewing
 * look only at what is already there. Without cameras the list is empty and the other answers are
 * false.
 */
#include "Platform/Media/Module/DeferredCameraDevices.h"

#include "Platform/Media/Module/MediaEngineLoader.h"
#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {

TDeferredCameraDevices::~TDeferredCameraDevices() = default;

ICameraDevices* TDeferredCameraDevices::Cameras() {
    if (!tried_) {
        // Set before the attempt, so a failed one is not repeated and later calls get null.
        tried_ = true;
        if (IMediaEngineModule* engine = TMediaEngineLoader::Get())
            cameras_ = engine->CreateCameraDevices();
    }
    return cameras_.get();
}

std::vector<std::string> TDeferredCameraDevices::Names() {
    ICameraDevices* cameras = Cameras();
    return cameras != nullptr ? cameras->Names() : std::vector<std::string>{};
}

bool TDeferredCameraDevices::StartPreview(int index, PictureHandler onPicture) {
    ICameraDevices* cameras = Cameras();
    return cameras != nullptr && cameras->StartPreview(index, std::move(onPicture));
}

// Stopping what never started loads nothing.
void TDeferredCameraDevices::StopPreview() {
    if (cameras_)
        cameras_->StopPreview();
}

bool TDeferredCameraDevices::Previewing() const {
    return cameras_ && cameras_->Previewing();
}

bool TDeferredCameraDevices::ShowProperties(int index) {
    ICameraDevices* cameras = Cameras();
    return cameras != nullptr && cameras->ShowProperties(index);
}

}  // namespace corvane::media
