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

namespace {

// Four pixels at a time in 16-bit lanes through the compiler's portable vector
// types: the same integer arithmetic as the per-pixel code, so the same bytes
// on every machine, vectorised wherever the processor offers it.
typedef std::uint8_t TBytes16 __attribute__((vector_size(16)));
typedef std::uint16_t TWords16 __attribute__((vector_size(32)));

typedef std::uint32_t TPixels4 __attribute__((vector_size(16)));

// Each pixel's alpha in all four of its bytes.
__attribute__((always_inline)) inline TBytes16 AlphaOf(TBytes16 s) {
    TPixels4 a = reinterpret_cast<TPixels4>(s) >> 24;
    a |= a << 8;
    a |= a << 16;
    return reinterpret_cast<TBytes16>(a);
}

template <bool Plain>
__attribute__((always_inline)) inline TBytes16 BlendFour(TBytes16 s, TBytes16 d) {
    const TBytes16 a8 = AlphaOf(s);
    const TWords16 a = __builtin_convertvector(a8, TWords16);
    const TWords16 sw = __builtin_convertvector(s, TWords16);
    const TWords16 dw = __builtin_convertvector(d, TWords16);
    TWords16 mixed;
    if constexpr (Plain)
        mixed = (sw * a + dw * (255 - a)) >> 8;
    else
        mixed = (dw * (256 - a) + sw * a) >> 8;
    TBytes16 blended = __builtin_convertvector(mixed, TBytes16);
    if constexpr (Plain)
        blended |= TBytes16{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    const TBytes16 opaque = a8 == 255;
    const TBytes16 clear = a8 == 0;
    return (opaque & s) | (clear & d) | (~(opaque | clear) & blended);
}

template <bool Plain>
__attribute__((always_inline)) inline void BlendRowVector(const std::uint8_t* src, std::uint8_t* dst, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        TBytes16 s;
        TBytes16 d;
        std::memcpy(&s, src + 4 * i, 16);
        std::memcpy(&d, dst + 4 * i, 16);
        d = BlendFour<Plain>(s, d);
        std::memcpy(dst + 4 * i, &d, 16);
    }
    for (; i < n; ++i) {
        TPixel d = LoadPixel(dst + 4 * i);
        TPixel s = LoadPixel(src + 4 * i);
        unsigned a = s >> 24;
        TPixel r = a == 255 ? s : (a == 0 ? d : (Plain ? BlendPixelPlain(s, d) : BlendPixelMMX(s, d)));
        StorePixel(dst + 4 * i, r);
    }
}

void BlendRowPlainRows(const std::uint8_t* src, std::uint8_t* dst, int n) {
    BlendRowVector<true>(src, dst, n);
}

void BlendRowMMXRows(const std::uint8_t* src, std::uint8_t* dst, int n) {
    BlendRowVector<false>(src, dst, n);
}

}  // namespace

void BlendRowPlain(const std::uint8_t* src, std::uint8_t* dst, int n) {
    BlendRowPlainRows(src, dst, n);
}

void BlendRowMMX(const std::uint8_t* src, std::uint8_t* dst, int n) {
    BlendRowMMXRows(src, dst, n);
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

void FillRectPixels(std::uint8_t* pixels, int stride, int /*height*/, int left, int top, int right,
                    int bottom, TPixel value) {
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
