/*
 * Converts between colour bytes and whole-number hue, saturation and value. Both directions round
 * to integers, so a round trip can come back slightly different.
 */
#include "Skin/BoxControls/HsvConversion.h"

#include <algorithm>
#include <cmath>

#include "Skin/Controls/ValueRange.h"

namespace corvane {

THsv RGBToHSV(TRgbBytes rgb) {
    const int mx = std::max({rgb.r, rgb.g, rgb.b}), mn = std::min({rgb.r, rgb.g, rgb.b});
    const int d = mx - mn;
    // Greys have no hue or saturation. Black leaves here too, which keeps the division by `mx`
    // below from meeting a zero.
    if (d == 0)
        return {0, 0, RoundHalfEven(rgb.r * 100.0 / 255)};
    return {RoundHalfEven(TPSPColor::RGBToHSL(rgb).h * 359), RoundHalfEven(double(d) / mx * 100),
            RoundHalfEven(mx / 255.0 * 100)};
}

TRgbBytes HSVToRGB(THsv hsv) {
    const double s = hsv.s / 100.0, v = hsv.v * 255.0 / 100;
    if (s == 0) {
        const int c = RoundHalfEven(v);
        return {c, c, c};
    }
    // A full turn is the same hue as none: 360 must not fall into a seventh sector.
    const int hue = ((hsv.h % 360) + 360) % 360;
    const double x = hue / 60.0;
    const int i = static_cast<int>(std::floor(x));
    // `i` is the sixth of the hue circle and `f` the way through it. Hue 90 at full saturation and
    // value gives i = 1 and f = 0.5, so q = 127.5 rounds to 128 and the result is (128, 255, 0).
    const double f = x - i;
    const int p = RoundHalfEven(v * (1 - s)), q = RoundHalfEven(v * (1 - s * f)),
              t = RoundHalfEven(v * (1 - s * (1 - f))), w = RoundHalfEven(v);
    switch (i) {
        case 0:
            return {w, t, p};
        case 1:
            return {q, w, p};
        case 2:
            return {p, w, t};
        case 3:
            return {p, q, w};
        case 4:
            return {t, p, w};
        default:
            return {w, p, q};
    }
}

}  // namespace corvane
