/*
 * Shows a clickable link whose look comes from a skin element when one matches, or else from a
 * plain default. FetchSkinParams copies the element's values into fields, TextFont turns these and
 * the hover state into a font, and DoDrawText uses that font both to measure and to draw.
 * AdjustToText and Paint go through DoDrawText, so size and picture follow the same rules. Mouse
 * messages switch hot_ and ask for a repaint, and a click passes the URL to opener_.
 */
#include "Skin/Tabs/SkinLinkLabel.h"

#include <algorithm>
#include <cctype>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ShellOpen.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Tabs/CanvasGlowText.h"

namespace corvane {

TskSkinLinkLabel::TskSkinLinkLabel(TComponent* owner)
    : TLabel(owner),
      defaultFont_(std::make_unique<TFont>()),
      opener_([](const std::string& url) { ShellOpen(url); }) {
    defaultFont_->SetName("Arial");
    defaultFont_->SetHeight(14);
    defaultFont_->SetStyle(fsUnderline);
    Font().Assign(*defaultFont_);
    SetTransparent(true);
    SetCursor(crHandPoint);
}

void TskSkinLinkLabel::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    // With null nothing is refreshed at once; DoDrawText looks the element up again at the next
    // drawing.
    if (value)
        ChangeSkinData();
}

void TskSkinLinkLabel::SetUseUnderLine(bool value) {
    useUnderLine_ = value;
    Repaint();
}

// An element of another type counts as missing: the plain look.
void TskSkinLinkLabel::FetchSkinParams() {
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
    const auto* e = dynamic_cast<const TskDataSkinStdLabelControl*>(SkinElementAt(skinData_, elementIndex_));
    if (!e) {
        elementIndex_ = -1;
        return;
    }
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    activeFontColor_ = SkinColorToColor(e->ActiveFontColor);
}

void TskSkinLinkLabel::ChangeSkinData() {
    FetchSkinParams();
    // The new font may need another size, so the bounds are set before the repaint.
    AdjustToText();
    Repaint();
}

void TskSkinLinkLabel::CMMouseEnter(TMessage& m) {
    TLabel::CMMouseEnter(m);
    hot_ = true;
    Repaint();
}

void TskSkinLinkLabel::CMMouseLeave(TMessage& m) {
    TLabel::CMMouseLeave(m);
    hot_ = false;
    Repaint();
}

void TskSkinLinkLabel::CMTextChanged(TMessage& m) {
    // This calls TGraphicControl's handler and passes over TLabel's, leaving the sizing to
    // AdjustToText.
    TGraphicControl::CMTextChanged(m);
    AdjustToText();
}

