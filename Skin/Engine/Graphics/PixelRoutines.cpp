/*
 * Blends, copies and fills rows of 32-bit pixels whose fourth byte is alpha. Blending comes in two
 * arithmetics that round differently; a row goes through vectors first and its remainder through
 * the single-pixel functions, so the vector and scalar formulas have to change together. Rectangle
 * routines call the row routines line by line. PixelRoutines is a shared table that starts with
 * the plain set, while MakePixelRoutines returns a new table and leaves the shared one alone.
 * Buffer sizes are not checked here, so counts and coordinates must fit.
 */
#include "Skin/Engine/Graphics/PixelRoutines.h"

#include <cstring>

#include "Skin/Engine/Graphics/VectorClones.h"

namespace corvane::skin {

namespace {

// The per-channel arithmetic of both variants; kept branch-free over the four
// bytes so that the compiler can vectorise whole rows.
inline std::uint8_t PlainChannel(unsigned s, unsigned d, unsigned a) {
    // The weights add up to 255 but the shift divides by 256, so equal colours can drop by one:
    // 255 over 255 gives 65025 >> 8 = 254.
    return static_cast<std::uint8_t>((s * a + d * (255 - a)) >> 8);
}

inline std::uint8_t MMXChannel(unsigned s, unsigned d, unsigned a) {
    // Here the weights add up to 256, so equal colours stay as they are, and alpha 0 returns d
    // exactly.
    return static_cast<std::uint8_t>((d * (256 - a) + s * a) >> 8);
}

}  // namespace

TPixel BlendPixelPlain(TPixel src, TPixel dst) {
    unsigned a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    // Alpha starts at 255 and the loop stops before bits 24 to 31, so a mixed pixel comes out
    // opaque whatever alpha dst had.
    TPixel r = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        r |= static_cast<TPixel>(PlainChannel((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a)) << shift;
    return r;
}

TPixel BlendPixelMMX(TPixel src, TPixel dst) {
    unsigned a = src >> 24;
    TPixel r = 0;
    // Alpha is blended like a colour: source alpha 128 over 0 gives 128 * 128 >> 8 = 64.
    for (int shift = 0; shift < 32; shift += 8)
        r |= static_cast<TPixel>(MMXChannel((src >> shift) & 0xFF, (dst >> shift) & 0xFF, a)) << shift;
    return r;
}

namespace {

// Sixteen pixels at a time in 16-bit lanes through the compiler's portable
// vector types: the same integer arithmetic as the per-pixel code, so the same
// bytes on every machine, vectorised wherever the processor offers it.
using vectors::kPixels;
using vectors::SpreadAlpha;
using TBytes = vectors::TPixelBytes;
using TWords = vectors::TPixelWords;

// One vector of pixels blended in place. Vectors stay inside the function:
// passing them by value would tie the calling convention to the processor.
template <bool Plain>
__attribute__((always_inline)) inline void BlendVector(const std::uint8_t* src, std::uint8_t* dst) {
    TBytes s;
    TBytes d;
    std::memcpy(&s, src, sizeof s);
    std::memcpy(&d, dst, sizeof d);
    TBytes a8;
    SpreadAlpha(s, a8);
    const TWords a = __builtin_convertvector(a8, TWords);
    const TWords sw = __builtin_convertvector(s, TWords);
    const TWords dw = __builtin_convertvector(d, TWords);
    // The largest sums, 65025 and 65280, still fit an unsigned 16-bit lane, so nothing is lost
    // before the shift.
    TWords mixed;
    if constexpr (Plain)
        mixed = (sw * a + dw * (255 - a)) >> 8;
    else
        mixed = (dw * (256 - a) + sw * a) >> 8;
    TBytes blended = __builtin_convertvector(mixed, TBytes);
    if constexpr (Plain) {
        const TBytes opaqueAlpha = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                    0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                    0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255,
                                    0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        blended |= opaqueAlpha;
    }
    // A comparison fills each byte with 0xFF or 0, so the masks pick source, destination or blend
    // per pixel without a branch.
    const TBytes opaque = a8 == 255;
    const TBytes clear = a8 == 0;
    d = (opaque & s) | (clear & d) | (~(opaque | clear) & blended);
    std::memcpy(dst, &d, sizeof d);
}

template <bool Plain>
__attribute__((always_inline)) inline void BlendRowVector(const std::uint8_t* src, std::uint8_t* dst, int n) {
    int i = 0;
    for (; i + kPixels <= n; i += kPixels)
        BlendVector<Plain>(src + 4 * i, dst + 4 * i);
    // Takes what is left after the full vectors: of 20 pixels, the last 4.
    for (; i < n; ++i) {
        TPixel d = LoadPixel(dst + 4 * i);
        TPixel s = LoadPixel(src + 4 * i);
        unsigned a = s >> 24;
        // Alpha 255 is settled before the call because BlendPixelMMX has no shortcut for it: 200
        // over 0 would become 199.
        TPixel r = a == 255 ? s : (a == 0 ? d : (Plain ? BlendPixelPlain(s, d) : BlendPixelMMX(s, d)));
        StorePixel(dst + 4 * i, r);
    }
}

CORVANE_WIDE_VECTOR_CLONES void BlendRowPlainRows(const std::uint8_t* src, std::uint8_t* dst, int n) {
    BlendRowVector<true>(src, dst, n);
}

CORVANE_WIDE_VECTOR_CLONES void BlendRowMMXRows(const std::uint8_t* src, std::uint8_t* dst, int n) {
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
        // A key pixel leaves the destination untouched; source alpha is neither tested nor copied.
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
    // A negative count would turn into a huge size in the cast below; memmove lets the rows
    // overlap.
    if (n <= 0 || src == dst)
        return;
    std::memmove(dst, src, static_cast<std::size_t>(n) * 4);
}

void FillRow(std::uint8_t* dst, int n, TPixel value) {
    for (int i = 0; i < n; ++i)
        StorePixel(dst + 4 * i, value);
}

// Right and bottom are inclusive and stride counts pixels, not bytes: left 2 to right 5 fills 4
// pixels. Nothing is clipped, and inverted bounds fill nothing.
void FillRectPixels(std::uint8_t* pixels, int stride, int /*height*/, int left, int top, int right,
                    int bottom, TPixel value) {
    for (int y = top; y <= bottom; ++y)
        FillRow(pixels + (static_cast<std::size_t>(y) * stride + left) * 4, right - left + 1, value);
}

// Colour bytes stay as they are, so they are not rescaled to the new alpha.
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
        // The key's own top byte is ignored, and a matching pixel keeps its colour.
        if ((LoadPixel(p) & 0xFFFFFF) == (key & 0xFFFFFF))
            p[3] = 0;
    }
}

namespace {

// Entries are matched by position, so their order must follow the fields of TPixelRoutines.
constexpr TPixelRoutines kPlainRoutines{BlendPixelPlain, BlendRowPlain, KeyCopyRow,   CopyRow,      FillRow,
                                        FillRectPixels,  SetAlphaRow,   SetAlphaRect, ClearKeyAlpha};

}  // namespace

TPixelRoutines PixelRoutines = kPlainRoutines;

TPixelRoutines MakePixelRoutines(bool mmx) {
    TPixelRoutines r = kPlainRoutines;
    if (mmx) {
        r.BlendPixel = BlendPixelMMX;
        r.BlendRow = BlendRowMMX;
    }
    return r;
}

}  // namespace corvane::skin
