/*
 * Takes a 32-bit bitmap from allocation through pixel edits to drawing. A bitmap joins the live
 * list on its first successful SetSize and leaves it in its destructor; through that list
 * StretchToDC recognises a device handle as one of these bitmaps and merges in memory. The other
 * draw calls funnel into StretchTo or StretchToDC, where the alpha and key flags pick the routine.
 * Those flags are stored, so code that edits pixels directly has to keep them in step.
 */
#include "Skin/Engine/Graphics/SkBitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "Skin/Engine/Graphics/DrawRoutines.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane::skin {

namespace {

// Every bitmap that owns pixels; made on first use, freed at the unit's end.
std::unique_ptr<std::vector<TskBitmap*>>& LiveBitmapList() {
    static std::unique_ptr<std::vector<TskBitmap*>> list;
    return list;
}

void AddLiveBitmap(TskBitmap* bitmap) {
    auto& list = LiveBitmapList();
    if (!list)
        list = std::make_unique<std::vector<TskBitmap*>>();
    list->push_back(bitmap);
}

void RemoveLiveBitmap(TskBitmap* bitmap) {
    auto& list = LiveBitmapList();
    if (list)
        std::erase(*list, bitmap);
}

// Larger pictures than this are refused rather than attempted (skins are untrusted).
constexpr long long kMaxPixels = 1LL << 28;

}  // namespace

// The handle is the bitmap's own address, and DC() gives 0 while there are no pixels, so a listed
// bitmap that lost its pixels in a failed SetSize is never matched.
TskBitmap* FindLiveBitmap(THandleDC dc) {
    auto& list = LiveBitmapList();
    if (!list || dc == 0)
        return nullptr;
    for (TskBitmap* b : *list)
        if (b->DC() == dc)
            return b;
    return nullptr;
}

void FreeLiveBitmapList() {
    LiveBitmapList().reset();
}

// Red and blue trade places and the input's top byte is dropped: 0x00112233 becomes 0xFF332211.
TPixel ColorToPixel(TColor color) {
    return 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

TskBitmap::~TskBitmap() {
    if (live_)
        RemoveLiveBitmap(this);
}

bool TskBitmap::SetSize(int width, int height) {
    // Widened before taking the magnitude, since the lowest int has no positive counterpart in
    // int.
    long long w = std::llabs(static_cast<long long>(width));
    long long h = std::llabs(static_cast<long long>(height));
    if (w == 0 || h == 0 || (w == Width() && h == Height()))
        return true;
    // The old pixels go before the new ones are made, so the two never take memory together and
    // both failure exits leave the bitmap empty.
    image_ = corvane::TPixelImage();
    error_.clear();
    // 16384 x 16384 is exactly 1 << 28 and passes; one more row is refused. The limit also keeps
    // the casts of w and h below, and the int product Width() * Height() used elsewhere, within
    // range.
    if (w * h > kMaxPixels) {
        error_ = "Can't allocate the DIB handle";
        return false;
    }
    try {
        image_ = corvane::TPixelImage(static_cast<int>(w), static_cast<int>(h), 32);
    } catch (const std::bad_alloc&) {
        image_ = corvane::TPixelImage();
        error_ = "Can't allocate the DIB handle";
        return false;
    }
    if (!live_) {
        AddLiveBitmap(this);
        live_ = true;
    }
    return true;
}

TPixel TskBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    return LoadPixel(PixelPtr(x, y));
}

void TskBitmap::SetPixel(int x, int y, TPixel value) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    StorePixel(PixelPtr(x, y), value);
}

void TskBitmap::SetAlpha(std::uint8_t alpha) {
    if (Empty())
        return;
    // Rows have no padding, so the whole picture passes as one long row. The blend flag is not
    // updated here.
    PixelRoutines.SetAlphaRow(Bits(), Width() * Height(), alpha);
}

void TskBitmap::SetTransparentColor(TPixel key) {
    transparent_ = false;
    int kr = static_cast<int>((key >> 16) & 0xFF);
    int kg = static_cast<int>((key >> 8) & 0xFF);
    int kb = static_cast<int>(key & 0xFF);
    std::uint8_t* p = Bits();
    for (long long i = 0, n = static_cast<long long>(Width()) * Height(); i < n; ++i, p += 4) {
        // With key 0x00FF00FF the pixel 0x00FA05FA is 5 off in each channel and matches;
        // 0x00F900FF is 6 off in red and does not. Matches become one exact value, so later key
        // tests can compare for equality.
        if (std::abs(p[2] - kr) < 6 && std::abs(p[1] - kg) < 6 && std::abs(p[0] - kb) < 6) {
            StorePixel(p, 0x007F007Fu);
            transparent_ = true;
        }
    }
}

void TskBitmap::CheckAlphaBlend() {
    alphaBlend_ = false;
    const std::uint8_t* p = Bits();
    for (long long i = 0, n = static_cast<long long>(Width()) * Height(); i < n; ++i, p += 4) {
        // Alpha values of 0 and 255 alone do not turn blending on; a single value between them
        // settles it, so the scan stops there.
        if (p[3] != 0 && p[3] != 255) {
            alphaBlend_ = true;
            return;
        }
    }
}

