// The skinned combo box's geometry and painting: the frame (the hot look
// while the pointer is over it or it has the focus), the drop-down button
// and the chosen item, from the "combobox" element or in platform colours.
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/WindowSystem.h"
#include "Skin/BoxControls/BoxButtonPainting.h"
#include "Skin/BoxControls/ListItemText.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

// Copies the element's values into comboSkin_, so the painting below reads the copy and not the
// element. With no skin, or an element that is not a combo box's, the copy is dropped;
// SkinnedLook() then turns false and geometry, edit and painting fall back to platform colours.
void TskSkinCustomComboBox::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    const auto* e = dynamic_cast<const TskDataSkinComboBox*>(SkinElementAt(SkinData(), ElementIndex()));
    if (!e || !Skinned()) {
        comboSkin_.reset();
        return;
    }
    TComboSkin s;
    s.Item = ReadItemLook(*e, *SkinData());
    s.ButtonRect = e->ButtonRect;
    s.ActiveButtonRect = e->ActiveButtonRect;
    s.DownButtonRect = e->DownButtonRect;
    s.UnEnabledButtonRect = e->UnEnabledButtonRect;
    s.ActiveSkinRect = e->ActiveSkinRect;
    s.ListBoxName = e->ListBoxName;
    comboSkin_ = std::move(s);
}

// The drop-down list takes the list element the combo box names.
void TskSkinCustomComboBox::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    CalcRects();
    ApplyEditFont();
    if (edit_)
        edit_->SetTransparent(SkinnedLook());
    Invalidate();
    // comboSkin_ may be read only after SkinnedLook() has said yes. Otherwise the list gets an
    // empty name, so that none from an earlier skin stays behind.
    listBox_->SetSkinDataName(SkinnedLook() ? comboSkin_->ListBoxName : std::string());
    listBox_->SetSkinData(SkinData());
    // Needed a second time: PlaceEdit() takes the edit's height from its font, which
    // ApplyEditFont() has changed since the first call.
    CalcRects();
}

// The edit's text colour depends on Enabled(), so it is set anew before the repaint.
void TskSkinCustomComboBox::CMEnabledChanged(TMessage& m) {
    TskSkinCustomControl::CMEnabledChanged(m);
    ApplyEditFont();
    Invalidate();
}

// Has to run again whenever the focus, the pointer, the enabled state or the skin changes, because
// the edit keeps the colour it was last given. In the fixed style there is no edit and nothing
// happens.
void TskSkinCustomComboBox::ApplyEditFont() {
    if (!edit_)
        return;
    if (!SkinnedLook()) {
        // The disabled colour comes after Assign, which would overwrite it.
        edit_->Font().Assign(Font());
        edit_->SetColor(defaultColor_);
        if (!Enabled())
            edit_->Font().SetColor(GetDisabledFontColor());
        return;
    }
    const TskItemLook& look = comboSkin_->Item;
    // The window system's focus, which has already moved on while the edit
    // is told it lost the focus (its form still names it the focused control).
    const bool editFocused = TWindowSystem::Instance().Focus() == edit_->Handle();
    // The active colour goes with the active frame: an element without an active picture keeps its
    // resting colour even under the pointer or with the focus. editMouseIn_ counts too, since the
    // pointer leaves the combo box when it enters the edit.
    const bool active =
        !skin::IsNullRect(comboSkin_->ActiveSkinRect) && (mouseIn_ || editMouseIn_ || editFocused);
    TColor color = active ? look.ActiveFontColor : look.FontColor;
    if (!Enabled())
        color = GetDisabledFontColor();
    // Put together in a local font and assigned once, so the edit never shows a half-made one. The
    // skin's name, height and style apply only with UseSkinFont(); colour and charset apply either
    // way, and the charset is the one DoubleByteCharset() tests.
    TFont f;
    f.Assign(UseSkinFont() ? Font() : DefaultFont());
    if (UseSkinFont()) {
        f.SetName(look.FontName);
        f.SetHeight(look.FontHeight);
        f.SetStyle(static_cast<TFontStyles>(look.FontStyle));
    }
    f.SetColor(color);
    f.SetCharset(SkinCharset(SkinData(), DefaultFont()));
    edit_->Font().Assign(f);
}

