/*
 * Lays out, scrolls, selects in and paints a vertical list of headers and ordinary items, with or
 * without a skin. Rows turns the items into heights and flags, CalcItemRects stores the resulting
 * rectangles on the items, and hit testing and painting read them back. UpdateScrollInfo builds on
 * that to decide whether the bar exists and how far the offset may go. The selection is held
 * twice, as itemIndex_ and as the items' Active marks, and both must change together. Painting
 * also sets checkAreaWidth_, which MouseUp needs to recognise a click on a check mark.
 */
#include "Skin/Tabs/SkinOfficeListBox.h"

#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {
namespace {

constexpr TColor kGreyCaption = 0x999999;  // RGB(153, 153, 153)
constexpr TColor kDisabledText = 0x808080;
constexpr int kPlainCheckWidth = 14;
// The answer to WM_GETDLGCODE that asks for the arrow keys.
constexpr UINT kWantArrows = 1;
constexpr int kScrollBarWidth = 19;

// Picture part `part` stretched over a bitmap of w x h, its `client` part in between.
void StretchPartInto(TBitmap& bitmap, const TPixelImage& picture, const skin::TRect& part,
                     const skin::TRect& client, int w, int h) {
    TPixelImage image(w, h, picture.BitsPerPixel());
    skin::CreateStretchSkinImage(image, picture, part, client, true);
    bitmap.SetImage(ScreenImage(std::move(image)));
}

// Measures the wrapped text first, then centres that block vertically. In a rectangle from 0 to
// 30, text 16 high is drawn from 7 to 23. Text 40 high would start at -5, so the top is held at 0
// and the first line stays readable.
void DrawCentredWrapped(TCanvas& c, const std::string& text, TRect t, UINT flags) {
    TRect measured(t.Left, t.Top, t.Right, t.Top);
    c.DrawText(text, measured, DT_CALCRECT | DT_WORDBREAK);
    const int top = std::max(t.Top, t.Top + (t.Height() - measured.Height()) / 2);
    TRect r(t.Left, top, t.Right, top + measured.Height());
    c.DrawText(text, r, flags);
}

}  // namespace

TskSkinOfficeListBox::TskSkinOfficeListBox(TComponent* owner)
    : TskSkinCustomControl(owner), items_(std::make_unique<TskSkinOfficeItems>(this)) {
    SetSkinDataName("listbox");
    SetTabStop(true);
    SetBounds(0, 0, 150, 150);
}

TskSkinOfficeListBox::~TskSkinOfficeListBox() = default;

// One row for each item in the same order, so an index into the rows is also an index into the
// items.
std::vector<TskOfficeRow> TskSkinOfficeListBox::Rows() const {
    std::vector<TskOfficeRow> rows;
    for (int i = 0; i < items_->Count(); ++i) {
        const TskSkinOfficeItem* item = items_->Items(i);
        rows.push_back({item->Header() ? headerHeight_ : itemHeight_, item->Header(), item->Enabled()});
    }
    return rows;
}

TRect TskSkinOfficeListBox::FramedClientRect() const {
    if (elementIndex_ != -1 && skinPicture_)
        return ElementLayout().NewClientRect;
    // Without a skin the frame takes 2 pixels on each side, the same inset that DrawDefaultImage
    // fills.
    return TRect(2, 2, Width() - 2, Height() - 2);
}

// Refreshes itemsRect_, the items' rectangles and the two bottoms for the current offset. It
// neither limits the offset nor repaints; callers that change the offset do that themselves.
void TskSkinOfficeListBox::CalcItemRects() {
    itemsRect_ = FramedClientRect();
    if (scrollBar_)
        itemsRect_.Right -= scrollBar_->Width();
    const TskOfficeLayout layout = LayOutOfficeItems(Rows(), itemsRect_, scrollOffset_);
    for (int i = 0; i < items_->Count(); ++i) {
        items_->Items(i)->ItemRect = layout.ItemRects[std::size_t(i)];
        items_->Items(i)->IsVisible = layout.Visible[std::size_t(i)];
    }
    itemsBottom_ = layout.ItemsBottom;
    visibleBottom_ = layout.VisibleBottom;
}

