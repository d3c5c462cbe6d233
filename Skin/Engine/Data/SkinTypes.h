#pragma once
// Value types of the skin ini: rectangles and points of skin pictures, the
// colour encoding and the one-byte enumerations and sets of element fields.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Platform/Base/Colors.h"
#include "Platform/Base/Geometry.h"

namespace corvane {

// Rectangles and points of skin pictures are the platform's own: Left, Top,
// Right, Bottom with the right and bottom edges excluded. A rectangle with a
// width or height of 0 or less (IsEmpty) means the state or element has no image.
using TskRect = TRect;
using TskPoint = TPoint;

// A colour as skin files store it: 0x00BBGGRR for an RGB colour; 0xFF0000nn
// names system colour nn (the window layer's TColor marks them with the top bit
// alone, 0x800000nn). A class of its own, with no conversion at all (not even
// a static_cast), so that one encoding is never taken for the other: convert
// with SkinColorToColor and ColorToSkinColor, and read or write the stored
// number with SkinColorValue and SkinColorFromValue.
class TskColor {
public:
    constexpr TskColor() = default;
    friend constexpr bool operator==(TskColor, TskColor) = default;

private:
    constexpr explicit TskColor(std::int32_t value) : value_(value) {}

    std::int32_t value_ = 0;

    friend constexpr std::int32_t SkinColorValue(TskColor color);
    friend constexpr TskColor SkinColorFromValue(std::int32_t value);
};

constexpr std::int32_t SkinColorValue(TskColor color) {
    return color.value_;
}

constexpr TskColor SkinColorFromValue(std::int32_t value) {
    return TskColor(value);
}

// The skin's own name of a system colour (0xFF0000nn), as skin files store it.
constexpr TskColor SkinSystemColor(int index) {
    return SkinColorFromValue(
        static_cast<std::int32_t>(0xFF000000u | static_cast<std::uint32_t>(index & 0xFF)));
}

constexpr bool IsSkinSystemColor(TskColor color) {
    return (static_cast<std::uint32_t>(SkinColorValue(color)) & 0xFF000000u) == 0xFF000000u;
}

// A skin colour as the window layer draws it: system colours keep their index,
// other values keep their three colour bytes.
constexpr TColor SkinColorToColor(TskColor color) {
    const auto value = static_cast<std::uint32_t>(SkinColorValue(color));
    return IsSkinSystemColor(color) ? SystemColor(static_cast<int>(value & 0xFF))
                                    : static_cast<TColor>(value & 0x00FFFFFFu);
}

// A window-layer colour as a skin file stores it.
constexpr TskColor ColorToSkinColor(TColor color) {
    const auto value = static_cast<std::uint32_t>(color);
    if (value & 0x80000000u)
        return SkinSystemColor(static_cast<int>(value & 0xFF));
    return SkinColorFromValue(static_cast<std::int32_t>(value & 0x00FFFFFFu));
}

enum class TskAlignment : std::uint8_t { LeftJustify = 0, RightJustify = 1, Center = 2 };

enum class TskStretchType : std::uint8_t { Full = 0, Horz = 1, Vert = 2 };

enum class TskMorphKind : std::uint8_t {
    Default = 0,
    Gradient = 1,
    LeftGradient = 2,
    RightGradient = 3,
    LeftSlide = 4,
    RightSlide = 5,
    Push = 6
};

enum class TskInActiveEffect : std::uint8_t {
    Brightness = 0,
    Darkness = 1,
    GrayScale = 2,
    Noise = 3,
    SplitBlur = 4,
    Invert = 5
};

// Commands of caption buttons and animated frame objects.
enum class TskSkinCommand : std::uint8_t {
    Close = 0,
    Maximize = 1,
    Minimize = 2,
    SysMenu = 3,
    Default = 4,
    RollUp = 5,
    MinimizeToTray = 6
};

// Font style set: one bit per member, the bits of the window layer's font styles.
using TskFontStyles = std::uint8_t;
struct TskFontStyle {
    static constexpr TskFontStyles Bold = 1;
    static constexpr TskFontStyles Italic = 2;
    static constexpr TskFontStyles Underline = 4;
    static constexpr TskFontStyles StrikeOut = 8;
};

// A skin that cannot be read: a corrupt stream, a picture that is not a valid
// bitmap, a truncated stream, a point or rectangle piece that is not a number.
class EskSkinError : public std::runtime_error {
public:
    explicit EskSkinError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace corvane
