/*
 * Draws skin bitmaps onto other bitmaps, onto devices and into raw DIB memory, as a plain copy, an
 * alpha blend or a colour-key copy. The bitmap and DIB stretches share StretchRows and the
 * same-size routines share BlockRows; both take their row procedure from the PixelRoutines table.
 * Device drawing composes in a temporary bitmap that is put back afterwards, except on the bound
 * TransparentBlt path. MakeDrawRoutines gathers the functions into the table that callers reach
 * through the global DrawRoutines.
 */
#include "Skin/Engine/Graphics/DrawRoutines.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "Skin/Engine/Graphics/SkinBindings.h"

namespace corvane::skin {

// Building the table only stores function addresses, so this start-up initialisation does not
// depend on other globals being ready.
TDrawRoutines DrawRoutines = MakeDrawRoutines(false);

namespace {

// Copy is the one kind that ignores what the destination held before, which lets StretchRows write
// straight into the destination and repeat finished rows.
enum class TMergeKind { Copy, Alpha, Key };

// The table is read at each call, so a procedure replaced in PixelRoutines is used from the next
// draw on.
TRowProc RowProcFor(TMergeKind kind) {
    switch (kind) {
        case TMergeKind::Alpha:
            return PixelRoutines.BlendRow;
        case TMergeKind::Key:
            return PixelRoutines.KeyCopyRow;
        case TMergeKind::Copy:
            break;
    }
    return PixelRoutines.CopyRow;
}

// Right and Bottom are exclusive, so a rectangle ending exactly at the bitmap's width and height
// passes. The stretches refuse a source that reaches outside, while BlockRows cuts it.
bool SourceInside(const TRect& r, const TskBitmap& src) {
    return r.Left >= 0 && r.Top >= 0 && r.Right <= src.Width() && r.Bottom <= src.Height();
}

// Where destination row Y lives: top-down for bitmaps, bottom-up for DIB memory.
struct TDestRows {
    std::uint8_t* Bits;
    int Width;
    int Height;
    bool BottomUp;
    std::uint8_t* Row(int y) const {
        // With a height of 10, bottom-up row 0 is memory row 9 and row 9 is memory row 0. Rows are
        // taken to be Width * 4 bytes apart, without padding.
        int memRow = BottomUp ? Height - y - 1 : y;
        return Bits + static_cast<std::size_t>(memRow) * static_cast<std::size_t>(Width) * 4;
    }
};

// The two full rectangles set the scale and the clip only limits which pixels are written, so a
// partial repaint picks the same source pixels as a full one.
void StretchRows(const TDestRows& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                 const TskBitmap& src, TMergeKind kind, bool round) {
    if (IsNullRect(srcRect) || dest.Bits == nullptr)
        return;
    TRect clip = IntersectRects(IntersectRects(clipRect, Rect(0, 0, dest.Width, dest.Height)), dstRect);
    if (IsNullRect(clip) || !SourceInside(srcRect, src))
        return;
    TRowProc merge = RowProcFor(kind);
    int clipW = RectWidth(clip);
    // Equal sizes need no map, only an offset: a source left of 5, a destination left of 10 and a
    // clip left of 12 start reading at column 7.
    if (RectWidth(srcRect) == RectWidth(dstRect) && RectHeight(srcRect) == RectHeight(dstRect)) {
        int sx = srcRect.Left + clip.Left - dstRect.Left;
        int sy = srcRect.Top + clip.Top - dstRect.Top;
        for (int y = clip.Top; y < clip.Bottom; ++y)
            merge(src.PixelPtr(sx, sy + y - clip.Top), dest.Row(y) + static_cast<std::size_t>(clip.Left) * 4,
                  clipW);
        return;
    }
    // The column map is the same for every row, so it is worked out once, for the clipped columns
    // only.
    std::vector<int> columns(static_cast<std::size_t>(clipW));
    MapNearest(columns.data(), clip.Left, clip.Right, dstRect.Left, RectWidth(dstRect), srcRect.Left,
               srcRect.Right, round);
    // Blend and key rows are gathered here first, because the row procedure needs the stretched
    // source and the untouched destination side by side.
    std::vector<std::uint8_t> gathered;
    if (kind != TMergeKind::Copy)
        gathered.resize(static_cast<std::size_t>(clipW) * 4);
    // Source rows are never negative once SourceInside has passed, so -1 makes the first row take
    // the gathering branch and fills lastDest before it is read.
    int lastRow = -1;
    std::uint8_t* lastDest = nullptr;
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        int row = 0;
        MapNearest(&row, y, y + 1, dstRect.Top, RectHeight(dstRect), srcRect.Top, srcRect.Bottom, round);
        std::uint8_t* d = dest.Row(y) + static_cast<std::size_t>(clip.Left) * 4;
        // When enlarging, neighbouring destination rows often share a source row, and the
        // gathering is then done only once for them.
        if (row != lastRow) {
            const std::uint8_t* s = src.ScanLine(row);
            std::uint8_t* into = kind == TMergeKind::Copy ? d : gathered.data();
            for (int i = 0; i < clipW; ++i)
                std::memcpy(into + 4 * i,
                            s + static_cast<std::size_t>(columns[static_cast<std::size_t>(i)]) * 4, 4);
            if (kind != TMergeKind::Copy)
                merge(gathered.data(), d, clipW);
            lastRow = row;
        } else if (kind == TMergeKind::Copy) {
            // The destination row just finished already holds these very pixels.
            CopyRow(lastDest, d, clipW);
        } else {
            // The gathered source is still valid, but it must be merged anew because each
            // destination row has its own background.
            merge(gathered.data(), d, clipW);
        }
        lastDest = d;
    }
}

TDestRows RowsOf(TskBitmap& b) {
    return {b.Bits(), b.Width(), b.Height(), false};
}
TDestRows RowsOf(const TDIBInfo& dib) {
    return {dib.Bits, dib.Width, dib.Height, true};
}

void BlockRows(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY,
               TMergeKind kind) {
    TRect c = IntersectRects(clip, Rect(0, 0, dest.Width(), dest.Height()));
    if (IsNullRect(c))
        return;
    // Keep the source inside its bitmap; the clip shrinks with it.
    TRect s = IntersectRects(Rect(srcX, srcY, srcX + RectWidth(c), srcY + RectHeight(c)),
                             Rect(0, 0, src.Width(), src.Height()));
    if (IsNullRect(s))
        return;
    // Moves the destination by what was cut from the source: with srcX -3, a clip from 10 to 30
    // and a wide enough source, columns 0 to 17 are read and land on 13 to 30.
    c = Rect(c.Left + s.Left - srcX, c.Top + s.Top - srcY, c.Left + s.Right - srcX, c.Top + s.Bottom - srcY);
    TRowProc merge = RowProcFor(kind);
    for (int y = 0; y < RectHeight(c); ++y)
        merge(src.PixelPtr(s.Left, s.Top + y), dest.PixelPtr(c.Left, c.Top + y), RectWidth(c));
}

// A temporary bitmap holding the device's area, merged into and written back.
void MergeThroughDevice(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx, int sy,
                        int sw, int sh, TStretchProc merge) {
    if (w <= 0 || h <= 0)
        return;
    TskBitmap area;
    if (!area.SetSize(w, h))
        return;
    // The merge needs the present pixels as its background, so they must be read before it runs;
    // pixels it skips go back as they were read.
    device.GetPixels(Rect(x, y, x + w, y + h), area);
    merge(area, Rect(0, 0, w, h), Rect(0, 0, w, h), Rect(sx, sy, sx + sw, sy + sh), src);
    device.PutPixels(area, x, y);
}

}  // namespace

