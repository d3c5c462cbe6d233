/*
 * Strokes nested one-pixel rings with the canvas pen, leaving the caller's rectangle as the
 * interior.
 */
#include "Platform/Gui/Frame3D.h"

namespace corvane {

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    TColor savedPen = canvas.Pen().Color();
    int savedWidth = canvas.Pen().Width();
    canvas.Pen().SetWidth(1);
    // Stops early once the rectangle is used up; width 2 turns 10 by 10 into 6 by 6.
    for (int i = 0; i < width && !rect.IsEmpty(); ++i) {
        int r = rect.Right - 1, b = rect.Bottom - 1;
        canvas.Pen().SetColor(topColor);
        canvas.MoveTo(rect.Left, b);
        canvas.LineTo(rect.Left, rect.Top);
        canvas.LineTo(r, rect.Top);
        canvas.Pen().SetColor(bottomColor);
        canvas.LineTo(r, b);
        // Runs one past the left edge so the corner is covered even if LineTo omits its end point.
        canvas.LineTo(rect.Left - 1, b);
        rect.Inflate(-1, -1);
    }
    canvas.Pen().SetColor(savedPen);
    canvas.Pen().SetWidth(savedWidth);
}

}  // namespace corvane
