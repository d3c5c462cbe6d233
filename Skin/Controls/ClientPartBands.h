#pragma once
// The client part of a large skinned control drawn onto its canvas through a
// kept band of whole tile rows, instead of a kept picture of the whole part:
// a panel the size of a window keeps a few rows of pixels, not its face.
//
//   +----------------------+
//   | band: whole tile     |   at least kMinBandRows tall, the width of
//   | rows of the part     |   the client part; the same rows drawn again
//   +----------------------+   below, as the tiles repeat
//   | band                 |
//   +----------------------+
//   | band, cut short      |   the last copy cut to the rows left
//   +----------------------+
//
// A tile at least kMinBandRows each way is drawn straight from the skin's
// picture, tile by tile where the paint reaches: few draw calls, nothing kept
// (its band would be whole tile rows of the control's width).
// A stretched client part does not repeat: it is not kept but stretched at
// each paint into a picture of the damaged area only (a paint of a few rows
// costs a few rows; a kept part would cost the whole part for the window's life).

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Graphics/ComposedImage.h"

namespace corvane {

class TCanvas;

// Fewest rows of a band: few draw calls per paint, little memory kept.
inline constexpr int kMinBandRows = 32;

// The band's height for a client part `height` rows tall.
int ClientPartBandHeight(const TskElementGeometry& g, int height);

// Draws the client part of `picture` by `g` (tiled or stretched) at `dest`
// of `canvas`, pixel for pixel as FillClientPart over the whole of `dest`;
// a tiled part's band is kept in `kept` under `variant` until the size or the
// picture changes.
void DrawClientPartBands(TCanvas& canvas, const TRect& dest, skin::TskComposedImage& kept,
                         const TskElementGeometry& g, const TPixelImage& picture, int variant);

// Whether the tiles of `g`'s client part are drawn straight from `picture`
// (large tiles that lie within it) instead of through a kept band.
bool DrawsTilesStraight(const TskElementGeometry& g, const TPixelImage& picture);

// The tiled client part's tiles straight from `picture` over `dest`, only
// where the canvas's paint reaches.
void DrawClientPartTiles(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                         const TPixelImage& picture);

// The stretched client part of `picture` by `g` over `dest`, only where the
// canvas's paint reaches; nothing kept.
void DrawStretchedClientPart(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                             const TPixelImage& picture);

}  // namespace corvane
