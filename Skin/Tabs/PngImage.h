#pragma once
// A PNG picture kept as 32-bit straight-alpha pixels together with the colour
// type its file declared, which decides how it is made half transparent.
// Pixels that a colour-keyed picture (grey, RGB or palette with a
// transparency chunk) leaves out are decoded with alpha 0.

#include <cstdint>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"

namespace corvane {

enum class TskPngColorType : std::uint8_t {
    Greyscale = 0,
    RGB = 2,
    Palette = 3,
    GreyscaleAlpha = 4,
    RGBAlpha = 6
};

class TskPngImage {
public:
    TskPngImage() = default;
    // `pixels` are converted to 32 bits; without alpha they are opaque.
    TskPngImage(const TPixelImage& pixels, TskPngColorType type);

    // A PNG file's bytes; false (and the picture unchanged) when they are not one.
    bool LoadFromBytes(const std::vector<std::uint8_t>& bytes);

    bool Empty() const { return pixels_.Empty(); }
    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    TskPngColorType ColorType() const { return type_; }
    const TPixelImage& Pixels() const { return pixels_; }

    // Stretched into `r`, alpha-blended.
    void Draw(TCanvas& canvas, const TRect& r) const;
    // Makes the picture transparent at `level` (0..255) by its colour type.
    void ApplyAlphaLevel(int level);

private:
    TPixelImage pixels_;
    TskPngColorType type_ = TskPngColorType::RGBAlpha;
};

// Alpha scaled to `level`: alpha / 256 x (level + 1), the nearest integer
// with halves to even.
std::uint8_t ScaledAlpha(std::uint8_t alpha, int level);

}  // namespace corvane
