#pragma once
// Pixels in the system's formats, in our own buffer: 24-bit BGR or 32-bit
// BGRA, top-down, each row padded to a multiple of 4 bytes as device-
// independent bitmaps are. The skin library does its pixel work on these and
// the window layer draws them through zero-copy image wrappers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace corvane {

// Default-initialises what a container makes without a value (bytes stay
// as they come), so that pixels about to be written are not cleared first.
template <class T>
struct TUninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TUninitializedAllocator<U>;
    };
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

class TPixelImage {
public:
    TPixelImage() = default;
    // A zero-filled image; a negative size counts as 0, bits other than 32 as 24.
    TPixelImage(int width, int height, int bitsPerPixel);
    // The same image with its bytes unset, for a caller that writes every
    // byte of it (row padding included) before anything reads it.
    static TPixelImage ForOverwrite(int width, int height, int bitsPerPixel);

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
    std::vector<std::uint8_t, TUninitializedAllocator<std::uint8_t>> bytes_;
};

}  // namespace corvane
