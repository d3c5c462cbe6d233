/*
 * Implements drawing contexts over a bitmap and the copy functions between contexts. A copy reads
 * the source context's image and draws it through the destination's painter, after a check that
 * both are there. The painter's mode and opacity are saved and restored around each image drawn,
 * since later drawing on the same context shares that painter.
 */
#include "Platform/Gui/DeviceContext.h"

namespace corvane {

TDeviceContext::TDeviceContext(QImage image) : imageHolder_(std::make_unique<QImage>(std::move(image))) {
    image_ = imageHolder_.get();
    // The painter is opened on the held image itself, so the image must stay in place for as long
    // as the painter lives.
    ownedPainter_ = std::make_unique<QPainter>(imageHolder_.get());
    painter_ = ownedPainter_.get();
}

TDeviceContext::~TDeviceContext() {
    // Only a painter made here is ended, before its image goes; a borrowed one stays active for
    // its lender.
    if (ownedPainter_)
        ownedPainter_->end();
}

namespace {

QPainter::CompositionMode ModeFor(std::uint32_t rop) {
    switch (rop) {
        case SRCPAINT:
            return QPainter::RasterOp_SourceOrDestination;
        case SRCAND:
            return QPainter::RasterOp_SourceAndDestination;
        case SRCINVERT:
            return QPainter::RasterOp_SourceXorDestination;
        default:
            return QPainter::CompositionMode_Source;
    }
}

// The source pixels as an opaque image, so that a copy replaces what is below
// as the platform's copies do (a 32-bit bitmap's alpha byte does not blend).
QImage OpaqueSource(const QImage& image, const QRect& r) {
    // The copy has its own pixels, so the relabelling below leaves the source alone. Parts of the
    // rectangle outside the image come out as zero pixels.
    QImage part = image.copy(r);
    if (part.hasAlphaChannel())
        part.reinterpretAsFormat(QImage::Format_RGB32);
    return part;
}

}  // namespace

bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                std::uint32_t rop) {
    if (!dest || !dest->Painter() || width <= 0 || height <= 0)
        return false;
    QPainter* p = dest->Painter();
    // The two fills use no source, so they are done before the source is checked and work with a
    // null one.
    if (rop == BLACKNESS || rop == WHITENESS) {
        p->fillRect(x, y, width, height, rop == BLACKNESS ? Qt::black : Qt::white);
        return true;
    }
    if (!source || !source->Image() || sw <= 0 || sh <= 0)
        return false;
    QImage part = OpaqueSource(*source->Image(), QRect(sx, sy, sw, sh));
    p->save();
    p->setCompositionMode(ModeFor(rop));
    p->drawImage(QRect(x, y, width, height), part);
    p->restore();
    return true;
}

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, std::uint32_t rop) {
    // Both sizes are the same, so nothing is scaled.
    return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

bool AlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh,
                std::uint8_t constAlpha) {
    if (!dest || !dest->Painter() || !source || !source->Image() || width <= 0 || height <= 0)
        return false;
    QImage part = source->Image()->copy(QRect(sx, sy, sw, sh));
    // The bytes are relabelled, not converted: colours are taken as already multiplied by their
    // alpha.
    if (part.format() == QImage::Format_RGB32 || part.format() == QImage::Format_ARGB32)
        part.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter* p = dest->Painter();
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The constant scales the alpha of each pixel: 255 leaves it as it is, 128 gives about half, 0
    // draws nothing visible.
    p->setOpacity(constAlpha / 255.0);
    p->drawImage(QRect(x, y, width, height), part);
    p->restore();
    return true;
}

}  // namespace corvane
