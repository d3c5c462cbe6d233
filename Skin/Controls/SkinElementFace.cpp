/*
 * Turns a framed element's corner points into a kind, a layout for the control's size and finally
 * a drawn face. ReadElementGeometry copies the description, ElementKindOf classifies it,
 * CalcElementSize settles the size and the moved corners, and ComposeElementImage draws from that
 * result, so a nine-part face needs its layout computed beforehand. TranslateSkinRect moves inner
 * rectangles by the same growth, the control's size less that of SkinRect. Nothing is kept here
 * between calls.
 */
#include "Skin/Controls/SkinElementFace.h"

#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"

namespace corvane {

using skin::RectHeight;
using skin::RectWidth;

skin::TRect ToSkRect(const TskRect& r) {
    return skin::Rect(r.Left, r.Top, r.Right, r.Bottom);
}

// Filled by position: first the corners and client as they lie in the skin, then the same five at
// the control's size. The order must follow the members of TSkinGeometry, since swapped points
// would still compile.
skin::TSkinGeometry SkinGeometryAt(const TskElementGeometry& g, const TskElementLayout& l) {
    return {g.LeftTopPoint,        g.RightTopPoint,   g.LeftBottomPoint,  g.RightBottomPoint,
            g.SkinClientRect,      l.NewLeftTopPoint, l.NewRightTopPoint, l.NewLeftBottomPoint,
            l.NewRightBottomPoint, l.NewClientRect};
}

skin::TSkinStretch SkinStretchOf(const TskElementGeometry& g, bool drawClient) {
    return {drawClient,      g.LeftStretch,   g.TopStretch, g.RightStretch,
            g.BottomStretch, g.StretchEffect, g.StretchType};
}

skin::TPoint ToSkPoint(const TskPoint& p) {
    return skin::Point(p.X, p.Y);
}

TskElementGeometry ReadElementGeometry(const TskDataSkinCustomControl& e) {
    TskElementGeometry g;
    g.LeftTopPoint = ToSkPoint(e.LeftTopPoint);
    g.RightTopPoint = ToSkPoint(e.RightTopPoint);
    g.LeftBottomPoint = ToSkPoint(e.LeftBottomPoint);
    g.RightBottomPoint = ToSkPoint(e.RightBottomPoint);
    g.SkinRect = ToSkRect(e.SkinRect);
    g.SkinClientRect = ToSkRect(e.ClientRect);
    g.StretchEffect = e.StretchEffect;
    g.StretchType = static_cast<int>(e.StretchType);
    g.LeftStretch = e.LeftStretch;
    g.TopStretch = e.TopStretch;
    g.RightStretch = e.RightStretch;
    g.BottomStretch = e.BottomStretch;
    return g;
}

// An element with all its corners set would also pass the two later tests, so the nine-part test
// has to come first. It wants both coordinates nonzero, while the three-part tests accept either
// one.
TskElementKind ElementKindOf(const TskElementGeometry& g) {
    if (RectWidth(g.SkinRect) <= 0 || RectHeight(g.SkinRect) <= 0)
        return ekEmpty;
    if (g.RightBottomPoint.X != 0 && g.RightBottomPoint.Y != 0)
        return ekNinePart;
    if (g.RightTopPoint.X != 0 || g.RightTopPoint.Y != 0)
        return ekHorzThreePart;
    if (g.LeftBottomPoint.X != 0 || g.LeftBottomPoint.Y != 0)
        return ekVertThreePart;
    return ekPlain;
}

void CalcElementSize(const TskElementGeometry& g, TskElementKind kind, int& width, int& height,
                     TskElementLayout& l) {
    // Growth over the element's own size, negative when the control is smaller. It is taken before
    // the switch overwrites width or height. With a SkinRect 100 wide and a width of 150, dX is 50
    // and a right top point at X 90 moves to 140.
    const int dX = width - RectWidth(g.SkinRect);
    const int dY = height - RectHeight(g.SkinRect);
    switch (kind) {
        // The requested size is replaced by the element's own, so the client needs no shift and
        // the moved corner points are not filled in.
        case ekPlain:
            width = RectWidth(g.SkinRect);
            height = RectHeight(g.SkinRect);
            l.NewClientRect = g.SkinClientRect;
            break;
        case ekNinePart:
            l.NewLeftTopPoint = g.LeftTopPoint;
            l.NewRightTopPoint = skin::Point(g.RightTopPoint.X + dX, g.RightTopPoint.Y);
            l.NewLeftBottomPoint = skin::Point(g.LeftBottomPoint.X, g.LeftBottomPoint.Y + dY);
            l.NewRightBottomPoint = skin::Point(g.RightBottomPoint.X + dX, g.RightBottomPoint.Y + dY);
            l.NewClientRect = g.SkinClientRect;
            l.NewClientRect.Right += dX;
            l.NewClientRect.Bottom += dY;
            break;
        case ekHorzThreePart:
            // Only the width may vary, so the caller gets the skin's height back and dY plays no
            // part in the layout.
            height = RectHeight(g.SkinRect);
            l.NewLeftTopPoint = g.LeftTopPoint;
            l.NewRightTopPoint = skin::Point(g.RightTopPoint.X + dX, g.RightTopPoint.Y);
            l.NewClientRect = g.SkinClientRect;
            l.NewClientRect.Right += dX;
            break;
        case ekVertThreePart:
            width = RectWidth(g.SkinRect);
            l.NewLeftTopPoint = g.LeftTopPoint;
            l.NewLeftBottomPoint = skin::Point(g.LeftBottomPoint.X, g.LeftBottomPoint.Y + dY);
            l.NewClientRect = g.SkinClientRect;
            l.NewClientRect.Bottom += dY;
            break;
        // Width, height and layout stay as the caller passed them.
        case ekEmpty:
            break;
    }
}

void ComposeElementImage(const TskElementGeometry& g, TskElementKind kind, const TskElementLayout& l,
                         TPixelImage& out, const TPixelImage& source, const skin::TRect& sourceRect,
                         int width, int height, bool drawClient) {
    // Without a source the output is left as it was, neither resized nor cleared.
    if (source.Empty() || skin::IsNullRect(sourceRect))
        return;
    // The state's part in 32 bits first: the face is then built from whole
    // rows in the format it is drawn in.
    const skin::TRect r = skin::Rect(0, 0, RectWidth(sourceRect), RectHeight(sourceRect));
    // The copy begins at 0, 0, so the corner points, which are measured from the part's top-left
    // corner, apply to it without adding the position of sourceRect.
    TPixelImage picture(r.Right, r.Bottom, 32);
    skin::CopyPiece(picture, r, source, sourceRect);
    switch (kind) {
        case ekPlain: {
            // Width and height are ignored here; the output takes the part's own size.
            skin::SetImageSize(out, RectWidth(r), RectHeight(r), skin::BuiltImageBits(picture));
            skin::CopyPiece(out, skin::Rect(0, 0, RectWidth(r), RectHeight(r)), picture, r);
            break;
        }
        case ekNinePart: {
            skin::CreateSkinImage(SkinGeometryAt(g, l), out, picture, r, width, height,
                                  SkinStretchOf(g, drawClient));
            break;
        }
        case ekHorzThreePart:
            // The ends are passed as widths: with a SkinRect 100 wide, a left point at X 10 and a
            // right point at X 90, both ends are 10 wide.
            skin::CreateHSkinImage(g.LeftTopPoint.X, RectWidth(g.SkinRect) - g.RightTopPoint.X, out, picture,
                                   r, width, height, g.StretchEffect);
            break;
        case ekVertThreePart:
            // As above but along the height: the top end is LeftTopPoint.Y high, and the bottom
            // end is what lies below LeftBottomPoint.Y.
            skin::CreateVSkinImage(g.LeftTopPoint.Y, RectHeight(g.SkinRect) - g.LeftBottomPoint.Y, out,
                                   picture, r, width, height, g.StretchEffect);
            break;
        case ekEmpty:
            break;
    }
}

namespace {

// Right and Bottom are exclusive, so a pixel on the border between two adjoining areas belongs to
// just one of them. Callers therefore pass a rectangle's last pixel, Right - 1 and Bottom - 1.
bool InArea(const skin::TRect& area, const skin::TPoint& p) {
    return p.X >= area.Left && p.X < area.Right && p.Y >= area.Top && p.Y < area.Bottom;
}

// Both corners of R (its bottom-right taken inclusive) inside Area.
bool RectIn(const skin::TRect& r, const skin::TRect& area) {
    return InArea(area, r.TopLeft()) && InArea(area, skin::Point(r.Right - 1, r.Bottom - 1));
}

// A rectangle inside one corner moves with that corner; one that reaches from corner to corner
// stretches between them. Take a SkinRect 100 wide, LeftTopPoint 10, 20, RightTopPoint 90, 20 and
// a dX of 50: a button at 92 to 98 in the top strip moves to 142 to 148, and a caption from 5 to
// 95 there becomes 5 to 145.
skin::TRect TranslateNinePart(const TskElementGeometry& g, skin::TRect r, int dX, int dY) {
    const int w = RectWidth(g.SkinRect);
    const int h = RectHeight(g.SkinRect);
    const skin::TRect lt = skin::Rect(0, 0, g.LeftTopPoint.X, g.LeftTopPoint.Y);
    const skin::TRect rt = skin::Rect(g.RightTopPoint.X, 0, w, g.RightTopPoint.Y);
    const skin::TRect lb = skin::Rect(0, g.LeftBottomPoint.Y, g.LeftBottomPoint.X, h);
    const skin::TRect rb = skin::Rect(g.RightBottomPoint.X, g.RightBottomPoint.Y, w, h);
    if (RectIn(r, lt))
        return r;
    if (RectIn(r, rt))
        return skin::OffsetRect(r, dX, 0);
    if (RectIn(r, lb))
        return skin::OffsetRect(r, 0, dY);
    if (RectIn(r, rb))
        return skin::OffsetRect(r, dX, dY);
    // No single corner holds the rectangle, so its first and last pixels are looked up separately.
    // The pair of corners they fall in tells which sides grow and whether the whole also shifts.
    const skin::TPoint tl = r.TopLeft();
    const skin::TPoint br = skin::Point(r.Right - 1, r.Bottom - 1);
    if (InArea(lt, tl) && InArea(rb, br)) {
        r.Right += dX;
        r.Bottom += dY;
    } else if (InArea(lt, tl) && InArea(rt, br)) {
        r.Right += dX;
    } else if (InArea(lb, tl) && InArea(rb, br)) {
        // Along the bottom edge the rectangle widens and also moves down with the edge.
        r.Right += dX;
        r = skin::OffsetRect(r, 0, dY);
    } else if (InArea(lt, tl) && InArea(lb, br)) {
        r.Bottom += dY;
    } else if (InArea(rt, tl) && InArea(rb, br)) {
        r = skin::OffsetRect(r, dX, 0);
        r.Bottom += dY;
    }
    // A rectangle with an end in one of the middle parts matches no pair and comes back unchanged.
    return r;
}

}  // namespace

skin::TRect TranslateSkinRect(const TskElementGeometry& g, TskElementKind kind, const skin::TRect& r,
                              int width, int height) {
    const int dX = width - RectWidth(g.SkinRect);
    const int dY = height - RectHeight(g.SkinRect);
    skin::TRect out = r;
    switch (kind) {
        case ekNinePart:
            return TranslateNinePart(g, r, dX, dY);
        case ekHorzThreePart:
            // Covering the whole middle part makes the rectangle grow, and starting at or beyond
            // the right end makes it move. The rest, such as an icon area within the left end,
            // stays where it is.
            if (r.Left <= g.LeftTopPoint.X && r.Right >= g.RightTopPoint.X)
                out.Right += dX;
            else if (r.Left >= g.RightTopPoint.X && r.Right > g.RightTopPoint.X)
                out = skin::OffsetRect(r, dX, 0);
            return out;
        case ekVertThreePart:
            // The same rule turned upright: with a top end of 20, a bottom end starting at 60 and
            // a dY of 30, an area from 10 to 70 becomes 10 to 100, and one from 62 to 70 becomes
            // 92 to 100.
            if (r.Top <= g.LeftTopPoint.Y && r.Bottom >= g.LeftBottomPoint.Y)
                out.Bottom += dY;
            else if (r.Top >= g.LeftBottomPoint.Y && r.Bottom > g.LeftBottomPoint.Y)
                out = skin::OffsetRect(r, 0, dY);
            return out;
        // Plain and empty elements do not stretch, so the rectangle holds at whatever size the
        // control has.
        default:
            return out;
    }
}

void FillClientPart(const TskElementGeometry& g, TPixelImage& out, const TPixelImage& picture,
                    const skin::TRect& area) {
    if (picture.Empty() || RectWidth(g.SkinClientRect) <= 0 || RectHeight(g.SkinClientRect) <= 0)
        return;
    const int w = RectWidth(area);
    const int h = RectHeight(area);
    if (w <= 0 || h <= 0)
        return;
    if (!g.StretchEffect) {
        // The client part in the output's format once, then copied row by row.
        const skin::TRect src = skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top);
        const int tw = skin::RectWidth(src), th = skin::RectHeight(src);
        // Converting to the output's depth here means the conversion is done once, not for each
        // repeat of the tile.
        TPixelImage tile(tw, th, out.BitsPerPixel());
        skin::CopyPiece(tile, skin::Rect(0, 0, tw, th), picture, src);
        skin::TileArea(out, area, area, tile, skin::Rect(0, 0, tw, th));
        return;
    }
    // SkinClientRect is measured from SkinRect's corner, so SkinRect's Left and Top must be added
    // to find it in the picture: a client at 10 in a SkinRect at 200 begins at 210.
    const skin::TRect src = skin::OffsetRect(g.SkinClientRect, g.SkinRect.Left, g.SkinRect.Top);
    // An overlap with the picture is enough here; the client part need not lie wholly inside it.
    const bool drawn = g.StretchType >= 0 && g.StretchType <= 2 &&
                       !skin::IsNullRect(skin::IntersectRects(src, skin::ImageBounds(picture)));
    if (drawn) {
        // Stretched straight into the output: no picture of the whole part
        // beside it, and an area reaching past the output costs only what shows.
        skin::DrawClientPart(out, picture, src, area, skin::IntersectRects(area, skin::ImageBounds(out)),
                             true, g.StretchType);
        return;
    }
    // A part outside its picture or of an unknown stretch leaves the area
    // as an empty picture would.
    TPixelImage tile;
    skin::CreateSkinBGImage(g.SkinClientRect, skin::Rect(0, 0, w, h), tile, picture, g.SkinRect, w, h,
                            g.StretchEffect, g.StretchType);
    skin::CopyPiece(out, area, tile, skin::Rect(0, 0, w, h));
}

}  // namespace corvane
