#pragma once
// The office list box's layout and navigation, as pure functions of its rows:
// items stacked from the top of the items area and moved up by the scroll
// offset, the scroll range, the offset that brings an item into view, and
// the keyboard's targets (enabled ordinary items; headers open groups).

#include <vector>

#include "Platform/Base/Geometry.h"

namespace corvane {

struct TskOfficeRow {
    int Height = 30;
    bool Header = false;
    bool Enabled = true;
};

struct TskOfficeLayout {
    std::vector<TRect> ItemRects;
    std::vector<bool> Visible;
    // Unscrolled bottom of the last item.
    int ItemsBottom = 0;
    // Bottom of the last visible item, 0 when none.
    int VisibleBottom = 0;
};

TskOfficeLayout LayOutOfficeItems(const std::vector<TskOfficeRow>& rows, const TRect& itemsRect,
                                  int scrollOffset);

// The scroll bar's range: Max is the content height and PageSize the items
// area's; both 0 when everything fits.
struct TskOfficeScrollRange {
    int Max = 0;
    int PageSize = 0;
};
TskOfficeScrollRange OfficeScrollRange(const TskOfficeLayout& layout, const TRect& itemsRect);

// The largest offset that still leaves no empty space below the last item.
int MaxOfficeScrollOffset(const TskOfficeLayout& layout, const TRect& itemsRect);

// The offset that shows item `index` whole: an item above the area comes to
// its top (the second item of a list opening with a header scrolls to the
// very top, header included), one below to its bottom; held to the content.
int OfficeOffsetToShow(const std::vector<TskOfficeRow>& rows, int index, const TRect& itemsRect,
                       int scrollOffset);

// Keyboard targets from `itemIndex`; -1 for none. `pageItems` is how many
// items a page move spans.
int OfficeFindUp(const std::vector<TskOfficeRow>& rows, int itemIndex);
int OfficeFindDown(const std::vector<TskOfficeRow>& rows, int itemIndex);
int OfficeFindPageUp(const std::vector<TskOfficeRow>& rows, int itemIndex, int pageItems);
int OfficeFindPageDown(const std::vector<TskOfficeRow>& rows, int itemIndex, int pageItems);

}  // namespace corvane
