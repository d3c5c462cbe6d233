#pragma once
// The larger view of a video window's pictures that its zoom button opens:
// a plain window painting the newest picture over its whole client area.

#include <memory>

#include "Platform/Gui/Form.h"
#include "Platform/Media/Engine/IAVEngine.h"

class TAVZoomView : public corvane::TForm {
public:
    static constexpr int ScaleFactor = 2;

    explicit TAVZoomView(corvane::TComponent* owner);

    // Shows `picture` (null: black); the window takes twice its size the
    // first time a picture comes.
    void SetPicture(std::shared_ptr<const corvane::media::TAVPicture> picture);
    std::shared_ptr<const corvane::media::TAVPicture> Picture() const { return picture_; }

private:
    std::shared_ptr<const corvane::media::TAVPicture> picture_;
    bool sized_ = false;
};
