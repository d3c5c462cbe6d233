#pragma once
// Bitmap-to-bitmap, bitmap-to-device and bitmap-to-DIB-memory drawing in three
// flavours: copy, alpha blend (BlendRow) and colour key (KeyCopyRow). Equal
// sizes copy blocks; other sizes map pixels to their nearest source.

#include <cstdint>

#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {

// (Dest, DstRect, ClipRect, SrcRect, Src)
using TStretchProc = void (*)(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect,
                              const TRect& srcRect, const TskBitmap& src);
// Same-size: Clip of Dest receives Src's pixels from (SrcX, SrcY).
using TBlockProc = void (*)(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY);
// Device: destination left, top, width, height; source left, top, width, height.
using TStretchToDCProc = void (*)(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx,
                                  int sy, int sw, int sh);

// Raw 32-bit DIB memory, bottom-up (row 0 of the picture is the last in memory).
struct TDIBInfo {
    std::uint8_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
};
using TStretchToDIBProc = void (*)(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect,
                                   const TRect& srcRect, const TskBitmap& src);
using TGetDIBInfoProc = bool (*)(THandleDC dc, TDIBInfo& info);

struct TDrawRoutines {
    TStretchToDCProc StretchToDCCopy = nullptr;
    TStretchToDCProc StretchToDCAlpha = nullptr;
    TStretchToDCProc StretchToDCKey = nullptr;
    TGetDIBInfoProc GetDIBInfo = nullptr;
    TStretchToDIBProc StretchCopyToDIB = nullptr;
    TStretchToDIBProc StretchAlphaToDIB = nullptr;
    TStretchToDIBProc StretchKeyToDIB = nullptr;
    TBlockProc BlockCopy = nullptr;
    TBlockProc BlockAlpha = nullptr;
    TBlockProc BlockKey = nullptr;
    TStretchProc StretchCopy = nullptr;
    TStretchProc StretchAlpha = nullptr;
    TStretchProc StretchKey = nullptr;
};

// Filled once at start-up by InstallDrawRoutines; holds the software routines until then.
extern TDrawRoutines DrawRoutines;

void StretchCopy(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                 const TskBitmap& src);
void StretchAlpha(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                  const TskBitmap& src);
void StretchKey(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                const TskBitmap& src);
void BlockCopy(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY);
void BlockAlpha(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY);
void BlockKey(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY);

void StretchCopyToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                      const TskBitmap& src);
void StretchAlphaToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                       const TskBitmap& src);
void StretchKeyToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                     const TskBitmap& src);
// The pixels of the live bitmap that owns DC; false for any other device.
bool GetDIBInfo(THandleDC dc, TDIBInfo& info);

void StretchToDCCopy(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx, int sy,
                     int sw, int sh);
void StretchToDCAlpha(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx, int sy,
                      int sw, int sh);
// The software colour-key path: read the area, merge skipping key pixels, write back.
void StretchToDCKeySoftware(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx,
                            int sy, int sw, int sh);
// The bound TransparentBlt path (only on true-colour screens).
void StretchToDCKeyTransparentBlt(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx,
                                  int sy, int sw, int sh);

// The table with the key path chosen as start-up does.
TDrawRoutines MakeDrawRoutines(bool transparentBlt);

// Column (or row) map of the nearest-pixel stretch: destination positions
// From..To-1 (relative to the destination rectangle's start DstStart, length
// DstLen) to source positions within (SrcStart, SrcEnd). Round maps with
// round-half-to-even instead of truncation (the DIB routines).
void MapNearest(int* out, int from, int to, int dstStart, int dstLen, int srcStart, int srcEnd, bool round);

}  // namespace corvane::skin
