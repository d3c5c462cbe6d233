#pragma once
// Writing a painter's pixels row by row: where a painter of a raster backing
// store can be bypassed for opaque rectangles known to lie inside its paint.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <span>

namespace corvane {

// The picture the painter's engine draws on when its pixels can take rows as
// they are: 32-bit pixels no other picture shares (a raster backing store),
// unscaled, at a whole-pixel offset (`offset`: where the painter's point
// (0, 0) lies on it). Nothing otherwise (a grab into a pixmap, a scaled
// screen), for the painter to draw.
QImage* RowTarget(QPainter& painter, QPoint& offset);

// Fills `rects` (in the painter's coordinates, each inside the region being
// painted) with the opaque `color` written straight into the rows of the
// painter's backing store: the pixels the painter's fills would give, with
// none of its clipping. Answers false, having written nothing, where the
// painter must fill them (no such store, a colour or painter that blends).
bool FillRows(QPainter& painter, std::span<const QRect> rects, const QColor& color);

}  // namespace corvane
