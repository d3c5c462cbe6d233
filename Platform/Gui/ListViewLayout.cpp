/*
 * Turns a snapshot of the view's geometry into rectangles, hit tests and scroll limits without
 * touching a window. CellOf places an item's whole cell with scrolling applied; ItemRect and
 * StateRect cut that cell into parts, SubItemRect adds the columns, and HitTest goes the other
 * way, getting an index by division and then confirming it against the same rectangles. Report
 * view scrolls down in rows through topIndex, the other views in pixels through scroll.Y. No
 * method here changes the geometry, so a change to items, columns or scrolling needs a new layout.
 */
#include "Platform/Gui/ListViewLayout.h"

#include <algorithm>
#include <numeric>

namespace corvane {

int TListViewLayout::RowHeight() const {
    // With text 13 high and 16-pixel images the row is 16; without images it is 15. The final 1
    // keeps RowHeight usable as a divisor.
    return std::max({g_.textHeight + 2, g_.smallImage.cy, g_.stateImage.cy, 1});
}

int TListViewLayout::CountPerPage() const {
    if (g_.view == vsList)
        return std::max(1, ItemsPerRow() * (g_.client.cy / std::max(1, g_.iconSpacing.cy)));
    if (!Report())
        return g_.count;
    return std::max(1, (g_.client.cy - g_.headerHeight) / RowHeight());
}

int TListViewLayout::ItemsPerRow() const {
    return std::max(1, g_.client.cx / std::max(1, g_.iconSpacing.cx));
}

int TListViewLayout::ColumnLeft(int column) const {
    int left = -g_.scroll.X;
    for (int i = 0; i < column && i < static_cast<int>(g_.columnWidths.size()); ++i)
        left += g_.columnWidths[i];
    return left;
}

int TListViewLayout::TotalColumnWidth() const {
    return std::accumulate(g_.columnWidths.begin(), g_.columnWidths.end(), 0);
}

TRect TListViewLayout::CellOf(int index) const {
    if (Report()) {
        int top = g_.headerHeight + (index - g_.topIndex) * RowHeight();
        return Rect(-g_.scroll.X, top, -g_.scroll.X + TotalColumnWidth(), top + RowHeight());
    }
    int perRow = ItemsPerRow();
    int column = index % perRow, row = index / perRow;
    return Bounds(column * g_.iconSpacing.cx - g_.scroll.X, row * g_.iconSpacing.cy - g_.scroll.Y,
                  g_.iconSpacing.cx, g_.iconSpacing.cy);
}

TRect TListViewLayout::StateRect(int index) const {
    TRect cell = CellOf(index);
    if (Report())
        return Rect(cell.Left, cell.Top, cell.Left + g_.stateImage.cx, cell.Bottom);
    // Icon view: the state image sits left of the large image, at its bottom.
    TRect icon = ItemRect(index, LVIR_ICON);
    int imageLeft = icon.Left + (icon.Width() - g_.largeImage.cx) / 2;
    return Rect(imageLeft - g_.stateImage.cx, icon.Bottom - g_.stateImage.cy, imageLeft, icon.Bottom);
}

TRect TListViewLayout::ItemRect(int index, int code) const {
    TRect cell = CellOf(index);
    if (Report()) {
        int firstRight = cell.Left + (g_.columnWidths.empty() ? 0 : g_.columnWidths[0]);
        // Parts are clipped to the first column: at width 20 with 16-pixel state and small images,
        // the icon spans 16 to 20 and the label is empty.
        int iconLeft = std::min(cell.Left + g_.stateImage.cx, firstRight);
        int iconRight = std::min(iconLeft + g_.smallImage.cx, firstRight);
        switch (code) {
            case LVIR_ICON:
                return Rect(iconLeft, cell.Top, iconRight, cell.Bottom);
            case LVIR_LABEL:
                return Rect(iconRight, cell.Top, firstRight, cell.Bottom);
            case LVIR_SELECTBOUNDS:
                return Rect(iconLeft, cell.Top, firstRight, cell.Bottom);
            default:
                return cell;
        }
    }
    TRect icon =
        Rect(cell.Left, cell.Top, cell.Right, std::min(cell.Bottom, cell.Top + g_.largeImage.cy + 4));
    switch (code) {
        case LVIR_ICON:
            return icon;
        case LVIR_LABEL:
            return Rect(cell.Left, icon.Bottom, cell.Right, cell.Bottom);
        default:
            return cell;
    }
}

TRect TListViewLayout::SubItemRect(int index, int subItem, int code) const {
    // Sub-item 0 keeps the requested part; a negative sub-item, or a later one outside report
    // view, gets the whole item.
    if (!Report() || subItem <= 0)
        return ItemRect(index, subItem == 0 && code != LVIR_BOUNDS ? code : LVIR_BOUNDS);
    TRect cell = CellOf(index);
    int left = ColumnLeft(subItem);
    int width = subItem < static_cast<int>(g_.columnWidths.size()) ? g_.columnWidths[subItem] : 0;
    if (code == LVIR_ICON)
        return Rect(left, cell.Top, left + std::min(g_.smallImage.cx, width), cell.Bottom);
    return Rect(left, cell.Top, left + width, cell.Bottom);
}

TLVHitTestInfo TListViewLayout::HitTest(TPoint p, bool rowSelect) const {
    TLVHitTestInfo info;
    info.pt = p;
    if (p.X < 0)
        info.flags |= LVHT_TOLEFT;
    if (p.X >= g_.client.cx)
        info.flags |= LVHT_TORIGHT;
    if (p.Y < 0)
        info.flags |= LVHT_ABOVE;
    if (p.Y >= g_.client.cy)
        info.flags |= LVHT_BELOW;
    if (info.flags)
        return info;
    int index = -1;
    if (Report()) {
        if (p.Y >= g_.headerHeight)
            index = g_.topIndex + (p.Y - g_.headerHeight) / RowHeight();
    } else {
        int perRow = ItemsPerRow();
        int column = (p.X + g_.scroll.X) / std::max(1, g_.iconSpacing.cx);
        // A point right of the last full cell must be dropped, or with three per row, column 3 of
        // row 0 would be taken for item 3, which starts the next row.
        if (column < perRow)
            index = (p.Y + g_.scroll.Y) / std::max(1, g_.iconSpacing.cy) * perRow + column;
    }
    info.flags = LVHT_NOWHERE;
    if (index < 0 || index >= g_.count)
        return info;
    UINT where = 0;
    // The state area is tested first because in icon view it can lie inside the icon rectangle,
    // which spans the whole cell width.
    if (StateRect(index).Contains(p) && g_.stateImage.cx > 0)
        where = LVHT_ONITEMSTATEICON;
    else if (ItemRect(index, LVIR_ICON).Contains(p))
        where = LVHT_ONITEMICON;
    else if (ItemRect(index, LVIR_LABEL).Contains(p))
        where = LVHT_ONITEMLABEL;
    if (Report() && !where && ItemRect(index, LVIR_BOUNDS).Contains(p)) {
        for (int c = 1; c < static_cast<int>(g_.columnWidths.size()); ++c)
            if (SubItemRect(index, c, LVIR_BOUNDS).Contains(p))
                info.iSubItem = c;
        // Beside the first column only a whole-row selection finds the item.
        if (rowSelect)
            where = LVHT_ONITEMLABEL;
    }
    if (where) {
        info.flags = where;
        info.iItem = index;
    }
    return info;
}

TSize TListViewLayout::ContentSize() const {
    if (Report())
        return {TotalColumnWidth(), g_.count * RowHeight()};
    int perRow = ItemsPerRow();
    // Rounds up: 7 items at 3 per row give (7 + 2) / 3 = 3 rows, the last partly filled; no items
    // give 0.
    int rows = (g_.count + perRow - 1) / perRow;
    return {std::min(g_.count, perRow) * g_.iconSpacing.cx, rows * g_.iconSpacing.cy};
}

int TListViewLayout::MaxTop() const {
    // Counted in rows here and in pixels below: 50 rows with 12 per page give 38, which leaves the
    // last row at the bottom of the page.
    if (Report())
        return std::max(0, g_.count - CountPerPage());
    return std::max(0, ContentSize().cy - g_.client.cy);
}

int TListViewLayout::MaxScrollX() const {
    return std::max(0, ContentSize().cx - g_.client.cx);
}

int TListViewLayout::TopItem() const {
    if (g_.count == 0)
        return -1;
    if (Report())
        return std::min(g_.topIndex, g_.count - 1);
    // Division drops the part row: 160 pixels at spacing 75 is row 2, so with three per row the
    // answer is item 6, capped at the last item.
    int row = g_.scroll.Y / std::max(1, g_.iconSpacing.cy);
    return std::min(row * ItemsPerRow(), g_.count - 1);
}

}  // namespace corvane