void MapNearest(int* out, int from, int to, int dstStart, int dstLen, int srcStart, int srcEnd, bool round) {
    // One destination position has no span to divide by, so it takes the middle source pixel: for
    // a source from 0 to 9 that is (0 + 9 - 1) / 2 = 4.
    if (dstLen < 2) {
        int single = (srcStart + srcEnd - 1) / 2;
        for (int i = from; i < to; ++i)
            out[i - from] = single;
        return;
    }
    // Dividing the lengths less one makes the first and last positions meet. Four source pixels
    // over seven positions give k = 0.5: truncation yields 0 0 1 1 2 2 3, rounding 0 0 1 2 2 2 3.
    float k = static_cast<float>(srcEnd - srcStart - 1) / static_cast<float>(dstLen - 1);
    for (int i = from; i < to; ++i) {
        // k is held as a float although the product is a double; changing either precision can tip
        // a position near a whole number to another source pixel.
        double pos = static_cast<double>(i - dstStart) * static_cast<double>(k) + srcStart;
        int mapped = static_cast<int>(round ? std::nearbyint(pos) : std::trunc(pos));
        // Guard against float rounding past the last source position.
        out[i - from] = mapped < srcEnd ? (mapped >= srcStart ? mapped : srcStart) : srcEnd - 1;
    }
}

void StretchCopy(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                 const TskBitmap& src) {
    StretchRows(RowsOf(dest), dstRect, clipRect, srcRect, src, TMergeKind::Copy, false);
}

void StretchAlpha(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                  const TskBitmap& src) {
    StretchRows(RowsOf(dest), dstRect, clipRect, srcRect, src, TMergeKind::Alpha, false);
}

