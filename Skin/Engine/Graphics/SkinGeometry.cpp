/*
 * Small value helpers for rectangles, points and colours, without shared state. Sizes are plain
 * differences of edges, so an inverted rectangle has a negative size and IsNullRect treats it as
 * empty.
 */
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

int RectWidth(const TRect& r) {
    return r.Right - r.Left;
}
int RectHeight(const TRect& r) {
    return r.Bottom - r.Top;
}
bool RectsEqual(const TRect& r1, const TRect& r2) {
    return r1 == r2;
}
void ClearRect(TRect& r) {
    r = TRect{};
}
bool IsNullRect(const TRect& r) {
    return RectWidth(r) <= 0 || RectHeight(r) <= 0;
}
bool IsNullPoint(const TPoint& p) {
    // One zero coordinate is enough: (0, 5) counts as null.
    return p.X == 0 || p.Y == 0;
}

bool IsPointInRect(const TRect& r, const TPoint& p) {
    return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

bool RectInRect(const TRect& r1, const TRect& r2) {
    return PtInRect(r2, r1.TopLeft()) && PtInRect(r2, r1.BottomRight());
}

bool RectsOverlapVert(const TRect& r1, const TRect& r2) {
    return PtInRect(r2, Point(r2.Left + 1, r1.Top)) || PtInRect(r2, Point(r2.Right - 1, r1.Bottom));
}

// Moves r itself as well as filling result. A width of 20 in bounds 100 to 200 is shifted by 40,
// then by 100, to start at 140.
void CenterRect(TRect& r, const TRect& bounds, TRect& result) {
    r = OffsetRect(r, -r.Left, -r.Top);
    r = OffsetRect(r, (RectWidth(bounds) - RectWidth(r)) / 2, (RectHeight(bounds) - RectHeight(r)) / 2);
    r = OffsetRect(r, bounds.Left, bounds.Top);
    result = r;
}

int IntMax(int a, int b) {
    return a > b ? a : b;
}
int IntMin(int a, int b) {
    return a < b ? a : b;
}

TColor MiddleColor(TColor c1, TColor c2) {
    TColor result = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        TColor a = (c1 >> shift) & 0xFF;
        TColor b = (c2 >> shift) & 0xFF;
        // Each channel is averaged separately and rounded down: 0x10 and 0x21 give 0x18. Bits
        // above the low 24 come out 0.
        result |= ((a + b) >> 1) << shift;
    }
    return result;
}

TRect IntersectRects(const TRect& a, const TRect& b) {
    TRect r{IntMax(a.Left, b.Left), IntMax(a.Top, b.Top), IntMin(a.Right, b.Right),
            IntMin(a.Bottom, b.Bottom)};
    if (IsNullRect(r))
        return TRect{};
    return r;
}

TRect OffsetRect(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

}  // namespace corvane::skin
