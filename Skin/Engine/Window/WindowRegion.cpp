#include "Skin/Engine/Window/WindowRegion.h"

#include "Skin/Engine/Window/RectConversion.h"

namespace corvane {

HRGN CreateWindowRegion(const skin::TskRegion& region) {
    if (region.Empty())
        return nullptr;
    std::vector<TRect> rects;
    rects.reserve(region.Rects().size());
    for (const skin::TRect& r : region.Rects())
        rects.push_back(ToGuiRect(r));
    return CreateRegionFromRects(rects);
}

}  // namespace corvane
