/*
 * Cuts, masks, scales and combines small images for the layered border, keeping colours
 * unmultiplied by alpha. WithMaskAlpha takes its colours from StripPixelsAt and then writes its
 * own alpha, while BlendOnStrip passes each pair of pixels through Over. The functions share no
 * state: those that build an image return a new one, and the two that draw change the strip in
 * place. Pixels that would land outside the strip are skipped, so positions may be negative.
 */
#include "Skin/Frame/StripPixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace corvane {

namespace {

std::uint32_t Channel(std::uint32_t c, int shift) {
    return (c >> shift) & 0xFF;
}

// `s` (straight alpha) over `d`; the result's alpha as asked.
std::uint32_t Over(std::uint32_t s, std::uint32_t d, bool keepAlpha) {
    const std::uint32_t sa = s >> 24, da = d >> 24;
    // Besides saving work, this keeps the division below from meeting zero: with sa at least 1, oa
    // is at least 255.
    if (sa == 0)
        return d;
    // Coverage of the destination still showing, in 255ths squared.
    const std::uint32_t rest = da * (255 - sa);
    // Example: channel 200 at alpha 128 over channel 100 at alpha 255 gives rest 32385 and oa
    // 65025, so the channel becomes 150 and the alpha 255. Over a clear pixel rest is 0, and the
    // source's colour and alpha come out unchanged.
    const std::uint32_t oa = sa * 255 + rest;  // union alpha, x255
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        std::uint32_t c = 0;
        // The strip's own alpha plays no part in this mix; only the source's alpha weighs the two
        // colours.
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

// Both work on rows: a frame's strips and button faces are made for every
// window that shows them, and a call per pixel was most of their cost.
TPixelImage WithMaskAlpha(const TPixelImage& picture, const TRect& src, const TPixelImage* mask) {
    TPixelImage out = StripPixelsAt(picture, src);
    // An empty mask counts as no mask.
    const bool opaque = !mask || mask->Empty();
    const int maskBytes = opaque ? 0 : mask->BytesPerPixel();
    for (int y = 0; y < out.Height(); ++y) {
        std::uint8_t* alpha = out.ScanLine(y) + 3;
        // Rows below the mask's end get a null row and width 0, so their pixels all fall to the
        // transparent branch.
        const std::uint8_t* maskRow = !opaque && y < mask->Height() ? mask->ScanLine(y) : nullptr;
        const int maskWidth = maskRow != nullptr ? std::min(mask->Width(), out.Width()) : 0;
        for (int x = 0; x < out.Width(); ++x, alpha += 4) {
            if (opaque) {
                *alpha = 255;
            } else if (x < maskWidth) {
                // Brightness is the plain average of three bytes: 255, 128 and 64 give alpha 149.
                // The mask therefore needs at least three bytes per pixel.
                const std::uint8_t* m =
                    maskRow + static_cast<std::size_t>(x) * static_cast<std::size_t>(maskBytes);
                *alpha = static_cast<std::uint8_t>((m[0] + m[1] + m[2]) / 3);
            } else {
                *alpha = 0;
            }
        }
    }
    return out;
}

TPixelImage StripPixelsAt(const TPixelImage& image, const TRect& r) {
    TPixelImage out(std::max(0, r.Width()), std::max(0, r.Height()), 32);
    // The part of `r` inside the image; the rest stays clear.
    const int left = std::max(0, r.Left), right = std::min(image.Width(), r.Left + out.Width());
    const int top = std::max(0, r.Top), bottom = std::min(image.Height(), r.Top + out.Height());
    if (left >= right || top >= bottom)
        return out;
    const std::size_t count = static_cast<std::size_t>(right - left);
    const std::size_t bytes = static_cast<std::size_t>(image.BytesPerPixel());
    for (int sy = top; sy < bottom; ++sy) {
        const std::uint8_t* from = image.ScanLine(sy) + static_cast<std::size_t>(left) * bytes;
        // Example: with r.Left at -2 and a width of 8, image columns 0 to 5 go to output columns 2
        // to 7, and columns 0 and 1 stay clear.
        std::uint8_t* to = out.ScanLine(sy - r.Top) + static_cast<std::size_t>(left - r.Left) * 4;
        // A 32-bit source keeps its own alpha; others are read as three colour bytes and made
        // opaque.
        if (bytes == 4) {
            std::memcpy(to, from, count * 4);
            continue;
        }
        for (std::size_t i = 0; i < count; ++i, from += bytes, to += 4) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 255;
        }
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
    // Rounding down keeps the source index inside the image. Going from 4 to 6 pixels wide reads
    // columns 0, 0, 1, 2, 2, 3.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.SetPixel(x, y, image.Pixel(x * image.Width() / w, y * image.Height() / h));
    return out;
}

void PutKeyedOnStrip(TPixelImage& strip, int x, int y, const TPixelImage& src, std::uint32_t key) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx) {
            const int dx = x + sx, dy = y + sy;
            // The top byte is dropped from pixel and key alike, so 0x80FF00FF matches the key
            // 0x00FF00FF.
            const std::uint32_t p = src.Pixel(sx, sy) & 0xFFFFFF;
            if (p == (key & 0xFFFFFF) || dx < 0 || dy < 0 || dx >= strip.Width() || dy >= strip.Height())
                continue;
            strip.SetPixel(dx, dy, p | 0xFF000000u);
        }
}

}  // namespace corvane
