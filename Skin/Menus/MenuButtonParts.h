#pragma once
// What the menu button and the menu speed button share: the 15-pixel strip
// that drops the menu, the element names with their own tool faces, and the
// skin's track rectangle moved to the control's size.

#include <optional>
#include <string>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/Types.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinElementFace.h"

namespace corvane {

constexpr int kMenuStripWidth = 15;

// The states a tool-family face is drawn in.
enum class TskFaceState { Normal, Active, Down };
// One part (main part or strip) of a tool face ("toolbutton": the state's
// picture stretched with fixed borders) or a resize face ("resizebutton":
// nine-part at the part's size), at `part` of the canvas.
void DrawToolFacePart(TCanvas& canvas, const TPixelImage& picture, const TskElementGeometry& g,
                      const TskButtonElement& e, TskFaceState state, const TRect& part, bool ninePart);

// A button element of a skin, read for drawing a tool face with it.
struct TskToolFaceSource {
    const TPixelImage* Picture = nullptr;
    TskElementGeometry Geometry;
    TskButtonElement Element;
    TColor MarkerTransparentColor = clFuchsia;
};
// The "button" element `name` of `skin` with its picture; none when the
// skin lacks it, it is of another sort or its picture is missing.
std::optional<TskToolFaceSource> ReadToolFaceSource(const TskSkinData* skin, const std::string& name);

// The drop-down marker in `strip`: the element's marker picture for the
// state, keyed out by `transparent` and centred, when the element has one;
// else the drop-down arrow in `arrowColor`.
void DrawStripMarker(TCanvas& canvas, const TRect& strip, const TPixelImage* picture,
                     const TskButtonElement& e, TColor transparent, TskFaceState state, TColor arrowColor);

// The colour keyed out of a button element's marker pictures; fuchsia
// for an element of another sort.
TColor MenuMarkerKey(const TskDataSkinControl* element);

// The marker's state: down while pressed or while the menu is open, else active when hot.
TskFaceState MarkerState(bool pressed, bool menuOpen, bool hot);

// While the menu is open the track part of the down picture (`trackRect`
// moved by the top-left of `downRect`) is laid over `target`.
void DrawTrackPartDown(TCanvas& canvas, const TPixelImage& picture, const TRect& trackRect,
                       const TRect& downRect, const TRect& target);

// "resizebutton", "resizetoolbutton", "toolbutton" and "bigtoolbutton".
bool IsToolButtonElement(const std::string& name);

// The element's track rectangle in control coordinates: a horizontal
// three-part element moves it with its right end, a vertical one with its bottom.
TRect TrackRectAtSize(const TRect& trackRect, TskElementKind kind, const TRect& skinRect, int width,
                      int height);

}  // namespace corvane
