#pragma once
// Rectangles, points and the small geometry helpers every skinned control
// shares. Rectangles exclude their right and bottom edges, as the platform's.

#include "Platform/Base/Colors.h"
#include "Platform/Base/Geometry.h"

namespace corvane::skin {

// The skin library draws with the platform's own value types.
using corvane::Point;
using corvane::PtInRect;
using corvane::Rect;
using corvane::TColor;
using corvane::TPoint;
using corvane::TRect;

int RectWidth(const TRect& r);
int RectHeight(const TRect& r);
bool RectsEqual(const TRect& r1, const TRect& r2);
void ClearRect(TRect& r);
bool IsNullRect(const TRect& r);
bool IsNullPoint(const TPoint& p);
// All four edges inclusive, unlike PtInRect (which excludes right and bottom).
bool IsPointInRect(const TRect& r, const TPoint& p);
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
