#pragma once
// The four 32-bit strip images of a layered form border, cut from the
// skin's layer picture for a border of a given size: the top strip with
// both top corners, the bottom strip with both bottom corners, and the side
// strips between them, tiled (or stretched) from the picture's sides.

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"

namespace corvane {

class TskDataSkinLayerFrame;

struct TskLayerStrips {
    TPixelImage Left, Top, Right, Bottom;

    // `picture` is the layer picture (alpha in its pixels); fw x fh the border's size.
    static TskLayerStrips Build(const TPixelImage& picture, const TskDataSkinLayerFrame& frame, int fw,
                                int fh);
};

// The border's rectangle around a form at `form` (its bounds) for a layer
// picture of `pictureSize`.
TRect LayerBorderBounds(const TskDataSkinLayerFrame& frame, TSize pictureSize, const TRect& form);

// The skin's opacity scaled by the form's: to the nearest, ties to even.
int ScaleLayerAlpha(int skinValue, int alpha);

}  // namespace corvane
