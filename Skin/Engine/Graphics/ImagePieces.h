#pragma once
// Drawing pieces of a skin picture into another picture, as the builders of
// skin images need: copy a rectangle (stretched when the sizes differ), stretch
// it, or tile it along a span. Pictures are 24- or 32-bit TPixelImages; the
// destination takes the source's format. Source rectangles are first cut to
// their picture: an empty or inverted one draws nothing, never mirrored.

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

using corvane::TPixelImage;

// The whole of Image as a rectangle.
TRect ImageBounds(const TPixelImage& image);
// The depth of pictures built from SB: its own, 32 for an empty one.
int BuiltImageBits(const TPixelImage& sb);

// A new picture of the size and bits per pixel holding Image's pixels where
// they overlap (a 24-bit pixel turns opaque in a 32-bit picture, a 32-bit one
// loses its alpha in a 24-bit picture); the rest is zero.
TPixelImage ConvertedImage(const TPixelImage& image, int width, int height, int bitsPerPixel);
// A new picture of Part's size and the bits per pixel holding Image's pixels
// under Part, converted as above; what lies beyond Image is zero.
TPixelImage ConvertedPart(const TPixelImage& image, const TRect& part, int bitsPerPixel);
// Gives Image the size (and bits per pixel) keeping what lies in the overlap.
void SetImageSize(TPixelImage& image, int width, int height, int bitsPerPixel);

// The platform's CopyRect: 1:1 when the sizes agree, nearest-pixel stretch otherwise.
void CopyPiece(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect);
// Tiles Src along X from Start to End (rows Top..Bottom of Dest); the last
// piece is cut; a piece of width 0 is skipped.
void TileAcross(TPixelImage& dest, int start, int end, int top, int bottom, const TPixelImage& src,
                const TRect& srcRect);
// Tiles Src along Y from Start to End (columns Left..Right of Dest).
void TileDown(TPixelImage& dest, int start, int end, int left, int right, const TPixelImage& src,
              const TRect& srcRect);
// Tiles Src over Area from its top-left corner, the last column and row cut, all clipped to Clip.
void TileArea(TPixelImage& dest, const TRect& area, const TRect& clip, const TPixelImage& src,
              const TRect& srcRect);
// A band filled by stretching or tiling (along X when Across, else along Y).
void FillBand(TPixelImage& dest, const TRect& dstRect, const TPixelImage& src, const TRect& srcRect,
              bool stretch, bool across);

}  // namespace corvane::skin