void TskSkinCustomComboBox::SetUseSkinSize(bool value) {
    if (useSkinSize_ == value)
        return;
    useSkinSize_ = value;
    if (SkinData())
        ChangeSkinData();
    // ChangeSkinData() has already done this when there is skin data; without any, this is the
    // only update.
    CalcRects();
    Invalidate();
}

// With a free size the proposed width and height pass through unchanged.
void TskSkinCustomComboBox::CalcSkinSize(int& width, int& height) {
    if (useSkinSize_)
        TskSkinCustomControl::CalcSkinSize(width, height);
}

void TskSkinCustomComboBox::UpdateSkinRegion() {
    if (useSkinSize_)
        TskSkinCustomControl::UpdateSkinRegion();
}

// The guard for comboSkin_: DrawSkinButton(), SkinItemState() and the two skinned item painters
// read it unchecked and rely on DrawSkinImage() having asked here first.
bool TskSkinCustomComboBox::SkinnedLook() const {
    return Skinned() && comboSkin_.has_value();
}

// The button and the item area grow with the control from the element's
// own: a button in the element's right-hand part moves with the right edge.
void TskSkinCustomComboBox::CalcRects() {
    // Fixed platform layout: a 17 pixel wide button inside a 2 pixel margin. At 120 by 22 the
    // button is (101, 2, 118, 20) and the item area (2, 2, 100, 20).
    if (!SkinnedLook() || toolButtonStyle_) {
        button_.R = Rect(Width() - 19, 2, Width() - 2, Height() - 2);
        itemRect_ = Rect(2, 2, button_.R.Left - 1, Height() - 2);
    } else {
        const int skinWidth = skin::RectWidth(geometry_.SkinRect);
        // The width beyond the element's own. For an element 100 wide in a control 150 wide it is
        // 50: a button at 80 to 96 that moves lands at 130 to 146, and the item area's right edge
        // moves by the same 50.
        const int grow = Width() - skinWidth;
        button_.R = comboSkin_->ButtonRect;
        if (button_.R.Left >= skinWidth - geometry_.RightTopPoint.X)
            button_.R = skin::OffsetRect(button_.R, grow, 0);
        itemRect_ = geometry_.SkinClientRect;
        itemRect_.Right += grow;
        // Only a free size can differ in height from the element. The tops stay and both bottoms
        // move down, so the button and the item area get taller together.
        if (!useSkinSize_) {
            const int deeper = Height() - skin::RectHeight(geometry_.SkinRect);
            button_.R.Bottom += deeper;
            itemRect_.Bottom += deeper;
        }
    }
    // Last, because the edit is placed inside the itemRect_ just computed.
    PlaceEdit();
}

// While the list is open its selection follows the pointer and the keys, so the box goes on
// showing the item from before. The result can be -1 or past the end; the painters check it before
// they fetch an item.
int TskSkinCustomComboBox::ShownIndex() const {
    return ListOpen() ? oldItemIndex_ : listBox_->ItemIndex();
}

// Decides the frame only. The item's row and colour follow the narrower test in SkinItemState().
bool TskSkinCustomComboBox::Hot() const {
    return mouseIn_ || editMouseIn_ || Focused() || (edit_ && edit_->Focused());
}

void TskSkinCustomComboBox::DrawDefaultImage(TBitmap& bitmap) {
    // Computed at each paint, so a changed size cannot leave the rectangles stale. This also moves
    // the edit, through PlaceEdit().
    CalcRects();
    TCanvas& c = bitmap.Canvas();
    if (toolButtonStyle_) {
        DrawDefaultToolStyle(c);
        return;
    }
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(defaultColor_);
    c.FillRect(Rect(1, 1, Width() - 1, Height() - 1));
    DrawButton(c);
    // In the editable style the inner edit shows the text, so no item is painted under it.
    if (!edit_)
        DrawItem(c, itemRect_, Focused());
}

