/*
 * Fills rectangles with an opaque colour by storing 32-bit pixels straight into the image behind a
 * raster painter. FillRows turns away colours and painter states that would blend, then RowTarget
 * yields the image and the shift from painter to image coordinates. Both refusals come before the
 * first store, so the caller can still let the painter draw everything.
 */
#include "Platform/Gui/RowTarget.h"

#include <QPaintEngine>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstring>

namespace corvane {

namespace {

constexpr int kQRgbBytes = sizeof(QRgb);

// Four pixels a store: most fills are columns a few pixels wide, where a
// row's overhead and its stores are the whole cost.
void FillRow(uchar* row, int width, const std::array<QRgb, 4>& four) {
    // A width of 7 takes one store of four pixels, then three single ones.
    int x = 0;
    for (; x + 4 <= width; x += 4)
        std::memcpy(row + x * kQRgbBytes, four.data(), sizeof four);
    for (; x < width; ++x)
        std::memcpy(row + x * kQRgbBytes, four.data(), kQRgbBytes);
}

}  // namespace

QImage* RowTarget(QPainter& painter, QPoint& offset) {
    const QPaintEngine* engine = painter.paintEngine();
    const QTransform& toDevice = painter.deviceTransform();
    // The order of the tests matters: the null checks guard the calls after them, and the device
    // type makes the cast to QImage below valid. A shift of 0.5 fails the comparison with its
    // truncated value.
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image || toDevice.type() > QTransform::TxTranslate ||
        toDevice.dx() != std::trunc(toDevice.dx()) || toDevice.dy() != std::trunc(toDevice.dy()))
        return nullptr;
    auto* target = static_cast<QImage*>(engine->paintDevice());
    // On a shared image bits() would make a deep copy first, so only a detached one is accepted.
    if ((target->format() != QImage::Format_RGB32 &&
         target->format() != QImage::Format_ARGB32_Premultiplied) ||
        !target->isDetached() || target->devicePixelRatio() != 1.0)
        return nullptr;
    offset = QPoint(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
    return target;
}

bool FillRows(QPainter& painter, std::span<const QRect> rects, const QColor& color) {
    if (color.alpha() != 255 || painter.opacity() != 1.0 ||
        (painter.compositionMode() != QPainter::CompositionMode_SourceOver &&
         painter.compositionMode() != QPainter::CompositionMode_Source))
        return false;
    QPoint offset;
    QImage* target = RowTarget(painter, offset);
    if (target == nullptr)
        return false;
    // Opaque, so the same pixel with or without premultiplied alpha.
    const QRgb pixel = color.rgba();
    const std::array<QRgb, 4> four{pixel, pixel, pixel, pixel};
    // The image's bounds in painter coordinates. With an offset of (10, 5) they start at (-10,
    // -5), so a rectangle cut to them and shifted back starts at (0, 0) or later and no row
    // pointer leaves the buffer.
    const QRect reach = target->rect().translated(-offset);
    const qsizetype stride = target->bytesPerLine();
    uchar* const bits = target->bits();  // once: each scanLine asks whether to detach
    for (const QRect& r : rects) {
        const QRect piece = r.intersected(reach).translated(offset);
        if (piece.isEmpty())
            continue;
        uchar* row = bits + piece.top() * stride + piece.left() * kQRgbBytes;
        for (int y = piece.top(); y <= piece.bottom(); ++y, row += stride)
            FillRow(row, piece.width(), four);
    }
    return true;
}

}  // namespace corvane
