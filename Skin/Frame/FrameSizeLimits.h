#pragma once
// The smallest size of a framed form: the plain caption with its borders, or
// the skin's caption part and its own minimum, never below the form's wishes
// (a rolled-up form is its caption alone).

#include "Skin/Engine/Data/SkinFormParts.h"

namespace corvane {

struct TskSizeLimitInput {
    // A skin is in use; without one the plain look's numbers apply.
    bool SkinUsed = false;
    int PictureWidth = 0;
    int PictureHeight = 0;
    const TskFormInfo* FormInfo = nullptr;
    // The frame's own MinWidth and MinHeight (0: none).
    int MinWidth = 0;
    int MinHeight = 0;
    bool RolledUp = false;
    // A layered border that draws the whole frame, caption included.
    bool FullLayeredBorder = false;
    // The plain caption's height.
    int CaptionHeight = 19;
};

int FrameMinWidth(const TskSizeLimitInput& in);
int FrameMinHeight(const TskSizeLimitInput& in);

}  // namespace corvane
