/*
 * Draws a bevel's edges as one-pixel lines in two colours. ChangeSkinData fills the colours from
 * the named skin element, or from the system button colours when the skin is null or empty or has
 * no such name. Paint then orders the two by style and chooses the lines by shape, leaving the
 * strokes to Frame and Line. The name is only read in ChangeSkinData, so after a new name one more
 * call of it or of SetSkinData is needed.
 */
#include "Skin/Controls/SkinBevel.h"

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

TskSkinBevel::TskSkinBevel(TComponent* owner) : TBevel(owner) {}

void TskSkinBevel::SetDividerMode(bool value) {
    dividerMode_ = value;
    Repaint();
}

void TskSkinBevel::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    ChangeSkinData();
}

void TskSkinBevel::ChangeSkinData() {
    const int index = (!skinData_ || skinData_->Empty()) ? -1 : skinData_->IndexOfControl(skinDataName_);
    if (index == -1) {
        lightColor_ = clBtnHighlight;
        darkColor_ = clBtnShadow;
    } else if (const auto* e =
                   dynamic_cast<const TskDataSkinBevel*>(skinData_->CtrlList()[std::size_t(index)].get())) {
        // Reached only when the entry really is a bevel element; an entry of another type leaves
        // both colours as they were.
        lightColor_ = SkinColorToColor(e->LightColor);
        darkColor_ = SkinColorToColor(e->DarkColor);
    }
    Repaint();
}

void TskSkinBevel::Line(int x1, int y1, int x2, int y2, TColor color) {
    Canvas().Pen().SetColor(color);
    Canvas().MoveTo(x1, y1);
    Canvas().LineTo(x2, y2);
}

// Left and top edges in the first colour, right and bottom in the second.
void TskSkinBevel::Frame(const TRect& r, TColor first, TColor second) {
    Canvas().Pen().SetColor(first);
    Canvas().MoveTo(r.Left, r.Bottom);
    Canvas().LineTo(r.Left, r.Top);
    Canvas().LineTo(r.Right, r.Top);
    // The pen still stands at the top right corner, so the second half goes on from there without
    // a MoveTo.
    Canvas().Pen().SetColor(second);
    Canvas().LineTo(r.Right, r.Bottom);
    Canvas().LineTo(r.Left, r.Bottom);
}

void TskSkinBevel::Paint() {
    const TColor first = Style() == bsLowered ? darkColor_ : lightColor_;
    const TColor second = Style() == bsLowered ? lightColor_ : darkColor_;
    const int w = Width();
    const int h = Height();
    Canvas().Pen().SetStyle(psSolid);
    Canvas().Pen().SetWidth(1);
    if (dividerMode_) {
        // With a height of 10 the frame spans rows 4 and 5: its two edges touch and look like one
        // groove, 2 pixels short of each end. Box and frame shapes get the upright divider, as the
        // left and right lines do.
        if (Shape() == bsTopLine || Shape() == bsBottomLine)
            Frame(Rect(2, h / 2 - 1, w - 2, h / 2), first, second);
        else if (Shape() != bsSpacer)
            Frame(Rect(w / 2 - 1, 2, w / 2, h - 2), first, second);
        return;
    }
    switch (Shape()) {
        case bsBox:
            Frame(Rect(0, 0, w - 1, h - 1), first, second);
            break;
        case bsFrame:
            // This frame lies one pixel right and down and is drawn first, so the first colour
            // wins where the two cross.
            Frame(Rect(1, 1, w - 1, h - 1), second, second);
            Frame(Rect(0, 0, w - 2, h - 2), first, first);
            break;
        case bsTopLine:
            Line(0, 0, w, 0, first);
            Line(0, 1, w, 1, second);
            break;
        case bsBottomLine:
            Line(0, h - 2, w, h - 2, first);
            Line(0, h - 1, w, h - 1, second);
            break;
        case bsLeftLine:
            Line(0, 0, 0, h, first);
            Line(1, 0, 1, h, second);
            break;
        case bsRightLine:
            Line(w - 2, 0, w - 2, h, first);
            Line(w - 1, 0, w - 1, h, second);
            break;
        case bsSpacer:
            break;
    }
}

}  // namespace corvane
