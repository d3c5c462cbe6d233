/*
 * Converts between emotion indexes, pages and grid pixels; indexes run row by row through a page
 * and on into the next.
 */
#include "Client/ClientUI/Emotion/EmotionGrid.h"

int TEmotionGrid::PageCount(int count) {
    return count <= 0 ? 0 : (count + PerPage - 1) / PerPage;
}

int TEmotionGrid::IndexAt(int x, int y, int page) {
    // Tested before dividing, since -5 / 30 gives 0 and would pass for the first cell.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / CellSize;
    const int row = y / CellSize;
    if (column >= Columns || row >= Rows)
        return -1;
    // Point (65, 35) on page 1 is column 2, row 1: 2 + 15 + 90 = 107.
    return column + row * Columns + PerPage * page;
}

corvane::TRect TEmotionGrid::CellRect(int index) {
    const int onPage = index % PerPage;
    const int left = onPage % Columns * CellSize;
    const int top = onPage / Columns * CellSize;
    // A cell's frame covers its own lines and the next ones: 31 x 31.
    return {left, top, left + CellSize + 1, top + CellSize + 1};
}

TEmotionGrid::TPreviewSide TEmotionGrid::PreviewSide(int index) {
    const int column = ColumnOf(index);
    if (column < 4)
        return TPreviewSide::TopRight;
    if (column > 10)
        return TPreviewSide::TopLeft;
    return TPreviewSide::Keep;
}
