#pragma once
// Pixel work on the layered border's 32-bit strip images, whose alpha is
// straight (not premultiplied): what the frame objects put on the top strip
// keeps the strip's soft edges where they leave it clear.

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"

namespace corvane {

// Rectangle `src` of `picture` as a 32-bit image whose alpha is the
// brightness of `mask` at the same place from its top-left (transparent
// where the mask ends); without a mask it is opaque.
TPixelImage WithMaskAlpha(const TPixelImage& picture, const TRect& src, const TPixelImage* mask);

// The pixels of `image` under `r` as a 32-bit image (clear outside `image`).
TPixelImage StripPixelsAt(const TPixelImage& image, const TRect& r);

// `src` (straight alpha) over `strip` at (x, y). The strip's alpha becomes
// the union of both coverages, or stays as it was with `keepAlpha`.
void BlendOnStrip(TPixelImage& strip, int x, int y, const TPixelImage& src, bool keepAlpha = false);

// `image` at w x h (nearest pixel); a copy when it has that size.
TPixelImage ScaledPixels(const TPixelImage& image, int w, int h);

// The pixels of `src` that differ from `key` put opaque on `strip` at (x, y).
void PutKeyedOnStrip(TPixelImage& strip, int x, int y, const TPixelImage& src, std::uint32_t key);

}  // namespace corvane
