#pragma once
// The skin's form picture is drawn for one size; a form has any size. These
// pure functions move the picture's points and rectangles to the frame's
// size (corners stay, edges grow by the size difference DX, DY):
//
//   LeftTopPoint          RightTopPoint (+DX)
//      +------+----------------+------+
//      |  LT  |  caption ...   |  RT  |   buttons rect moves with RT when it
//      +------+----------------+------+   lies in the right half
//      |      |  client (+DX,  |      |
//      |      |       +DY)     |      |
//      +------+----------------+------+
//      |  LB  |                |  RB  |
//      +------+----------------+------+
//   LeftBottomPoint (+DY)   RightBottomPoint (+DX, +DY)

#include "Platform/Base/Geometry.h"
#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

struct TskFrameGeometry {
    TPoint NewLTPoint, NewRTPoint, NewLBPoint, NewRBPoint;
    TRect NewClientRect;
    TRect NewCaptionRect;
    TRect NewButtonsRect;
    bool ButtonsInLeft = false;
    int ButtonsOffset = 0;
    TPoint HitTestLTPoint, HitTestRTPoint, HitTestLBPoint, HitTestRBPoint;
    TRect NewMaskRectArea;
};

// The form description `info` of a picture of `picture` size laid out for a
// frame of `frameWidth` x `frameHeight`.
TskFrameGeometry CalcFrameGeometry(const TskFormInfo& info, TSize picture, int frameWidth, int frameHeight);

// Where rectangle `r` of the picture lies on the frame: inside a corner area
// it moves with that corner; spanning corner areas it grows with the frame;
// anything else stays.
TRect MapSkinRect(const TskFormInfo& info, TSize picture, const TskFrameGeometry& g, const TRect& r);

// The picture's corners and inner rectangle and where `g` puts them, for
// cutting the border strips: the client rectangles for the frame's pictures,
// the mask areas for its mask.
skin::TSkinGeometry SkinBorderGeometry(const TskFormInfo& info, const TskFrameGeometry& g, const TRect& inner,
                                       const TRect& newInner);

}  // namespace corvane
