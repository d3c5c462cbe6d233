// The skinned list box's painting: items, the background below them and the
// caption strip with its buttons.
#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Skin/BoxControls/ListItemText.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

constexpr TColor kButtonFrame = 0x800000;
constexpr TColor kButtonPressedFill = 0xB59385;
constexpr TColor kButtonHotFill = 0xD2BDB6;
constexpr int kMaxPlainButtonSize = 17;

}  // namespace

// Draws one row in an off-screen bitmap and copies it to the list in one go, so no half-drawn row
// shows. A skinned row is handed to DrawSkinItem; the rest here is the plain look. An index out of
// range or an empty rectangle draws nothing.
void TskSkinCustomListBox::DrawListItem(TCanvas& target, int index, const TRect& rect,
                                        TOwnerDrawState state) {
    if (index < 0 || index >= listBox_->Count() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    if (ListSkinned()) {
        // A skinned list without item pictures draws no items.
        if (const std::optional<TskItemLook> look = SkinItemLook())
            DrawSkinItem(target, index, rect, state, *look);
        return;
    }
    TBitmap b(rect.Width(), rect.Height(), pf32bit);
    TCanvas& c = b.Canvas();
    c.Font().Assign(Font());
    const bool selected = (state & odSelected) != 0;
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(selected ? clHighlight : clWindow);
    c.Font().SetColor(selected ? clHighlightText : Font().Color());
    c.FillRect(Rect(0, 0, b.Width(), b.Height()));
    TRect text = Rect(2, 0, b.Width() - 2, b.Height());
    // The hook replaces the content alone: the background is already filled, and the focus
    // rectangle is still drawn over whatever the hook paints.
    if (OnDrawItem) {
        OnDrawItem(c, index, b.Width(), b.Height(), text, state);
    } else {
        c.Brush().SetStyle(bsClear);
        DrawItemContent(c, index, text);
    }
    if (state & odFocused)
        c.DrawFocusRect(Rect(0, 0, b.Width(), b.Height()));
    target.Draw(rect.Left, rect.Top, b);
}

// The skin's item rows: focused and selected, selected, or at rest; a
// focused item that is not selected is framed instead. At the skin's item
// height the row keeps its ends, at any other it is stretched.
void TskSkinCustomListBox::DrawSkinItem(TCanvas& target, int index, const TRect& rect, TOwnerDrawState state,
                                        const TskItemLook& look) {
    const bool selected = (state & odSelected) != 0;
    const bool focused = (state & odFocused) != 0;
    TRect part = look.ItemRect;
    TColor color = look.FontColor;
    bool stretch = false;
    if (selected) {
        part = focused ? look.FocusItemRect : look.ActiveItemRect;
        color = focused ? look.FocusFontColor : look.ActiveFontColor;
        stretch = look.StretchEffect;
    } else if (focused) {
        stretch = look.StretchEffect;
    }
    const int w = rect.Width();
    const bool rows = useSkinItemHeight_;
    // At a free height focus alone decides: a focused row takes the focus picture and colour even
    // when it is not selected, in place of the frame drawn at the skin's height.
    if (!rows && focused)
        color = look.FocusFontColor;
    TBitmap b;
    b.SetImage(rows ? ItemRowImage(look, part, w, stretch)
                    : StretchedItemImage(look, focused ? look.FocusItemRect : part, w, rect.Height()));
    // An empty image leaves the row unpainted: neither the text nor OnDrawItem runs.
    if (b.Width() <= 0 || b.Height() <= 0)
        return;
    TCanvas& c = b.Canvas();
    if (rows && focused && !selected)
        DrawSkinFocusRect(c, Rect(0, 0, b.Width(), b.Height()));
    SetItemFont(c, look, UseSkinFont(), DefaultFont(), color, SkinData());
    c.Brush().SetStyle(bsClear);
    // In row mode the text is laid out for the skin's item height, even if the list's rectangle
    // has another height.
    TRect text = ItemTextRectAt(look, w, rows ? skin::RectHeight(look.ItemRect) : rect.Height());
    if (OnDrawItem) {
        OnDrawItem(c, index, b.Width(), b.Height(), text, state);
    } else {
        // This mark goes under the text and is left out when a hook draws the content.
        if (focused && look.ShowFocus)
            DrawItemFocus(c, Rect(0, 0, b.Width(), b.Height()), SkinData());
        DrawItemContent(c, index, text);
    }
    target.Draw(rect.Left, rect.Top, b);
}

// The image (ImageIndex, or the item's own index when it is below 0) and the text.
void TskSkinCustomListBox::DrawItemContent(TCanvas& c, int index, TRect text) {
    // The text starts after the image's width and a gap of 2. Untabbed text also moves with the
    // horizontal scroll: with images 16 wide and a scroll of 30, it is shifted by 18 - 30 = -12.
    int offset = 0;
    if (images_) {
        const int image = imageIndex_ < 0 ? index : imageIndex_;
        if (image < images_->Count())
            images_->Draw(c, text.Left - listBox_->HorizontalOffset(),
                          text.Top + text.Height() / 2 - images_->Height() / 2, image, Enabled());
        // An index past the end of the image list draws no image but still reserves the width, so
        // the texts stay aligned.
        offset = images_->Width() + 2;
    }
    const std::string item = Items().Get(index);
    if (!tabWidths_.empty() && Columns() == 0)
        DrawTabbedString(c, item, tabWidths_, offset, text);
    else
        DrawClippedTextOffset(c, item, text, offset - listBox_->HorizontalOffset());
}

void TskSkinCustomListBox::PaintListBackground(TCanvas& target, const TRect& area) {
    target.Brush().SetStyle(bsSolid);
    target.Brush().SetColor(clWindow);
    target.FillRect(area);
}

// --- caption -----------------------------------------------------------------------

void TskSkinCustomListBox::DrawDefaultImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawDefaultImage(bitmap);
    TCanvas& c = bitmap.Canvas();
    if (captionMode_ && showCaptionButtons_) {
        // The buttons are laid out from the right edge while painting, and TestActive tests these
        // same rectangles. At the default caption height of 20, s is 17; in a control 200 wide the
        // up button spans 181 to 198, down 164 to 181 and check 147 to 164.
        const int s = std::min(defaultCaptionHeight_ - 3, kMaxPlainButtonSize);
        buttons_[UpButton].R = Rect(Width() - s - 2, 2, Width() - 2, s + 1);
        const int downLeft = buttons_[UpButton].R.Left - s;
        buttons_[DownButton].R = Rect(downLeft, 2, buttons_[UpButton].R.Left, s + 1);
        buttons_[CheckButton].R = Rect(downLeft - s, 2, downLeft, s + 1);
    }
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(Rect(0, 0, Width(), Height()));
    if (captionMode_)
        DrawDefaultCaption(c);
}

