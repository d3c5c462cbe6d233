/*
 * Runs a list box by sending LB_ messages to its own window layer and answering the CN_
 * notifications that come back. Selection, scroll position and row geometry are asked for by
 * message, while style, columns and item height are kept in fields and pushed down when they
 * change. Owner drawing borrows the device context of the message for the shared canvas, which
 * also measures the font for standard rows.
 */
#include "Platform/Gui/ListBox.h"

#include "Platform/Gui/ListBoxStrings.h"

namespace corvane {

TCustomListBox::TCustomListBox(TComponent* owner)
    : TListBoxWindow(owner),
      items_(std::make_unique<TListBoxStrings>(this)),
      canvas_(std::make_unique<TCanvas>()) {
    SetBounds(0, 0, 121, 97);
    ApplyItemHeight();
}

TCustomListBox::~TCustomListBox() = default;

// Perform is not const, so the cast lets const getters ask their questions by message too.
LRESULT TCustomListBox::Send(UINT msg, WPARAM wParam, LPARAM lParam) const {
    return const_cast<TCustomListBox*>(this)->Perform(msg, wParam, lParam);
}

TStrings& TCustomListBox::Items() {
    return *items_;
}
const TStrings& TCustomListBox::Items() const {
    return *items_;
}
void TCustomListBox::SetItems(const TStrings& items) {
    items_->Assign(items);
}
int TCustomListBox::Count() const {
    return items_->Count();
}
void TCustomListBox::Clear() {
    items_->Clear();
}

int TCustomListBox::ItemIndex() const {
    // With multiple selection the index is that of the caret item, which need not be selected.
    return static_cast<int>(Send(multiSelect_ ? LB_GETCARETINDEX : LB_GETCURSEL));
}

void TCustomListBox::SetItemIndex(int index) {
    if (ItemIndex() == index)
        return;
    Send(multiSelect_ ? LB_SETCARETINDEX : LB_SETCURSEL, static_cast<WPARAM>(index));
}

int TCustomListBox::TopIndex() const {
    return static_cast<int>(Send(LB_GETTOPINDEX));
}
void TCustomListBox::SetTopIndex(int index) {
    if (TopIndex() != index)
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(index));
}

int TCustomListBox::ItemHeight() const {
    return style_ == lbStandard ? static_cast<int>(Send(LB_GETITEMHEIGHT)) : itemHeight_;
}

void TCustomListBox::SetItemHeight(int height) {
    if (height <= 0 || height == itemHeight_)
        return;
    // A standard list stores the value but still takes its row height from the font; it counts
    // once the style is owner-drawn.
    itemHeight_ = height;
    ApplyItemHeight();
}

void TCustomListBox::SetStyle(TListBoxStyle style) {
    if (style == style_)
        return;
    style_ = style;
    ApplyWindowStyle();
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (value == multiSelect_)
        return;
    multiSelect_ = value;
    ApplyWindowStyle();
}

void TCustomListBox::SetExtendedSelect(bool value) {
    if (value == extendedSelect_)
        return;
    extendedSelect_ = value;
    ApplyWindowStyle();
}

void TCustomListBox::SetSorted(bool value) {
    if (value == sorted_)
        return;
    sorted_ = value;
    ApplyWindowStyle();
}

void TCustomListBox::SetColumns(int columns) {
    columns = std::max(columns, 0);
    if (columns == columns_)
        return;
    // Only crossing zero changes the window style: 0 to 2 columns does, 2 to 3 just makes the
    // columns narrower.
    bool styleChanges = (columns == 0) != (columns_ == 0);
    columns_ = columns;
    if (styleChanges)
        ApplyWindowStyle();
    else
        ApplyColumnWidth();
}

void TCustomListBox::ApplyWindowStyle() {
    TListBoxWindowStyle s;
    s.ownerDraw = style_ != lbStandard;
    // At most one of the two flags is set, and extendedSelect_ has no effect until multiSelect_ is
    // on.
    s.multipleSel = multiSelect_ && !extendedSelect_;
    s.extendedSel = multiSelect_ && extendedSelect_;
    s.sorted = sorted_;
    s.multiColumn = columns_ > 0;
    SetWindowStyle(s);
    // Row height depends on the style and column width on the column count, so both are sent again
    // once the new style is in place.
    ApplyItemHeight();
    ApplyColumnWidth();
}

void TCustomListBox::ApplyItemHeight() {
    // A standard list's rows follow its font; owner-drawn ones keep ItemHeight.
    int height = itemHeight_;
    if (style_ == lbStandard) {
        canvas_->Font().Assign(Font());
        height = canvas_->TextHeight("Wg");
    }
    Send(LB_SETITEMHEIGHT, 0, MakeLParam(height, 0));
}

