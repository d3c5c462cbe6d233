#pragma once
// What a layered top-level window shows instead of its own painting (window
// layer only): a per-pixel translucent picture at a constant alpha, as
// UpdateLayeredWindow gives it.

#include <QImage>
#include <cstdint>

#include "Platform/Base/PixelImage.h"

class QWidget;

namespace corvane {

class TLayeredSurface {
public:
    TLayeredSurface(const TPixelImage& image, std::uint8_t alpha);
    // Replaces the window's pixels with the picture (clear where it is).
    void Paint(QWidget* window) const;

private:
    QImage image_;
    std::uint8_t alpha_;
};

}  // namespace corvane
