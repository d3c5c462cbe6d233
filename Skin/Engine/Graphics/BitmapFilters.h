#pragma once
// Whole-bitmap filters used by the glow code and the layered windows.

#include "Skin/Engine/Graphics/SkBitmap.h"

namespace corvane::skin {

// The blur's published limit; larger radii from a skin are clamped to it.
inline constexpr int kMaxStackBlurRadius = 254;

// Stack blur of blue, green and red in place (triangular kernel of width
// 2*Radius + 1, rows then columns, edge pixels repeated); every alpha becomes
// 255. Radius <= 0 does nothing.
void StackBlur(TskBitmap& bitmap, int radius);
// Alpha := Trunc((R + G + B) / 3) of the mask pixel at the same position.
// Pixels outside the mask become fully transparent.
void ApplyAlphaMask(TskBitmap& bitmap, const TskBitmap& mask);
void ApplyAlphaMaskPremultiplied(TskBitmap& bitmap, const TskBitmap& mask);
// Colour := Round(alpha * colour / 255) per channel; alpha unchanged.
void PremultiplyAlpha(TskBitmap& bitmap);

}  // namespace corvane::skin
