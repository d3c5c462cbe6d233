#pragma once
// A bitmap in the system's pixel formats (24-bit BGR or 32-bit BGRA, top-down,
// rows padded to 4 bytes). Its pixels are a TPixelImage that the skin library
// works on directly; its canvas draws into the same bytes.

#include <memory>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Graphic.h"

namespace corvane {

class TCanvas;
class TDeviceContext;

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
// How drawing the bitmap reads its alpha byte: not at all, as straight alpha,
// or as premultiplied alpha.
enum TAlphaFormat { afIgnored, afDefined, afPremultiplied };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int width, int height, TPixelFormat format = pf24bit);
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    void Assign(const TBitmap& other);
    int Width() const override { return pixels_.Width(); }
    int Height() const override { return pixels_.Height(); }
    // Keeps the pixels that still fit; new pixels are black.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Only 24 and 32 bits are kept; the others (and pfDevice) become 32 bits.
    TPixelFormat PixelFormat() const { return pixels_.BitsPerPixel() == 24 ? pf24bit : pf32bit; }
    void SetPixelFormat(TPixelFormat format);
    TAlphaFormat AlphaFormat() const { return alphaFormat_; }
    void SetAlphaFormat(TAlphaFormat format);

    std::uint8_t* ScanLine(int y) { return pixels_.ScanLine(y); }
    TPixelImage& Image() { return pixels_; }
    const TPixelImage& Image() const { return pixels_; }
    // Replaces the pixels (the canvas follows).
    void SetImage(TPixelImage image);

    TCanvas& Canvas();

    // With tmAuto the transparent colour is the bottom-left pixel.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }

    void Draw(TCanvas& canvas, const TRect& r) const override;
    // BMP, PNG, JPEG or GIF (first frame).
    bool LoadFromBytes(const std::vector<std::uint8_t>& bytes) override;
    bool SaveToFile(const std::string& path) const;

private:
    void ReleaseCanvasContext();
    void AttachCanvasContext();

    TPixelImage pixels_;
    TAlphaFormat alphaFormat_ = afIgnored;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
    std::unique_ptr<TDeviceContext> context_;
};

}  // namespace corvane
