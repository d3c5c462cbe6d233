#pragma once
// The face of a framed skin element, as a function of the element's geometry,
// the picture part of one state and the control's size. Both skinned control
// bases (windowed and windowless) and the contact sheet draw through these.
//
// Element kinds, decided from the corner points (measured from SkinRect's
// top-left corner):
//   -1 empty       SkinRect has no area: nothing is drawn
//    0 plain       the picture part at its own size
//    1 nine-part   RightBottomPoint set: corners fixed, edges and client fill
//    2 horizontal  RightTopPoint set: fixed left and right ends, fixed height
//    3 vertical    LeftBottomPoint set: fixed top and bottom ends, fixed width

#include "Platform/Base/PixelImage.h"
#include "Skin/Engine/Data/SkinDataControl.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

enum TskElementKind { ekEmpty = -1, ekPlain = 0, ekNinePart = 1, ekHorzThreePart = 2, ekVertThreePart = 3 };

// What a control copies of a framed element description.
struct TskElementGeometry {
    skin::TPoint LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint;
    skin::TRect SkinRect;
    skin::TRect SkinClientRect;
    bool StretchEffect = false;
    int StretchType = 0;
    bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;
};

// The geometry moved to the control's current size.
struct TskElementLayout {
    skin::TPoint NewLeftTopPoint, NewRightTopPoint, NewLeftBottomPoint, NewRightBottomPoint;
    skin::TRect NewClientRect;
};

// The engine's geometry of the element laid out at `layout`, and its stretch
// rules (`drawClient` false leaves a nine-part client alone).
skin::TSkinGeometry SkinGeometryAt(const TskElementGeometry& g, const TskElementLayout& layout);
skin::TSkinStretch SkinStretchOf(const TskElementGeometry& g, bool drawClient);

skin::TRect ToSkRect(const TskRect& r);
skin::TPoint ToSkPoint(const TskPoint& p);

TskElementGeometry ReadElementGeometry(const TskDataSkinCustomControl& element);
TskElementKind ElementKindOf(const TskElementGeometry& g);

// The size the element allows for a requested Width x Height (plain: its own
// size; three-part: the fixed side), and the layout at that size.
void CalcElementSize(const TskElementGeometry& g, TskElementKind kind, int& width, int& height,
                     TskElementLayout& layout);

// Draws picture part `r` (SkinRect or a state rectangle of its size) into
// `out` at Width x Height by the element's kind, in 32 bits; a plain element
// makes `out` the part's own size. `drawClient` false leaves the nine-part
// client alone.
void ComposeElementImage(const TskElementGeometry& g, TskElementKind kind, const TskElementLayout& layout,
                         TPixelImage& out, const TPixelImage& picture, const skin::TRect& r, int width,
                         int height, bool drawClient = true);

// Where a rectangle of the element (a caption area) lies on a control of Width x Height.
skin::TRect TranslateSkinRect(const TskElementGeometry& g, TskElementKind kind, const skin::TRect& r,
                              int width, int height);

// The client part tiled (or stretched by StretchType) over Area of `out`.
void FillClientPart(const TskElementGeometry& g, TPixelImage& out, const TPixelImage& picture,
                    const skin::TRect& area);

}  // namespace corvane
