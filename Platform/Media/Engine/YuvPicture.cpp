/*
 * Converts between packed BGRA and planar I420 in integer arithmetic: coefficients are scaled by
 * 256, 128 is added for rounding and the sum is shifted right by 8. Blank sizes the planes that
 * BgraToYuv fills, and Clamp holds results within a byte. Both directions use one chroma sample
 * for each 2x2 block of pixels.
 */
#include "Platform/Media/Engine/YuvPicture.h"

#include <algorithm>

namespace corvane::media {

namespace {
std::uint8_t Clamp(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
}  // namespace

TYuvPicture TYuvPicture::Blank(int width, int height) {
    TYuvPicture p;
    p.Width = width;
    p.Height = height;
    // Limited-range black is luma 16, with 128 in both chroma planes meaning no colour.
    p.Y.assign(static_cast<std::size_t>(width * height), 16);
    const auto chroma = static_cast<std::size_t>(p.ChromaWidth() * p.ChromaHeight());
    p.U.assign(chroma, 128);
    p.V.assign(chroma, 128);
    return p;
}

TAVPicture YuvToBgra(const TYuvPicture& p) {
    TAVPicture out;
    out.Width = p.Width;
    out.Height = p.Height;
    out.Bgra.resize(static_cast<std::size_t>(p.Width * p.Height * 4));
    const int cw = p.ChromaWidth();
    for (int y = 0; y < p.Height; ++y) {
        std::uint8_t* row = out.Bgra.data() + static_cast<std::size_t>(y * p.Width * 4);
        for (int x = 0; x < p.Width; ++x) {
            // Luma 235 gives c = 298 * 219 = 65262; with neutral chroma, (65262 + 128) >> 8 = 255,
            // full white.
            const int c = 298 * (p.Y[static_cast<std::size_t>(y * p.Width + x)] - 16);
            const std::size_t ci = static_cast<std::size_t>((y / 2) * cw + x / 2);
            const int d = p.U[ci] - 128;
            const int e = p.V[ci] - 128;
            row[x * 4 + 0] = Clamp((c + 516 * d + 128) >> 8);
            row[x * 4 + 1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
            row[x * 4 + 2] = Clamp((c + 409 * e + 128) >> 8);
            row[x * 4 + 3] = 255;
        }
    }
    return out;
}

TYuvPicture BgraToYuv(const std::uint8_t* bgra, int width, int height, int strideBytes, int targetWidth,
                      int targetHeight) {
    TYuvPicture p = TYuvPicture::Blank(targetWidth, targetHeight);
    // Without a source the black picture is returned at the full target size, before pixel could
    // touch a null pointer.
    if (bgra == nullptr || width <= 0 || height <= 0)
        return p;
    auto pixel = [&](int x, int y) {
        // Integer division keeps sx below width: scaling 640 columns to 320, x = 319 reads column
        // 638.
        const int sx = x * width / targetWidth;
        const int sy = y * height / targetHeight;
        return bgra + static_cast<std::ptrdiff_t>(sy) * strideBytes + sx * 4;
    };
    for (int y = 0; y < targetHeight; ++y)
        for (int x = 0; x < targetWidth; ++x) {
            const std::uint8_t* px = pixel(x, y);
            p.Y[static_cast<std::size_t>(y * targetWidth + x)] =
                Clamp(((66 * px[2] + 129 * px[1] + 25 * px[0] + 128) >> 8) + 16);
        }
    const int cw = p.ChromaWidth();
    for (int y = 0; y < p.ChromaHeight(); ++y)
        for (int x = 0; x < cw; ++x) {
            // Chroma comes from the top-left pixel of each block, not an average: a target 5 wide
            // samples its columns 0, 2 and 4.
            const std::uint8_t* px =
                pixel(std::min(x * 2, targetWidth - 1), std::min(y * 2, targetHeight - 1));
            const std::size_t ci = static_cast<std::size_t>(y * cw + x);
            p.U[ci] = Clamp(((-38 * px[2] - 74 * px[1] + 112 * px[0] + 128) >> 8) + 128);
            p.V[ci] = Clamp(((112 * px[2] - 94 * px[1] - 18 * px[0] + 128) >> 8) + 128);
        }
    return p;
}

}  // namespace corvane::media
