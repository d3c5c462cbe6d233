/*
 * Builds the result in dest itself: colours first, then the mask's alpha, and last the clamp,
 * which needs that alpha.
 */
#include "Skin/Engine/Graphics/LayerBitmap.h"

#include "Skin/Engine/Graphics/BitmapFilters.h"

namespace corvane::skin {

void MakeLayerBitmap(const corvane::TPixelImage& bitmap, const corvane::TPixelImage& mask, TskBitmap& dest) {
    dest.AssignImage(bitmap);
    TskBitmap alpha;
    alpha.AssignImage(mask);
    ApplyAlphaMask(dest, alpha);
    dest.ClampToAlpha();
}

}  // namespace corvane::skin
