#pragma once
// The skin bitmap's exchanges with the window layer's pictures: taking a
// bitmap, graphic or picture, drawing a graphic into it, giving its pixels to
// a bitmap, and PNG pictures with their alpha.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Picture.h"
#include "Skin/Engine/Graphics/SkBitmap.h"

namespace corvane {

// A 32-bit bitmap keeps its alpha (and the alpha decides AlphaBlend); any
// other bitmap or graphic becomes opaque and leaves both flags as they were.
void AssignGraphic(skin::TskBitmap& bitmap, const TGraphic& source);
// A picture's bitmap is taken as an opaque one, whatever its depth.
void AssignPicture(skin::TskBitmap& bitmap, const TPicture& source);
// Stretch-draws Graphic into Rect; what the graphic leaves fuchsia (0xFF00FF)
// keeps the bitmap's own pixels.
void DrawGraphic(skin::TskBitmap& bitmap, const TGraphic& graphic, const TRect& rect);
// Dest becomes a 32-bit bitmap of the same size with the bitmap drawn on it
// (blended or keyed as the bitmap's flags say).
void AssignToBitmap(const skin::TskBitmap& bitmap, TBitmap& dest);
// The PNG's colours and alpha (opaque without an alpha channel).
void LoadBitmapFromPng(skin::TskBitmap& bitmap, const TBitmap& png);

}  // namespace corvane
