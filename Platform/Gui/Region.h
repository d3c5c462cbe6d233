#pragma once
// Regions: sets of pixels used as window shapes and clips. Handles are owned
// by whoever created them until given to a window with SetWindowRgn.

#include <memory>
#include <vector>

#include "Platform/Gui/Types.h"

namespace corvane {

enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum : int { REGION_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const TRect& r);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
// The union of the rectangles (what the skin library builds from a mask).
HRGN CreateRegionFromRects(const std::vector<TRect>& rects);
// dest := a op b; returns the kind of the result.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
bool PtInRegion(HRGN region, int x, int y);
bool EqualRgn(HRGN a, HRGN b);
int GetRgnBox(HRGN region, TRect& box);
std::vector<TRect> RegionRects(HRGN region);
void DeleteRegion(HRGN region);
inline bool DeleteObject(HRGN region) {
    DeleteRegion(region);
    return region != nullptr;
}

struct TRegionDelete {
    void operator()(TRegionData* r) const { DeleteRegion(r); }
};
using TRegionPtr = std::unique_ptr<TRegionData, TRegionDelete>;

}  // namespace corvane