// Chooses between four looks: the tool button, a skinned control without a combo box element, the
// free size and the element's own size. Whichever it is, the frame is painted first, then the
// button, then the item, because an item without a picture row copies what already lies in the
// bitmap.
void TskSkinCustomComboBox::DrawSkinImage(TBitmap& bitmap) {
    CalcRects();
    if (toolButtonStyle_) {
        DrawSkinToolStyle(bitmap);
        return;
    }
    if (!SkinnedLook()) {
        TskSkinCustomControl::DrawSkinImage(bitmap);
        DrawButton(bitmap.Canvas());
        if (!edit_)
            DrawItem(bitmap.Canvas(), itemRect_, Focused());
        return;
    }
    const bool active = !skin::IsNullRect(comboSkin_->ActiveSkinRect) && Hot();
    if (!useSkinSize_) {
        // Any size: the element stretched around its client part, the
        // button from the skin's resizable button.
        TPixelImage face(Width(), Height(), 32);
        if (skinPicture_)
            skin::CreateStretchSkinImage(face, *skinPicture_,
                                         active ? comboSkin_->ActiveSkinRect : geometry_.SkinRect,
                                         geometry_.SkinClientRect, true);
        bitmap.SetImage(ScreenImage(std::move(face)));
        // The names are tried in this order until one is drawn, so a more specific button wins
        // over the general one. A disabled box passes 0 in place of the arrow.
        for (const char* name : {"combobutton", "editbutton", "resizebutton"})
            if (DrawBoxButtonElement(bitmap.Canvas(), SkinData(), name, button_.R, button_.MouseIn,
                                     button_.Down, Enabled() ? akArrowDown : 0))
                break;
        if (!edit_)
            DrawStretchSkinItem(bitmap);
        return;
    }
    if (active)
        CreateSkinControlImage(bitmap, skinPicture_, comboSkin_->ActiveSkinRect);
    else
        TskSkinCustomControl::DrawSkinImage(bitmap);
    DrawSkinButton(bitmap.Canvas());
    if (!edit_)
        DrawSkinItem(bitmap);
}

void TskSkinCustomComboBox::DrawButton(TCanvas& c) {
    c.Brush().SetStyle(bsSolid);
    DrawPlainBoxButton(c, button_.R, button_.MouseIn, button_.Down);
    DrawArrowImage(c, button_.R, Enabled() ? clBlack : clBtnShadow, akArrowDown);
}

// The button at rest is part of the element's own picture; the other
// states are copied over it.
void TskSkinCustomComboBox::DrawSkinButton(TCanvas& c) {
    // The disabled picture comes first, but a disabled button without one goes on to the pointer
    // states. A press shows only while the pointer is over the button; dragged off, the button
    // looks at rest. An empty rectangle leaves the element's own picture as it is.
    TRect part{};
    if (!Enabled() && !skin::IsNullRect(comboSkin_->UnEnabledButtonRect))
        part = comboSkin_->UnEnabledButtonRect;
    else if (button_.Down && button_.MouseIn)
        part = comboSkin_->DownButtonRect;
    else if (button_.MouseIn)
        part = comboSkin_->ActiveButtonRect;
    if (!skinPicture_ || skin::IsNullRect(part))
        return;
    TPixelImage piece;
    skin::CreateHSkinImage(0, 0, piece, *skinPicture_, part, skin::RectWidth(part), skin::RectHeight(part),
                           false);
    piece = ScreenImage(std::move(piece));
    c.DrawPixels(button_.R, piece, Rect(0, 0, piece.Width(), piece.Height()));
}

