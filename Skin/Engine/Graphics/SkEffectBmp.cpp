/*
 * Computes colour and blur effects in place on a 24-bit picture, and turns or mirrors it into a
 * second one. The byte-wise effects walk Width() * 3 bytes of each row, leaving the row padding
 * alone. Brightness and darkness factors are limited to 0..1 first and their results rounded to a
 * byte. Draw widens the picture to an opaque TskBitmap, the type that devices accept.
 */
#include "Skin/Engine/Graphics/SkEffectBmp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {

namespace {

std::uint8_t ClampRGB(double v) {
    double r = std::nearbyint(v);
    return static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
}

double ClampUnit(double kf) {
    // NaN fails both comparisons and would otherwise reach the byte conversion, so it is caught
    // here as 0.
    if (std::isnan(kf) || kf < 0)
        return 0;
    return kf > 1 ? 1 : kf;
}

std::mt19937& ProcessRandom() {
    static std::mt19937 random(std::random_device{}());
    return random;
}

}  // namespace

int RoundCount(double value) {
    if (std::isnan(value))
        return 0;
    // The limits are applied before the cast, because converting a double outside int's range is
    // undefined; 3e9 gives 1000000000.
    double r = std::nearbyint(value);
    if (r > 1e9)
        return 1000000000;
    if (r < -1e9)
        return -1000000000;
    return static_cast<int>(r);
}

TskEffectBmp::TskEffectBmp(int width, int height) : image_(width, height, 24) {}

TskEffectBmp TskEffectBmp::CreateFromImage(const corvane::TPixelImage& image) {
    TskEffectBmp bmp(0, 0);
    bmp.image_ = ConvertedImage(image, image.Width(), image.Height(), 24);
    return bmp;
}

std::uint32_t TskEffectBmp::GetPixel(int x, int y) const {
    const std::uint8_t* p = RowPtr(y) + 3 * static_cast<std::size_t>(x);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16);
}

void TskEffectBmp::SetPixel(int x, int y, std::uint32_t color) {
    std::uint8_t* p = RowPtr(y) + 3 * static_cast<std::size_t>(x);
    p[0] = static_cast<std::uint8_t>(color);
    p[1] = static_cast<std::uint8_t>(color >> 8);
    p[2] = static_cast<std::uint8_t>(color >> 16);
}

void TskEffectBmp::GetRow(int row, std::uint8_t* dest) const {
    std::memcpy(dest, RowPtr(row), static_cast<std::size_t>(Width()) * 3);
}

void TskEffectBmp::SetRow(int row, const std::uint8_t* src) {
    std::memcpy(RowPtr(row), src, static_cast<std::size_t>(Width()) * 3);
}

void TskEffectBmp::Draw(IskDevice& device, int x, int y) const {
    TskBitmap opaque;
    if (!opaque.SetSize(Width(), Height()))
        return;
    opaque.AssignImage(image_);
    device.PutPixels(opaque, x, y);
}

bool TskEffectBmp::SameSize(const TskEffectBmp& other) const {
    return other.Width() == Width() && other.Height() == Height() && !image_.Empty();
}

void TskEffectBmp::ChangeBrightness(double kf) {
    kf = ClampUnit(kf);
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        // With kf = 0.25 a byte of 100 becomes 75 + 63.75 = 138.75, stored as 139.
        for (int i = 0; i < Width() * 3; ++i)
            p[i] = ClampRGB((1 - kf) * p[i] + kf * 255);
    }
}

void TskEffectBmp::ChangeDarkness(double kf) {
    kf = ClampUnit(kf);
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        for (int i = 0; i < Width() * 3; ++i)
            p[i] = ClampRGB((1 - kf) * p[i]);
    }
}

void TskEffectBmp::GrayScale() {
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        for (int x = 0; x < Width(); ++x, p += 3) {
            // Extended precision, as the weights were always evaluated.
            long double g = 0.3L * p[2] + 0.59L * p[1] + 0.11L * p[0];
            // Rounded while still long double: narrowing first could turn a sum just below a half
            // into an exact half and change the grey.
            std::uint8_t v = ClampRGB(static_cast<double>(std::nearbyint(g)));
            p[0] = p[1] = p[2] = v;
        }
    }
}

// Calls to this overload share one generator, seeded on first use, so the pattern differs from run
// to run; pass a generator of your own for a repeatable one.
void TskEffectBmp::AddNoise(int amount) {
    AddNoise(amount, ProcessRandom());
}

void TskEffectBmp::AddNoise(int amount, std::mt19937& random) {
    if (amount <= 0)
        return;
    std::uniform_int_distribution<int> uniform(0, amount - 1);
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        for (int x = 0; x < Width(); ++x, p += 3) {
            // One draw serves all three channels, so the noise only lightens or darkens a pixel;
            // amount 5 gives -2..2, amount 4 gives -2..1.
            int r = uniform(random) - amount / 2;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::clamp(p[c] + r, 0, 255));
        }
    }
}

void TskEffectBmp::SplitBlur(int amount) {
    if (amount == 0)
        return;
    const int w = Width();
    const int h = Height();
    auto clampTo = [](int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); };
    // Works in place, so rows above are already blurred when they are sampled; a separate source
    // copy or another scan order would change the picture.
    for (int i = 0; i < h; ++i) {
        // Near the bottom and right edges the last row and column stand in for
        // the missing neighbours (not a row mirrored from the far side).
        int upper = clampTo(i - amount < 0 ? i : i - amount, h);
        int lower = clampTo(i + amount, h);
        for (int j = 0; j < w; ++j) {
            // Past the left edge the pixel's own column is used, not column 0: with w = 10 and
            // amount 3, column 1 samples 1 and 4, column 8 samples 5 and 9.
            int left = clampTo(j - amount < 0 ? j : j - amount, w);
            int right = clampTo(j + amount, w);
            const std::uint8_t* ul = RowPtr(upper) + 3 * left;
            const std::uint8_t* ll = RowPtr(lower) + 3 * left;
            const std::uint8_t* ur = RowPtr(upper) + 3 * right;
            const std::uint8_t* lr = RowPtr(lower) + 3 * right;
            std::uint8_t* p = RowPtr(i) + 3 * j;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>((ul[c] + ll[c] + ur[c] + lr[c]) / 4);
        }
    }
}

void TskEffectBmp::Invert() {
    for (int y = 0; y < Height(); ++y) {
        std::uint8_t* p = RowPtr(y);
        for (int i = 0; i < Width() * 3; ++i)
            p[i] ^= 0xFF;
    }
}

void TskEffectBmp::Rotate90CCW(TskEffectBmp& dest) const {
    if (dest.Width() != Height() || dest.Height() != Width())
        return;
    // In a picture 3 wide and 2 high, the top right pixel (2, 0) goes to (0, 0). Dest has to be
    // another picture, as a square one turned onto itself would read pixels already overwritten.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            dest.SetPixel(y, Width() - 1 - x, GetPixel(x, y));
}

void TskEffectBmp::Rotate90CW(TskEffectBmp& dest) const {
    if (dest.Width() != Height() || dest.Height() != Width())
        return;
    // Here the top left pixel (0, 0) of a 3 x 2 picture goes to (1, 0), the top right of Dest.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            dest.SetPixel(Height() - 1 - y, x, GetPixel(x, y));
}

void TskEffectBmp::FlipVert(TskEffectBmp& dest) const {
    if (dest.Width() != Width() || dest.Height() != Height())
        return;
    for (int y = 0; y < Height(); ++y)
        dest.SetRow(Height() - 1 - y, RowPtr(y));
}

}  // namespace corvane::skin
