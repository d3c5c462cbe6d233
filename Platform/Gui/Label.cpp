/*
 * Draws a caption in the client rectangle and, with auto size on, fits the control to the measured
 * text. Setters store a value, then repaint, remeasure or both; caption and font messages
 * remeasure after the base class has handled them. Measuring and painting share TextFlags, so both
 * break lines alike.
 */
#include "Platform/Gui/Label.h"

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::SetAlignment(TAlignment a) {
    alignment_ = a;
    Invalidate();
}
void TLabel::SetLayout(TTextLayout l) {
    layout_ = l;
    Invalidate();
}
void TLabel::SetAutoSize(bool v) {
    autoSize_ = v;
    AdjustBounds();
}
void TLabel::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}
void TLabel::SetWordWrap(bool v) {
    wordWrap_ = v;
    AdjustBounds();
    Invalidate();
}
void TLabel::SetShowAccelChar(bool v) {
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

UINT TLabel::TextFlags() const {
    return DT_EXPANDTABS | (wordWrap_ ? UINT(DT_WORDBREAK) : 0u) | (showAccelChar_ ? 0u : UINT(DT_NOPREFIX)) |
           AlignmentTextFlag(alignment_);
}

void TLabel::AdjustBounds() {
    if (!autoSize_ || IsLoading())
        return;
    // Measuring needs no pixels: a canvas without a device context.
    TCanvas c;
    c.Font().Assign(Font());
    // Word wrap measures inside the present width and finds the height; otherwise the text itself
    // sets the width.
    TRect r = Bounds(0, 0, wordWrap_ ? Width() : 0, 0);
    // An empty caption is measured as one space, so the label keeps a line's height.
    std::string text = Caption().empty() ? std::string(" ") : Caption();
    c.DrawText(text, r, TextFlags() | DT_CALCRECT);
    // Keeps the aligned edge in place: at left 10, a width shrinking from 65 to 40 moves
    // right-aligned text to 35, centred text to 22.
    int left = Left();
    if (alignment_ == taRightJustify && !wordWrap_)
        left += Width() - r.Width();
    else if (alignment_ == taCenter && !wordWrap_)
        left += (Width() - r.Width()) / 2;
    SetBounds(left, Top(), r.Width(), r.Height());
}

void TLabel::CMTextChanged(TMessage& m) {
    TGraphicControl::CMTextChanged(m);
    AdjustBounds();
}

void TLabel::CMFontChanged(TMessage& m) {
    TGraphicControl::CMFontChanged(m);
    AdjustBounds();
}

void TLabel::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (!transparent_) {
        c.Brush().SetColor(Color());
        c.FillRect(r);
    }
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(Font());
    UINT flags = TextFlags();
    if (layout_ != tlTop) {
        TRect calc = r;
        c.DrawText(Caption(), calc, flags | DT_CALCRECT);
        int offset = layout_ == tlCenter ? (r.Height() - calc.Height()) / 2 : r.Height() - calc.Height();
        r.Top += offset;
    }
    if (!Enabled()) {
        // The highlight copy goes first, one pixel down and right, so the shadow-coloured text
        // lies over it.
        TRect shifted = r;
        shifted.Offset(1, 1);
        c.Font().SetColor(clBtnHighlight);
        c.DrawText(Caption(), shifted, flags);
        c.Font().SetColor(clBtnShadow);
    }
    c.DrawText(Caption(), r, flags);
}

}  // namespace corvane
