#include "Skin/Engine/Graphics/BitmapFilters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Skin/Engine/Graphics/VectorClones.h"

namespace corvane::skin {

namespace {

// Exact floor(t / 255) for t <= 255 * 255 + 127, and floor(s / 3) for s <= 765,
// by a multiply and a shift (checked for every such t and s in the tests).
inline std::uint32_t DivideBy255(std::uint32_t t) {
    return (t * 0x8081u) >> 23;
}
inline std::uint8_t DivideBy3(std::uint32_t s) {
    return static_cast<std::uint8_t>((s * 0xAAABu) >> 17);
}

// Replaces the alpha byte of a whole BGRA pixel.
inline void StoreAlpha(std::uint8_t* pixel, std::uint8_t alpha) {
    std::uint32_t v;
    std::memcpy(&v, pixel, 4);
    v = (v & 0x00FFFFFFu) | (std::uint32_t{alpha} << 24);
    std::memcpy(pixel, &v, 4);
}

inline int Clamp(int i, int n) {
    return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

// Exact floor(t / d) for t < 2^24 (255*d with d <= 255^2 is below it) by a
// reciprocal of at most 25 bits: with 2^(l-1) < d <= 2^l and shift 24 + l the
// error stays below 1/d. A 32 x 32-bit product, which vector units have.
struct TDivider {
    explicit TDivider(std::uint32_t d)
        : shift(24 + CeilLog2(d)),
          multiplier(static_cast<std::uint32_t>(((std::uint64_t{1} << shift) + d - 1) / d)) {}
    std::uint8_t operator()(std::uint32_t t) const {
        return static_cast<std::uint8_t>((std::uint64_t{t} * multiplier) >> shift);
    }
    static int CeilLog2(std::uint32_t d) {
        int l = 0;
        while ((std::uint64_t{1} << l) < d)
            ++l;
        return l;
    }
    int shift;
    std::uint32_t multiplier;
};

// The triangular kernel along one row as two running window sums: Out grows
// by In - Out each step (see StackBlur's comment). The sums of the three
// channels stay in registers; only the steps within Radius + 2 of either end
// repeat the edge pixels.
void BlurRow(const std::uint8_t* row, std::uint8_t* outRow, int w, int radius, const TDivider& divide) {
    auto clamped = [&](int i) { return row + static_cast<std::size_t>(Clamp(i, w)) * 4; };
    std::uint32_t total[3] = {0, 0, 0};
    std::uint32_t in[3] = {0, 0, 0};
    std::uint32_t out[3] = {0, 0, 0};
    for (int i = -radius; i <= radius; ++i) {
        const std::uint8_t* p = clamped(i);
        const std::uint32_t weight = static_cast<std::uint32_t>(radius + 1 - std::abs(i));
        for (int c = 0; c < 3; ++c) {
            total[c] += weight * p[c];
            if (i <= 0)
                out[c] += p[c];
        }
    }
    for (int i = 1; i <= radius + 1; ++i)
        for (int c = 0; c < 3; ++c)
            in[c] += clamped(i)[c];
    auto emitAndStep = [&](int x, const std::uint8_t* enter, const std::uint8_t* leave,
                           const std::uint8_t* far) {
        for (int c = 0; c < 3; ++c) {
            outRow[4 * x + c] = divide(total[c]);
            total[c] += in[c] - out[c];
            out[c] += std::uint32_t{enter[c]} - leave[c];
            in[c] += std::uint32_t{far[c]} - enter[c];
        }
    };
    // Steps from X with X - Radius >= 0 and X + Radius + 2 < W read inside the row.
    const int safeEnd = w - radius - 2;
    int x = 0;
    for (; x < w - 1 && (x < radius || x >= safeEnd); ++x)
        emitAndStep(x, clamped(x + 1), clamped(x - radius), clamped(x + radius + 2));
    for (; x < safeEnd; ++x) {
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
        emitAndStep(x, p + 4, p - 4 * radius, p + 4 * (radius + 2));
    }
    for (; x < w - 1; ++x)
        emitAndStep(x, clamped(x + 1), clamped(x - radius), clamped(x + radius + 2));
    for (int c = 0; c < 3; ++c)
        outRow[4 * (w - 1) + c] = divide(total[c]);
}

// The column pass over the row pass's result; built for wider vectors too.
CORVANE_WIDE_VECTOR_CLONES void BlurColumns(TskBitmap& bitmap, const std::uint8_t* pass, int radius,
                                            std::uint32_t divisor) {
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const TDivider divide(divisor);
    // The columns' sums in separate arrays, four lanes per pixel, so each
    // row's update is one straight, vectorizable loop over the whole row.
    const std::size_t lanes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint32_t> total(lanes), in(lanes), out(lanes);
    auto rowOf = [&](int i) { return pass + static_cast<std::size_t>(Clamp(i, h)) * lanes; };
    for (int i = -radius; i <= radius; ++i) {
        const std::uint8_t* p = rowOf(i);
        const std::uint32_t weight = static_cast<std::uint32_t>(radius + 1 - std::abs(i));
        for (std::size_t k = 0; k < lanes; ++k) {
            total[k] += weight * p[k];
            if (i <= 0)
                out[k] += p[k];
        }
    }
    for (int i = 1; i <= radius + 1; ++i) {
        const std::uint8_t* p = rowOf(i);
        for (std::size_t k = 0; k < lanes; ++k)
            in[k] += p[k];
    }
    // The row pass leaves alpha 0, so the alpha lanes' window sums stay 0 and
    // their totals where they start: at 255 times the divisor they read 255.
    for (std::size_t k = 3; k < lanes; k += 4)
        total[k] = 255 * divisor;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* outRow = bitmap.ScanLine(y);
        for (std::size_t k = 0; k < lanes; ++k)
            outRow[k] = divide(total[k]);
        if (y + 1 < h) {
            const std::uint8_t* enter = rowOf(y + 1);
            const std::uint8_t* leave = rowOf(y - radius);
            const std::uint8_t* far = rowOf(y + radius + 2);
            for (std::size_t k = 0; k < lanes; ++k) {
                total[k] += in[k] - out[k];
                out[k] += enter[k] - leave[k];
                in[k] += far[k] - enter[k];
            }
        }
    }
}

}  // namespace

// Weighted sum over offsets -r..r with weights r + 1 - |i| equals the sum of
// r + 1 consecutive box sums of width r + 1; both boxes slide by one pixel per
// step, so each output costs a constant number of additions.
void StackBlur(TskBitmap& bitmap, int radius) {
    if (radius <= 0 || bitmap.Empty())
        return;
    radius = std::min(radius, kMaxStackBlurRadius);
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    const std::uint32_t divisor = static_cast<std::uint32_t>((radius + 1) * (radius + 1));
    const TDivider divide(divisor);
    std::vector<std::uint8_t> pass(static_cast<std::size_t>(w) * h * 4);

    for (int y = 0; y < h; ++y)
        BlurRow(bitmap.ScanLine(y), pass.data() + static_cast<std::size_t>(y) * w * 4, w, radius, divide);

    BlurColumns(bitmap, pass.data(), radius, divisor);
}

namespace {

// Sixteen pixels at a time in 32-bit lanes: the mask's brightness sum is at
// most 765, so s * 0xAAAB stays below 2^32 and DivideBy3 holds lane by lane.
constexpr int kMaskPixels = 16;
typedef std::uint32_t TMaskWords __attribute__((vector_size(4 * kMaskPixels)));

CORVANE_WIDE_VECTOR_CLONES void ApplyMaskRow(std::uint8_t* p, const std::uint8_t* m, int n) {
    int x = 0;
    for (; x + kMaskPixels <= n; x += kMaskPixels, p += 4 * kMaskPixels, m += 4 * kMaskPixels) {
        TMaskWords v;
        TMaskWords w;
        std::memcpy(&v, p, sizeof v);
        std::memcpy(&w, m, sizeof w);
        const TMaskWords sum = (w & 0xFF) + ((w >> 8) & 0xFF) + ((w >> 16) & 0xFF);
        v = (v & 0x00FFFFFFu) | (((sum * 0xAAABu) >> 17) << 24);
        std::memcpy(p, &v, sizeof v);
    }
    for (; x < n; ++x, p += 4, m += 4)
        StoreAlpha(p, DivideBy3(std::uint32_t{m[0]} + m[1] + m[2]));
}

}  // namespace

void ApplyAlphaMask(TskBitmap& bitmap, const TskBitmap& mask) {
    const int w = bitmap.Width();
    const int masked = std::min(w, mask.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.ScanLine(y);
        int x = 0;
        if (y < mask.Height()) {
            ApplyMaskRow(p, mask.ScanLine(y), masked);
            x = masked;
            p += 4 * static_cast<std::size_t>(masked);
        }
        // Beyond the mask the bitmap is transparent.
        for (; x < w; ++x, p += 4)
            StoreAlpha(p, 0);
    }
}

void ApplyAlphaMaskPremultiplied(TskBitmap& bitmap, const TskBitmap& mask) {
    ApplyAlphaMask(bitmap, mask);
    PremultiplyAlpha(bitmap);
}

namespace {

// Sixteen pixels at a time in 16-bit lanes: with T = a*c + 128,
// (T + (T >> 8)) >> 8 is Round(a*c / 255) exactly for all bytes a and c
// (checked for all 65,536 pairs in the tests), and no lane overflows.
using vectors::kPixels;
using vectors::SpreadAlpha;
using vectors::TPixelBytes;
using vectors::TPixelWords;

__attribute__((always_inline)) inline void PremultiplyVector(std::uint8_t* p) {
    TPixelBytes alphaLane;
    for (int i = 0; i < 4 * kPixels; ++i)
        alphaLane[i] = (i & 3) == 3 ? 0xFF : 0;
    TPixelBytes v;
    std::memcpy(&v, p, sizeof v);
    TPixelBytes alpha;
    SpreadAlpha(v, alpha);
    const TPixelWords a = __builtin_convertvector(alpha, TPixelWords);
    TPixelWords t = __builtin_convertvector(v, TPixelWords) * a + 128;
    t = (t + (t >> 8)) >> 8;
    const TPixelBytes product = __builtin_convertvector(t, TPixelBytes);
    v = (product & ~alphaLane) | (v & alphaLane);
    std::memcpy(p, &v, sizeof v);
}

inline void PremultiplyPixel(std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    const std::uint32_t a = v >> 24;
    // a*c/255 never ends in exactly one half, so rounding needs no tie rule.
    const std::uint32_t b = DivideBy255(a * (v & 0xFF) + 127);
    const std::uint32_t g = DivideBy255(a * ((v >> 8) & 0xFF) + 127);
    const std::uint32_t r = DivideBy255(a * ((v >> 16) & 0xFF) + 127);
    v = (v & 0xFF000000u) | (r << 16) | (g << 8) | b;
    std::memcpy(p, &v, 4);
}

CORVANE_WIDE_VECTOR_CLONES void PremultiplyPixels(std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + kPixels <= n; i += kPixels)
        PremultiplyVector(p + 4 * i);
    for (; i < n; ++i)
        PremultiplyPixel(p + 4 * i);
}

}  // namespace

void PremultiplyAlpha(TskBitmap& bitmap) {
    PremultiplyPixels(bitmap.Bits(),
                      static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()));
}

}  // namespace corvane::skin
