#pragma once
// The skin library's work bitmap: 32-bit pixels with alpha (see
// PixelRoutines.h for the layout), rows top first, stride Width*4. Layered
// borders, glow frames and glow text are composed in it, then drawn to a
// device or merged into another TskBitmap.

#include <cstdint>
#include <string>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/PixelRoutines.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

// Identity of a device context: a TskBitmap's own, or one of the window layer's.
using THandleDC = std::uintptr_t;

class IskDevice;

class TskBitmap {
public:
    TskBitmap() = default;
    ~TskBitmap();
    TskBitmap(const TskBitmap&) = delete;
    TskBitmap& operator=(const TskBitmap&) = delete;

    // Negative sizes count by their magnitude; a zero size or the current size
    // changes nothing. Returns false, leaving the bitmap without pixels, when
    // the pixels cannot be allocated (Error() then holds the reason).
    bool SetSize(int width, int height);
    bool Empty() const { return image_.Empty(); }
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    const std::string& Error() const { return error_; }

    std::uint8_t* Bits() { return image_.Data(); }
    const std::uint8_t* Bits() const { return image_.Data(); }
    // No bounds checks: callers stay inside the bitmap.
    std::uint8_t* ScanLine(int row) { return image_.ScanLine(row); }
    const std::uint8_t* ScanLine(int row) const { return image_.ScanLine(row); }
    std::uint8_t* PixelPtr(int x, int y) { return ScanLine(y) + static_cast<std::size_t>(x) * 4; }
    const std::uint8_t* PixelPtr(int x, int y) const { return ScanLine(y) + static_cast<std::size_t>(x) * 4; }
    // 0 outside the bitmap.
    TPixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, TPixel value);

    // The pixels as the shared image type, for the window layer's wrappers.
    corvane::TPixelImage& Image() { return image_; }
    const corvane::TPixelImage& Image() const { return image_; }

    // The bitmap's own device context; 0 while it has no pixels.
    THandleDC DC() const { return Empty() ? 0 : reinterpret_cast<THandleDC>(this); }

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    // The pixels carry meaningful alpha: every drawing blends. Tested before Transparent.
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on) { alphaBlend_ = on; }
    // The pixels contain the colour key: every drawing skips key pixels.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }

    void SetAlpha(std::uint8_t alpha);
    // Key is 0x00RRGGBB; pixels within 5 per channel become 0x007F007F.
    void SetTransparentColor(TPixel key);
    void CheckAlphaBlend();
    void ClampToAlpha();
    void FillRect(const TRect& rect, TPixel value);

    // Copies another bitmap: pixels, name and both flags.
    void Assign(const TskBitmap& source);
    // A 32-bit image keeps its alpha (then CheckAlphaBlend); a 24-bit one
    // becomes opaque. The flags keep their values for 24-bit images.
    void AssignImage(const corvane::TPixelImage& source);

    // Merging into another bitmap through the stretch family.
    void DrawTo(TskBitmap& dest, int x, int y) const;
    void DrawRectTo(TskBitmap& dest, int x, int y, const TRect& srcRect) const;
    void StretchTo(TskBitmap& dest, const TRect& dstRect, const TRect& srcRect) const;

    // Drawing onto a device; a device that is another live TskBitmap's turns
    // into a bitmap-to-bitmap merge.
    void Draw(IskDevice& device, int x, int y) const;
    void DrawRectToDC(IskDevice& device, int x, int y, const TRect& srcRect) const;
    void StretchToDC(IskDevice& device, const TRect& dstRect, const TRect& srcRect) const;

private:
    corvane::TPixelImage image_;
    std::string name_;
    std::string error_;
    bool alphaBlend_ = false;
    bool transparent_ = false;
    bool live_ = false;
};

// 0x00BBGGRR colour to an opaque pixel 0xFFRRGGBB.
TPixel ColorToPixel(TColor color);

// Every TskBitmap that owns pixels, found by its device context.
TskBitmap* FindLiveBitmap(THandleDC dc);
void FreeLiveBitmapList();

}  // namespace corvane::skin
