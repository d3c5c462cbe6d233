#include "Skin/Engine/Graphics/PixelRoutines.h"

#include <cstring>

namespace corvane::skin {

namespace {

// The per-channel arithmetic of both variants; kept branch-free over the four
// bytes so that the compiler can vectorise whole rows.
inline std::uint8_t PlainChannel(unsigned s, unsigned d, unsigned a) {
    return static_cast<std::uint8_t>((s * a + d * (255 - a)) >> 8);
}

inline std::uint8_t MMXChannel(unsigned s, unsigned d, unsigned a) {
    return static_cast<std::uint8_t>((d * (256 - a) + s * a) >> 8);
}

}  // namespace

TPixel BlendPixelPlain(TPixel src, TPixel dst) {
    unsigned a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    TPixel r = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        r |= static_cast<TPixel>(PlainChannel((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a)) << shift;
    return r;
}

TPixel BlendPixelMMX(TPixel src, TPixel dst) {
    unsigned a = src >> 24;
    TPixel r = 0;
    for (int shift = 0; shift < 32; shift += 8)
        r |= static_cast<TPixel>(MMXChannel((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a)) << shift;
    return r;
}

void BlendRowPlain(const std::uint8_t* src, std::uint8_t* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* s = src + 4 * i;
        std::uint8_t* d = dst + 4 * i;
        unsigned a = s[3];
        std::uint8_t out[4];
        for (int c = 0; c < 3; ++c) {
            std::uint8_t mixed = PlainChannel(s[c], d[c], a);
            out[c] = a == 255 ? s[c] : (a == 0 ? d[c] : mixed);
        }
        out[3] = a == 0 ? d[3] : (a == 255 ? s[3] : std::uint8_t{255});
        for (int c = 0; c < 4; ++c)
            d[c] = out[c];
    }
}

void BlendRowMMX(const std::uint8_t* src, std::uint8_t* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* s = src + 4 * i;
        std::uint8_t* d = dst + 4 * i;
        unsigned a = s[3];
        std::uint8_t out[4];
        for (int c = 0; c < 4; ++c) {
            std::uint8_t mixed = MMXChannel(s[c], d[c], a);
            out[c] = a == 255 ? s[c] : (a == 0 ? d[c] : mixed);
        }
        for (int c = 0; c < 4; ++c)
            d[c] = out[c];
    }
}

void KeyCopyRow(const std::uint8_t* src, std::uint8_t* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint8_t* s = src + 4 * i;
        if (s[0] == 0x7F && s[1] == 0 && s[2] == 0x7F)
            continue;
        std::uint8_t* d = dst + 4 * i;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = 255;
    }
}

void CopyRow(const std::uint8_t* src, std::uint8_t* dst, int n) {
    if (n <= 0 || src == dst)
        return;
    std::memmove(dst, src, static_cast<std::size_t>(n) * 4);
}

void FillRow(std::uint8_t* dst, int n, TPixel value) {
    for (int i = 0; i < n; ++i)
        StorePixel(dst + 4 * i, value);
}

void FillRectPixels(std::uint8_t* pixels, int stride, int /*height*/, int left, int top, int right, int bottom,
                    TPixel value) {
    for (int y = top; y <= bottom; ++y)
        FillRow(pixels + (static_cast<std::size_t>(y) * stride + left) * 4, right - left + 1, value);
}

void SetAlphaRow(std::uint8_t* pixels, int n, std::uint8_t alpha) {
    for (int i = 0; i < n; ++i)
        pixels[4 * i + 3] = alpha;
}

void SetAlphaRect(std::uint8_t* pixels, int stride, int /*height*/, int left, int top, int right, int bottom,
                  std::uint8_t alpha) {
    for (int y = top; y <= bottom; ++y)
        SetAlphaRow(pixels + (static_cast<std::size_t>(y) * stride + left) * 4, right - left + 1, alpha);
}

void ClearKeyAlpha(std::uint8_t* pixels, int n, TPixel key) {
    for (int i = 0; i < n; ++i) {
        std::uint8_t* p = pixels + 4 * i;
        if ((LoadPixel(p) & 0xFFFFFF) == (key & 0xFFFFFF))
            p[3] = 0;
    }
}

TPixelRoutines PixelRoutines{BlendPixelPlain, BlendRowPlain, KeyCopyRow,   CopyRow,      FillRow,
                             FillRectPixels,  SetAlphaRow,   SetAlphaRect, ClearKeyAlpha};

TPixelRoutines MakePixelRoutines(bool mmx) {
    TPixelRoutines r;
    r.BlendPixel = mmx ? BlendPixelMMX : BlendPixelPlain;
    r.BlendRow = mmx ? BlendRowMMX : BlendRowPlain;
    r.KeyCopyRow = KeyCopyRow;
    r.CopyRow = CopyRow;
    r.FillRow = FillRow;
    r.FillRectPixels = FillRectPixels;
    r.SetAlphaRow = SetAlphaRow;
    r.SetAlphaRect = SetAlphaRect;
    r.ClearKeyAlpha = ClearKeyAlpha;
    return r;
}

}  // namespace corvane::skin
