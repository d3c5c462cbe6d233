#include "Platform/Gui/RegionFills.h"

#include <algorithm>

namespace corvane {

namespace {

// `r` grown down while the band just below it holds a rectangle spanning
// it; `next` is where the bands below `r`'s own begin.
QRect GrownDown(QRect r, const QRect* next, const QRect* end) {
    for (const QRect* q = next; q != end && q->top() <= r.bottom() + 1; ++q) {
        if (q->top() != r.bottom() + 1)
            continue;  // still in `r`'s band
        if (q->left() <= r.left() && q->right() >= r.right())
            r.setBottom(q->bottom());
    }
    return r;
}

}  // namespace

int CoveringFills(const QRegion& region, std::span<QRect> out) {
    if (region.rectCount() > static_cast<int>(out.size()))
        return -1;
    const QRect* const begin = region.begin();
    const QRect* const end = region.end();
    int count = 0;
    for (const QRect* r = begin; r != end; ++r) {
        const auto covers = [r](const QRect& fill) { return fill.contains(*r); };
        if (std::any_of(out.begin(), out.begin() + count, covers))
            continue;
        out[static_cast<std::size_t>(count++)] = GrownDown(*r, r + 1, end);
    }
    return count;
}

}  // namespace corvane
