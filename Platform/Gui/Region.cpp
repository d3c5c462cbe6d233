#include "Platform/Gui/Region.h"

#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/RegionData.h"

namespace corvane {

namespace {

int Kind(const QRegion& r) {
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    auto* data = new TRegionData;
    if (right > left && bottom > top)
        data->region = QRegion(left, top, right - left, bottom - top);
    return data;
}

HRGN CreateRectRgnIndirect(const TRect& r) {
    return CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    auto* data = new TRegionData;
    if (right > left && bottom > top)
        data->region = QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
    return data;
}

HRGN CreateRegionFromRects(const std::vector<TRect>& rects) {
    auto* data = new TRegionData;
    // QRegion::setRects wants y-x sorted bands that never overlap; shapes cut
    // from masks come in any order and may overlap, so they are united.
    for (const auto& r : rects)
        if (!r.IsEmpty())
            data->region += ToQRect(r);
    return data;
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    if (!dest || !a || (mode != RGN_COPY && !b))
        return REGION_ERROR;
    switch (mode) {
        case RGN_AND:
            dest->region = a->region.intersected(b->region);
            break;
        case RGN_OR:
            dest->region = a->region.united(b->region);
            break;
        case RGN_XOR:
            dest->region = a->region.xored(b->region);
            break;
        case RGN_DIFF:
            dest->region = a->region.subtracted(b->region);
            break;
        case RGN_COPY:
            dest->region = a->region;
            break;
        default:
            return REGION_ERROR;
    }
    return Kind(dest->region);
}

int OffsetRgn(HRGN region, int dx, int dy) {
    if (!region)
        return REGION_ERROR;
    region->region.translate(dx, dy);
    return Kind(region->region);
}

bool PtInRegion(HRGN region, int x, int y) {
    return region && region->region.contains(QPoint(x, y));
}

bool EqualRgn(HRGN a, HRGN b) {
    return a && b && a->region == b->region;
}

int GetRgnBox(HRGN region, TRect& box) {
    if (!region)
        return REGION_ERROR;
    box = region->region.isEmpty() ? TRect{} : FromQRect(region->region.boundingRect());
    return Kind(region->region);
}

std::vector<TRect> RegionRects(HRGN region) {
    std::vector<TRect> out;
    if (region)
        for (const QRect& r : region->region)
            out.push_back(FromQRect(r));
    return out;
}

void DeleteRegion(HRGN region) {
    delete region;
}

}  // namespace corvane
