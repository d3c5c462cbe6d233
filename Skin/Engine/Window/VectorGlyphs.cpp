/*
 * Draws small symbols from one-pixel lines, rectangles and single dots, placed at fixed offsets
 * from a given point or around the centre of a rectangle. Apart from the focus frame, which only
 * sets pixels, the routines change the canvas's pen, and those that draw rectangles change its
 * brush as well. Nothing is restored, so a caller that needs its own pen or brush must set it
 * again afterwards.
 */
#include "Skin/Engine/Window/VectorGlyphs.h"

#include <vector>

namespace corvane {

namespace {

// Halves are rounded down: a rectangle from 0 to 9 has its centre at 4, one from 0 to 10 at 5.
TPoint CentreOf(const TRect& r) {
    return Point(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void UsePen(TCanvas& canvas, TColor color) {
    canvas.Pen().SetColor(color);
    canvas.Pen().SetWidth(1);
}

// Outline only: the brush is cleared for the symbol's rectangles.
void Outline(TCanvas& canvas, TColor color) {
    UsePen(canvas, color);
    canvas.Brush().SetStyle(bsClear);
}

// Filled with the pen colour.
void Solid(TCanvas& canvas, TColor color) {
    UsePen(canvas, color);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
}

// The arrows: `last` + 1 rows or columns growing by one pixel on each side.
void Arrow(TCanvas& canvas, const TRect& rect, TColor color, int kind, int last) {
    UsePen(canvas, color);
    const TPoint c = CentreOf(rect);
    switch (kind) {
        case akArrowLeft:
            // Column i is 2i + 1 pixels high. With `last` = 3 the heights are 1, 3, 5 and 7, from
            // the tip at c.X - 2 to the base at c.X + 1.
            for (int i = 0; i <= last; ++i)
                Line(canvas, c.X - 2 + i, c.Y - i, c.X - 2 + i, c.Y + i + 1);
            break;
        case akArrowRight:
            // Runs from base to tip and draws each column upwards, so the end point left out is
            // the one above the column, at c.Y - n - 1.
            for (int n = last; n >= 0; --n)
                Line(canvas, c.X - n + 2, c.Y + n, c.X - n + 2, c.Y - n - 1);
            break;
        case akArrowUp:
            for (int i = 0; i <= last; ++i)
                Line(canvas, c.X - i, c.Y - 2 + i, c.X + i + 1, c.Y - 2 + i);
            break;
        case akArrowDown:
            // The tip stays at c.Y + 2 and the base moves up with `last`: for 5 the rows run from
            // c.Y - 3 to c.Y + 2.
            for (int n = last; n >= 0; --n)
                Line(canvas, c.X - n, c.Y - n + 2, c.X + n + 1, c.Y - n + 2);
            break;
        default:
            break;
    }
}

}  // namespace

void DrawDropDownArrow(TCanvas& canvas, const TRect& rect, TColor color) {
    Arrow(canvas, rect, color, akArrowDown, 2);
}

void DrawBigArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int kind) {
    Arrow(canvas, rect, color, kind, 5);
}

void DrawArrowImage(TCanvas& canvas, const TRect& rect, TColor color, int kind) {
    Arrow(canvas, rect, color, kind, 3);
}

void DrawRadioImage(TCanvas& canvas, int x, int y, TColor color) {
    // A round dot of six pixels: the square without its corners.
    Solid(canvas, color);
    // Fills columns x + 1 to x + 4 over all six rows; the next call fills rows y + 1 to y + 4 over
    // all six columns, leaving just the four corners out.
    canvas.Rectangle(x + 1, y, x + 5, y + 6);
    canvas.Rectangle(x, y + 1, x + 6, y + 5);
}

void DrawCheckImage(TCanvas& canvas, int x, int y, TColor color) {
    UsePen(canvas, color);
    // The same tick is drawn three times, each one pixel higher, which makes the stroke three
    // pixels thick.
    for (int i = 0; i <= 2; ++i) {
        canvas.MoveTo(x, y + 5 - i);
        canvas.LineTo(x + 2, y + 7 - i);
        canvas.LineTo(x + 7, y + 2 - i);
    }
}

void DrawFrame3D(TCanvas& canvas, TRect rect, TColor topColor, TColor bottomColor) {
    // Moves the right and bottom edges onto the last pixels inside the rectangle.
    --rect.Right;
    --rect.Bottom;
    UsePen(canvas, topColor);
    canvas.Polyline({{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}});
    UsePen(canvas, bottomColor);
    // Goes one pixel past the left edge because the end point is not drawn. The top-right and
    // bottom-left corners thus take the bottom colour.
    canvas.Polyline({{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}});
}

void DrawSkinFocusRect(TCanvas& canvas, TRect rect) {
    --rect.Right;
    --rect.Bottom;
    const int w = rect.Width();
    const int h = rect.Height();
    if (w < 0 || h < 0)
        return;
    const TColor color = canvas.Font().Color();
    // The outline walked once: the top edge to the right, the right edge down,
    // the bottom edge to the left, the left edge up; each corner belongs to the
    // edge it ends, so the dots alternate all the way round.
    bool on = !(w % 2 == 0 && h % 2 == 0);
    auto dot = [&](int x, int y) {
        if (on)
            canvas.SetPixel(x, y, color);
        on = !on;
    };
    // Each loop draws its starting corner and stops before the next one. A 5 by 3 rectangle gives
    // w = 4 and h = 2, so `on` starts false and the 12 steps set 6 dots, none of them on a corner.
    for (int x = rect.Left; x < rect.Right; ++x)
        dot(x, rect.Top);
    for (int y = rect.Top; y < rect.Bottom; ++y)
        dot(rect.Right, y);
    for (int x = rect.Right; x > rect.Left; --x)
        dot(x, rect.Bottom);
    for (int y = rect.Bottom; y > rect.Top; --y)
        dot(rect.Left, y);
    if (w == 0 && h == 0)
        dot(rect.Left, rect.Top);
}

void DrawCloseImage(TCanvas& canvas, int x, int y, TColor color) {
    UsePen(canvas, color);
    // Each diagonal is drawn twice, one pixel apart, for strokes two pixels wide; the cross fills
    // columns x + 1 to x + 9.
    Line(canvas, x + 1, y + 1, x + 9, y + 9);
    Line(canvas, x + 9, y + 1, x + 1, y + 9);
    Line(canvas, x + 2, y + 1, x + 10, y + 9);
    Line(canvas, x + 8, y + 1, x, y + 9);
}

void DrawCloseImageInRect(TCanvas& canvas, const TRect& rect, TColor color) {
    const TPoint c = CentreOf(rect);
    // The middle column of the cross is x + 5, so stepping back 5 puts it on c.X.
    DrawCloseImage(canvas, c.X - 5, c.Y - 5, color);
}

void DrawSysMenuImage(TCanvas& canvas, int x, int y, TColor color) {
    Outline(canvas, color);
    canvas.Rectangle(x + 1, y + 3, x + 9, y + 6);
}

void DrawMinimizeImage(TCanvas& canvas, int x, int y, TColor color) {
    UsePen(canvas, color);
    Line(canvas, x + 1, y + 8, x + 9, y + 8);
    Line(canvas, x + 1, y + 9, x + 9, y + 9);
}

void DrawMaximizeImage(TCanvas& canvas, int x, int y, TColor color) {
    Outline(canvas, color);
    canvas.Rectangle(x, y, x + 11, y + 10);
    // A rectangle two rows high is all outline, so this thickens the top edge into a title bar.
    canvas.Rectangle(x, y, x + 11, y + 2);
}

void DrawRestoreImage(TCanvas& canvas, int x, int y, TColor color) {
    Outline(canvas, color);
    canvas.Rectangle(x + 2, y, x + 10, y + 6);
    canvas.Rectangle(x + 2, y, x + 10, y + 2);
    // The front window overlaps the back one only in rows y + 4 and y + 5, which its title bar
    // covers, so nothing shows through its clear inside.
    canvas.Rectangle(x, y + 4, x + 7, y + 10);
    canvas.Rectangle(x, y + 4, x + 7, y + 6);
}

void DrawUnrollImage(TCanvas& canvas, int x, int y, TColor color) {
    UsePen(canvas, color);
    // Row i is 2i pixels wide: 8 at y + 2 down to 2 at y + 5. For i = 0 both ends coincide and
    // nothing is drawn.
    for (int i = 0; i <= 4; ++i)
        Line(canvas, x + 5 - i, y + 6 - i, x + 5 + i, y + 6 - i);
}

void DrawRollUpImage(TCanvas& canvas, int x, int y, TColor color) {
    UsePen(canvas, color);
    // The mirror case, pointing up: widths 8, 6, 4 and 2 from y + 6 to y + 3, and nothing for i =
    // 4.
    for (int i = 0; i <= 4; ++i)
        Line(canvas, x + 1 + i, y + 6 - i, x + 9 - i, y + 6 - i);
}

void DrawTrayImage(TCanvas& canvas, int x, int y, TColor color) {
    Solid(canvas, color);
    canvas.Rectangle(x + 2, y + 2, x + 7, y + 7);
}

}  // namespace corvane
