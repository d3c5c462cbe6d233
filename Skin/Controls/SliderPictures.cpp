#include "Skin/Controls/SliderPictures.h"

namespace corvane {
namespace {

// Colours in the platform's 0x00BBGGRR form.
constexpr std::uint32_t kFace = 0xD8E0E4, kLight = 0xFFFFFF, kShadow = 0x808080, kDark = 0x404040;
constexpr std::uint32_t kPressedFace = 0xB59385, kKey = 0xFF00FF;

void Fill(TPixelImage& image, int left, int top, int right, int bottom, std::uint32_t color) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            image.SetPixel(x, y, color);
}

// A raised block with a light top-left and a dark bottom-right edge.
void Block(TPixelImage& image, int left, int top, int right, int bottom, std::uint32_t face) {
    Fill(image, left, top, right, bottom, face);
    Fill(image, left, top, right, top + 1, kLight);
    Fill(image, left, top, left + 1, bottom, kLight);
    Fill(image, left, bottom - 1, right, bottom, kDark);
    Fill(image, right - 1, top, right, bottom, kDark);
}

// Two thumb states side by side on the key colour (the bottom-left pixel,
// which transparent drawing leaves out).
TPixelImage Thumb(int w, int h) {
    TPixelImage image(2 * w, h, 24);
    Fill(image, 0, 0, 2 * w, h, kKey);
    Block(image, 0, 0, w, h - 1, kFace);
    Block(image, w, 0, 2 * w, h - 1, kPressedFace);
    image.SetPixel(0, h - 1, kKey);
    return image;
}

// A groove: shadow above (left of) a light line, ends of 2 pixels.
TPixelImage Ruler(int w, int h, bool vertical) {
    TPixelImage image(w, h, 24);
    Fill(image, 0, 0, w, h, kKey);
    if (vertical) {
        Fill(image, 1, 0, 2, h, kShadow);
        Fill(image, 2, 0, 3, h, kDark);
        Fill(image, 3, 0, 4, h, kLight);
    } else {
        Fill(image, 0, 1, w, 2, kShadow);
        Fill(image, 0, 2, w, 3, kDark);
        Fill(image, 0, 3, w, 4, kLight);
    }
    return image;
}

}  // namespace

TPixelImage SliderBuiltinPicture(const std::string& name) {
    if (name == "SK_HTB")
        return Thumb(11, 21);
    if (name == "SK_VTB")
        return Thumb(21, 11);
    if (name == "SK_HRL")
        return Ruler(20, 5, false);
    if (name == "SK_VRL")
        return Ruler(5, 20, true);
    return {};
}

}  // namespace corvane