// The offset always stays within the content, and goes back to the top
// when the bar goes: nothing can be left scrolled out of reach.
void TskSkinOfficeListBox::UpdateScrollInfo() {
    // The range below is measured against itemsRect_, so that has to be current first.
    CalcItemRects();
    // Laid out at offset 0, so the range depends on the content and not on how far the list is
    // scrolled now.
    const TskOfficeScrollRange range =
        OfficeScrollRange(LayOutOfficeItems(Rows(), itemsRect_, 0), itemsRect_);
    if (range.Max == 0) {
        scrollOffset_ = 0;
        HideScrollBar();
        // With the bar gone the rows get its width back, and the offset may have changed too, so
        // the rectangles are computed again.
        CalcItemRects();
        return;
    }
    if (!scrollBar_)
        ShowScrollBar();
    // With a Max of 300 and a PageSize of 146 the offset can reach 154, where the last page fills
    // the view. The clamp needs Max to be no smaller than PageSize.
    scrollOffset_ = std::clamp(scrollOffset_, 0, range.Max - range.PageSize);
    scrollBar_->SetRange(0, range.Max, scrollOffset_, range.PageSize);
    scrollBar_->SetLargeChange(range.PageSize);
    CalcItemRects();
}

void TskSkinOfficeListBox::ShowScrollBar() {
    scrollBar_ = new TskSkinScrollBar(this);
    // Kept hidden until it has its skin, handler and bounds, so it does not appear half set up.
    scrollBar_->SetVisible(false);
    scrollBar_->SetDefaultHeight(0);
    scrollBar_->SetDefaultWidth(kScrollBarWidth);
    scrollBar_->SetSmallChange(itemHeight_);
    scrollBar_->SetLargeChange(itemHeight_);
    scrollBar_->SetSkinDataName("vscrollbar");
    scrollBar_->SetKind(sbVertical);
    scrollBar_->SetParent(this);
    scrollBar_->SetSkinData(SkinData());
    // The bar drives the list through this handler. It reads scrollBar_, which is therefore
    // assigned before anything else is set up.
    scrollBar_->OnChange = [this](TObject*) { SetScrollOffset(scrollBar_->Position()); };
    AdjustScrollBar();
    scrollBar_->SetVisible(true);
    CalcItemRects();
    Invalidate();
}

void TskSkinOfficeListBox::HideScrollBar() {
    if (!scrollBar_)
        return;
    TskSkinScrollBar* bar = scrollBar_;
    // Cleared before the bar is hidden and deleted, so code that runs during those calls sees no
    // bar instead of a dying one.
    scrollBar_ = nullptr;
    bar->SetVisible(false);
    delete bar;
    Invalidate();
}

void TskSkinOfficeListBox::AdjustScrollBar() {
    if (!scrollBar_)
        return;
    const TRect client = FramedClientRect();
    const int w = kScrollBarWidth;
    scrollBar_->SetBounds(client.Right - w, client.Top, w, client.Height());
}

void TskSkinOfficeListBox::SetScrollOffset(int value) {
    // Stops negative offsets here; the upper limit is applied by UpdateScrollInfo, which also sets
    // the offset to 0 when everything fits.
    scrollOffset_ = std::max(value, 0);
    Invalidate();
    UpdateScrollInfo();
}

// Changes the offset so that the item comes into view. The first layout supplies a current
// itemsRect_ for that calculation, and UpdateScrollInfo at the end limits the result and moves the
// bar to match.
void TskSkinOfficeListBox::ScrollToItem(int index) {
    CalcItemRects();
    scrollOffset_ = OfficeOffsetToShow(Rows(), index, itemsRect_, scrollOffset_);
    CalcItemRects();
    Invalidate();
    UpdateScrollInfo();
}

// Marks the item at index and clears every other mark; -1 matches no item and so clears them all.
void TskSkinOfficeListBox::MarkActive(int index) {
    for (int i = 0; i < items_->Count(); ++i)
        items_->Items(i)->Active = i == index;
}

// A negative value clears the selection without events. A valid one fires the item's OnClick and
// then OnItemClick, even when that item was already selected. Headers and disabled items are not
// turned away here; the mouse handlers filter them out before calling.
void TskSkinOfficeListBox::SetItemIndex(int value) {
    if (value >= items_->Count())
        return;
    if (value < 0) {
        itemIndex_ = -1;
        MarkActive(-1);
        Invalidate();
        return;
    }
    itemIndex_ = value;
    MarkActive(value);
    Invalidate();
    ScrollToItem(value);
    TskSkinOfficeItem* item = items_->Items(value);
    if (item->OnClick)
        item->OnClick(this);
    if (OnItemClick)
        OnItemClick(this);
}

