/*
 * Combines two rectangles into their overlap or their bounding box, treating an empty one as
 * covering nothing.
 */
#include "Platform/Base/Geometry.h"

#include <algorithm>

namespace corvane {

bool IntersectRect(TRect& out, const TRect& a, const TRect& b) {
    out = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    if (out.IsEmpty()) {
        // Resets crossed edges: spans 0..10 and 20..30 would otherwise leave Left 20, Right 10.
        out = {};
        return false;
    }
    return true;
}

TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

}  // namespace corvane
