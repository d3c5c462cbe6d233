/*
 * Draws a bevel from two colours, one for the upper or left edge and one for the lower or right,
 * which trade places between lowered and raised.
 */
#include "Platform/Gui/Bevel.h"

#include "Platform/Gui/Frame3D.h"

namespace corvane {

void TBevel::Paint() {
    TCanvas& c = Canvas();
    TColor c1 = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor c2 = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    TRect r = ClientRect();
    // Draws two touching rows. LineTo leaves out its end point, so going to Width() ends on the
    // last column.
    auto hline = [&](int y, TColor a, TColor b) {
        c.Pen().SetColor(a);
        c.MoveTo(0, y);
        c.LineTo(Width(), y);
        c.Pen().SetColor(b);
        c.MoveTo(0, y + 1);
        c.LineTo(Width(), y + 1);
    };
    auto vline = [&](int x, TColor a, TColor b) {
        c.Pen().SetColor(a);
        c.MoveTo(x, 0);
        c.LineTo(x, Height());
        c.Pen().SetColor(b);
        c.MoveTo(x + 1, 0);
        c.LineTo(x + 1, Height());
    };
    switch (shape_) {
        case bsBox:
            Frame3D(c, r, c1, c2, 1);
            break;
        // Two one-colour frames, the second shifted one pixel right and down. It is drawn last, so
        // its colour shows where they cross.
        case bsFrame: {
            TRect outer = r;
            outer.Right -= 1;
            outer.Bottom -= 1;
            Frame3D(c, outer, c1, c1, 1);
            TRect inner = Rect(1, 1, r.Right, r.Bottom);
            Frame3D(c, inner, c2, c2, 1);
            break;
        }
        case bsTopLine:
            hline(0, c1, c2);
            break;
        case bsBottomLine:
            // The pair needs two rows: at height 50 it fills rows 48 and 49.
            hline(Height() - 2, c1, c2);
            break;
        case bsLeftLine:
            vline(0, c1, c2);
            break;
        case bsRightLine:
            vline(Width() - 2, c1, c2);
            break;
        case bsSpacer:
            break;
    }
}

}  // namespace corvane
