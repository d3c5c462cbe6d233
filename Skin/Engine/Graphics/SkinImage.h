#pragma once
// Builders of skin images: a rectangle R of a skin picture SB, made for one
// size, composed for another. The element's geometry (points and client
// rectangle relative to R's top-left corner):
//
//        LTPt.X              RTPt.X
//   +------+-----------------+------+   row 0
//   |  TL  |   top strip ->  |  TR  |
//   +--+---+-----------------+---+--+   ClRect.Top
//   |L |                        |R |   LTPt.Y / RTPt.Y
//   |e |        client          |i |
//   |f |       (ClRect)         |g |
//   |t |                        |h |   LBPt.Y / RBPt.Y
//   +--+---+-----------------+---+--+   ClRect.Bottom
//   |  BL  |  bottom strip   |  BR  |
//   +------+-----------------+------+
//        LBPt.X              RBPt.X
//
// Corners are copied unchanged, the strips between them tiled or stretched,
// the client part tiled or stretched (StretchType 0 to the whole client,
// 1 to its height and repeated across, 2 to its width and repeated down).

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

using corvane::TPixelImage;

// The element's geometry and the same moved to the new size (the caller moves
// the right and bottom values by the size difference).
struct TSkinGeometry {
    TPoint LTPt, RTPt, LBPt, RBPt;
    TRect ClRect;
    TPoint NewLTPt, NewRTPt, NewLBPt, NewRBPt;
    TRect NewClRect;
};

struct TSkinStretch {
    bool DrawClient = true;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;
    bool StretchEffect = false;
    int StretchType = 0;
};

// B := AW x AH (old content kept where it overlaps), then edges, corners and client.
void CreateSkinImage(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                     int ah, const TSkinStretch& s);
void CreatePopupSkinImage(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                          int aw, int ah, const TSkinStretch& s);
// Without the right edge and right corners; the client runs to AW.
void CreateSkinImageOpenRight(const TSkinGeometry& g, TPixelImage& b, const TPixelImage& sb, const TRect& r,
                              int aw, int ah, const TSkinStretch& s);
// At B's current size, fixed borders outside ClRect and everything else stretched.
void CreateStretchSkinImage(TPixelImage& b, const TPixelImage& sb, const TRect& r, const TRect& clRect,
                            bool drawClient);
// Three parts in a row: B := AW x height of R.
void CreateHSkinImage(int lOffset, int rOffset, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                      int ah, bool stretch);
void CreateHSkinImageOpenRight(int lOffset, int rOffset, TPixelImage& b, const TPixelImage& sb,
                               const TRect& r, int aw, int ah, bool stretch);
// Three parts in a column: B := width of R x AH.
void CreateVSkinImage(int tOffset, int bOffset, TPixelImage& b, const TPixelImage& sb, const TRect& r, int aw,
                      int ah, bool stretch);
// The client part of an element: source Src of SB stretched (by StretchType)
// or tiled into NewCl of B (which may reach past B), the tiles and the
// repeated copies of the stretch types 1 and 2 clipped to Clip.
void DrawClientPart(TPixelImage& b, const TPixelImage& sb, TRect src, const TRect& newCl, const TRect& clip,
                    bool stretchEffect, int stretchType);
// The client part only, B := AW x AH.
void CreateSkinBGImage(const TRect& clRect, const TRect& newClRect, TPixelImage& b, const TPixelImage& sb,
                       const TRect& r, int aw, int ah, bool stretchEffect, int stretchType);
// The four border pictures of a frame of AW x AH (corners belong to top and bottom).
// A picture whose band is empty is left as passed.
void CreateSkinBorderImages(const TSkinGeometry& g, TPixelImage& leftB, TPixelImage& topB,
                            TPixelImage& rightB, TPixelImage& bottomB, const TPixelImage& sb, const TRect& r,
                            int aw, int ah, const TSkinStretch& s);

}  // namespace corvane::skin
