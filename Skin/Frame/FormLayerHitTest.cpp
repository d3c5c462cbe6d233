/*
 * Finds the sizing zone under the cursor and turns a drag step into new form bounds, keeping no
 * state between calls. The layer picture's rectangles are first reduced to distances, so the same
 * numbers fit a form of another size; the hit test lays them out around the form's current bounds.
 * The resulting code tells the drag function which edges follow the cursor. A caption drag changes
 * no size and has its own function, which weighs a snapped position against the plain step.
 */
#include "Skin/Frame/FormLayerHitTest.h"

#include <algorithm>

#include "Skin/Engine/Data/SkinFormParts.h"

namespace corvane {

// Each corner zone is measured from its own corner of the border rectangle. With a border of 0, 0,
// 100, 80, a client area of 8, 30, 92, 72 and a right top point of 85, 25, BorderRight is 8,
// RightTopWidth 15 and RightTopHeight 25.
TskLayerHitZones TskLayerHitZones::From(const TskDataSkinLayerFrame& f) {
    TskLayerHitZones z;
    z.HitTestSize = f.HitTestSize;
    const TRect& b = f.BorderRect;
    // Without a border rectangle only HitTestSize is set; the other distances stay 0.
    if (b.IsEmpty())
        return z;
    const TRect& c = f.ClientRect;
    z.BorderLeft = c.Left - b.Left;
    z.BorderTop = c.Top - b.Top;
    z.BorderRight = b.Right - c.Right;
    z.BorderBottom = b.Bottom - c.Bottom;
    z.LeftTopWidth = f.HitTestLeftTopPoint.X - b.Left;
    z.LeftTopHeight = f.HitTestLeftTopPoint.Y - b.Top;
    z.RightTopWidth = b.Right - f.HitTestRightTopPoint.X;
    z.RightTopHeight = f.HitTestRightTopPoint.Y - b.Top;
    z.LeftBottomWidth = f.HitTestLeftBottomPoint.X - b.Left;
    z.LeftBottomHeight = b.Bottom - f.HitTestLeftBottomPoint.Y;
    z.RightBottomWidth = b.Right - f.HitTestRightBottomPoint.X;
    z.RightBottomHeight = b.Bottom - f.HitTestRightBottomPoint.Y;
    return z;
}

namespace {

int TopHit(TPoint c, const TRect& window, const TRect& form, const TskLayerHitZones& z,
           const TRect& caption) {
    const int left = form.Left - z.BorderLeft, top = form.Top - z.BorderTop;
    const int right = form.Right + z.BorderRight;
    const TRect lt = Rect(left, top, left + z.LeftTopWidth, top + z.LeftTopHeight);
    const TRect rt = Rect(right - z.RightTopWidth, top, right, top + z.RightTopHeight);
    const TRect edge = Rect(lt.Right, lt.Top, rt.Left, lt.Top + z.HitTestSize);
    const TRect leftEnd = Rect(lt.Left, lt.Bottom, lt.Left + z.HitTestSize, window.Bottom);
    const TRect rightEnd = Rect(rt.Left, rt.Bottom, rt.Right, window.Bottom);
    const bool onCaption = caption.Contains(c);
    if (lt.Contains(c) && !onCaption)
        return lhTopLeft;
    // The top edge is tested without regard to the caption, so it sizes the form even where the
    // two overlap.
    if (edge.Contains(c))
        return lhTop;
    if (rt.Contains(c) && !onCaption)
        return lhTopRight;
    if (leftEnd.Contains(c) && !onCaption)
        return lhLeft;
    if (rightEnd.Contains(c) && !onCaption)
        return lhRight;
    return lhNone;
}

int BottomHit(TPoint c, const TRect& window, const TRect& form, const TskLayerHitZones& z) {
    const int left = form.Left - z.BorderLeft, right = form.Right + z.BorderRight;
    const int bottom = form.Bottom + z.BorderBottom;
    const TRect lb = Rect(left, bottom - z.LeftBottomHeight, left + z.LeftBottomWidth, bottom);
    const TRect rb = Rect(right - z.RightBottomWidth, bottom - z.RightBottomHeight, right, bottom);
    // The bottom edge is as deep as the left bottom corner, not HitTestSize deep.
    const TRect edge = Rect(lb.Right, lb.Top, rb.Left, bottom);
    const TRect leftEnd = Rect(lb.Left, window.Top, form.Left, lb.Top);
    const TRect rightEnd = Rect(form.Right, window.Top, form.Right + z.BorderRight, rb.Top);
    if (lb.Contains(c))
        return lhBottomLeft;
    if (edge.Contains(c))
        return lhBottom;
    if (rb.Contains(c))
        return lhBottomRight;
    if (leftEnd.Contains(c))
        return lhLeft;
    if (rightEnd.Contains(c))
        return lhRight;
    return lhNone;
}

}  // namespace

int LayerHitTest(int side, TPoint c, const TRect& window, const TRect& form, const TskLayerHitZones& z,
                 const TRect& caption) {
    // The side strips compare only X with the border's outer line: with the form's left at 100 and
    // a BorderLeft of 8, X 92 sizes and X 91 does not.
    switch (side) {
        case 0:
            return c.X >= form.Left - z.BorderLeft ? lhLeft : lhNone;
        case 2:
            return c.X <= form.Right + z.BorderRight ? lhRight : lhNone;
        case 1:
            return TopHit(c, window, form, z, caption);
        case 3:
            return BottomHit(c, window, form, z);
        default:
            return lhNone;
    }
}

namespace {

bool Within(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

}  // namespace

std::optional<TRect> LayerDragBounds(int code, const TRect& form, int dx, int dy,
                                     const TskLayerSizeLimits& l) {
    const int w = form.Width(), h = form.Height();
    const int x = form.Left, y = form.Top;
    // std::clamp needs an ordered range, so a maximum below the minimum is raised to it: a minimum
    // of 120 with a maximum of 0 pins the width at 120.
    auto clampW = [&](int v) { return std::clamp(v, l.MinWidth, std::max(l.MinWidth, l.MaxWidth)); };
    auto clampH = [&](int v) { return std::clamp(v, l.MinHeight, std::max(l.MinHeight, l.MaxHeight)); };
    // An edge that moves the form's position is refused past a limit rather
    // than clamped: a clamped width there would shift the opposite edge.
    auto fitsW = [&](int v) { return Within(v, l.MinWidth, std::max(l.MinWidth, l.MaxWidth)); };
    auto fitsH = [&](int v) { return Within(v, l.MinHeight, std::max(l.MinHeight, l.MaxHeight)); };
    int nw = w, nh = h, nx = x, ny = y;
    switch (code) {
        // With the left at 100, a width of 300 and a dx of 10 the result is left 110 and width
        // 290, so the right edge stays at 400.
        case lhLeft:
            nw = w - dx;
            if (!fitsW(nw) || dx == 0 || nw == w)
                return std::nullopt;
            return Bounds(x + dx, y, nw, h);
        case lhTop:
            nh = h - dy;
            if (!fitsH(nh) || dy == 0 || nh == h)
                return std::nullopt;
            return Bounds(x, y + dy, w, nh);
        case lhRight:
            nw = clampW(w + dx);
            if (dx == 0 || nw == w)
                return std::nullopt;
            return Bounds(x, y, nw, h);
        case lhBottom:
            nh = clampH(h + dy);
            if (dy == 0 || nh == h)
                return std::nullopt;
            return Bounds(x, y, w, nh);
        // Both edges move the position here, so one size past its limit drops the whole step, the
        // other direction included.
        case lhTopLeft:
            nw = w - dx, nh = h - dy, nx = x + dx, ny = y + dy;
            if (!fitsW(nw) || !fitsH(nh))
                return std::nullopt;
            break;
        case lhTopRight:
            nw = clampW(w + dx), nh = h - dy, ny = y + dy;
            if (!fitsH(nh))
                return std::nullopt;
            break;
        case lhBottomLeft:
            nw = w - dx, nh = clampH(h + dy), nx = x + dx;
            if (!fitsW(nw))
                return std::nullopt;
            break;
        case lhBottomRight:
            nw = clampW(w + dx), nh = clampH(h + dy);
            break;
        default:
            return std::nullopt;
    }
    // This catches the corner steps, such as a bottom right one whose clamped width and height are
    // both at their limits already.
    if ((nw == w && nh == h) || (dx == 0 && dy == 0))
        return std::nullopt;
    return Bounds(nx, ny, nw, nh);
}

std::optional<TPoint> LayerMoveTarget(TPoint from, TPoint target, TPoint snapped, int dx, int dy) {
    if (snapped == target)
        return target == from ? std::nullopt : std::optional<TPoint>(target);
    // Progress on one axis is enough, and the snapped point is then taken on both. From 10, 50
    // with a dx of -3 a snap to 0, 50 is taken; from 0, 50 with a dx of 3 a snap back to 0, 50
    // leaves the form where it is.
    const bool onward = (dx > 0 && snapped.X > from.X) || (dx < 0 && snapped.X < from.X) ||
                        (dy >= 1 && snapped.Y > from.Y) || (dy < 0 && snapped.Y < from.Y);
    if (!onward)
        return std::nullopt;
    return snapped;
}

}  // namespace corvane
