#pragma once
// The cameras the user can choose from, and a preview of one of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane::media {

using PictureHandler = std::function<void(std::shared_ptr<const TAVPicture> picture)>;

class ICameraDevices {
public:
    virtual ~ICameraDevices() = default;

    // Device names in device order.
    virtual std::vector<std::string> Names() = 0;
    // Shows camera `index`: its pictures reach `onPicture` on the main thread
    // until StopPreview. False when it cannot start (nothing then runs).
    virtual bool StartPreview(int index, PictureHandler onPicture) = 0;
    virtual void StopPreview() = 0;
    virtual bool Previewing() const = 0;
    // The camera's own settings dialog; false when it has none.
    virtual bool ShowProperties(int index) = 0;
};

}  // namespace corvane::media
