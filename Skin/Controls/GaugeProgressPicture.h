#pragma once
// The gauge's progress picture at the size of the progress it shows.

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

struct TGaugeProgressPicture {
    skin::TRect source;   // in the skin picture
    int beginOffset = 0;  // the fixed cap at the start (vertical: the top)
    int endOffset = 0;    // and at the end (vertical: the bottom)
    bool vertical = false;
    bool stretch = false;  // the middle stretched, else tiled
};

// `width` x `height`: the caps copied to both ends and the middle between them
// stretched or tiled, from the start (vertical: upwards from the bottom, so
// that the tiles stay put while the bar grows), the last tile cut. Across the
// bar the source is copied as it is, cut to the bar; rows (vertical: columns)
// beyond the source are left empty.
TPixelImage BuildGaugeProgressPicture(const TPixelImage& picture, const TGaugeProgressPicture& p, int width,
                                      int height);

// How much of the bar the picture really covers, from its top-left.
skin::TRect GaugeProgressCover(const TGaugeProgressPicture& p, int width, int height);

}  // namespace corvane
