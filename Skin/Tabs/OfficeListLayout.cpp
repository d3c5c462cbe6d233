/*
 * Stacks rows of differing heights into rectangles, works out how far they can scroll, and picks
 * the row a key press moves to. Callers pass the rows and the scroll offset on each call, since
 * nothing is kept between calls. The scroll functions work from the unscrolled content bottom in
 * the layout, so their results do not depend on the offset it was made with.
 */
#include "Skin/Tabs/OfficeListLayout.h"

#include <algorithm>

namespace corvane {
namespace {

bool Target(const TskOfficeRow& row) {
    return row.Enabled && !row.Header;
}

int Count(const std::vector<TskOfficeRow>& rows) {
    return static_cast<int>(rows.size());
}

// Walks from `from` to `to` (both included): once a header has been passed
// the first target met is taken, otherwise the last target met.
int PageWalk(const std::vector<TskOfficeRow>& rows, int from, int to) {
    // Both ends must be valid row indexes, as neither is checked here. Going from 7 to 4 over
    // enabled items gives 4, but with a header at 6 it gives 5, the nearest item of the group just
    // entered.
    const int step = to >= from ? 1 : -1;
    bool crossedHeader = false;
    int last = -1;
    for (int i = from;; i += step) {
        const TskOfficeRow& row = rows[std::size_t(i)];
        if (row.Header)
            crossedHeader = true;
        else if (Target(row)) {
            if (crossedHeader)
                return i;
            last = i;
        }
        if (i == to)
            break;
    }
    return last;
}

}  // namespace

TskOfficeLayout LayOutOfficeItems(const std::vector<TskOfficeRow>& rows, const TRect& area,
                                  int scrollOffset) {
    TskOfficeLayout out;
    // y stays in unscrolled coordinates; the offset is taken off only in the rectangles.
    int y = area.Top;
    for (const TskOfficeRow& row : rows) {
        TRect r(area.Left, y - scrollOffset, area.Right, y + row.Height - scrollOffset);
        const bool topIn = r.Top >= area.Top && r.Top < area.Bottom;
        const bool bottomIn = r.Bottom >= area.Top && r.Bottom < area.Bottom;
        // A row taller than the area can have both edges outside it, as -10..120 does for an area
        // of 0..100, and only this test finds it.
        const bool covers = r.Top <= area.Top && r.Bottom >= area.Bottom;
        const bool visible = topIn || bottomIn || covers;
        if (visible)
            out.VisibleBottom = r.Bottom;
        out.ItemRects.push_back(r);
        out.Visible.push_back(visible);
        y += row.Height;
    }
    out.ItemsBottom = y;
    return out;
}

TskOfficeScrollRange OfficeScrollRange(const TskOfficeLayout& layout, const TRect& area) {
    TskOfficeScrollRange range{layout.ItemsBottom - area.Top, area.Height()};
    if (range.Max <= range.PageSize)
        return {};
    return range;
}

int MaxOfficeScrollOffset(const TskOfficeLayout& layout, const TRect& area) {
    // Ten rows of 30 in an area 100 high give 300 - 100 = 200. Short content would go negative;
    // the floor of 0 also keeps the bounds of the clamp in OfficeOffsetToShow in order.
    return std::max(0, layout.ItemsBottom - area.Top - area.Height());
}

int OfficeOffsetToShow(const std::vector<TskOfficeRow>& rows, int index, const TRect& area,
                       int scrollOffset) {
    if (index < 0 || index >= Count(rows))
        return scrollOffset;
    const TskOfficeLayout layout = LayOutOfficeItems(rows, area, scrollOffset);
    const TRect r = layout.ItemRects[std::size_t(index)];
    TRect unscrolled = r;
    // Adding the offset back gives the row's place at offset 0, from which the new offset is
    // measured.
    unscrolled.Offset(0, scrollOffset);
    int offset = scrollOffset;
    if (r.Top <= area.Top)
        offset = index == 1 && rows[0].Header ? 0 : unscrolled.Top - area.Top;
    else if (r.Bottom >= area.Bottom)
        offset = unscrolled.Bottom - area.Bottom;
    return std::clamp(offset, 0, MaxOfficeScrollOffset(layout, area));
}

int OfficeFindUp(const std::vector<TskOfficeRow>& rows, int itemIndex) {
    // The search starts beside itemIndex, never on it; an index past the end starts at the last
    // row.
    for (int i = std::min(itemIndex, Count(rows)) - 1; i >= 0; --i)
        if (Target(rows[std::size_t(i)]))
            return i;
    return -1;
}

int OfficeFindDown(const std::vector<TskOfficeRow>& rows, int itemIndex) {
    // An itemIndex of -1, meaning no current item, starts the search at row 0.
    for (int i = std::max(itemIndex + 1, 0); i < Count(rows); ++i)
        if (Target(rows[std::size_t(i)]))
            return i;
    return -1;
}

int OfficeFindPageUp(const std::vector<TskOfficeRow>& rows, int itemIndex, int pageItems) {
    if (itemIndex <= 0 || rows.empty())
        return -1;
    const int from = std::min(itemIndex, Count(rows)) - 1;
    return PageWalk(rows, from, std::max(0, itemIndex - 1 - std::max(pageItems, 1)));
}

int OfficeFindPageDown(const std::vector<TskOfficeRow>& rows, int itemIndex, int pageItems) {
    const int start = std::max(itemIndex + 1, 0);
    if (start >= Count(rows))
        return -1;
    // The bound at the last row keeps the walk inside the list, and a pageItems below 1 counts as
    // 1.
    return PageWalk(rows, start, std::min(Count(rows) - 1, start + std::max(pageItems, 1)));
}

}  // namespace corvane
