/*
 * Shows a shared premultiplied picture on a cleared window at one overall opacity.
 */
#include "Platform/Gui/LayeredSurface.h"

#include <QPainter>
#include <QWidget>
#include <utility>

#include "Platform/Gui/QtBridge.h"

namespace corvane {

TLayeredSurface::TLayeredSurface(std::shared_ptr<const TPixelImage> image, std::uint8_t alpha)
    : pixels_(std::move(image)), image_(WrapPixels(*pixels_, TPixelAlpha::Premultiplied)), alpha_(alpha) {}

void TLayeredSurface::Paint(QWidget* window) const {
    QPainter painter(window);
    // Source mode lets the transparent fill replace old pixels; blending it over them would change
    // nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(window->rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(alpha_ / 255.0);
    painter.drawImage(0, 0, image_);
}

}  // namespace corvane
