#pragma once
// Shows the newest camera picture, scaled to the control; black before the
// first one.

#include <memory>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Media/Engine/IAVEngine.h"

namespace corvane {
class TBitmap;
}

class TVideoPreview : public corvane::TCustomControl {
public:
    explicit TVideoPreview(corvane::TComponent* owner);
    ~TVideoPreview() override;

    void ShowPicture(const std::shared_ptr<const corvane::media::TAVPicture>& picture);
    // Back to black.
    void Clear();
    bool HasPicture() const { return hasPicture_; }

protected:
    void Paint() override;

private:
    std::unique_ptr<corvane::TBitmap> bitmap_;
    bool hasPicture_ = false;
};
