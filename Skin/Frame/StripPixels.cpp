#include "Skin/Frame/StripPixels.h"

#include <algorithm>
#include <cstdint>

namespace corvane {

namespace {

std::uint32_t Brightness(std::uint32_t c) {
    return ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3;
}

std::uint32_t Channel(std::uint32_t c, int shift) {
    return (c >> shift) & 0xFF;
}

// `s` (straight alpha) over `d`; the result's alpha as asked.
std::uint32_t Over(std::uint32_t s, std::uint32_t d, bool keepAlpha) {
    const std::uint32_t sa = s >> 24, da = d >> 24;
    if (sa == 0)
        return d;
    // Coverage of the destination still showing, in 255ths squared.
    const std::uint32_t rest = da * (255 - sa);
    const std::uint32_t oa = sa * 255 + rest;  // union alpha, x255
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t c = 0;
        if (keepAlpha)
            c = (Channel(s, shift) * sa + Channel(d, shift) * (255 - sa) + 127) / 255;
        else
            c = (Channel(s, shift) * sa * 255 + Channel(d, shift) * rest + oa / 2) / oa;
        out |= std::min<std::uint32_t>(c, 255) << shift;
    }
    const std::uint32_t alpha = keepAlpha ? da : (oa + 127) / 255;
    return out | (std::min<std::uint32_t>(alpha, 255) << 24);
}

}  // namespace

TPixelImage WithMaskAlpha(const TPixelImage& picture, const TRect& src, const TPixelImage* mask) {
    TPixelImage out = StripPixelsAt(picture, src);
    const bool opaque = !mask || mask->Empty();
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            std::uint32_t a = 255;
            if (!opaque)
                a = x < mask->Width() && y < mask->Height() ? Brightness(mask->Pixel(x, y)) : 0;
            out.SetPixel(x, y, (out.Pixel(x, y) & 0xFFFFFF) | (a << 24));
        }
    return out;
}

TPixelImage StripPixelsAt(const TPixelImage& image, const TRect& r) {
    TPixelImage out(std::max(0, r.Width()), std::max(0, r.Height()), 32);
    const bool hasAlpha = image.BitsPerPixel() == 32;
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const int sx = r.Left + x, sy = r.Top + y;
            if (sx < 0 || sy < 0 || sx >= image.Width() || sy >= image.Height())
                continue;
            const std::uint32_t p = image.Pixel(sx, sy);
            out.SetPixel(x, y, hasAlpha ? p : (p | 0xFF000000u));
        }
    return out;
}

void BlendOnStrip(TPixelImage& strip, int x, int y, const TPixelImage& src, bool keepAlpha) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) {
            const int dx = x + sx, dy = y + sy;
            if (dx < 0 || dy < 0 || dx >= strip.Width() || dy >= strip.Height())
                continue;
            strip.SetPixel(dx, dy, Over(src.Pixel(sx, sy), strip.Pixel(dx, dy), keepAlpha));
        }
}

TPixelImage ScaledPixels(const TPixelImage& image, int w, int h) {
    if (image.Width() == w && image.Height() == h)
        return image;
    TPixelImage out(w, h, image.BitsPerPixel());
    if (image.Empty())
        return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.SetPixel(x, y, image.Pixel(x * image.Width() / w, y * image.Height() / h));
    return out;
}

void PutKeyedOnStrip(TPixelImage& strip, int x, int y, const TPixelImage& src, std::uint32_t key) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) {
            const int dx = x + sx, dy = y + sy;
            const std::uint32_t p = src.Pixel(sx, sy) & 0xFFFFFF;
            if (p == (key & 0xFFFFFF) || dx < 0 || dy < 0 || dx >= strip.Width() || dy >= strip.Height())
                continue;
            strip.SetPixel(dx, dy, p | 0xFF000000u);
        }
}

}  // namespace corvane
