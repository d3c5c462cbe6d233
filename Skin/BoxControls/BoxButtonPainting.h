#pragma once
// The small push buttons of the boxes (the edit's button, the up-down's
// arrows): the plain look in three states, and a button drawn from a
// resizable button element at any size.

#include <string>

#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

// One-pixel outline and fill: pressed and hot, hot only, or at rest.
void DrawPlainBoxButton(TCanvas& canvas, const TRect& r, bool active, bool pressed);

// The picture part of button element `name` for the state, composed at the
// size of `r` and drawn at its top-left; then, when `arrowKind` is not 0, an
// arrow in the element's colour for the state. False (nothing drawn) when
// the skin has no button element of that name or it has no picture.
bool DrawBoxButtonElement(TCanvas& canvas, const TskSkinData* skin, const std::string& name, const TRect& r,
                          bool active, bool pressed, int arrowKind);

}  // namespace corvane