// Selects without firing click events. Pressing and dragging use it, and MouseUp then calls
// SetItemIndex to report the final choice. The index must be valid, as it is not checked.
void TskSkinOfficeListBox::SetItemActive(int index) {
    itemIndex_ = index;
    MarkActive(index);
    Invalidate();
    ScrollToItem(index);
}

// The selection follows its item: a deleted selection is cleared, and one
// below a deleted item moves up with it.
void TskSkinOfficeListBox::ItemsChanged() {
    // The marks move with their items, so the index is rebuilt from them. If item 5 is selected
    // and item 2 is deleted, the marked item is found at 4. If the marked item itself is gone, no
    // mark is found and the index stays -1. No click events fire.
    if (itemIndex_ >= 0) {
        itemIndex_ = -1;
        for (int i = 0; i < items_->Count(); ++i)
            if (items_->Items(i)->Active)
                itemIndex_ = i;
    }
    Invalidate();
    UpdateScrollInfo();
}

void TskSkinOfficeListBox::SetShowCheckBoxes(bool v) {
    showCheckBoxes_ = v;
    Invalidate();
}
void TskSkinOfficeListBox::SetShowLines(bool v) {
    showLines_ = v;
    Invalidate();
}
void TskSkinOfficeListBox::SetShowItemTitles(bool v) {
    showItemTitles_ = v;
    Invalidate();
}
void TskSkinOfficeListBox::SetHeaderLeftAlignment(bool v) {
    headerLeftAlignment_ = v;
    Invalidate();
}
void TskSkinOfficeListBox::SetItemHeight(int v) {
    itemHeight_ = v;
    Invalidate();
}
void TskSkinOfficeListBox::SetHeaderHeight(int v) {
    headerHeight_ = v;
    Invalidate();
}

// Relies on the rectangles from the last layout. Headers are returned as well, so callers that
// select have to test for them.
int TskSkinOfficeListBox::ItemAtPos(int x, int y) const {
    for (int i = 0; i < items_->Count(); ++i) {
        const TskSkinOfficeItem* item = items_->Items(i);
        if (item->Enabled() && item->ItemRect.Contains({x, y}))
            return i;
    }
    return -1;
}

void TskSkinOfficeListBox::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    // The cast gives null for a missing element and for one of another type, so both fall through
    // to the button shadow. With no usable skin data either, the previous colour is kept.
    const auto* edit = dynamic_cast<const TskDataSkinEditControl*>(
        SkinElementAt(SkinData(), FindSkinElement(SkinData(), "edit")));
    if (edit)
        disabledFontColor_ = SkinColorToColor(edit->DisabledFontColor);
    else if (SkinData() && !SkinData()->Empty())
        disabledFontColor_ = ButtonColors(SkinData()).Shadow;
    if (scrollBar_) {
        scrollBar_->SetSkinData(SkinData());
        AdjustScrollBar();
    }
    // A new skin can change the frame and with it the room for the items, so the need for a bar is
    // decided again.
    UpdateScrollInfo();
    Invalidate();
}

// Messages -----------------------------------------------------------------------

void TskSkinOfficeListBox::WndProc(TMessage& m) {
    // Without this answer a dialog would use the arrow keys to move between controls, and KeyDown
    // would not get them.
    if (m.Msg == WM_GETDLGCODE) {
        m.Result = kWantArrows;
        return;
    }
    // The selected item is painted differently with and without the focus, so both messages need a
    // repaint once the base class has handled them.
    if ((m.Msg == WM_SETFOCUS || m.Msg == WM_KILLFOCUS)) {
        TskSkinCustomControl::WndProc(m);
        Invalidate();
        return;
    }
    TskSkinCustomControl::WndProc(m);
}

