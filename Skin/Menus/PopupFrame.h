#pragma once
// The frame picture of a pop-up (menu level, images grid, hint) composed at
// the window's size and drawn at the canvas's origin.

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

// A picture of the skin by index, null when out of range or without a skin.
const TPixelImage* SkinPicture(const TskSkinData* skin, int index);

}  // namespace corvane
