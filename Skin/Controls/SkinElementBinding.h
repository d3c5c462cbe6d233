#pragma once
// How a skinned control, windowed or not, binds to its skin: the element
// found by name, its description, the framed element's geometry and picture,
// and the one off-screen bitmap the control paints through.

#include <functional>
#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

// Index of element `name` in the skin's control list; -1 without a loaded skin.
int FindSkinElement(const TskSkinData* skin, const std::string& name);

// The element at `index`, or null when there is none.
const TskDataSkinControl* SkinElementAt(const TskSkinData* skin, int index);

// A framed element's geometry, picture and kind; a bound element of another
// sort is a plain one without a picture. Returns the framed element or null.
const TskDataSkinCustomControl* ReadFramedElement(const TskDataSkinControl* element, const TskSkinData& skin,
                                                  TskElementGeometry& geometry, const TPixelImage*& picture,
                                                  TskElementKind& kind);

// The font a skinned control starts with when the skin gives none.
void SetDefaultElementFont(TFont& font);

// The control's whole image drawn by `skinned` or `plain` into one bitmap of
// its size, then onto `canvas`.
void PaintThroughBitmap(TCanvas& canvas, int width, int height, bool isSkinned,
                        const std::function<void(TBitmap&)>& skinned,
                        const std::function<void(TBitmap&)>& plain);

}  // namespace corvane
