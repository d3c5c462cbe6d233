/*
 * Keeps one colour as RGB bytes, HSL doubles and HSL bytes, and converts between them. Each setter
 * stores the form it was given unchanged and derives the others from it, so setting by HSL does
 * not lose the hue of a grey, which the RGB bytes cannot hold.
 */
#include "Skin/BoxControls/PSPColor.h"

#include <algorithm>

#include "Skin/Controls/ValueRange.h"

namespace corvane {

namespace {

int ByteOf(double unit) {
    return RoundHalfEven(unit * 255);
}

// One channel of the HSL to RGB rule, x the hue shifted for the channel.
double Channel(double m1, double m2, double x) {
    // Hue is a circle, so a value shifted by a third past either end wraps round: -1/3 becomes
    // 2/3.
    if (x < 0)
        x += 1;
    else if (x > 1)
        x -= 1;
    // Along the hue the channel climbs from m1 to m2 in the first sixth, stays at m2 up to a half,
    // falls back by two thirds and then rests at m1.
    if (6 * x < 1)
        return m1 + (m2 - m1) * 6 * x;
    if (2 * x < 1)
        return m2;
    if (3 * x < 2)
        return m1 + (m2 - m1) * (2.0 / 3 - x) * 6;
    return m1;
}

}  // namespace

void TPSPColor::SetRGB(TColor color) {
    const auto c = static_cast<std::uint32_t>(color);
    rgb_ = {GetRValue(c), GetGValue(c), GetBValue(c)};
    hsl_ = RGBToHSL(rgb_);
    DeriveHSLBytes();
}

void TPSPColor::SetHSL(double h, double s, double l) {
    hsl_ = {h, s, l};
    rgb_ = HSLToRGB(hsl_);
    DeriveHSLBytes();
}

void TPSPColor::SetHSLBytes(std::uint32_t packed) {
    hslBytes_[0] = static_cast<int>(packed & 0xFF);
    hslBytes_[1] = static_cast<int>((packed >> 8) & 0xFF);
    hslBytes_[2] = static_cast<int>((packed >> 16) & 0xFF);
    // The bytes are kept as given, so DeriveHSLBytes is not called here.
    hsl_ = {hslBytes_[0] / 255.0, hslBytes_[1] / 255.0, hslBytes_[2] / 255.0};
    rgb_ = HSLToRGB(hsl_);
}

std::uint32_t TPSPColor::HSLBytes() const {
    return static_cast<std::uint32_t>(hslBytes_[0]) | (static_cast<std::uint32_t>(hslBytes_[1]) << 8) |
           (static_cast<std::uint32_t>(hslBytes_[2]) << 16);
}

void TPSPColor::DeriveHSLBytes() {
    hslBytes_[0] = ByteOf(hsl_.h);
    hslBytes_[1] = ByteOf(hsl_.s);
    hslBytes_[2] = ByteOf(hsl_.l);
}

THslValues TPSPColor::RGBToHSL(TRgbBytes rgb) {
    const double r = rgb.r / 255.0, g = rgb.g / 255.0, b = rgb.b / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    THslValues out;
    out.l = (mx + mn) / 2;
    // A grey returns with hue and saturation 0; going on would divide by zero.
    if (mx == mn)
        return out;
    const double d = mx - mn;
    out.s = out.l >= 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h;
    if (r == mx)
        h = (g - b) / d;
    else if (g != mx)
        h = (r - g) / d + 4;
    else
        h = (b - r) / d + 2;
    // The hue is still in sixths of the circle. For (255, 0, 128) it is about -0.50, which becomes
    // -0.084 and then wraps to 0.916.
    h /= 6;
    out.h = h < 0 ? h + 1 : h;
    return out;
}

TRgbBytes TPSPColor::HSLToRGB(THslValues hsl) {
    if (hsl.s == 0) {
        const int v = ByteOf(hsl.l);
        return {v, v, v};
    }
    // Pure red (0, 1, 0.5) gives m2 = 1 and m1 = 0; the red channel at 1/3 gets m2 and the other
    // two get m1, so the bytes are (255, 0, 0).
    const double m2 = hsl.l > 0.5 ? hsl.l + hsl.s - hsl.l * hsl.s : hsl.l * (hsl.s + 1);
    const double m1 = 2 * hsl.l - m2;
    return {ByteOf(Channel(m1, m2, hsl.h + 1.0 / 3)), ByteOf(Channel(m1, m2, hsl.h)),
            ByteOf(Channel(m1, m2, hsl.h - 1.0 / 3))};
}

}  // namespace corvane