// The text area stops just left of the check button: at width 200 with s at 17 it runs from 3 to
// 146. A longer caption is clipped to it, whatever the alignment.
void TskSkinCustomListBox::DrawDefaultCaption(TCanvas& c) {
    const int s = std::min(defaultCaptionHeight_ - 3, kMaxPlainButtonSize);
    const TRect t = showCaptionButtons_ ? Rect(3, 2, Width() - 3 * s - 3, defaultCaptionHeight_ - 2)
                                        : Rect(3, 2, Width() - 2, defaultCaptionHeight_ - 2);
    // The font and charset are set first because the text is placed by the width and height
    // measured below.
    c.Font().Assign(*defaultCaptionFont_);
    c.Font().SetCharset(SkinCharset(SkinData(), *defaultCaptionFont_));
    const std::string& caption = Caption();
    const int captionWidth = c.TextWidth(caption);
    int x = t.Left;
    if (alignment_ == taRightJustify)
        x = t.Right - captionWidth;
    else if (alignment_ == taCenter)
        x = t.Left + t.Width() / 2 - captionWidth / 2;
    const int y = (defaultCaptionHeight_ - 2) / 2 - c.TextHeight(caption) / 2;
    c.Brush().SetStyle(bsClear);
    c.TextRect(t, x, y, caption);
    c.Pen().SetColor(clBtnShadow);
    c.MoveTo(1, defaultCaptionHeight_ - 1);
    c.LineTo(Width() - 1, defaultCaptionHeight_ - 1);
    if (showCaptionButtons_)
        for (int i = UpButton; i <= CheckButton; ++i)
            DrawButton(c, i);
}

void TskSkinCustomListBox::DrawSkinImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawSkinImage(bitmap);
    const skin::TRect& cl = geometry_.SkinClientRect;
    // The list area keeps the margins it has in the skin picture. If the picture is 100 wide with
    // a client area from 5 to 95, a control 240 wide gets 5 to 95 + 240 - 100 = 235.
    listRect_ = Rect(cl.Left, cl.Top, cl.Right + Width() - geometry_.SkinRect.Width(),
                     cl.Bottom + Height() - geometry_.SkinRect.Height());
}

void TskSkinCustomListBox::DrawButton(TCanvas& c, int i) {
    const TCaptionButton& b = buttons_[static_cast<std::size_t>(i)];
    // A caption height of 4 or less makes s at most 1, which leaves an empty rectangle and no
    // button.
    if (b.R.Width() <= 0 || b.R.Height() <= 0)
        return;
    c.Brush().SetStyle(bsSolid);
    // Down shows only under the pointer: a held button that the pointer has slid off looks at
    // rest, and releasing there does not click it.
    if (b.MouseIn) {
        c.Brush().SetColor(b.Down ? kButtonPressedFill : kButtonHotFill);
        c.FillRect(b.R);
        c.Brush().SetColor(kButtonFrame);
        c.FrameRect(b.R);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(b.R);
    }
    if (i == UpButton)
        DrawArrowImage(c, b.R, clBlack, akArrowUp);
    else if (i == DownButton)
        DrawArrowImage(c, b.R, clBlack, akArrowDown);
    else
        DrawCheckImage(c, b.R.Left + 4, b.R.Top + 4, clBlack);
}

void TskSkinCustomListBox::RedrawButton(int /*i*/) {
    Invalidate();
}

}  // namespace corvane