void TskSkinOfficeListBox::WMSize(TMessage& m) {
    TskSkinCustomControl::WMSize(m);
    // Skipped on the first size message, while oldHeight_ is still -1, and when just the width
    // changed.
    if (oldHeight_ != -1 && oldHeight_ != Height()) {
        CalcItemRects();
        if (itemsRect_.Bottom >= visibleBottom_ && scrollOffset_ > 0) {
            // When a taller list leaves a gap under the last row, the content is pulled down to
            // fill it. With an offset of 50, a visible bottom of 140 and a new edge at 170, the
            // offset becomes 20; from an offset of 20 it would be -10 and is held at 0.
            scrollOffset_ = std::max(0, scrollOffset_ + visibleBottom_ - itemsRect_.Bottom);
            CalcItemRects();
            Invalidate();
        }
    }
    AdjustScrollBar();
    UpdateScrollInfo();
    oldHeight_ = Height();
}

void TskSkinOfficeListBox::WMMouseWheel(TMessage& m) {
    TskSkinCustomControl::WMMouseWheel(m);
    if (!scrollBar_)
        return;
    // The high word is signed. Read as unsigned, a turn of -120 would be 65416 and scroll the
    // wrong way.
    const int delta = static_cast<std::int16_t>(HiWord(m.WParam));
    const int step = scrollBar_->SmallChange();
    // Moves the bar rather than scrollOffset_, which follows through the bar's OnChange. A message
    // moves by one small step, however large its delta.
    scrollBar_->SetPosition(scrollBar_->Position() + (delta < 0 ? step : -step));
}

void TskSkinOfficeListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!Focused() && CanFocus())
        SetFocus();
    TskSkinCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    const int i = ItemAtPos(x, y);
    if (i < 0 || items_->Items(i)->Header())
        return;
    // Shows the selection at once but holds the click events back until the button is released.
    SetItemActive(i);
    mouseDownFlag_ = true;
    lastMouseIndex_ = i;
}

void TskSkinOfficeListBox::MouseMove(TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseMove(shift, x, y);
    const int i = ItemAtPos(x, y);
    // Remembering the last item avoids selecting, scrolling and repainting again for each move
    // within the same row.
    if (i < 0 || items_->Items(i)->Header() || i == lastMouseIndex_)
        return;
    // The selection follows the pointer during a drag, or without a button when
    // mouseMoveChangeIndex_ is set.
    if (mouseDownFlag_ || mouseMoveChangeIndex_) {
        SetItemActive(i);
        lastMouseIndex_ = i;
    }
}

void TskSkinOfficeListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    mouseDownFlag_ = false;
    const int i = ItemAtPos(x, y);
    if (button == mbLeft && i >= 0 && !items_->Items(i)->Header())
        SetItemIndex(i);
    // The index is compared again because a click handler may have moved the selection. With a row
    // starting at 2 and a check area of 14, x from 2 to 15 toggles the mark.
    if (showCheckBoxes_ && i != -1 && i == itemIndex_ &&
        x < items_->Items(i)->ItemRect.Left + checkAreaWidth_)
        ToggleChecked(i);
}

void TskSkinOfficeListBox::ToggleChecked(int index) {
    TskSkinOfficeItem* item = items_->Items(index);
    // Changed before the event fires, so the handler reads the new state.
    item->SetChecked(!item->Checked());
    if (OnItemCheckClick)
        OnItemCheckClick(this);
}

void TskSkinOfficeListBox::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyDown(key, shift);
    CalcItemRects();
    const std::vector<TskOfficeRow> rows = Rows();
    // Rows that fit in one page: a height of 146 with items of 30 gives 4. Both limits of 1
    // matter, one against dividing by zero and the other so a page key moves in a very low list.
    const int page = std::max(1, itemsRect_.Height() / std::max(itemHeight_, 1));
    int target = -1;
    // The key was passed to the base class by reference; if it was set to 0 there, the default
    // case ends the handling.
    switch (key) {
        case VK_UP:
        case VK_LEFT:
            target = OfficeFindUp(rows, itemIndex_);
            break;
        case VK_DOWN:
        case VK_RIGHT:
            target = OfficeFindDown(rows, itemIndex_);
            break;
        case VK_PRIOR:
            target = OfficeFindPageUp(rows, itemIndex_, page);
            break;
        case VK_NEXT:
            target = OfficeFindPageDown(rows, itemIndex_, page);
            break;
        default:
            return;
    }
    // A negative target means there is nowhere to go, and the selection stays as it is.
    if (target >= 0)
        SetItemIndex(target);
}

