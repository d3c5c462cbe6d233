/*
 * Turns a point in frame coordinates into a Windows hit-test code. SkinHitTest weighs a hot
 * caption object first, then the sizing edges, then client and caption; PlainHitTest works from
 * fixed margins instead. For the skinned look NearEdge decides whether the point is close enough
 * to the border to size, and EdgeCode then picks the corner or side. PointInMask tells whether a
 * point belongs to the window's shape. Nothing is kept between calls.
 */
#include "Skin/Frame/FrameHitTest.h"

#include "Platform/Base/Messages.h"

namespace corvane {

namespace {

// Outside the strip counts as not black, so an empty strip adds nothing to the shape. The top byte
// of the pixel is ignored.
bool BlackAt(const TPixelImage& strip, int x, int y) {
    if (x < 0 || y < 0 || x >= strip.Width() || y >= strip.Height())
        return false;
    return (strip.Pixel(x, y) & 0xFFFFFFu) == 0;
}

bool Caption(const TskHitTestState& s, TPoint p) {
    return s.OnCaptionText && s.OnCaptionText(p);
}

bool NearEdge(TPoint p, const TskFrameGeometry& g, int b, const TskHitTestState& s,
              const std::function<bool(TPoint)>& inMask) {
    // One probe outside the shape is enough. With b = 4, the point (2, 50) probes (-2, 50), which
    // lies outside the frame.
    const TPoint probes[] = {{p.X - b, p.Y}, {p.X, p.Y - b}, {p.X + b, p.Y}, {p.X, p.Y + b}};
    if (!inMask) {
        const TRect whole = Rect(0, 0, s.Width, s.Height);
        for (TPoint q : probes)
            if (!whole.Contains(q))
                return true;
        return false;
    }
    if (g.NewMaskRectArea.Contains(p))
        return false;
    for (TPoint q : probes)
        if (!inMask(q))
            return true;
    return false;
}

int EdgeCode(TPoint p, const TskFrameGeometry& g, const TskHitTestState& s) {
    const TPoint lt = g.HitTestLTPoint, rt = g.HitTestRTPoint, lb = g.HitTestLBPoint, rb = g.HitTestRBPoint;
    const TRect& cl = g.NewClientRect;
    // Corners go before sides, since a point on a corner's limit can also lie in a side's band.
    if (p.X <= lt.X && p.Y <= lt.Y)
        return HTTOPLEFT;
    if (p.X >= rt.X && p.Y <= rt.Y)
        return HTTOPRIGHT;
    if (p.X <= lb.X && p.Y >= lb.Y)
        return HTBOTTOMLEFT;
    if (p.X >= rb.X && p.Y >= rb.Y)
        return HTBOTTOMRIGHT;
    if (Rect(lt.X, 0, rt.X, cl.Top).Contains(p))
        return HTTOP;
    if (Rect(lb.X, cl.Bottom, rb.X, s.Height).Contains(p))
        return HTBOTTOM;
    if (Rect(0, lt.Y, cl.Left, lb.Y).Contains(p))
        return HTLEFT;
    if (Rect(cl.Right, rt.Y, s.Width, rb.Y).Contains(p))
        return HTRIGHT;
    return -1;
}

}  // namespace

bool PointInMask(TPoint p, const TRect& area, const TskMaskStrips& strips) {
    if (area.Contains(p))
        return true;
    if (p.Y <= area.Top)
        return BlackAt(strips.Top, p.X, p.Y);
    if (p.Y < area.Bottom) {
        // The area itself is ruled out above, so this means right of it. With area (10, 30, 190,
        // 140), the point (195, 50) reads pixel (5, 20) of the right strip.
        if (p.X > area.Left)
            return BlackAt(strips.Right, p.X - area.Right, p.Y - area.Top);
        return BlackAt(strips.Left, p.X, p.Y - area.Top);
    }
    return BlackAt(strips.Bottom, p.X, p.Y - area.Bottom);
}

int SkinHitTest(TPoint p, const TskFrameGeometry& g, int borderWidth, const TskHitTestState& s,
                const std::function<bool(TPoint)>& inMask) {
    if (!s.RolledUp && !s.Minimized) {
        const bool onCaption = Caption(s, p);
        if (s.ObjectHot && !onCaption && !g.NewClientRect.Contains(p) && !s.InSizeMove)
            return HTOBJECT;
        if (!s.Maximized && s.Sizeable) {
            if (!NearEdge(p, g, borderWidth, s, inMask)) {
                if (g.NewClientRect.Contains(p))
                    return HTCLIENT;
                return onCaption ? HTCAPTION : HTOBJECT;
            }
            // A point near an edge but in no band gets -1 and falls through to the client and
            // caption tests.
            if (int code = EdgeCode(p, g, s); code >= 0)
                return code;
        }
        if (g.NewClientRect.Contains(p))
            return HTCLIENT;
    }
    // Rolled-up and minimised frames come straight here, so they give no sizing or client code.
    return Caption(s, p) ? HTCAPTION : HTOBJECT;
}

int PlainHitTest(TPoint p, const TRect& captionRect, int captionHeight, const TskHitTestState& s) {
    if (!s.Maximized && !s.RolledUp && s.Sizeable && !s.Minimized) {
        if (s.ObjectHot)
            return HTOBJECT;
        // With Width 200, X up to 2 is left and X from 198 is right.
        const int m = 2;
        const bool left = p.X <= m, top = p.Y <= m;
        const bool right = p.X >= s.Width - m, bottom = p.Y >= s.Height - m;
        if (left && top)
            return HTTOPLEFT;
        if (right && top)
            return HTTOPRIGHT;
        if (left && bottom)
            return HTBOTTOMLEFT;
        if (right && bottom)
            return HTBOTTOMRIGHT;
        if (left)
            return HTLEFT;
        if (top)
            return HTTOP;
        if (right)
            return HTRIGHT;
        if (bottom)
            return HTBOTTOM;
    }
    if (captionRect.Contains(p))
        return HTCAPTION;
    if (Rect(3, captionHeight + 3, s.Width - 3, s.Height - 3).Contains(p))
        return HTCLIENT;
    return HTOBJECT;
}

}  // namespace corvane
