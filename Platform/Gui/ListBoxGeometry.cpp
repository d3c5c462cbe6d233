/*
 * Converts between item indexes, rectangles and points for one snapshot of the window's sizes and
 * top index. Rows and VisibleColumns count whole cells and are at least 1, so the other methods
 * can divide by them. Item positions are relative to `top`, so items scrolled off get negative
 * coordinates.
 */
#include "Platform/Gui/ListBoxGeometry.h"

#include <algorithm>

namespace corvane {

namespace {

int FloorDiv(int a, int b) {
    // Rounds down, where plain division rounds toward zero: -1 over 16 gives -1, not 0. b must be
    // positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int TListBoxGeometry::Rows() const {
    return std::max(1, clientHeight / std::max(1, itemHeight));
}

int TListBoxGeometry::ColumnWidth() const {
    return std::max(1, multiColumn ? columnWidth : clientWidth);
}

int TListBoxGeometry::VisibleColumns() const {
    return std::max(1, clientWidth / std::max(1, columnWidth));
}

int TListBoxGeometry::PageItems() const {
    return multiColumn ? Rows() * VisibleColumns() : Rows();
}

TRect TListBoxGeometry::ItemRect(int index) const {
    int offset = index - top;
    if (!multiColumn)
        return Bounds(0, offset * itemHeight, clientWidth, itemHeight);
    int rows = Rows();
    // With 6 rows, offset -1 gives column -1 and row 5, the bottom of the column left of the view.
    int column = FloorDiv(offset, rows);
    int row = offset - column * rows;
    return Bounds(column * ColumnWidth(), row * itemHeight, ColumnWidth(), itemHeight);
}

int TListBoxGeometry::MaxTop() const {
    if (!multiColumn)
        return std::max(0, count - Rows());
    int rows = Rows();
    int columns = (count + rows - 1) / rows;
    return std::max(0, columns - VisibleColumns()) * rows;
}

int TListBoxGeometry::ClampTop(int value) const {
    value = std::clamp(value, 0, MaxTop());
    return multiColumn ? value - value % Rows() : value;
}

int TListBoxGeometry::ItemFromPoint(TPoint p, bool& outside) const {
    outside = p.X < 0 || p.Y < 0 || p.X >= clientWidth || p.Y >= clientHeight;
    // Returns early because the clamp below needs count - 1 to be at least 0.
    if (count == 0) {
        outside = true;
        return -1;
    }
    int index;
    if (!multiColumn) {
        index = top + FloorDiv(p.Y, itemHeight);
    } else {
        int rows = Rows();
        // A point in the strip under the last whole row counts as that row; unclamped, it would
        // name an item of the next column.
        int row = std::clamp(FloorDiv(p.Y, itemHeight), 0, rows - 1);
        index = top + FloorDiv(p.X, ColumnWidth()) * rows + row;
    }
    if (index < 0 || index >= count) {
        outside = true;
        index = std::clamp(index, 0, count - 1);
    }
    return index;
}

}  // namespace corvane
