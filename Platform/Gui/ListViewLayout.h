#pragma once
// Where a list view puts its items, as a pure function of its geometry: the
// rectangles of an item and of its sub-items, the item at a point, rows per
// page and the extent of the content.
//
// Report view: a header band on top, then rows of RowHeight, scrolled by
// whole rows (TopIndex) and sideways by pixels. Each row is cut into the
// columns; column 0 holds, from the left:
//
//   | state (check box or state image) | small image | label ......... | sub-item 1 | ...
//
// Icon view: cells of the icon spacing, filled left to right and then down,
// scrolled by pixels; in a cell the large image sits centred at the top with
// the label under it:
//
//   +---- spacing cx ----+
//   |     [ image ]      |   icon rectangle: image height + 4
//   |   label, wrapped   |   label rectangle: the rest of the cell
//   +--------------------+

#include <vector>

#include "Platform/Gui/ListRecords.h"
#include "Platform/Gui/Types.h"

namespace corvane {

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

struct TListViewGeometry {
    TViewStyle view = vsIcon;
    TSize client;
    int headerHeight = 0;  // report view with column headers
    std::vector<int> columnWidths;
    TSize smallImage;  // {0, 0} without an image list
    TSize largeImage;
    TSize stateImage;  // the check box or StateImages cell
    TSize iconSpacing{75, 75};
    int textHeight = 13;
    int count = 0;
    int topIndex = 0;  // report view: the first row shown
    TPoint scroll;     // pixels scrolled right and (icon view) down
};

class TListViewLayout {
public:
    explicit TListViewLayout(TListViewGeometry g) : g_(std::move(g)) {}

    const TListViewGeometry& Geometry() const { return g_; }
    bool Report() const { return g_.view == vsReport; }
    int RowHeight() const;
    // Report view: whole rows below the header (at least 1); list view: the
    // cells wholly inside the client area (at least 1); icon views: the
    // number of items, as the platform answers.
    int CountPerPage() const;
    int ItemsPerRow() const;
    // The rectangle `code` (LVIR_*) of item `index`, scrolled.
    TRect ItemRect(int index, int code) const;
    TRect SubItemRect(int index, int subItem, int code) const;
    // The state (check box) area of an item's first column.
    TRect StateRect(int index) const;
    int ColumnLeft(int column) const;
    int TotalColumnWidth() const;
    TLVHitTestInfo HitTest(TPoint p, bool rowSelect) const;
    // The whole content's width and height, unscrolled.
    TSize ContentSize() const;
    // The largest top index (report) or vertical scroll (icon view).
    int MaxTop() const;
    int MaxScrollX() const;
    // The first item shown.
    int TopItem() const;

private:
    TRect CellOf(int index) const;

    TListViewGeometry g_;
};

}  // namespace corvane
