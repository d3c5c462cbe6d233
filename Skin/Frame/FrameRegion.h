#pragma once
// The window region of a skinned form: the frame's rectangle without a
// skin, else the skin's mask laid out over the frame's size (its border
// strips around the inner mask area), or the whole rectangle where the skin
// has no mask or the layered border draws the frame. The strips are kept
// for the hit test.

#include "Skin/Frame/FrameHitTest.h"

namespace corvane {

class TskSkinFrame;

class TskFrameRegion {
public:
    explicit TskFrameRegion(TskSkinFrame& frame);

    void SetPlain();
    void SetSkin();
    // The frame point lies inside the mask.
    bool InMask(TPoint p) const;

private:
    TskSkinFrame& frame_;
    TskMaskStrips maskStrips_;
};

}  // namespace corvane
