#pragma once
// One colour held three ways, kept in step by every setter: red, green and
// blue bytes; hue, saturation and lightness as doubles in 0..1; and the same
// three as bytes in 0..255 (the colour dialog's ring and square work in
// these).

#include <cstdint>

#include "Platform/Base/Colors.h"

namespace corvane {

struct THslValues {
    double h = 0, s = 0, l = 0;
};

struct TRgbBytes {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const TRgbBytes&, const TRgbBytes&) = default;
};

class TPSPColor {
public:
    // Stores the bytes of `color` (its top byte ignored) and derives both HSL forms.
    void SetRGB(TColor color);
    // Stores the doubles and derives the RGB bytes and the HSL bytes.
    void SetHSL(double h, double s, double l);
    // H in the low byte, S in the second, L in the third.
    void SetHSLBytes(std::uint32_t packed);
    void Assign(const TPSPColor& source) { *this = source; }

    TColor Color() const { return RGB(rgb_.r, rgb_.g, rgb_.b); }
    TRgbBytes Rgb() const { return rgb_; }
    THslValues Hsl() const { return hsl_; }
    // Packed like SetHSLBytes takes them.
    std::uint32_t HSLBytes() const;
    int HByte() const { return hslBytes_[0]; }
    int SByte() const { return hslBytes_[1]; }
    int LByte() const { return hslBytes_[2]; }

    static THslValues RGBToHSL(TRgbBytes rgb);
    static TRgbBytes HSLToRGB(THslValues hsl);

private:
    void DeriveHSLBytes();

    TRgbBytes rgb_;
    THslValues hsl_;
    int hslBytes_[3] = {0, 0, 0};
};

}  // namespace corvane
