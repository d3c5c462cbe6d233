#pragma once
// A canvas of the window layer as a device of the skin bitmap routines.
// Pixels are read back only from memory canvases (a bitmap's); the skinned
// controls paint through such an off-screen bitmap, so blending and colour
// keys see what lies below. On a window's canvas an area cannot be read and
// stays as the routine left it before merging (opaque copies are exact).

#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Graphics/SkDevice.h"

namespace corvane {

class TskCanvasDevice : public skin::IskDevice {
public:
    // `bitsPerPixel`: the depth the surface stands for (the screen's for a window).
    explicit TskCanvasDevice(TCanvas& canvas, int bitsPerPixel = 32);

    skin::THandleDC Handle() const override;
    skin::TPoint WindowOrigin() const override { return {}; }
    int BitsPerPixel() const override { return bitsPerPixel_; }
    void GetPixels(const skin::TRect& area, skin::TskBitmap& into) const override;
    void PutPixels(const skin::TskBitmap& from, int x, int y) override;

private:
    TCanvas& canvas_;
    int bitsPerPixel_;
};

}  // namespace corvane
