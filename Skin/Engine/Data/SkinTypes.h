#pragma once
// Value types of the skin ini: rectangles and points of skin pictures, the
// colour encoding and the one-byte enumerations and sets of element fields.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane {

// A rectangle of a skin picture: Left, Top, Right, Bottom, the layout of the
// platform's rectangle record.
struct TskRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    std::int64_t Width() const { return static_cast<std::int64_t>(Right) - Left; }
    std::int64_t Height() const { return static_cast<std::int64_t>(Bottom) - Top; }
    // Width or height 0 or less: the state or element has no image.
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    friend bool operator==(const TskRect&, const TskRect&) = default;
};

struct TskPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TskPoint&, const TskPoint&) = default;
};

// 0x00BBGGRR for an RGB colour; 0xFF0000nn names system colour nn.
using TskColor = std::int32_t;

// The skin's own name of a system colour (0xFF0000nn), as skin files store it.
constexpr TskColor SkinSystemColor(int index) {
    return static_cast<TskColor>(0xFF000000u | static_cast<std::uint32_t>(index & 0xFF));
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
