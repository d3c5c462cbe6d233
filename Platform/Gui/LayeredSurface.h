#pragma once
// What a layered top-level window shows instead of its own painting (window
// layer only): a per-pixel translucent picture at a constant alpha, as
// UpdateLayeredWindow gives it.

#include <QImage>
#include <cstdint>
#include <memory>

#include "Platform/Base/PixelImage.h"

class QWidget;

namespace corvane {

class TLayeredSurface {
public:
    // The surface keeps the picture (shared, not copied): nobody changes it
    // while the surface lives.
    TLayeredSurface(std::shared_ptr<const TPixelImage> image, std::uint8_t alpha);
    // Replaces the window's pixels with the picture (clear where it is).
    void Paint(QWidget* window) const;

private:
    std::shared_ptr<const TPixelImage> pixels_;
    // Qt's view of pixels_, without a copy.
    QImage image_;
    std::uint8_t alpha_;
};

}  // namespace corvane
