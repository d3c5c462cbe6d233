#pragma once
// Pixels in the system's formats, in our own buffer: 24-bit BGR or 32-bit
// BGRA, top-down, each row padded to a multiple of 4 bytes as device-
// independent bitmaps are. The skin library does its pixel work on these and
// the window layer draws them through zero-copy image wrappers.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

class TPixelImage {
public:
    TPixelImage() = default;
    // A zero-filled image; a negative size counts as 0, bits other than 32 as 24.
    TPixelImage(int width, int height, int bitsPerPixel);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bits_; }
    int BytesPerPixel() const { return bits_ / 8; }
    std::size_t Stride() const { return stride_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    std::uint8_t* ScanLine(int y) { return bytes_.data() + static_cast<std::size_t>(y) * stride_; }
    const std::uint8_t* ScanLine(int y) const {
        return bytes_.data() + static_cast<std::size_t>(y) * stride_;
    }
    std::uint8_t* Data() { return bytes_.data(); }
    const std::uint8_t* Data() const { return bytes_.data(); }
    std::size_t ByteSize() const { return bytes_.size(); }

    // Colour of a pixel in the platform's 0x00BBGGRR form (alpha in the top byte
    // for 32-bit images); 0 outside the image.
    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t color);

    static std::size_t StrideFor(int width, int bitsPerPixel);

private:
    int width_ = 0;
    int height_ = 0;
    int bits_ = 24;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace corvane
