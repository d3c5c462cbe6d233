#pragma once
// The client part of a large skinned control drawn onto its canvas through a
// kept block of whole tiles, instead of a kept picture of the whole part: a
// panel the size of a window keeps a block of about 32 x 32 pixels, not its
// face, nor a band of its width.
//
//   +-------+-------+-------+--
//   | block | block | block |     the block: whole tiles, at least
//   +-------+-------+-------+--   kMinBandRows each way (less where the
//   | block | block | block |     part is smaller); the same block drawn
//   +-------+-------+-------+--   again across and down, cut at the edges
//
// A tile at least kMinBandRows each way is drawn straight from the skin's
// picture, tile by tile where the paint reaches: few draw calls, nothing kept.
// A narrow tall tile (a column of a few pixels) keeps a block a few tiles
// wide and one tile tall: kilobytes, where a band of the control's width
// would keep hundreds.
// A stretched client part does not repeat: it is not kept but stretched at
// each paint into a picture of the damaged area only (a paint of a few rows
// costs a few rows; a kept part would cost the whole part for the window's life).

#include "Platform/Base/Geometry.h"
#include "Platform/Base/PixelImage.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Graphics/ComposedImage.h"

namespace corvane {

class TCanvas;

// Fewest pixels of a kept block or a tile drawn straight each way: few draw
// calls per paint, little memory kept.
inline constexpr int kMinBandRows = 32;

// The size of the block kept for a tiled client part `width` x `height`:
// whole tiles, at least kMinBandRows each way, at most the part's size; the
// part's size for a stretched part or an empty tile.
TSize ClientPartBlockSize(const TskElementGeometry& g, int width, int height);

// Draws the client part of `picture` by `g` (tiled or stretched) at `dest`
// of `canvas`, pixel for pixel as FillClientPart over the whole of `dest`;
// a tiled part's block is kept in `kept` under `variant` until the size or
// the picture changes. Only what the canvas's paint reaches is drawn.
void DrawClientPartBands(TCanvas& canvas, const TRect& dest, skin::TskComposedImage& kept,
                         const TskElementGeometry& g, const TPixelImage& picture, int variant);

// Whether the tiles of `g`'s client part are drawn straight from `picture`
// (large tiles that lie within it) instead of through a kept block.
bool DrawsTilesStraight(const TskElementGeometry& g, const TPixelImage& picture);

// `source` of `picture` repeated over `dest` from its top left corner, only
// where the canvas's paint reaches.
void DrawRepeated(TCanvas& canvas, const TRect& dest, const TPixelImage& picture, const TRect& source);

// The stretched client part of `picture` by `g` over `dest`, only where the
// canvas's paint reaches; nothing kept.
void DrawStretchedClientPart(TCanvas& canvas, const TRect& dest, const TskElementGeometry& g,
                             const TPixelImage& picture);

}  // namespace corvane
