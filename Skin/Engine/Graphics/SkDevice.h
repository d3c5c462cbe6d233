#pragma once
// What the bitmap routines need of a device context that is not one of our
// own bitmaps: its identity, its window origin and whole-pixel transfers. The
// window layer implements it over its canvases; TskMemoryDevice is one over a
// plain image (an off-screen surface, and the screen in tests).

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkBitmap.h"

namespace corvane::skin {

class IskDevice {
public:
    virtual ~IskDevice() = default;
    virtual THandleDC Handle() const = 0;
    virtual TPoint WindowOrigin() const = 0;
    // Bits per pixel of the surface (the screen's depth for a window).
    virtual int BitsPerPixel() const = 0;
    // Copies the device's pixels of Area into Into (already sized to Area);
    // pixels outside the device are left as they are.
    virtual void GetPixels(const TRect& area, TskBitmap& into) const = 0;
    // Copies the whole of From to the device at (X, Y), clipped to the device.
    virtual void PutPixels(const TskBitmap& from, int x, int y) = 0;
};

class TskMemoryDevice : public IskDevice {
public:
    // A 32-bit surface; BitsPerPixel reports Depth (the screen depth it stands for).
    TskMemoryDevice(int width, int height, int depth = 32);

    corvane::TPixelImage& Image() { return image_; }
    const corvane::TPixelImage& Image() const { return image_; }
    void SetWindowOrigin(TPoint origin) { origin_ = origin; }

    THandleDC Handle() const override { return reinterpret_cast<THandleDC>(this); }
    TPoint WindowOrigin() const override { return origin_; }
    int BitsPerPixel() const override { return depth_; }
    void GetPixels(const TRect& area, TskBitmap& into) const override;
    void PutPixels(const TskBitmap& from, int x, int y) override;

private:
    corvane::TPixelImage image_;
    TPoint origin_;
    int depth_;
};

}  // namespace corvane::skin