void TCustomListBox::ApplyColumnWidth() {
    // A client width of 120 with 4 columns gives 30 each; the lower bound of 1 covers a control
    // narrower than its column count.
    if (columns_ > 0)
        Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(std::max(1, ClientWidth() / columns_)));
}

bool TCustomListBox::Selected(int index) const {
    CheckListIndex(index, Count());
    // The answer is negative on error, so only a positive one counts as selected.
    return Send(LB_GETSEL, static_cast<WPARAM>(index)) > 0;
}

void TCustomListBox::SetSelected(int index, bool value) {
    CheckListIndex(index, Count());
    // Single selection has no message per item: selecting moves the current index, and deselecting
    // clears it only if this item holds it.
    if (multiSelect_)
        Send(LB_SETSEL, value ? 1 : 0, index);
    else if (value)
        SetItemIndex(index);
    else if (ItemIndex() == index)
        SetItemIndex(-1);
}

int TCustomListBox::SelCount() const {
    return static_cast<int>(Send(LB_GETSELCOUNT));
}

void TCustomListBox::ClearSelection() {
    // An item number of -1 addresses all items at once.
    if (multiSelect_)
        Send(LB_SETSEL, 0, -1);
    else
        SetItemIndex(-1);
}

void TCustomListBox::SelectAll() {
    if (multiSelect_)
        Send(LB_SETSEL, 1, -1);
}

TRect TCustomListBox::ItemRect(int index) const {
    TRect r;
    // An index equal to Count() is still passed to the message; a negative answer gives the empty
    // rectangle.
    if (index < 0 || index > Count() ||
        Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) < 0)
        return {};
    return r;
}

int TCustomListBox::ItemAtPos(TPoint pos, bool existing) const {
    if (!ClientRect().Contains(pos))
        return -1;
    // Starts at the first visible row, since rows above it cannot be under the point.
    for (int i = TopIndex(); i < Count(); ++i)
        if (ItemRect(i).Contains(pos))
            return i;
    // Below the last item, a caller that does not insist on an existing one gets Count(), the
    // place where an item would be appended.
    return existing ? -1 : Count();
}

// --- messages -------------------------------------------------------------------------

void TCustomListBox::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case CN_DRAWITEM:
            CNDrawItem(m);
            break;
        case CN_COMMAND:
            CNCommand(m);
            break;
        default:
            TListBoxWindow::Dispatch(m);
            break;
    }
}

void TCustomListBox::CNDrawItem(TMessage& m) {
    auto* item = reinterpret_cast<TDrawItemStruct*>(m.LParam);
    if (!item)
        return;
    auto state = static_cast<TOwnerDrawState>(item->itemState);
    TCanvas& c = *canvas_;
    c.SetHandle(item->hDC);
    // Font and brush are set anew for each item, so the colours of a selected row do not carry
    // over to the next.
    c.Font().Assign(Font());
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    if (state & odSelected) {
        c.Brush().SetColor(clHighlight);
        c.Font().SetColor(clHighlightText);
    }
    DrawItem(static_cast<int>(item->itemID), item->rcItem, state);
    if (state & odFocused)
        c.DrawFocusRect(item->rcItem);
    // The device context belongs to the message, so the canvas lets go of it before returning.
    c.SetHandle(nullptr);
    m.Result = 1;
}

void TCustomListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
    // A handler replaces the default drawing entirely, but finds the canvas already set to the
    // row's colours.
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    canvas_->FillRect(rect);
    if (index < Count()) {
        // The row is already filled, so the text is drawn without a background of its own.
        canvas_->Brush().SetStyle(bsClear);
        canvas_->TextOut(rect.Left + 2, rect.Top, items_->Get(index));
    }
}

void TCustomListBox::CNCommand(TMessage& m) {
    switch (HiWord(m.WParam)) {
        case LBN_SELCHANGE:
            Click();
            break;
        case LBN_DBLCLK:
            DblClick();
            break;
        default:
            break;
    }
}

void TCustomListBox::WMSize(TMessage& m) {
    // Column width is a share of the client width, so each resize works it out again.
    ApplyColumnWidth();
    TListBoxWindow::WMSize(m);
}

void TCustomListBox::CMFontChanged(TMessage& m) {
    TListBoxWindow::CMFontChanged(m);
    // Only standard rows follow the font; owner-drawn ones keep their set height.
    if (style_ == lbStandard)
        ApplyItemHeight();
}

}  // namespace corvane
