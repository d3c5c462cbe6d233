#pragma once
// What the menu button and the menu speed button share: the 15-pixel strip
// that drops the menu, the element names with their own tool faces, and the
// skin's track rectangle moved to the control's size.

#include <string>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Types.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/SkinElementFace.h"

namespace corvane {

constexpr int kMenuStripWidth = 15;

// The states of a part (main part or strip) of the plain look.
enum class TskPartLook { Plain, Flat, Hot, Pressed };
// Frame and fill of a part in the plain look's colours.
void PaintButtonPart(TCanvas& canvas, const TRect& r, TskPartLook look);

// The states a tool-family face is drawn in.
enum class TskFaceState { Normal, Active, Down };
// One part (main part or strip) of a tool face ("toolbutton": the state's
// picture stretched with fixed borders) or a resize face ("resizebutton":
// nine-part at the part's size), at `part` of the canvas.
void DrawToolFacePart(TCanvas& canvas, const TPixelImage& picture, const TskElementGeometry& g,
                      const TskButtonElement& e, TskFaceState state, const TRect& part, bool ninePart);

// "resizebutton", "resizetoolbutton", "toolbutton" and "bigtoolbutton".
bool IsToolButtonElement(const std::string& name);

// The element's track rectangle in control coordinates: a horizontal
// three-part element moves it with its right end, a vertical one with its bottom.
TRect TrackRectAtSize(const TRect& trackRect, TskElementKind kind, const TRect& skinRect, int width,
                      int height);

}  // namespace corvane
