/*
 * Lays out a skin's form picture for a frame of another size by shifting points and stretching
 * rectangles by the size difference, without scaling anything. CalcFrameGeometry comes first; the
 * other two functions take its result together with the same form description, one to map further
 * rectangles of the picture, the other to pair old and new points for cutting the border.
 */
#include "Skin/Frame/FrameGeometry.h"

namespace corvane {

namespace {

TPoint Moved(TPoint p, int dx, int dy) {
    return {p.X + dx, p.Y + dy};
}

}  // namespace

TskFrameGeometry CalcFrameGeometry(const TskFormInfo& info, TSize picture, int frameWidth, int frameHeight) {
    const int dx = frameWidth - picture.cx;
    const int dy = frameHeight - picture.cy;
    TskFrameGeometry g;
    g.NewLTPoint = info.LeftTopPoint;
    g.NewRTPoint = Moved(info.RightTopPoint, dx, 0);
    g.NewLBPoint = Moved(info.LeftBottomPoint, 0, dy);
    g.NewRBPoint = Moved(info.RightBottomPoint, dx, dy);
    g.NewClientRect = info.ClientRect;
    g.NewClientRect.Right += dx;
    g.NewClientRect.Bottom += dy;
    g.NewCaptionRect = info.CaptionRect;
    // An empty caption is left alone, as widening it could turn it into a real area.
    if (!info.CaptionRect.IsEmpty())
        g.NewCaptionRect.Right += dx;
    // In a picture 200 wide shown at 500, buttons starting at 150 move to 450, while those
    // starting at 100 or less stay.
    g.NewButtonsRect = info.ButtonsRect;
    if (!info.ButtonsRect.IsEmpty() && info.ButtonsRect.Left > picture.cx / 2)
        g.NewButtonsRect.Offset(dx, 0);
    g.ButtonsInLeft = info.ButtonsInLeft;
    g.ButtonsOffset = info.ButtonsOffset;
    g.HitTestLTPoint = info.HitTestLeftTopPoint;
    g.HitTestRTPoint = Moved(info.HitTestRightTopPoint, dx, 0);
    g.HitTestLBPoint = Moved(info.HitTestLeftBottomPoint, 0, dy);
    g.HitTestRBPoint = Moved(info.HitTestRightBottomPoint, dx, dy);
    g.NewMaskRectArea = info.MaskRectArea;
    g.NewMaskRectArea.Right += dx;
    g.NewMaskRectArea.Bottom += dy;
    return g;
}

TRect MapSkinRect(const TskFormInfo& info, TSize picture, const TskFrameGeometry& g, const TRect& r) {
    const TRect lt = Rect(0, 0, info.LeftTopPoint.X, info.LeftTopPoint.Y);
    const TRect rt = Rect(info.RightTopPoint.X, 0, picture.cx, info.RightTopPoint.Y);
    const TRect lb = Rect(0, info.LeftBottomPoint.Y, info.LeftBottomPoint.X, picture.cy);
    const TRect rb = Rect(info.RightBottomPoint.X, info.RightBottomPoint.Y, picture.cx, picture.cy);
    // The right bottom corner moves in both directions, so its shift gives the full growth of the
    // frame.
    const int sx = g.NewRBPoint.X - info.RightBottomPoint.X;
    const int sy = g.NewRBPoint.Y - info.RightBottomPoint.Y;
    const TPoint tl = r.TopLeft();
    const TPoint br = r.BottomRight();
    auto inside = [&](const TRect& area) { return area.Contains(tl) && area.Contains(br); };
    TRect out = r;
    if (inside(lt))
        return out;
    if (inside(rt)) {
        out.Offset(sx, 0);
    } else if (inside(lb)) {
        out.Offset(0, sy);
    } else if (inside(rb)) {
        out.Offset(sx, sy);
    } else if (lt.Contains(tl) && rb.Contains(br)) {
        // From here on the rectangle spans two corners, and each side follows the corner it lies
        // in. With 20 pixel corners in a picture 200 wide and a frame 100 wider, 10, 5, 190, 15
        // becomes 10, 5, 290, 15.
        out.Right += sx;
        out.Bottom += sy;
    } else if (lt.Contains(tl) && rt.Contains(br)) {
        out.Right += sx;
    } else if (lb.Contains(tl) && rb.Contains(br)) {
        out.Right += sx;
        out.Offset(0, sy);
    } else if (lt.Contains(tl) && lb.Contains(br)) {
        out.Bottom += sy;
    } else if (rt.Contains(tl) && rb.Contains(br)) {
        out.Offset(sx, 0);
        out.Bottom += sy;
    }
    return out;
}

skin::TSkinGeometry SkinBorderGeometry(const TskFormInfo& info, const TskFrameGeometry& g, const TRect& inner,
                                       const TRect& newInner) {
    // Nothing is computed here: inner must be in the picture's coordinates and newInner in the
    // frame's, like the points beside them.
    skin::TSkinGeometry out;
    out.LTPt = info.LeftTopPoint;
    out.RTPt = info.RightTopPoint;
    out.LBPt = info.LeftBottomPoint;
    out.RBPt = info.RightBottomPoint;
    out.ClRect = inner;
    out.NewLTPt = g.NewLTPoint;
    out.NewRTPt = g.NewRTPoint;
    out.NewLBPt = g.NewLBPoint;
    out.NewRBPt = g.NewRBPoint;
    out.NewClRect = newInner;
    return out;
}

}  // namespace corvane
