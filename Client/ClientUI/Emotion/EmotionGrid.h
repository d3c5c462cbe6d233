#pragma once
// Where the emotion picker's thumbnails sit: pages of 15 columns by 6 rows
// of 30-pixel cells, laid side by side; the grid shows one page at a time.
//
//   x: 0   30  60 ...            450
//      +---+---+---+-- ... --+---+  y: 0
//      | 0 | 1 | 2 |         |14 |
//      +---+---+---+-- ... --+---+  30
//      |15 |16 |   ...            ...   (6 rows, 90 cells a page)
//      +---+---+---+-- ... --+---+  180
//
// Each thumbnail is drawn 3 pixels into its cell.

#include "Platform/Base/Geometry.h"

class TEmotionGrid {
public:
    static constexpr int CellSize = 30;
    static constexpr int Columns = 15;
    static constexpr int Rows = 6;
    static constexpr int PerPage = Columns * Rows;
    static constexpr int PageWidth = Columns * CellSize;
    static constexpr int ThumbnailInset = 3;
    // The grid's own size: one pixel more than the cells for the last lines.
    static constexpr int GridWidth = PageWidth + 1;
    static constexpr int GridHeight = Rows * CellSize + 2;

    // Where the preview goes for a hovered cell: beside a cell near the left
    // edge it moves right, near the right edge left, else it stays put.
    enum class TPreviewSide { Keep, TopRight, TopLeft };

    // Pages needed for `count` thumbnails.
    static int PageCount(int count);
    // The index of the cell at a grid point on `page`; -1 outside the cells.
    static int IndexAt(int x, int y, int page);
    // The cell of `index` on its own page, in grid coordinates.
    static corvane::TRect CellRect(int index);
    static int PageOf(int index) { return index / PerPage; }
    static int ColumnOf(int index) { return index % PerPage % Columns; }
    static TPreviewSide PreviewSide(int index);
};