// Caps each colour byte at its pixel's alpha: bytes 200, 90, 10 with alpha 100 become 100, 90, 10.
void TskBitmap::ClampToAlpha() {
    std::uint8_t* p = Bits();
    for (long long i = 0, n = static_cast<long long>(Width()) * Height(); i < n; ++i, p += 4) {
        for (int c = 0; c < 3; ++c)
            p[c] = std::min(p[c], p[3]);
    }
}

void TskBitmap::FillRect(const TRect& rect, TPixel value) {
    TRect r = IntersectRects(rect, Rect(0, 0, Width(), Height()));
    if (IsNullRect(r))
        return;
    if (alphaBlend_) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(RectWidth(r)) * 4);
        PixelRoutines.FillRow(row.data(), RectWidth(r), value);
        for (int y = r.Top; y < r.Bottom; ++y)
            PixelRoutines.BlendRow(row.data(), PixelPtr(r.Left, y), RectWidth(r));
        return;
    }
    // The rectangle's right and bottom are exclusive but FillRectPixels takes inclusive ones,
    // hence the - 1.
    PixelRoutines.FillRectPixels(Bits(), Width(), Height(), r.Left, r.Top, r.Right - 1, r.Bottom - 1, value);
}

void TskBitmap::Assign(const TskBitmap& source) {
    if (&source == this)
        return;
    if (!SetSize(source.Width(), source.Height()) || Empty())
        return;
    // SetSize accepts an empty source's zero size without a change, so this bitmap may still hold
    // pixels here; it then keeps them, its name and its flags.
    if (source.Empty())
        return;
    PixelRoutines.CopyRow(source.Bits(), Bits(), Width() * Height());
    name_ = source.name_;
    transparent_ = source.transparent_;
    alphaBlend_ = source.alphaBlend_;
}

void TskBitmap::AssignImage(const corvane::TPixelImage& source) {
    if (!SetSize(source.Width(), source.Height()) || Empty())
        return;
    for (int y = 0; y < Height(); ++y) {
        const std::uint8_t* s = source.ScanLine(y);
        std::uint8_t* d = ScanLine(y);
        if (source.BitsPerPixel() == 32) {
            std::memcpy(d, s, static_cast<std::size_t>(Width()) * 4);
        } else {
            for (int x = 0; x < Width(); ++x) {
                d[4 * x] = s[3 * x];
                d[4 * x + 1] = s[3 * x + 1];
                d[4 * x + 2] = s[3 * x + 2];
                d[4 * x + 3] = 255;
            }
        }
    }
    if (source.BitsPerPixel() == 32)
        CheckAlphaBlend();
}

void TskBitmap::DrawTo(TskBitmap& dest, int x, int y) const {
    DrawRectTo(dest, x, y, Rect(0, 0, Width(), Height()));
}

void TskBitmap::DrawRectTo(TskBitmap& dest, int x, int y, const TRect& srcRect) const {
    StretchTo(dest, Rect(x, y, x + RectWidth(srcRect), y + RectHeight(srcRect)), srcRect);
}

void TskBitmap::StretchTo(TskBitmap& dest, const TRect& dstRect, const TRect& srcRect) const {
    TStretchProc proc = alphaBlend_ ? DrawRoutines.StretchAlpha
                                    : (transparent_ ? DrawRoutines.StretchKey : DrawRoutines.StretchCopy);
    proc(dest, dstRect, dstRect, srcRect, *this);
}

void TskBitmap::Draw(IskDevice& device, int x, int y) const {
    DrawRectToDC(device, x, y, Rect(0, 0, Width(), Height()));
}

void TskBitmap::DrawRectToDC(IskDevice& device, int x, int y, const TRect& srcRect) const {
    StretchToDC(device, Rect(x, y, x + RectWidth(srcRect), y + RectHeight(srcRect)), srcRect);
}

void TskBitmap::StretchToDC(IskDevice& device, const TRect& dstRect, const TRect& srcRect) const {
    if (TskBitmap* live = FindLiveBitmap(device.Handle())) {
        // Callers give device coordinates, while a bitmap counts from its own corner: with a
        // window origin of (10, 20), a target at (15, 20) lands at (5, 0).
        TPoint origin = device.WindowOrigin();
        StretchTo(*live, OffsetRect(dstRect, -origin.X, -origin.Y), srcRect);
        return;
    }
    TStretchToDCProc proc = alphaBlend_
                                ? DrawRoutines.StretchToDCAlpha
                                : (transparent_ ? DrawRoutines.StretchToDCKey : DrawRoutines.StretchToDCCopy);
    proc(device, dstRect.Left, dstRect.Top, RectWidth(dstRect), RectHeight(dstRect), *this, srcRect.Left,
         srcRect.Top, RectWidth(srcRect), RectHeight(srcRect));
}

}  // namespace corvane::skin
