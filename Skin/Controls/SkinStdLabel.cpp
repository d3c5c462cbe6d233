/*
 * Draws a label's caption in the font and colour of a named skin element, or in a plain font when
 * elementIndex_ is -1. FetchSkinParams looks the element up and caches its values, and TextFont
 * and DrawFlags turn them into drawing settings. AdjustToText and Paint both use those two, so an
 * auto-sized label is measured with the font it is painted in.
 */
#include "Skin/Controls/SkinStdLabel.h"

#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/TextUtils.h"

namespace corvane {

TskSkinStdLabel::TskSkinStdLabel(TComponent* owner) : TLabel(owner), defaultFont_(std::make_unique<TFont>()) {
    SetTransparent(true);
}

void TskSkinStdLabel::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value)
        ChangeSkinData();
}

void TskSkinStdLabel::SetEllipsType(TskEllipsType value) {
    if (value == ellipsType_)
        return;
    ellipsType_ = value;
    Invalidate();
}

void TskSkinStdLabel::FetchSkinParams() {
    if (!skinData_ || skinData_->Empty()) {
        elementIndex_ = -1;
        return;
    }
    elementIndex_ = skinData_->IndexOfControl(SkinDataName());
    if (elementIndex_ < 0)
        return;
    const auto* e = dynamic_cast<const TskDataSkinStdLabelControl*>(
        skinData_->CtrlList()[std::size_t(elementIndex_)].get());
    if (!e)
        return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
}

void TskSkinStdLabel::ChangeSkinData() {
    FetchSkinParams();
    AdjustToText();
    Repaint();
}

void TskSkinStdLabel::TextFont(TFont& font) {
    if (elementIndex_ == -1) {
        // Without an element the chosen font is taken whole, colour included, so useSkinColor_ has
        // no effect here.
        font.Assign(useSkinFont_ ? *defaultFont_ : Font());
        return;
    }
    // Starting from the label's own font keeps whatever the skin does not set below.
    font.Assign(Font());
    if (useSkinFont_) {
        font.SetName(fontName_);
        font.SetStyle(fontStyle_);
        font.SetHeight(fontHeight_);
    }
    font.SetColor(useSkinColor_ ? fontColor_ : Font().Color());
    font.SetCharset(SkinCharset(skinData_, *defaultFont_));
}

UINT TskSkinStdLabel::DrawFlags() const {
    UINT flags = DT_EXPANDTABS | AlignmentTextFlag(Alignment());
    if (WordWrap())
        flags |= DT_WORDBREAK;
    if (!ShowAccelChar())
        flags |= DT_NOPREFIX;
    if (ellipsType_ == sketEndEllips)
        flags |= DT_END_ELLIPSIS;
    return flags;
}

void TskSkinStdLabel::AdjustToText() {
    if (!AutoSize())
        return;
    // Measuring needs no pixels: a canvas without a device context.
    TCanvas measure;
    TextFont(measure.Font());
    // An empty caption, or a lone accelerator mark that draws nothing, is measured as a space so
    // that the label keeps the height of one line.
    std::string text = Caption();
    if (text.empty() || (text == "&" && ShowAccelChar()))
        text += " ";
    // With word wrap the present width is the limit and only the height follows the text;
    // otherwise the width starts at 0 and DT_CALCRECT widens it.
    TRect r = Bounds(0, 0, WordWrap() ? Width() : 0, 0);
    measure.DrawText(text, r, (DrawFlags() & ~UINT(DT_END_ELLIPSIS)) | DT_CALCRECT);
    SetBounds(Left(), Top(), r.Width(), r.Height());
}

// Measured once, in the font the label draws with.
void TskSkinStdLabel::CMTextChanged(TMessage& m) {
    // Calls past TLabel's own handler, so AdjustToText alone does the sizing.
    TGraphicControl::CMTextChanged(m);
    AdjustToText();
}

void TskSkinStdLabel::Paint() {
    // SetSkinDataName only stores the name, so looking the element up on each paint is what makes
    // a new name take effect.
    FetchSkinParams();
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (!Transparent()) {
        c.Brush().SetColor(Color());
        c.FillRect(r);
    }
    c.Brush().SetStyle(bsClear);
    TextFont(c.Font());
    const UINT flags = DrawFlags();
    std::string text = Caption();
    if (ellipsType_ == sketPathEllips && !WordWrap())
        text = PathEllipsis(c, text, r.Width());
    if (Layout() != tlTop) {
        TRect calc = r;
        c.DrawText(text, calc, (flags & ~UINT(DT_END_ELLIPSIS)) | DT_CALCRECT);
        // A text 14 high in a label 30 high starts 8 down when centred and 16 down at the bottom.
        r.Top += Layout() == tlCenter ? (r.Height() - calc.Height()) / 2 : r.Height() - calc.Height();
    }
    if (!Enabled()) {
        const TskButtonColors colors = ButtonColors(elementIndex_ != -1 ? skinData_ : nullptr);
        TRect shifted = r;
        // The highlight copy goes first, one pixel down and right, so that the shadow-coloured
        // text drawn last lies on top of it.
        shifted.Offset(1, 1);
        c.Font().SetColor(colors.Highlight);
        c.DrawText(text, shifted, flags);
        c.Font().SetColor(colors.Shadow);
    }
    c.DrawText(text, r, flags);
}

std::string PathEllipsis(const TCanvas& canvas, const std::string& text, int width) {
    if (canvas.TextWidth(text) <= width)
        return text;
    // The tail keeps its separator: "C:\dir\file.txt" is first tried as "C:\di...\file.txt".
    // Without a separator the tail is empty and the text is cut at its end.
    const std::size_t cut = text.find_last_of("\\/");
    const std::string tail = cut == std::string::npos ? std::string() : text.substr(cut);
    std::vector<std::string> head =
        skin::SplitCharacters(cut == std::string::npos ? text : text.substr(0, cut));
    while (!head.empty()) {
        head.pop_back();
        std::string candidate;
        for (const std::string& ch : head)
            candidate += ch;
        candidate += "..." + tail;
        if (canvas.TextWidth(candidate) <= width)
            return candidate;
    }
    // Reached when even this shortest form is too wide; it is returned all the same.
    return "..." + tail;
}

}  // namespace corvane
