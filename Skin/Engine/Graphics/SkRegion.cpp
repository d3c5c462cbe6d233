/*
 * Keeps a region as a plain list of rectangles: Union appends without merging, so they may
 * overlap, and the point test and bounds walk the list.
 */
#include "Skin/Engine/Graphics/SkRegion.h"

#include <utility>

namespace corvane::skin {

TskRegion::TskRegion(std::vector<TRect> rects) : rects_(std::move(rects)) {
    // Empty() looks only at the list, so rectangles without area are dropped here.
    std::erase_if(rects_, [](const TRect& r) { return IsNullRect(r); });
}

TskRegion TskRegion::FromRect(const TRect& r) {
    return TskRegion({r});
}

void TskRegion::Union(const TskRegion& other) {
    rects_.insert(rects_.end(), other.rects_.begin(), other.rects_.end());
}

void TskRegion::Offset(int dx, int dy) {
    for (TRect& r : rects_)
        r = OffsetRect(r, dx, dy);
}

bool TskRegion::Contains(int x, int y) const {
    for (const TRect& r : rects_)
        if (PtInRect(r, Point(x, y)))
            return true;
    return false;
}

TRect TskRegion::Bounds() const {
    if (rects_.empty())
        return TRect{};
    // Starting from a real rectangle keeps (0, 0) from stretching the bounds.
    TRect b = rects_.front();
    for (const TRect& r : rects_)
        b = Rect(IntMin(b.Left, r.Left), IntMin(b.Top, r.Top), IntMax(b.Right, r.Right),
                 IntMax(b.Bottom, r.Bottom));
    return b;
}

}  // namespace corvane::skin
