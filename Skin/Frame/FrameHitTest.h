#pragma once
// Non-client hit testing of the skinned and the plain frame, in frame
// coordinates (the window's top-left is 0, 0). Everything that is neither
// caption, client nor a sizing border answers HTOBJECT: the caption objects
// and what lies outside the mask.

#include <functional>

#include "Platform/Base/Geometry.h"
#include "Platform/Base/Messages.h"
#include "Platform/Base/PixelImage.h"
#include "Skin/Frame/FrameGeometry.h"

namespace corvane {

// What the hit test needs of the frame's state.
struct TskHitTestState {
    int Width = 0;
    int Height = 0;
    bool RolledUp = false;
    bool Minimized = false;
    bool Maximized = false;
    bool Sizeable = false;
    bool InSizeMove = false;
    // A caption object is under the mouse.
    bool ObjectHot = false;
    // The point lies on the caption's text area.
    std::function<bool(TPoint)> OnCaptionText;
};

// The four strips of the mask cut for the frame's size.
struct TskMaskStrips {
    TPixelImage Top, Left, Right, Bottom;
};

// The point belongs to the window's shape: inside the new mask area, or on a
// black pixel of the strip beside it.
bool PointInMask(TPoint p, const TRect& maskArea, const TskMaskStrips& strips);

// Skinned look. `inMask` is empty when the skin has no mask picture;
// `borderWidth` is how near an edge the sizing codes answer.
int SkinHitTest(TPoint p, const TskFrameGeometry& g, int borderWidth, const TskHitTestState& s,
                const std::function<bool(TPoint)>& inMask);

// Plain look: `captionRect` the plain caption, `captionHeight` its height.
int PlainHitTest(TPoint p, const TRect& captionRect, int captionHeight, const TskHitTestState& s);

}  // namespace corvane