// The index must already be checked against Items(). A handler replaces everything here, image and
// text alike; the caller has painted the background.
void TskSkinCustomComboBox::DrawItemContent(TCanvas& c, int index, TRect text, TOwnerDrawState state, int w,
                                            int h) {
    if (OnComboBoxDrawItem) {
        OnComboBoxDrawItem(c, index, w, h, text, state);
        return;
    }
    if (TCustomImageList* images = Images()) {
        // An image number past the end draws nothing, yet the text is still indented, so texts
        // stay aligned. With images 16 wide a text starting at 2 moves to 20.
        const int image = ImageIndex() < 0 ? index : ImageIndex();
        if (image < images->Count())
            images->Draw(c, text.Left, text.Top + text.Height() / 2 - images->Height() / 2, image, Enabled());
        text.Left += images->Width() + 2;
    }
    // A clear brush lets the background show behind the letters.
    c.Brush().SetStyle(bsClear);
    if (!TabWidths().empty())
        DrawTabbedString(c, Items().Get(index), TabWidths(), 0, text);
    else
        DrawClippedTextOffset(c, Items().Get(index), text, 0);
}

// Painted in a bitmap of its own and then copied, so the content works in coordinates from 0 and
// long text or a handler's drawing cannot run over the button or the frame.
void TskSkinCustomComboBox::DrawItem(TCanvas& target, const TRect& r, bool focused) {
    const int index = ShownIndex();
    if (index < 0 || index >= Items().Count() || r.Width() <= 0 || r.Height() <= 0)
        return;
    TBitmap b(r.Width(), r.Height(), pf32bit);
    TCanvas& c = b.Canvas();
    c.Font().Assign(Font());
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(focused ? clHighlight : defaultColor_);
    c.Font().SetColor(focused ? clHighlightText : DefaultFont().Color());
    c.FillRect(Rect(0, 0, b.Width(), b.Height()));
    DrawItemContent(c, index, Rect(2, 0, b.Width() - 2, b.Height()), focused ? odFocused : 0, b.Width(),
                    b.Height());
    if (focused)
        c.DrawFocusRect(Rect(0, 0, b.Width(), b.Height()));
    target.Draw(r.Left, r.Top, b);
}

// Focused, hot (over a hot frame) or at rest: the item's row and colour.
TskSkinCustomComboBox::TItemState TskSkinCustomComboBox::SkinItemState() const {
    // The focus wins over the pointer. The hot row needs both its own picture and an active frame,
    // so that it never sits on a resting frame. The chosen rectangle may be empty, which the
    // callers handle. Only mouseIn_ is asked, as items are painted only when there is no edit.
    const TskItemLook& look = comboSkin_->Item;
    TItemState s;
    s.Focused = Focused();
    const bool hot = !s.Focused && mouseIn_ && !skin::IsNullRect(look.ActiveItemRect) &&
                     !skin::IsNullRect(comboSkin_->ActiveSkinRect);
    s.Part = s.Focused ? look.FocusItemRect : hot ? look.ActiveItemRect : look.ItemRect;
    s.FontColor = s.Focused ? look.FocusFontColor : hot ? look.ActiveFontColor : look.FontColor;
    return s;
}

