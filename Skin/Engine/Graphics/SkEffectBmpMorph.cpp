// The seven morph transitions of TskEffectBmp.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Skin/Engine/Graphics/SkEffectBmp.h"

namespace corvane::skin {

namespace {

// Rounding comes before the 0..255 limit, so the byte cast cannot wrap: -0.6 becomes -1, then 0.
std::uint8_t ClampRGB(double v) {
    double r = std::nearbyint(v);
    return static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

// own with weight w, other with 1 - w.
std::uint8_t Mix(std::uint8_t own, std::uint8_t other, double w) {
    return ClampRGB(w * own + (1 - w) * other);
}

}  // namespace

// Blends one column of three-byte pixels in place. A second pass works on already mixed values;
// with Mix at weight 0 that is harmless, as the column already equals other.
template <class MixFn>
void TskEffectBmp::MixColumns(const TskEffectBmp& other, int column, double weight, MixFn mix) {
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y) + 3 * column;
        const std::uint8_t* o = other.RowPtr(y) + 3 * column;
        for (int c = 0; c < 3; ++c)
            p[c] = mix(p[c], o[c], weight);
    }
}

void TskEffectBmp::Morph(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    // NaN compares false with everything, so it needs its own test to end up at 0 like a negative
    // value.
    if (std::isnan(kf) || kf < 0)
        kf = 0;
    if (kf > 1)
        kf = 1;
    // Here kf is the share of other, the reverse of Mix's weight: 100 towards 200 at 0.25 gives
    // 125.
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        const std::uint8_t* o = other.RowPtr(y);
        for (int i = 0; i < Width() * 3; ++i)
            p[i] = ClampRGB((1 - kf) * p[i] + kf * o[i]);
    }
}

void TskEffectBmp::MorphGrad(const TskEffectBmp& other, double kf) {
    if (Width() < Height())
        MorphVGrad(other, kf);
    else
        MorphHGrad(other, kf);
}

// Opens a band of other from the centre, with a ramp back to own on both sides. Width 100 at kf
// 0.5 gives a = 50, g = 25 and step 0.04: columns 25 to 75 become other, and the weight climbs
// from 0 at column 25 to 1 at column 0.
void TskEffectBmp::MorphHGrad(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    int a = RoundCount(w * kf);
    int g = (w - a) / 2;
    double step = g == 0 ? 1 : 1.0 / g;
    int left = std::max(w / 2 - a / 2, 0);
    int right = std::min(w / 2 + a / 2, w - 1);
    for (int x = left; x <= right; ++x)
        MixColumns(other, x, 0, Mix);
    double weight = 0;
    for (int x = left; x >= 0 && x < w; --x) {
        MixColumns(other, x, weight, Mix);
        weight = std::min(weight + step, 1.0);
    }
    weight = 0;
    for (int x = std::max(right, 0); x < w; ++x) {
        MixColumns(other, x, weight, Mix);
        weight = std::min(weight + step, 1.0);
    }
}

void TskEffectBmp::MorphVGrad(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int h = Height();
    const int rowBytes = Width() * 3;
    int a = RoundCount(h * kf);
    int g = (h - 1 - a) / 2;
    // With no room for a ramp the weight stays 0, so rows outside the band take other too: height
    // 100 with a = 99 gives top 1, and row 0 becomes other. MorphHGrad's step of 1 keeps column 0
    // instead.
    double step = g == 0 ? 0 : 1.0 / g;
    int top = std::max(h / 2 - a / 2, 0);
    int bottom = std::min(h / 2 + a / 2, h - 1);
    auto mixRow = [&](int y, double weight) {
        std::uint8_t* p = RowPtr(y);
        const std::uint8_t* o = other.RowPtr(y);
        for (int i = 0; i < rowBytes; ++i)
            p[i] = Mix(p[i], o[i], weight);
    };
    for (int y = top; y <= bottom; ++y)
        mixRow(y, 0);
    double weight = 0;
    for (int y = top; y >= 0 && y < h; --y) {
        mixRow(y, weight);
        weight = std::min(weight + step, 1.0);
    }
    weight = 0;
    for (int y = std::max(bottom, 0); y < h; ++y) {
        mixRow(y, weight);
        weight = std::min(weight + step, 1.0);
    }
}

