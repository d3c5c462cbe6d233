#pragma once
// A skin's background piece laid over a client area: tiled from the top
// left, or stretched (over the whole area, to the height and repeated
// across, or to the width and repeated down).

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

// The piece is `source` of `picture`, which it must lie within. `width` x
// `height` is the area; the strips of the repeated kinds run over
// `stripWidth` x `stripHeight` (the frame's size).
void LayOutBackgroundPiece(TCanvas& canvas, const TPixelImage& picture, const TRect& source, int width,
                           int height, bool stretch, TskStretchType type, int stripWidth, int stripHeight);
// The whole of `piece`.
void LayOutBackgroundPiece(TCanvas& canvas, const TPixelImage& piece, int width, int height, bool stretch,
                           TskStretchType type, int stripWidth, int stripHeight);

}  // namespace corvane
