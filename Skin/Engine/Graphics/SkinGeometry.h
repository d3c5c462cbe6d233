#pragma once
// Rectangles, points and the small geometry helpers every skinned control
// shares. Rectangles exclude their right and bottom edges, as the platform's.

#include <cstdint>

namespace corvane::skin {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A colour in the platform's 0x00BBGGRR form.
using TColor = std::uint32_t;

inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
inline TPoint Point(int x, int y) {
    return {x, y};
}

int RectWidth(const TRect& r);
int RectHeight(const TRect& r);
bool RectsEqual(const TRect& r1, const TRect& r2);
void ClearRect(TRect& r);
bool IsNullRect(const TRect& r);
bool IsNullPoint(const TPoint& p);
// All four edges inclusive, unlike PtInRect.
bool IsPointInRect(const TRect& r, const TPoint& p);
// The platform's test: left and top inclusive, right and bottom exclusive.
bool PtInRect(const TRect& r, const TPoint& p);
bool RectInRect(const TRect& r1, const TRect& r2);
bool RectsOverlapVert(const TRect& r1, const TRect& r2);
void CenterRect(TRect& r, const TRect& bounds, TRect& result);
int IntMax(int a, int b);
int IntMin(int a, int b);
TColor MiddleColor(TColor c1, TColor c2);

// The common part of two rectangles; an empty rectangle (0, 0, 0, 0) when
// they do not overlap.
TRect IntersectRects(const TRect& a, const TRect& b);
TRect OffsetRect(const TRect& r, int dx, int dy);

}  // namespace corvane::skin
