#pragma once
// Where the swatches of a colour grid lie: Cols x Rows cells of equal size,
// each with a 1-pixel gap around it, the block centred in the client area.
// Painting and hit testing use the same numbers.

#include "Platform/Base/Geometry.h"

namespace corvane {

class TColorGridLayout {
public:
    // `cells`: how many of the Cols x Rows places have a colour (row-major);
    // the others are neither drawn nor hit.
    TColorGridLayout(const TRect& client, int cols, int rows, int cells);

    int CellCount() const { return cells_; }
    TRect CellRect(int index) const;
    // The cell containing `p`, -1 for none.
    int CellAt(TPoint p) const;

private:
    int cols_, rows_, cells_;
    int cellW_ = 0, cellH_ = 0;
    int left_ = 0, top_ = 0;
};

}  // namespace corvane