// The item on the skin's item rows. An empty row shows the control's own background under the text.
void TskSkinCustomComboBox::DrawSkinItem(TBitmap& target) {
    const int index = ShownIndex();
    const TskItemLook& look = comboSkin_->Item;
    const int w = itemRect_.Width();
    if (index < 0 || index >= Items().Count() || w <= 0)
        return;
    const TItemState state = SkinItemState();
    const bool focused = state.Focused;
    const TRect part = state.Part;
    TBitmap b;
    // The row is made as wide as the item area but keeps its own height. With no row at all the
    // background copy takes the full height of the item area.
    b.SetImage(ItemRowImage(look, part, w, focused ? look.FocusStretchEffect : look.StretchEffect));
    if (b.Width() <= 0 || b.Height() <= 0)
        CopyItemBackground(b, target, w,
                           skin::IsNullRect(part) ? itemRect_.Height() : skin::RectHeight(part));
    // The text rectangle is given for the element's own width, so its right edge grows by what the
    // item area gained: a row 80 wide shown at 130 adds 50. Without a resting row the element's
    // client part is the measure.
    TRect text = look.ItemTextRect;
    text.Right +=
        w - skin::RectWidth(skin::IsNullRect(look.ItemRect) ? geometry_.SkinClientRect : look.ItemRect);
    // An element without a text rectangle lets the text fill the item.
    if (skin::IsNullRect(look.ItemTextRect))
        text = Rect(2, 0, b.Width() - 2, b.Height());
    TColor color = state.FontColor;
    if (!Enabled())
        color = GetDisabledFontColor();
    TCanvas& c = b.Canvas();
    SetItemFont(c, look, UseSkinFont(), DefaultFont(), color, SkinData());
    c.Brush().SetStyle(bsClear);
    // Drawn before the content, so the text lies on top. A handler gets odFocused instead and
    // draws its own mark.
    if (focused && look.ShowFocus && !OnComboBoxDrawItem)
        DrawItemFocus(c, Rect(0, 0, b.Width(), b.Height()), SkinData());
    DrawItemContent(c, index, text, focused ? odFocused : 0, b.Width(), b.Height());
    target.Canvas().Draw(itemRect_.Left, itemRect_.Top, b);
}

// Expects the target to hold the finished frame already, since those pixels become the item's
// background. They are copied, so drawing on the item does not touch the target until it is put
// back.
void TskSkinCustomComboBox::CopyItemBackground(TBitmap& item, const TBitmap& target, int w, int h) const {
    item.SetImage(TPixelImage(w, h, 32));
    item.Canvas().DrawPixels(Rect(0, 0, w, h), target.Image(),
                             Rect(itemRect_.Left, itemRect_.Top, itemRect_.Left + w, itemRect_.Top + h));
}

// The item at any size: the picture rows stretched around the text rectangle.
void TskSkinCustomComboBox::DrawStretchSkinItem(TBitmap& target) {
    // Unlike DrawSkinItem(), the row here fills the item area in both directions.
    const int index = ShownIndex();
    const TskItemLook& look = comboSkin_->Item;
    const int w = itemRect_.Width(), h = itemRect_.Height();
    if (index < 0 || index >= Items().Count() || w <= 0 || h <= 0)
        return;
    const TItemState state = SkinItemState();
    const bool focused = state.Focused;
    const TRect part = state.Part;
    TBitmap b;
    b.SetImage(StretchedItemImage(look, part, w, h));
    if (b.Width() <= 0 || b.Height() <= 0)
        CopyItemBackground(b, target, w, h);
    TRect text = look.ItemTextRect;
    text.Right +=
        w - skin::RectWidth(skin::IsNullRect(look.ItemRect) ? geometry_.SkinClientRect : look.ItemRect);
    // The same extra height that CalcRects() gives the item area: an element 24 high in a control
    // 40 high adds 16.
    text.Bottom += Height() - skin::RectHeight(geometry_.SkinRect);
    if (skin::IsNullRect(look.ItemTextRect))
        text = Rect(2, 0, w - 2, h);
    TCanvas& c = b.Canvas();
    SetItemFont(c, look, UseSkinFont(), DefaultFont(), state.FontColor, SkinData());
    c.Brush().SetStyle(bsClear);
    if (focused && look.ShowFocus && !OnComboBoxDrawItem)
        DrawItemFocus(c, Rect(0, 0, w, h), SkinData());
    DrawItemContent(c, index, text, focused ? odFocused : 0, w, h);
    target.Canvas().Draw(itemRect_.Left, itemRect_.Top, b);
}

// The colour is borrowed from the skin's "edit" element. Without a skin, or when that element is
// absent or of another type, the cast yields null and the platform's grey is used.
TColor TskSkinCustomComboBox::GetDisabledFontColor() const {
    const auto* e = dynamic_cast<const TskDataSkinEditControl*>(
        Skinned() ? SkinElementAt(SkinData(), FindSkinElement(SkinData(), "edit")) : nullptr);
    return e ? static_cast<TColor>(e->DisabledFontColor) : clGrayText;
}

}  // namespace corvane