void TskEffectBmp::MorphLeftGrad(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    int n = RoundCount(w * kf);
    if (n <= 0)
        n = 1;
    // This limit comes last and wins: width 1 ends with n = 0, which is why the division below is
    // guarded.
    if (n > w - 1)
        n = w - 1;
    double step = n <= 0 ? 1 : 1.0 / n;
    double weight = 0;
    for (int x = 0; x <= n; ++x) {
        MixColumns(other, x, weight, Mix);
        weight = std::min(weight + step, 1.0);
    }
}

void TskEffectBmp::MorphRightGrad(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    // The limit w - 1 brings in the last column even at kf 0. Width 100 at 0.5 gives b = 50:
    // column 99 is all other, column 50 has weight 0.98.
    int b = std::clamp(w - RoundCount(w * kf), 0, w - 1);
    double step = w - b <= 0 ? 1 : 1.0 / (w - b);
    double weight = 0;
    for (int x = w - 1; x >= b; --x) {
        MixColumns(other, x, weight, Mix);
        weight = std::min(weight + step, 1.0);
    }
}

namespace {

// Keeps a slide at 1 to w - 1 columns when w is 2 or more: width 100 at kf 1 gives 99.
int SlideCount(int w, double kf) {
    int n = RoundCount(w * kf);
    if (n <= 0)
        n = 1;
    if (n > w - 1)
        n = w - 1;
    return n;
}

}  // namespace

// The last n columns of other cover the left edge and the rest stays: with width 100 and n = 30,
// columns 70 to 99 land on 0 to 29.
void TskEffectBmp::MorphLeftSlide(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    const int n = SlideCount(w, kf);
    for (int y = 0; y < Height(); ++y)
        std::memcpy(RowPtr(y), other.RowPtr(y) + 3 * (w - n), static_cast<std::size_t>(n) * 3);
}

void TskEffectBmp::MorphRightSlide(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    const int n = SlideCount(w, kf);
    for (int y = 0; y < Height(); ++y)
        std::memcpy(RowPtr(y) + 3 * (w - n), other.RowPtr(y), static_cast<std::size_t>(n) * 3);
}

void TskEffectBmp::MorphPush(const TskEffectBmp& other, double kf) {
    if (!SameSize(other))
        return;
    const int w = Width();
    const int n = std::clamp(RoundCount(w * kf), 0, w - 1);
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* row = RowPtr(y);
        // Own pixels must move before other's overwrite the row's start, and the ranges can
        // overlap, hence memmove. Width 100 with n = 30 moves columns 0 to 68 to 31 to 99, then
        // other's 69 to 99 land on 0 to 30.
        std::memmove(row + 3 * (n + 1), row, static_cast<std::size_t>(w - n - 1) * 3);
        std::memcpy(row, other.RowPtr(y) + 3 * (w - n - 1), static_cast<std::size_t>(n + 1) * 3);
    }
}

// A kind without a case leaves the bitmap unchanged.
void TskEffectBmp::MorphByKind(int kind, const TskEffectBmp& other, double kf) {
    switch (kind) {
        case mkDefault:
            Morph(other, kf);
            break;
        case mkGradient:
            MorphGrad(other, kf);
            break;
        case mkLeftGradient:
            MorphLeftGrad(other, kf);
            break;
        case mkRightGradient:
            MorphRightGrad(other, kf);
            break;
        case mkLeftSlide:
            MorphLeftSlide(other, kf);
            break;
        case mkRightSlide:
            MorphRightSlide(other, kf);
            break;
        case mkPush:
            MorphPush(other, kf);
            break;
        default:
            break;
    }
}

}  // namespace corvane::skin
