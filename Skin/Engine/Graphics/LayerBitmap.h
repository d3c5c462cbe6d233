#pragma once
// The picture of a layered glow window: colours from a picture, alpha from a
// mask (white opaque, black transparent), colours clamped to the alpha as the
// layered window's premultiplied source requires.

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkBitmap.h"

namespace corvane::skin {

void MakeLayerBitmap(const corvane::TPixelImage& bitmap, const corvane::TPixelImage& mask, TskBitmap& dest);

}  // namespace corvane::skin
