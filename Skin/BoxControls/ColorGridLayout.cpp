/*
 * Fixes cell size and block origin in the constructor; CellRect derives each cell from them and
 * CellAt searches those same rectangles, so a gap gives -1.
 */
#include "Skin/BoxControls/ColorGridLayout.h"

#include <algorithm>

namespace corvane {

TColorGridLayout::TColorGridLayout(const TRect& client, int cols, int rows, int cells)
    : cols_(std::max(cols, 1)), rows_(std::max(rows, 1)), cells_(std::clamp(cells, 0, cols_ * rows_)) {
    // Rounds down: 100 pixels and 12 columns give (100 - 24) / 12 = 6, a block of 96 and an offset
    // of 2.
    cellW_ = (client.Width() - 2 * cols_) / cols_;
    cellH_ = (client.Height() - 2 * rows_) / rows_;
    const int blockW = (cellW_ + 2) * cols_, blockH = (cellH_ + 2) * rows_;
    left_ = client.Left + client.Width() / 2 - blockW / 2;
    top_ = client.Top + client.Height() / 2 - blockH / 2;
}

TRect TColorGridLayout::CellRect(int index) const {
    const int r = index / cols_, c = index % cols_;
    return Bounds(left_ + 1 + c * (cellW_ + 2), top_ + 1 + r * (cellH_ + 2), cellW_, cellH_);
}

int TColorGridLayout::CellAt(TPoint p) const {
    for (int k = 0; k < cells_; ++k)
        if (CellRect(k).Contains(p))
            return k;
    return -1;
}

}  // namespace corvane
