#pragma once
// The frame picture of a pop-up (menu level, images grid, hint) composed at
// the window's size and drawn at the canvas's origin.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

class TskSkinData;

// `d` is the skin's POPUPWINDOW or HINTWINDOW description (same stretch keys).
template <class TDescription>
skin::TSkinStretch PopupStretch(const TDescription& d, bool drawClient) {
    skin::TSkinStretch s;
    s.DrawClient = drawClient;
    s.LeftStretch = d.LeftStretch;
    s.TopStretch = d.TopStretch;
    s.RightStretch = d.RightStretch;
    s.BottomStretch = d.BottomStretch;
    s.StretchEffect = d.StretchEffect;
    s.StretchType = static_cast<int>(d.StretchType);
    return s;
}

void DrawPopupFrame(TCanvas& canvas, const TPixelImage& picture, const skin::TSkinGeometry& g,
                    const skin::TSkinStretch& s, int width, int height);

// The label-type element at `elementIndex` of the skin drawn as a header row
// in `row` (at its own height, centred vertically) with `text` centred in its
// client part; false (nothing drawn) without such an element or its picture.
bool DrawLabelHeader(TCanvas& canvas, const TskSkinData* skin, int elementIndex, const TRect& row,
                     const std::string& text, bool oddCorrection);

// A picture of the skin by index, null when out of range or without a skin.
const TPixelImage* SkinPicture(const TskSkinData* skin, int index);

}  // namespace corvane
