#pragma once
// The skin library's rectangles and the window layer's hold the same four
// edges; these convert between them where the two layers meet.

#include "Platform/Gui/Types.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

inline TRect ToGuiRect(const skin::TRect& r) {
    return Rect(r.Left, r.Top, r.Right, r.Bottom);
}

inline skin::TRect ToSkinRect(const TRect& r) {
    return skin::Rect(r.Left, r.Top, r.Right, r.Bottom);
}

}  // namespace corvane
