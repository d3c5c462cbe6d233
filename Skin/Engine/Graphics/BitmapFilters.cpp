#include "Skin/Engine/Graphics/BitmapFilters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace corvane::skin {

namespace {

// Exact floor(t / d) for t <= 255*d and d <= 255^2 by a 48-bit reciprocal.
struct TDivider {
    explicit TDivider(std::uint32_t d) : multiplier(((std::uint64_t{1} << 48) + d - 1) / d) {}
    std::uint8_t operator()(std::uint32_t t) const {
        return static_cast<std::uint8_t>((t * multiplier) >> 48);
    }
    std::uint64_t multiplier;
};

// The triangular kernel as two running window sums: Out grows by In - Out
// each step (see StackBlur's comment). Sums of three channels per position.
struct TRunning {
    std::uint32_t total[3];
    std::uint32_t in[3];
    std::uint32_t out[3];
};

template <class At>
void StartLine(TRunning& s, int radius, At at) {
    for (int c = 0; c < 3; ++c)
        s.total[c] = s.in[c] = s.out[c] = 0;
    for (int i = -radius; i <= radius; ++i) {
        const std::uint8_t* p = at(i);
        std::uint32_t w = static_cast<std::uint32_t>(radius + 1 - std::abs(i));
        for (int c = 0; c < 3; ++c) {
            s.total[c] += w * p[c];
            if (i <= 0)
                s.out[c] += p[c];
        }
    }
    for (int i = 1; i <= radius + 1; ++i) {
        const std::uint8_t* p = at(i);
        for (int c = 0; c < 3; ++c)
            s.in[c] += p[c];
    }
}

// Moves the sums from position X to X + 1.
template <class At>
void StepLine(TRunning& s, int x, int radius, At at) {
    const std::uint8_t* enter = at(x + 1);
    const std::uint8_t* leave = at(x - radius);
    const std::uint8_t* far = at(x + radius + 2);
    for (int c = 0; c < 3; ++c) {
        s.total[c] += s.in[c] - s.out[c];
        s.out[c] += enter[c] - leave[c];
        s.in[c] += far[c] - enter[c];
    }
}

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
    const TDivider divide(static_cast<std::uint32_t>((radius + 1) * (radius + 1)));
    std::vector<std::uint8_t> pass(static_cast<std::size_t>(w) * h * 4);

    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        std::uint8_t* outRow = pass.data() + static_cast<std::size_t>(y) * w * 4;
        auto at = [&](int i) { return row + static_cast<std::size_t>(Clamp(i, w)) * 4; };
        TRunning s;
        StartLine(s, radius, at);
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c)
                outRow[4 * x + c] = divide(s.total[c]);
            if (x + 1 < w)
                StepLine(s, x, radius, at);
        }
    }

    // The columns' sums in separate arrays, four lanes per pixel (the alpha
    // lane is summed and never read), so each row's update is one straight,
    // vectorizable loop over the whole row.
    const std::size_t lanes = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint32_t> total(lanes), in(lanes), out(lanes);
    auto rowOf = [&](int i) { return pass.data() + static_cast<std::size_t>(Clamp(i, h)) * lanes; };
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
    for (int y = 0; y < h; ++y) {
        std::uint8_t* outRow = bitmap.ScanLine(y);
        for (std::size_t k = 0; k < lanes; k += 4) {
            for (std::size_t c = 0; c < 3; ++c)
                outRow[k + c] = divide(total[k + c]);
            outRow[k + 3] = 255;
        }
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

void ApplyAlphaMask(TskBitmap& bitmap, const TskBitmap& mask) {
    const int w = bitmap.Width();
    const int masked = std::min(w, mask.Width());
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.ScanLine(y);
        int x = 0;
        if (y < mask.Height()) {
            const std::uint8_t* m = mask.ScanLine(y);
            for (; x < masked; ++x, p += 4, m += 4)
                StoreAlpha(p, DivideBy3(std::uint32_t{m[0]} + m[1] + m[2]));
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

void PremultiplyAlpha(TskBitmap& bitmap) {
    std::uint8_t* p = bitmap.Bits();
    const std::size_t n =
        static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
    for (std::size_t i = 0; i < n; ++i, p += 4) {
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
}

}  // namespace corvane::skin