void TskSkinOfficeListBox::KeyUp(std::uint16_t& key, TShiftState shift) {
    TskSkinCustomControl::KeyUp(key, shift);
    if (key == VK_SPACE && showCheckBoxes_ && itemIndex_ != -1)
        ToggleChecked(itemIndex_);
}

// Painting -------------------------------------------------------------------------

void TskSkinOfficeListBox::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(TRect(0, 0, Width(), Height()));
    c.Brush().SetColor(clWindow);
    c.FillRect(TRect(2, 2, Width() - 2, Height() - 2));
    DrawItems(c);
}

void TskSkinOfficeListBox::DrawSkinImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawSkinImage(bitmap);
    DrawItems(bitmap.Canvas());
}

void TskSkinOfficeListBox::DrawItems(TCanvas& c) {
    // Laid out again for each paint, so changed heights and items are drawn at their current
    // places.
    CalcItemRects();
    const int saved = SaveDC(c.Handle());
    // Keeps partly scrolled rows from painting over the frame or the scroll bar.
    IntersectClipRect(c.Handle(), itemsRect_);
    for (int i = 0; i < items_->Count(); ++i) {
        if (!items_->Items(i)->IsVisible)
            continue;
        if (Skinned())
            SkinDrawItem(c, i);
        else
            DefaultDrawItem(c, i);
    }
    RestoreDC(c.Handle(), saved);
}

void TskSkinOfficeListBox::DefaultDrawItem(TCanvas& c, int index) {
    TskSkinOfficeItem& item = *items_->Items(index);
    TColor text = item.Enabled() ? clWindowText : kDisabledText;
    TColor back = clWindow;
    // A header's colours win over the selection, and the selection's win over the grey of a
    // disabled item.
    if (item.Header()) {
        text = clBtnHighlight;
        back = clBtnShadow;
    } else if (item.Active) {
        text = clHighlightText;
        back = clHighlight;
    }
    c.Font().Assign(DefaultFont());
    c.Font().SetColor(text);
    const int saved = SaveDC(c.Handle());
    IntersectClipRect(c.Handle(), item.ItemRect);
    c.Brush().SetColor(back);
    c.FillRect(item.ItemRect);
    c.Brush().SetStyle(bsClear);
    TRect r = item.ItemRect;
    r.Inflate(-2, -2);
    if (item.Header()) {
        c.DrawText(item.Caption(), r,
                   DT_SINGLELINE | DT_VCENTER | (headerLeftAlignment_ ? 0u : UINT(DT_CENTER)));
        RestoreDC(c.Handle(), saved);
        return;
    }
    // The handler replaces the title, image and caption; the line, check mark and focus rectangle
    // below are still drawn. It gets a copy of the rectangle, so changing it does not alter the
    // layout.
    if (OnDrawItem) {
        TRect full = item.ItemRect;
        OnDrawItem(c, index, full);
    } else {
        if (showCheckBoxes_) {
            r.Left += kPlainCheckWidth;
            checkAreaWidth_ = kPlainCheckWidth;
        }
        if (!item.Title().empty() && showItemTitles_) {
            c.Font().SetStyle(c.Font().Style() | fsBold);
            TRect line = r;
            c.DrawText(item.Title(), line, DT_CALCRECT);
            TRect title(r.Left, r.Top, r.Right, r.Top + line.Height());
            c.DrawText(item.Title(), title, 0);
            c.Font().SetStyle(c.Font().Style() & ~fsBold);
            // The caption gets the room under the title. In a row of 30 the inner area runs from 2
            // to 28, so a title 13 high leaves 15 to 28.
            r.Top = title.Bottom;
        }
        if (images_ && item.ImageIndex() >= 0 && item.ImageIndex() < images_->Count()) {
            DrawImageAndTextLeft(c, r, 0, 2, 0, item.Caption(), item.ImageIndex(), images_, false,
                                 item.Enabled());
        } else {
            // Applies to items without a title as well, so their captions line up with each other.
            if (showItemTitles_)
                r.Left += 10;
            DrawCentredWrapped(c, item.Caption(), r, DT_WORDBREAK);
        }
    }
    if (showLines_) {
        c.Pen().SetColor(clBtnFace);
        // Bottom lies just outside the row, so the line goes on the last pixel row inside it.
        c.MoveTo(item.ItemRect.Left, item.ItemRect.Bottom - 1);
        c.LineTo(item.ItemRect.Right, item.ItemRect.Bottom - 1);
    }
    if (showCheckBoxes_ && item.Checked())
        DrawCheckImage(c, item.ItemRect.Left + 2, item.ItemRect.Top + item.ItemRect.Height() / 2 - 5, text);
    if (item.Active && Focused())
        c.DrawFocusRect(item.ItemRect);
    RestoreDC(c.Handle(), saved);
}

