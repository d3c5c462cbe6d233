#pragma once
// A 24-bit picture (blue, green, red; rows top first, each padded to a multiple
// of 4 bytes) on which the morph transitions of buttons and the inactive-window
// effects of the frame are computed in place.

#include <cstdint>
#include <random>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

class IskDevice;

// Morph kinds as the skin elements store them ("mkdefault" .. "mkpush").
enum TMorphKind {
    mkDefault = 0,
    mkGradient,
    mkLeftGradient,
    mkRightGradient,
    mkLeftSlide,
    mkRightSlide,
    mkPush
};
// Inactive effects ("iebrightness" .. "ieinvert").
enum TInActiveEffect { ieBrightness = 0, ieDarkness, ieGrayScale, ieNoise, ieSplitBlur, ieInvert };

class TskEffectBmp {
public:
    // A zero-filled picture of the given size.
    TskEffectBmp(int width, int height);
    // A picture holding Image's colours (24- or 32-bit; alpha is dropped).
    static TskEffectBmp CreateFromImage(const corvane::TPixelImage& image);

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    std::size_t RowLength() const { return image_.Stride(); }
    std::size_t Size() const { return image_.ByteSize(); }
    corvane::TPixelImage& Image() { return image_; }
    const corvane::TPixelImage& Image() const { return image_; }

    // No bounds checks: callers stay inside. Colours are 0x00RRGGBB as read from the 3 bytes.
    std::uint8_t* RowPtr(int row) { return image_.ScanLine(row); }
    const std::uint8_t* RowPtr(int row) const { return image_.ScanLine(row); }
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t color);
    void GetRow(int row, std::uint8_t* dest) const;
    void SetRow(int row, const std::uint8_t* src);

    // Copies the picture to the device at (X, Y), opaque.
    void Draw(IskDevice& device, int x, int y) const;

    // Morphs towards Other (nothing unless Other has this picture's size).
    void Morph(const TskEffectBmp& other, double kf);
    void MorphGrad(const TskEffectBmp& other, double kf);
    void MorphHGrad(const TskEffectBmp& other, double kf);
    void MorphVGrad(const TskEffectBmp& other, double kf);
    void MorphLeftGrad(const TskEffectBmp& other, double kf);
    void MorphRightGrad(const TskEffectBmp& other, double kf);
    void MorphLeftSlide(const TskEffectBmp& other, double kf);
    void MorphRightSlide(const TskEffectBmp& other, double kf);
    void MorphPush(const TskEffectBmp& other, double kf);
    // The morph of the given kind (0..6); other kinds do nothing.
    void MorphByKind(int kind, const TskEffectBmp& other, double kf);

    void ChangeBrightness(double kf);
    void ChangeDarkness(double kf);
    void GrayScale();
    // Adds one random r in [-Amount div 2, Amount - 1 - Amount div 2] per pixel.
    void AddNoise(int amount);
    void AddNoise(int amount, std::mt19937& random);
    void SplitBlur(int amount);
    void Invert();

    // Dest must be Height x Width for the turns and Width x Height for the flip.
    void Rotate90CCW(TskEffectBmp& dest) const;
    void Rotate90CW(TskEffectBmp& dest) const;
    void FlipVert(TskEffectBmp& dest) const;

private:
    bool SameSize(const TskEffectBmp& other) const;
    // Each colour byte of the row := f(own byte, other byte).
    template <class Mix>
    void MixColumns(const TskEffectBmp& other, int column, double weight, Mix mix);

    corvane::TPixelImage image_;
};

// Round half to even of a count, NaN as 0 and far values saturated.
int RoundCount(double value);

}  // namespace corvane::skin
