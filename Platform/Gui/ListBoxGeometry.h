#pragma once
// Where a list box window's items are, as a pure function of its client
// size, item height, column width and top index: one column scrolled by
// items, or (multi-column) items flowing down whole rows and then into the
// next column, scrolled by columns.

#include "Platform/Gui/Types.h"

namespace corvane {

struct TListBoxGeometry {
    int clientWidth = 0;
    int clientHeight = 0;
    int itemHeight = 16;
    int columnWidth = 64;
    bool multiColumn = false;
    int count = 0;
    int top = 0;

    // Whole rows in the client area, at least 1.
    int Rows() const;
    int ColumnWidth() const;
    int VisibleColumns() const;
    int PageItems() const;
    TRect ItemRect(int index) const;
    // The largest top index that still fills the last page.
    int MaxTop() const;
    // A top index within range (a column's first item when multi-column).
    int ClampTop(int top) const;
    // The nearest item to a point, and whether the point is off the items
    // or outside the client area. -1 without items.
    int ItemFromPoint(TPoint p, bool& outside) const;
};

}  // namespace corvane
