/*
 * Builds a system region from the rectangles that make up a skin region.
 */
#include "Skin/Engine/Window/WindowRegion.h"

namespace corvane {

HRGN CreateWindowRegion(const skin::TskRegion& region) {
    if (region.Empty())
        return nullptr;
    return CreateRegionFromRects(region.Rects());
}

}  // namespace corvane
