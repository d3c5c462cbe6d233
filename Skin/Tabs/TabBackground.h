#pragma once
// A page background laid from a picture part: stretched over the whole area
// (stretch type 0), stretched to the full height and repeated across (1),
// stretched to the full width and repeated down (2), or without stretching
// tiled from the top-left corner.

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"

namespace corvane {

void LayBackground(TCanvas& canvas, const TPixelImage& picture, const TRect& part, int width, int height,
                   bool stretch, int stretchType);

}  // namespace corvane
