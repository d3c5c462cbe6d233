#pragma once
// Points, sizes and rectangles, shared by every layer: the window layer, the
// skin library's pixel code and its skin files all use these (the skin
// library's names are aliases). Rectangles exclude their right and bottom
// edges, as the platform's do.

namespace corvane {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Compares edges rather than subtracting them, so rectangles read from a
    // skin file cannot overflow here whatever their values.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    void Offset(int dx, int dy) {
        Left += dx;
        Right += dx;
        Top += dy;
        Bottom += dy;
    }
    void Inflate(int dx, int dy) {
        Left -= dx;
        Right += dx;
        Top -= dy;
        Bottom += dy;
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}
inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}
inline TPoint Point(int x, int y) {
    return {x, y};
}
// The platform's test: left and top inclusive, right and bottom exclusive.
inline bool PtInRect(const TRect& r, TPoint p) {
    return r.Contains(p);
}
// Intersection; false (and an empty result) when the rectangles do not overlap.
bool IntersectRect(TRect& out, const TRect& a, const TRect& b);
TRect UnionRect(const TRect& a, const TRect& b);

}  // namespace corvane
