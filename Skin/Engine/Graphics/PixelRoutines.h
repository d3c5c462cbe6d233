#pragma once
// Row routines over 32-bit pixels: 4 bytes in memory order blue, green, red,
// alpha; read as a little-endian word the value is 0xAARRGGBB. The blend has
// two variants with slightly different arithmetic ("plain" and "MMX"); the one
// in PixelRoutines is chosen once at start-up (see SkinBindings.h). Both are
// callable directly. N <= 0 does nothing everywhere.

#include <cstdint>

namespace corvane::skin {

using TPixel = std::uint32_t;  // 0xAARRGGBB

// The colour key: a pixel is the key when its low 24 bits equal this, whatever its alpha.
inline constexpr TPixel kColorKey = 0x7F007F;

using TBlendPixelProc = TPixel (*)(TPixel src, TPixel dst);
using TRowProc = void (*)(const std::uint8_t* src, std::uint8_t* dst, int n);
using TFillRowProc = void (*)(std::uint8_t* dst, int n, TPixel value);
using TFillRectProc = void (*)(std::uint8_t* pixels, int stride, int height, int left, int top, int right,
                               int bottom, TPixel value);
using TSetAlphaRowProc = void (*)(std::uint8_t* pixels, int n, std::uint8_t alpha);
using TSetAlphaRectProc = void (*)(std::uint8_t* pixels, int stride, int height, int left, int top, int right,
                                   int bottom, std::uint8_t alpha);
using TClearKeyAlphaProc = void (*)(std::uint8_t* pixels, int n, TPixel key);

struct TPixelRoutines {
    TBlendPixelProc BlendPixel = nullptr;
    TRowProc BlendRow = nullptr;
    TRowProc KeyCopyRow = nullptr;
    TRowProc CopyRow = nullptr;
    TFillRowProc FillRow = nullptr;
    TFillRectProc FillRectPixels = nullptr;
    TSetAlphaRowProc SetAlphaRow = nullptr;
    TSetAlphaRectProc SetAlphaRect = nullptr;
    TClearKeyAlphaProc ClearKeyAlpha = nullptr;
};

// Filled once at start-up by InstallPixelRoutines; until then it holds the
// plain variants so that nothing ever calls through a null entry.
extern TPixelRoutines PixelRoutines;

// Source over destination; plain: colour (s*a + d*(255 - a)) shr 8, alpha 255.
TPixel BlendPixelPlain(TPixel src, TPixel dst);
void BlendRowPlain(const std::uint8_t* src, std::uint8_t* dst, int n);
// Source over destination; "MMX": all four bytes floor((d*(256 - a) + s*a) / 256).
TPixel BlendPixelMMX(TPixel src, TPixel dst);
void BlendRowMMX(const std::uint8_t* src, std::uint8_t* dst, int n);

void KeyCopyRow(const std::uint8_t* src, std::uint8_t* dst, int n);
void CopyRow(const std::uint8_t* src, std::uint8_t* dst, int n);
void FillRow(std::uint8_t* dst, int n, TPixel value);
// Stride counts pixels; Right and Bottom are inclusive; Height is not used.
void FillRectPixels(std::uint8_t* pixels, int stride, int height, int left, int top, int right, int bottom,
                    TPixel value);
void SetAlphaRow(std::uint8_t* pixels, int n, std::uint8_t alpha);
void SetAlphaRect(std::uint8_t* pixels, int stride, int height, int left, int top, int right, int bottom,
                  std::uint8_t alpha);
void ClearKeyAlpha(std::uint8_t* pixels, int n, TPixel key);

// The plain table, or the one with the "MMX" blend.
TPixelRoutines MakePixelRoutines(bool mmx);

inline TPixel LoadPixel(const std::uint8_t* p) {
    return static_cast<TPixel>(p[0]) | (static_cast<TPixel>(p[1]) << 8) | (static_cast<TPixel>(p[2]) << 16) |
           (static_cast<TPixel>(p[3]) << 24);
}

inline void StorePixel(std::uint8_t* p, TPixel v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace corvane::skin
