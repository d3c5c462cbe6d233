/*
 * Holds the drawing and geometry steps of menu buttons as free functions that keep no state, so a
 * caller needs no menu button to use them. ReadToolFaceSource gathers an element's picture,
 * geometry and marker key by name, the kind of data DrawToolFacePart and DrawStripMarker take as
 * arguments. The remaining functions choose marker states and place the track rectangle.
 */
#include "Skin/Menus/MenuButtonParts.h"

#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

void DrawToolFacePart(TCanvas& canvas, const TPixelImage& picture, const TskElementGeometry& g,
                      const TskButtonElement& e, TskFaceState state, const TRect& part, bool ninePart) {
    const int w = part.Width();
    const int h = part.Height();
    if (w <= 0 || h <= 0)
        return;
    // Each state falls back to the one before it: Down without a picture of its own uses the
    // active one, and that in turn the normal one.
    TRect source = g.SkinRect;
    if (state != TskFaceState::Normal && !e.ActiveSkinRect.IsEmpty())
        source = e.ActiveSkinRect;
    if (state == TskFaceState::Down && !e.DownSkinRect.IsEmpty())
        source = e.DownSkinRect;
    TPixelImage image(w, h, 32);
    if (ninePart) {
        // The corner points move by the growth over the skin's size. A skin of 60 by 22 drawn at
        // 100 by 24 gives dx = 40 and dy = 2: the right points shift by 40, the bottom ones by 2,
        // and the left top one stays.
        const int dx = w - g.SkinRect.Width();
        const int dy = h - g.SkinRect.Height();
        const TRect& cr = g.SkinClientRect;
        skin::TSkinGeometry moved{g.LeftTopPoint,
                                  g.RightTopPoint,
                                  g.LeftBottomPoint,
                                  g.RightBottomPoint,
                                  cr,
                                  g.LeftTopPoint,
                                  Point(g.RightTopPoint.X + dx, g.RightTopPoint.Y),
                                  Point(g.LeftBottomPoint.X, g.LeftBottomPoint.Y + dy),
                                  Point(g.RightBottomPoint.X + dx, g.RightBottomPoint.Y + dy),
                                  Rect(cr.Left, cr.Top, cr.Right + dx, cr.Bottom + dy)};
        skin::TSkinStretch s;
        s.LeftStretch = g.LeftStretch;
        s.TopStretch = g.TopStretch;
        s.RightStretch = g.RightStretch;
        s.BottomStretch = g.BottomStretch;
        s.StretchEffect = g.StretchEffect;
        s.StretchType = g.StretchType;
        skin::CreateSkinImage(moved, image, picture, source, w, h, s);
    } else {
        skin::CreateStretchSkinImage(image, picture, source, g.SkinClientRect, true);
    }
    canvas.DrawPixels(part, ScreenImage(std::move(image)), Rect(0, 0, w, h));
}

std::optional<TskToolFaceSource> ReadToolFaceSource(const TskSkinData* skin, const std::string& name) {
    const TskDataSkinControl* element = SkinElementAt(skin, FindSkinElement(skin, name));
    const auto* button = dynamic_cast<const TskDataSkinButtonControl*>(element);
    // An empty result means the name led to no button element or, below, to one without a picture;
    // a returned source therefore has its Picture set.
    if (!button)
        return std::nullopt;
    TskToolFaceSource source;
    TskElementKind kind = ekPlain;
    ReadFramedElement(button, *skin, source.Geometry, source.Picture, kind);
    if (!source.Picture)
        return std::nullopt;
    source.Element = ReadButtonElement(*button);
    source.MarkerTransparentColor = SkinColorToColor(button->MenuMarkerTransparentColor);
    return source;
}

void DrawStripMarker(TCanvas& canvas, const TRect& strip, const TPixelImage* picture,
                     const TskButtonElement& e, TColor transparent, TskFaceState state, TColor arrowColor) {
    const skin::TRect marker = state == TskFaceState::Down     ? e.MenuMarkerDownRect
                               : state == TskFaceState::Active ? e.MenuMarkerActiveRect
                                                               : e.MenuMarkerRect;
    // The arrow stands in when there is no picture, no normal marker, or no marker for this state.
    // A skin that lacks only the down marker thus shows the arrow just while down.
    if (!picture || skin::IsNullRect(e.MenuMarkerRect) || skin::IsNullRect(marker)) {
        DrawDropDownArrow(canvas, strip, arrowColor);
        return;
    }
    const int w = skin::RectWidth(marker);
    const int h = skin::RectHeight(marker);
    // Centres the marker with whole-number halves: a strip from 85, 15 wide, and a marker 7 wide
    // give 85 + 7 - 3 = 89, leaving 4 pixels on either side.
    const int x = strip.Left + strip.Width() / 2 - w / 2;
    const int y = strip.Top + strip.Height() / 2 - h / 2;
    canvas.DrawPixelsTransparent(x, y, *picture, Rect(marker.Left, marker.Top, marker.Right, marker.Bottom),
                                 transparent);
}

TColor MenuMarkerKey(const TskDataSkinControl* element) {
    const auto* button = dynamic_cast<const TskDataSkinButtonControl*>(element);
    return button ? SkinColorToColor(button->MenuMarkerTransparentColor) : clFuchsia;
}

TskFaceState MarkerState(bool pressed, bool menuOpen, bool hot) {
    // An open menu outranks hover, so the marker stays down while the pointer moves about.
    return (pressed || menuOpen) ? TskFaceState::Down : hot ? TskFaceState::Active : TskFaceState::Normal;
}

void DrawTrackPartDown(TCanvas& canvas, const TPixelImage& picture, const TRect& trackRect,
                       const TRect& downRect, const TRect& target) {
    TRect part = trackRect;
    // The track rectangle is relative to the face's corner, so it is shifted to where the down
    // face lies in the picture: (60, 0, 75, 22) with a down face at (0, 44) reads (60, 44, 75,
    // 66).
    part.Offset(downRect.Left, downRect.Top);
    DrawPicturePart(canvas, target.Left, target.Top, picture, part);
}

bool IsToolButtonElement(const std::string& name) {
    return name == "resizebutton" || name == "resizetoolbutton" || name == "toolbutton" ||
           name == "bigtoolbutton";
}

TRect TrackRectAtSize(const TRect& trackRect, TskElementKind kind, const TRect& skinRect, int width,
                      int height) {
    TRect r = trackRect;
    // The track part keeps its size and its distance from the far edge. With a skin 75 wide and a
    // control 120 wide, (60, 0, 75, 22) moves by 45 to (105, 0, 120, 22). Kinds other than these
    // two leave it in place.
    if (kind == ekHorzThreePart)
        r.Offset(width - skinRect.Width(), 0);
    else if (kind == ekVertThreePart)
        r.Offset(0, height - skinRect.Height());
    return r;
}

}  // namespace corvane
