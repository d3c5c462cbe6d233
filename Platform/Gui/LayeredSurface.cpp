#include "Platform/Gui/LayeredSurface.h"

#include <QPainter>
#include <QWidget>

#include "Platform/Gui/QtBridge.h"

namespace corvane {

TLayeredSurface::TLayeredSurface(const TPixelImage& image, std::uint8_t alpha)
    : image_(WrapPixels(image, TPixelAlpha::Premultiplied).copy()), alpha_(alpha) {}

void TLayeredSurface::Paint(QWidget* window) const {
    QPainter painter(window);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(window->rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(alpha_ / 255.0);
    painter.drawImage(0, 0, image_);
}

}  // namespace corvane