void TskSkinOfficeListBox::SkinDrawItem(TCanvas& c, int index) {
    TskSkinOfficeItem& item = *items_->Items(index);
    if (item.Header()) {
        SkinDrawHeaderItem(c, index);
        return;
    }
    const auto* e = dynamic_cast<const TskDataSkinListBox*>(
        SkinElementAt(SkinData(), FindSkinElement(SkinData(), itemSkinDataName_)));
    // Without the element or the picture the item is left unpainted.
    if (!e || !skinPicture_)
        return;
    TFont font;
    if (UseSkinFont())
        ApplyElementFont(font, e->FontName, e->FontHeight, e->FontStyle, clBlack, SkinData(), DefaultFont());
    else
        font.Assign(DefaultFont());
    const int w = item.ItemRect.Width();
    const int h = item.ItemRect.Height();
    const skin::TRect textRect = ToSkRect(e->ItemTextRect);
    // A disabled item that is selected takes the ordinary path below and shows no selection.
    if (item.Active && item.Enabled()) {
        TBitmap bitmap;
        StretchPartInto(bitmap, *skinPicture_, ToSkRect(Focused() ? e->FocusItemRect : e->ActiveItemRect),
                        textRect, w, h);
        TCanvas& bc = bitmap.Canvas();
        bc.Font().Assign(font);
        const TColor color = SkinColorToColor(Focused() ? e->FocusFontColor : e->ActiveFontColor);
        bc.Font().SetColor(color);
        bc.Brush().SetStyle(bsClear);
        // This path paints into a bitmap of the row's size, so a handler gets coordinates from 0,
        // 0. The path below passes a rectangle in the list's own coordinates, inset by 2.
        TRect t(0, 0, w, h);
        if (OnDrawItem)
            OnDrawItem(bc, index, t);
        else
            DrawItemContent(bc, item, t, SkinColorToColor(e->ActiveFontColor), index);
        c.DrawPixels(Bounds(item.ItemRect.Left, item.ItemRect.Top, w, h), bitmap.Image(), TRect(0, 0, w, h));
        return;
    }
    const int saved = SaveDC(c.Handle());
    IntersectClipRect(c.Handle(), item.ItemRect);
    // A handler paints an unselected item completely: neither the skin's background nor the line
    // is drawn for it.
    if (OnDrawItem) {
        TRect inset = item.ItemRect;
        inset.Inflate(-2, -2);
        OnDrawItem(c, index, inset);
    } else {
        TBitmap bitmap;
        StretchPartInto(bitmap, *skinPicture_, ToSkRect(e->ItemRect), textRect, w, h);
        c.DrawPixels(Bounds(item.ItemRect.Left, item.ItemRect.Top, w, h), bitmap.Image(), TRect(0, 0, w, h));
        c.Font().Assign(font);
        c.Font().SetColor(item.Enabled() ? SkinColorToColor(e->FontColor) : disabledFontColor_);
        c.Brush().SetStyle(bsClear);
        DrawItemContent(c, item, item.ItemRect, SkinColorToColor(SkinData()->SkinColors().CWindowText),
                        index);
        if (showLines_) {
            c.Pen().SetColor(ButtonColors(SkinData()).Shadow);
            c.MoveTo(item.ItemRect.Left, item.ItemRect.Bottom - 1);
            c.LineTo(item.ItemRect.Right, item.ItemRect.Bottom - 1);
        }
    }
    RestoreDC(c.Handle(), saved);
}

