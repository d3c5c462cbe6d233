#pragma once
// Picture work shared by the ribbon, its pages and the application menu:
// a picture part cut out, a background stretched or tiled over an area, a
// three-part strip drawn at a width, and a framed element's border grown
// around a page.

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

// Part `part` of `picture` as an image of its own; empty when the part has
// no area or lies outside the picture.
TPixelImage PicturePart(const TPixelImage& picture, const TRect& part);

// `source` over `area`: with `stretchEffect`, stretch type 0 stretches it
// over the area, 1 stretches it to the area's height and repeats it across,
// 2 stretches it to the area's width and repeats it down; without, it is
// tiled from the area's top-left. An empty source draws nothing (false).
bool DrawBackgroundPicture(TCanvas& canvas, const TRect& area, const TPixelImage& source, bool stretchEffect,
                           int stretchType);

// The background source of a page: the skin's active picture `bgIndex` when
// that names one, else the `clientRect` part of the element's `skinRect` in
// `picture` (null when absent). Empty when neither gives pixels.
TPixelImage PageBackgroundSource(const TskSkinData& skin, int bgIndex, const TPixelImage* picture,
                                 const TRect& skinRect, const TRect& clientRect);

// Part `r` of `picture` as a three-part strip `width` wide (fixed ends
// `left` and `right`, the middle stretched or tiled) drawn at (x, y).
void DrawHStrip(TCanvas& canvas, int x, int y, const TPixelImage& picture, const TRect& r, int left,
                int right, int width, bool stretch);

// `image` drawn with its top-left at (x, y); an empty image draws nothing.
void DrawPixelImage(TCanvas& canvas, int x, int y, TPixelImage image);

// What a framed element needs to draw its border at any size: the corner
// points, the picture part, its client part and the sides' stretch rules.
struct TskFrameElement {
    TRect SkinRect, ClientRect;
    TPoint LeftTop, RightTop, LeftBottom, RightBottom;
    bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;
};

template <class TDescription>
TskFrameElement FrameElementOf(const TDescription& d) {
    return {d.SkinRect,         d.ClientRect,  d.LeftTopPoint, d.RightTopPoint, d.LeftBottomPoint,
            d.RightBottomPoint, d.LeftStretch, d.TopStretch,   d.RightStretch,  d.BottomStretch};
}

// The element's four border pieces (the corners belong to the top and the
// bottom) grown so that its client part covers `page`, and the rectangle
// they frame; pieces stay empty when that rectangle has no area.
struct TskPageFrame {
    TRect Bounds;
    TPixelImage Left, Top, Right, Bottom;
};
TskPageFrame PageFrameAround(const TskFrameElement& e, const TPixelImage& picture, const TRect& page);

}  // namespace corvane