bool TskSkinLinkLabel::IsOpenableUrl(const std::string& url) {
    std::string lower(url.size(), ' ');
    // The lambda takes unsigned char because tolower is undefined for negative values.
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        const std::string prefix(scheme);
        if (lower.size() > prefix.size() && lower.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

void TskSkinLinkLabel::Click() {
    // The URL is read after this call, so a change made during it decides what is opened.
    TLabel::Click();
    if (!url_.empty() && IsOpenableUrl(url_) && opener_)
        opener_(url_);
}

void TskSkinLinkLabel::TextFont(TFont& font) const {
    const TFontCharset charset = SkinCharset(skinData_, *defaultFont_);
    if (elementIndex_ == -1) {
        font.Assign(useSkinFont_ ? *defaultFont_ : Font());
        // A glowing label keeps its text colour: the glow shows the hover.
        if (hot_ && !glowEffect_)
            font.SetColor(defaultActiveFontColor_);
        font.SetStyle(font.Style() | fsUnderline);
    } else {
        // Without useSkinFont_ the label's own typeface, style and height stay, but the colour
        // still comes from the skin.
        font.Assign(Font());
        if (useSkinFont_) {
            font.SetName(fontName_);
            font.SetStyle(fontStyle_);
            font.SetHeight(fontHeight_);
        }
        font.SetColor(hot_ && !glowEffect_ ? activeFontColor_ : fontColor_);
    }
    // Each Assign above overwrites the charset, so it is set after them.
    font.SetCharset(charset);
    // UseUnderLine decides, except that a disabled plain label stays underlined.
    if (Enabled() || elementIndex_ != -1)
        font.SetStyle(useUnderLine_ ? font.Style() | fsUnderline : font.Style() & ~fsUnderline);
}

UINT TskSkinLinkLabel::DrawFlags() const {
    return DT_EXPANDTABS | (WordWrap() ? UINT(DT_WORDBREAK) : 0u) | AlignmentTextFlag(Alignment());
}

TColor TskSkinLinkLabel::GlowColor() const {
    return elementIndex_ == -1 ? defaultActiveFontColor_ : activeFontColor_;
}

void TskSkinLinkLabel::DoDrawText(TRect& rect, UINT flags) {
    // This must come first, since the font, glow and disabled colours below depend on
    // elementIndex_.
    FetchSkinParams();
    std::string text = Caption();
    // A space stands in so that an empty caption still measures one line high, and a lone "&" is
    // not swallowed as an accelerator mark.
    if (((flags & DT_CALCRECT) && text.empty()) || (ShowAccelChar() && text == "&"))
        text += " ";
    if (!ShowAccelChar())
        flags |= DT_NOPREFIX;
    TRect r = rect;
    // The shift leaves room for the glow above the text and applies without hover too, so the text
    // does not jump when the mouse enters.
    if (glowEffect_)
        r.Offset(0, glowSize_);
    if (flags & DT_CALCRECT) {
        // Measuring needs no device: a scratch canvas carries the font.
        TBitmap scratch(1, 1);
        TextFont(scratch.Canvas().Font());
        scratch.Canvas().DrawText(text, r, flags);
        rect = r;
        return;
    }
    TCanvas& c = Canvas();
    TextFont(c.Font());
    c.Brush().SetStyle(bsClear);
    if (!Enabled()) {
        const TskButtonColors colors = ButtonColors(elementIndex_ != -1 ? skinData_ : nullptr);
        // Disabled text looks engraved: a highlight copy one pixel right and down, then the shadow
        // copy, which must come last to lie on top.
        TRect shifted = r;
        shifted.Offset(1, 1);
        c.Font().SetColor(colors.Highlight);
        c.DrawText(text, shifted, flags);
        c.Font().SetColor(colors.Shadow);
        c.DrawText(text, r, flags);
        return;
    }
    if (hot_ && glowEffect_)
        DrawThickGlowTextOnCanvas(c, c.Font(), r, text, flags, GlowColor(), glowSize_);
    else
        c.DrawText(text, r, flags);
}

void TskSkinLinkLabel::AdjustToText() {
    if (!AutoSize() || IsLoading())
        return;
    // With wrapping the width is fixed and the height grows; without it, width 0 is widened by
    // DT_CALCRECT to fit the text.
    TRect r = Bounds(0, 0, WordWrap() ? Width() : 0, 0);
    // The glow's downward shift is part of the height the text needs.
    DoDrawText(r, DrawFlags() | DT_CALCRECT);
    // Bottom is used because the glow moves Top as well: glow 5 and text 16 high give 5..21, so 21
    // is needed where Height would say 16.
    SetBounds(Left(), Top(), r.Width(), r.Bottom);
}

void TskSkinLinkLabel::Paint() {
    TRect r = ClientRect();
    if (!Transparent()) {
        Canvas().Brush().SetColor(Color());
        Canvas().FillRect(r);
    }
    const UINT flags = DrawFlags();
    if (Layout() != tlTop) {
        // Measuring overwrites its rectangle, so it gets a copy. Without glow, text 16 high in a
        // client area of 40 moves down 12 when centred and 24 at the bottom.
        TRect calc = r;
        DoDrawText(calc, flags | DT_CALCRECT);
        const int h = calc.Height();
        r.Top += Layout() == tlCenter ? (r.Height() - h) / 2 : r.Height() - h;
    }
    DoDrawText(r, flags);
}

}  // namespace corvane