void StretchKey(TskBitmap& dest, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                const TskBitmap& src) {
    StretchRows(RowsOf(dest), dstRect, clipRect, srcRect, src, TMergeKind::Key, false);
}

void BlockCopy(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY) {
    BlockRows(dest, clip, src, srcX, srcY, TMergeKind::Copy);
}

void BlockAlpha(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY) {
    BlockRows(dest, clip, src, srcX, srcY, TMergeKind::Alpha);
}

void BlockKey(TskBitmap& dest, const TRect& clip, const TskBitmap& src, int srcX, int srcY) {
    BlockRows(dest, clip, src, srcX, srcY, TMergeKind::Key);
}

// The DIB stretches round where the bitmap stretches truncate, so the same rectangles can pick
// different source pixels in the two.
void StretchCopyToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                      const TskBitmap& src) {
    StretchRows(RowsOf(dib), dstRect, clipRect, srcRect, src, TMergeKind::Copy, true);
}

void StretchAlphaToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                       const TskBitmap& src) {
    StretchRows(RowsOf(dib), dstRect, clipRect, srcRect, src, TMergeKind::Alpha, true);
}

void StretchKeyToDIB(const TDIBInfo& dib, const TRect& dstRect, const TRect& clipRect, const TRect& srcRect,
                     const TskBitmap& src) {
    StretchRows(RowsOf(dib), dstRect, clipRect, srcRect, src, TMergeKind::Key, true);
}

// On false, info is left as it was. On true it borrows the bitmap's pixel pointer, so it must not
// be used after that bitmap's memory is released or replaced.
bool GetDIBInfo(THandleDC dc, TDIBInfo& info) {
    TskBitmap* live = FindLiveBitmap(dc);
    if (live == nullptr)
        return false;
    info = {live->Bits(), live->Width(), live->Height()};
    return true;
}

void StretchToDCCopy(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx, int sy,
                     int sw, int sh) {
    // The area is written back whole: a source the merge would skip must not
    // leave a black rectangle on the device.
    const TRect srcRect = Rect(sx, sy, sx + sw, sy + sh);
    if (w <= 0 || h <= 0 || IsNullRect(srcRect) || !SourceInside(srcRect, src))
        return;
    TskBitmap area;
    if (!area.SetSize(w, h))
        return;
    // A copy covers the whole area, so the device's pixels need not be read first as they are for
    // the blend and key paths.
    StretchCopy(area, Rect(0, 0, w, h), Rect(0, 0, w, h), srcRect, src);
    device.PutPixels(area, x, y);
}

void StretchToDCAlpha(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx, int sy,
                      int sw, int sh) {
    MergeThroughDevice(device, x, y, w, h, src, sx, sy, sw, sh, StretchAlpha);
}

void StretchToDCKeySoftware(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx,
                            int sy, int sw, int sh) {
    MergeThroughDevice(device, x, y, w, h, src, sx, sy, sw, sh, StretchKey);
}

void StretchToDCKeyTransparentBlt(IskDevice& device, int x, int y, int w, int h, const TskBitmap& src, int sx,
                                  int sy, int sw, int sh) {
    // The binding is looked up on every call, and without one the software path gives the keyed
    // drawing instead.
    const TTransparentBltProc blt = SystemBindings().TransparentBlt;
    if (blt == nullptr) {
        StretchToDCKeySoftware(device, x, y, w, h, src, sx, sy, sw, sh);
        return;
    }
    blt(device, Rect(x, y, x + w, y + h), src, Rect(sx, sy, sx + sw, sy + sh), kColorKey);
}

TDrawRoutines MakeDrawRoutines(bool transparentBlt) {
    TDrawRoutines r;
    r.StretchToDCCopy = StretchToDCCopy;
    r.StretchToDCAlpha = StretchToDCAlpha;
    // This is the only entry the argument changes; the bitmap and DIB key routines are the
    // software ones in either case.
    r.StretchToDCKey = transparentBlt ? StretchToDCKeyTransparentBlt : StretchToDCKeySoftware;
    r.GetDIBInfo = GetDIBInfo;
    r.StretchCopyToDIB = StretchCopyToDIB;
    r.StretchAlphaToDIB = StretchAlphaToDIB;
    r.StretchKeyToDIB = StretchKeyToDIB;
    r.BlockCopy = BlockCopy;
    r.BlockAlpha = BlockAlpha;
    r.BlockKey = BlockKey;
    r.StretchCopy = StretchCopy;
    r.StretchAlpha = StretchAlpha;
    r.StretchKey = StretchKey;
    return r;
}

}  // namespace corvane::skin
