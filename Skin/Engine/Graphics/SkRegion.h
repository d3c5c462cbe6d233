#pragma once
// A window region as the skin library builds it: a union of rectangles. The
// window layer turns it into its own region type when it shapes a window.

#include <vector>

#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

class TskRegion {
public:
    TskRegion() = default;
    explicit TskRegion(std::vector<TRect> rects);
    static TskRegion FromRect(const TRect& r);

    // No rectangle at all: the system's "no region" (0).
    bool Empty() const { return rects_.empty(); }
    const std::vector<TRect>& Rects() const { return rects_; }
    void Union(const TskRegion& other);
    // Hands the region's storage, as it is, to a builder that writes non-
    // empty rectangles over it from the start, grows it where it needs more
    // and cuts it to what it wrote: rebuilding a region of the same shape
    // again allocates, clears and copies nothing.
    std::vector<TRect>& Rewrite() { return rects_; }
    void Offset(int dx, int dy);
    bool Contains(int x, int y) const;
    // The smallest rectangle holding every rectangle; empty for an empty region.
    TRect Bounds() const;

private:
    std::vector<TRect> rects_;
};

}  // namespace corvane::skin
