#pragma once
// Fewer rectangles to fill a region with one colour. A region's rectangles
// come in bands (rows of equal top and bottom); the gaps between controls
// laid out in a grid are thin columns cut at every row of gaps, each piece
// its own rectangle. A fill may overlap another of the same colour, so a
// column grows down through every band below that spans it and is filled
// once.

#include <QRect>
#include <QRegion>
#include <span>

namespace corvane {

// The fills for `region` written to `out`: each lies inside the region and
// together they cover it. Answers how many, or -1 when the region has more
// rectangles than `out` holds (the caller then fills them one by one).
int CoveringFills(const QRegion& region, std::span<QRect> out);

}  // namespace corvane