// Expects the caller to have set the font, its colour and a clear brush. The rectangle is a copy,
// which is narrowed from the left as parts are placed.
void TskSkinOfficeListBox::DrawItemContent(TCanvas& c, TskSkinOfficeItem& item, TRect t, TColor checkColor,
                                           int /*index*/) {
    if (showCheckBoxes_) {
        const auto* check = dynamic_cast<const TskDataSkinCheckListBox*>(
            SkinElementAt(SkinData(), FindSkinElement(SkinData(), "checklistbox")));
        if (check && skinPicture_) {
            const skin::TRect part =
                ToSkRect(item.Checked() ? check->CheckImageRect : check->UnCheckImageRect);
            DrawPicturePartTransparent(c, t.Left, t.Top + t.Height() / 2 - part.Height() / 2, *skinPicture_,
                                       part);
            // The picture's width plus a gap of 5: a mark 13 wide reserves 18 pixels for the text
            // offset and for MouseUp's hit test.
            checkAreaWidth_ = part.Width() + 5;
        } else {
            if (item.Checked())
                DrawCheckImage(c, t.Left + 2, t.Top + t.Height() / 2 - 5, checkColor);
            checkAreaWidth_ = kPlainCheckWidth;
        }
        t.Left += checkAreaWidth_;
    }
    if (!item.Title().empty() && showItemTitles_) {
        TRect line = t;
        line.Left += 10;
        if (images_ && item.ImageIndex() >= 0 && item.ImageIndex() < images_->Count()) {
            // Passes an empty text so that just the image is drawn; title and caption are placed
            // by hand below.
            DrawImageAndTextLeft(c, line, 0, 10, 0, "", item.ImageIndex(), images_, false, item.Enabled());
            line.Left += images_->Width() + 5;
        }
        const TColor color = c.Font().Color();
        c.Font().SetStyle(c.Font().Style() | fsBold);
        // Fixed distances, not centred: with text 13 high the title takes 12 to 25 and the caption
        // 29 to 42, so a row needs 42 pixels to show both.
        line.Top += 12;
        line.Bottom = line.Top + c.TextHeight(item.Title());
        c.DrawText(item.Title(), line, 0);
        c.Font().SetStyle(c.Font().Style() & ~fsBold);
        c.Font().SetColor(kGreyCaption);
        line.Top = line.Bottom + 4;
        line.Bottom = line.Top + c.TextHeight(item.Caption());
        c.DrawText(item.Caption(), line, 0);
        // Gives the caller's canvas its text colour back after the grey caption.
        c.Font().SetColor(color);
        return;
    }
    if (showItemTitles_)
        t.Left += 10;
    DrawCentredWrapped(c, item.Caption(), t, DT_EXPANDTABS | DT_WORDBREAK);
}

void TskSkinOfficeListBox::SkinDrawHeaderItem(TCanvas& c, int index) {
    const TskSkinOfficeItem& item = *items_->Items(index);
    const TskSkinData* data = SkinData();
    int at = FindSkinElement(data, headerSkinDataName_);
    if (at < 0)
        at = FindSkinElement(data, "label");
    const auto* e = dynamic_cast<const TskDataSkinLabelControl*>(SkinElementAt(data, at));
    // Headers use the picture named by their own element, not skinPicture_, which belongs to the
    // list's element.
    const TPixelImage* picture = e ? data->ActivePicture(e->PictureIndex) : nullptr;
    if (!picture)
        return;
    const int w = item.ItemRect.Width();
    const int h = item.ItemRect.Height();
    TBitmap bitmap;
    StretchPartInto(bitmap, *picture, ToSkRect(e->SkinRect), ToSkRect(e->ClientRect), w, h);
    TCanvas& bc = bitmap.Canvas();
    ApplyElementFont(bc.Font(), e->FontName, e->FontHeight, e->FontStyle, SkinColorToColor(e->FontColor),
                     data, DefaultFont());
    bc.Brush().SetStyle(bsClear);
    TRect t(1, 1, w - 1, h - 1);
    // Left-aligned captions start at the element's client edge, clear of its left border; centred
    // ones keep the 1-pixel inset.
    if (headerLeftAlignment_)
        t.Left = e->ClientRect.Left;
    bc.DrawText(item.Caption(), t,
                DT_SINGLELINE | DT_VCENTER | (headerLeftAlignment_ ? 0u : UINT(DT_CENTER)));
    c.DrawPixels(Bounds(item.ItemRect.Left, item.ItemRect.Top, w, h), bitmap.Image(), TRect(0, 0, w, h));
}

}  // namespace corvane
