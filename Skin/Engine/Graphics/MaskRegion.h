#pragma once
// Window shapes from mask pictures: a pixel whose red, green and blue are all
// 0 belongs to the shape; every other colour is cut away.

#include <cstdint>
#include <vector>

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkRegion.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane::skin {

// One rectangle per run of black pixels of a row, rows top to bottom, moved by (X, Y).
std::vector<TRect> MaskRuns(const TPixelImage& mask, int x, int y);
// The same runs appended to `runs`, whose capacity is reused.
void AppendMaskRuns(const TPixelImage& mask, int x, int y, std::vector<TRect>& runs);
// The region data block (32-byte header, then 16 bytes per rectangle, little-
// endian) for the mask at (X, Y); empty for an empty mask. Every run is kept,
// however many there are.
std::vector<std::uint8_t> BuildMaskRgnData(const TPixelImage& mask, int x, int y);
// The shape of the mask at (0, 0) in y-x bands: each row's runs left to
// right, the rows of equal runs one band of taller rectangles; an empty
// region for an empty mask.
TskRegion CreateRegionFromMask(const TPixelImage& mask);
// The same shape into `region`, reusing its storage (no allocation once it
// has held as many rectangles).
void CreateRegionFromMask(const TPixelImage& mask, TskRegion& region);
// The four border strips of the mask for the new size; edges are always tiled.
void CreateSkinBorderMasks(const TSkinGeometry& g, const TPixelImage& mask, TPixelImage& topMask,
                           TPixelImage& leftMask, TPixelImage& rightMask, TPixelImage& bottomMask, int aw,
                           int ah);
// The window region of a skinned control or window of AW x AH: the new client
// rectangle united with the shapes of the four border strips. Empty ("no
// region") for inverted geometry, an empty client rectangle or an empty mask.
TskRegion CreateSkinRegion(const TSkinGeometry& g, const TPixelImage& mask, int aw, int ah);

}  // namespace corvane::skin
