/*
 * Builds the pixel buffer and converts single pixels between blue-first bytes and colours with red
 * in the low byte. Both ways of making a sized image take the row length from StrideFor, so stride
 * and buffer agree. Pixel and SetPixel check bounds themselves, because ScanLine does not.
 */
#include "Platform/Base/PixelImage.h"

namespace corvane {

std::size_t TPixelImage::StrideFor(int width, int bitsPerPixel) {
    std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel / 8);
    // Rounds up to a multiple of 4: 5 pixels at 24 bits take 15 bytes and get a stride of 16.
    return (rowBytes + 3) & ~static_cast<std::size_t>(3);
}

TPixelImage::TPixelImage(int width, int height, int bitsPerPixel)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      bits_(bitsPerPixel == 32 ? 32 : 24),
      stride_(StrideFor(width_, bits_)),
      bytes_(stride_ * static_cast<std::size_t>(height_), 0) {
    // A single zero side clears the other too, so a 10 by 0 image keeps no width or stride.
    if (width_ == 0 || height_ == 0) {
        width_ = height_ = 0;
        stride_ = 0;
        bytes_.clear();
    }
}

TPixelImage TPixelImage::ForOverwrite(int width, int height, int bitsPerPixel) {
    TPixelImage image;
    image.bits_ = bitsPerPixel == 32 ? 32 : 24;
    if (width <= 0 || height <= 0)
        return image;
    image.width_ = width;
    image.height_ = height;
    image.stride_ = StrideFor(width, image.bits_);
    // Resizing without a fill value reaches the allocator's one-argument construct, which leaves
    // the bytes unset.
    image.bytes_.resize(image.stride_ * static_cast<std::size_t>(height));
    return image;
}

std::uint32_t TPixelImage::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const std::uint8_t* p =
        ScanLine(y) + static_cast<std::size_t>(x) * static_cast<std::size_t>(BytesPerPixel());
    // Bytes 10 20 30 (hex) become 0x00102030.
    std::uint32_t color = static_cast<std::uint32_t>(p[2]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[0]) << 16);
    if (bits_ == 32)
        color |= static_cast<std::uint32_t>(p[3]) << 24;
    return color;
}

void TPixelImage::SetPixel(int x, int y, std::uint32_t color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t* p = ScanLine(y) + static_cast<std::size_t>(x) * static_cast<std::size_t>(BytesPerPixel());
    p[0] = static_cast<std::uint8_t>(color >> 16);
    p[1] = static_cast<std::uint8_t>(color >> 8);
    p[2] = static_cast<std::uint8_t>(color);
    if (bits_ == 32)
        p[3] = static_cast<std::uint8_t>(color >> 24);
}

}  // namespace corvane
