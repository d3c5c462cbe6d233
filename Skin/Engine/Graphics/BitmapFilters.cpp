#include "Skin/Engine/Graphics/BitmapFilters.h"

#include <algorithm>
#include <cstdint>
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

    std::vector<TRunning> columns(static_cast<std::size_t>(w));
    auto rowOf = [&](int i) { return pass.data() + static_cast<std::size_t>(Clamp(i, h)) * w * 4; };
    for (int x = 0; x < w; ++x)
        StartLine(columns[static_cast<std::size_t>(x)], radius,
                  [&](int i) { return rowOf(i) + static_cast<std::size_t>(x) * 4; });
    for (int y = 0; y < h; ++y) {
        std::uint8_t* outRow = bitmap.ScanLine(y);
        for (int x = 0; x < w; ++x) {
            TRunning& s = columns[static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c)
                outRow[4 * x + c] = divide(s.total[c]);
            outRow[4 * x + 3] = 255;
        }
        if (y + 1 < h) {
            const std::uint8_t* enter = rowOf(y + 1);
            const std::uint8_t* leave = rowOf(y - radius);
            const std::uint8_t* far = rowOf(y + radius + 2);
            for (int x = 0; x < w; ++x) {
                TRunning& s = columns[static_cast<std::size_t>(x)];
                const std::size_t o = static_cast<std::size_t>(x) * 4;
                for (int c = 0; c < 3; ++c) {
                    s.total[c] += s.in[c] - s.out[c];
                    s.out[c] += enter[o + c] - leave[o + c];
                    s.in[c] += far[o + c] - enter[o + c];
                }
            }
        }
    }
}

void ApplyAlphaMask(TskBitmap& bitmap, const TskBitmap& mask) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.ScanLine(y);
        const bool maskRow = y < mask.Height();
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (maskRow && x < mask.Width()) {
                const std::uint8_t* m = mask.PixelPtr(x, y);
                p[4 * x + 3] = static_cast<std::uint8_t>((m[0] + m[1] + m[2]) / 3);
            } else {
                p[4 * x + 3] = 0;
            }
        }
    }
}

void ApplyAlphaMaskPremultiplied(TskBitmap& bitmap, const TskBitmap& mask) {
    ApplyAlphaMask(bitmap, mask);
    PremultiplyAlpha(bitmap);
}

void PremultiplyAlpha(TskBitmap& bitmap) {
    std::uint8_t* p = bitmap.Bits();
    for (long long i = 0, n = static_cast<long long>(bitmap.Width()) * bitmap.Height(); i < n; ++i, p += 4) {
        unsigned a = p[3];
        // a*c/255 never ends in exactly one half, so rounding needs no tie rule.
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>((a * p[c] + 127) / 255);
    }
}

}  // namespace corvane::skin
