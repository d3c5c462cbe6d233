#include "Platform/Gui/Region.h"

#include <algorithm>
#include <iterator>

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

namespace {

// Whether `r` may follow `last` in one y-x banded list: beside it in its band
// (a gap between them), or in a band below.
bool ContinuesBands(const TRect& last, const TRect& r) {
    if (r.Top == last.Top && r.Bottom == last.Bottom)
        return r.Left > last.Right;
    return r.Top >= last.Bottom;
}

// The banded list `rects` (non-empty rectangles, each continuing the one
// before) as a region: a band with the same rectangles as the band above it,
// touching it, joins that band, so the region is the one united rectangle by
// rectangle would give, at the cost of one copy.
QRegion RegionOfBands(const TRect* rects, std::size_t count) {
    std::vector<QRect> out;
    out.reserve(count);
    std::size_t bandStart = 0;  // in `out`
    for (std::size_t i = 0; i < count;) {
        std::size_t end = i + 1;
        while (end < count && rects[end].Top == rects[i].Top)
            ++end;
        const std::size_t n = end - i, above = out.size() - bandStart;
        bool same = above == n && out[bandStart].bottom() + 1 == rects[i].Top;
        for (std::size_t k = 0; same && k < n; ++k)
            same = out[bandStart + k].left() == rects[i + k].Left &&
                   out[bandStart + k].right() + 1 == rects[i + k].Right;
        if (same) {
            for (std::size_t k = bandStart; k < out.size(); ++k)
                out[k].setBottom(rects[i].Bottom - 1);
        } else {
            bandStart = out.size();
            for (std::size_t k = i; k < end; ++k)
                out.push_back(ToQRect(rects[k]));
        }
        i = end;
    }
    QRegion region;
    region.setRects(out.data(), static_cast<int>(out.size()));
    return region;
}

}  // namespace

HRGN CreateRegionFromRects(const std::vector<TRect>& rects) {
    auto* data = new TRegionData;
    const bool anyEmpty = std::any_of(rects.begin(), rects.end(), [](const TRect& r) { return r.IsEmpty(); });
    std::vector<TRect> kept;
    if (anyEmpty)
        std::copy_if(rects.begin(), rects.end(), std::back_inserter(kept),
                     [](const TRect& r) { return !r.IsEmpty(); });
    const std::vector<TRect>& list = anyEmpty ? kept : rects;
    // Shapes cut from masks come as y-x bands (QRegion's own form) and are
    // taken whole; where a rectangle overlaps or goes back up, the next list
    // starts, and the lists are united.
    std::size_t start = 0;
    for (std::size_t i = 1; i <= list.size(); ++i)
        if (i == list.size() || !ContinuesBands(list[i - 1], list[i])) {
            data->region += RegionOfBands(list.data() + start, i - start);
            start = i;
        }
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
