/*
 * Draws a panel from the outside in: outer bevel, border in the panel's own colour, inner bevel,
 * then the filled middle and its caption. AdjustClientRect adds up the widths of those same rings,
 * so setters that change a ring realign the children as well as repaint.
 */
#include "Platform/Gui/Panel.h"

#include "Platform/Gui/Frame3D.h"

namespace corvane {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() | csAcceptsControls | csOpaque);
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut v) {
    bevelOuter_ = v;
    Realign();
    Invalidate();
}
void TPanel::SetBevelInner(TBevelCut v) {
    bevelInner_ = v;
    Realign();
    Invalidate();
}
void TPanel::SetBevelWidth(int v) {
    // A bevel is switched off with bvNone, not with width 0, so the width stays at least 1.
    bevelWidth_ = std::max(v, 1);
    Realign();
    Invalidate();
}
void TPanel::SetBorderWidth(int v) {
    borderWidth_ = std::max(v, 0);
    Realign();
    Invalidate();
}
void TPanel::SetAlignment(TAlignment a) {
    // Only the caption moves, so no realign is needed.
    alignment_ = a;
    Invalidate();
}

// With both bevels on, a bevel width of 2 and a border of 3, each side moves in by 3 + 2 + 2 = 7.
void TPanel::AdjustClientRect(TRect& rect) const {
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    rect.Inflate(-inset, -inset);
}

void TPanel::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    auto colors = [](TBevelCut cut, TColor& top, TColor& bottom) {
        top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor top, bottom;
    if (bevelOuter_ != bvNone) {
        colors(bevelOuter_, top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    Frame3D(c, r, Color(), Color(), borderWidth_);
    if (bevelInner_ != bvNone) {
        colors(bevelInner_, top, bottom);
        Frame3D(c, r, top, bottom, bevelWidth_);
    }
    c.Brush().SetColor(Color());
    c.FillRect(r);
    if (Caption().empty())
        return;
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    c.DrawText(Caption(), r, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | AlignmentTextFlag(alignment_));
}

}  // namespace corvane
