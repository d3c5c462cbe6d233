/*
 * Keeps a list view's columns, items, image lists, selection and scroll position, and turns
 * changes to them into layout, events and repainting. Changes that can alter the geometry go
 * through Relayout, which places the header, clamps the scroll position in ScrollTo and refreshes
 * the scroll bars. Layout builds a new snapshot of the current state for each calculation, so a
 * snapshot taken before a scroll is stale after it. Selection and focus flags sit in the items,
 * but SetItemState writes them and raises the events.
 */
#include "Platform/Gui/ListView.h"

#include <algorithm>

#include "Platform/Gui/HeaderWindow.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/ListViewPainter.h"
#include "Platform/Gui/ScrollBars.h"

namespace corvane {

namespace {

TSize ImageSize(const TCustomImageList* images) {
    return images ? TSize{images->Width(), images->Height()} : TSize{};
}

// The side of the check box cell in the first column.
constexpr int kCheckCell = 16;

}  // namespace

TCustomListView::TCustomListView(TComponent* owner)
    : TWinControl(owner),
      columns_(std::make_unique<TListColumns>(this)),
      items_(std::make_unique<TListItems>(this)),
      canvas_(std::make_unique<TCanvas>()) {
    SetControlStyle(csSetCaption | csDoubleClicks | csOpaque);
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 250, 150);
}

TCustomListView::~TCustomListView() {
    SetImages(smallImages_, nullptr);
    SetImages(largeImages_, nullptr);
    SetImages(stateImages_, nullptr);
}

// --- properties -----------------------------------------------------------------------

void TCustomListView::SetViewStyle(TViewStyle style) {
    if (style == viewStyle_)
        return;
    viewStyle_ = style;
    // Report view scrolls by rows in topIndex_ and the other views by pixels in scroll_, so a
    // position from the old style means nothing in the new one.
    topIndex_ = 0;
    scroll_ = {};
    // The header has to exist before Relayout, because its height decides where the rows start.
    EnsureHeader();
    Relayout();
}

// Works on any of the three image list members through the reference. The free notification is
// what lets Notification clear the member if the list is destroyed before the view.
void TCustomListView::SetImages(TCustomImageList*& slot, TCustomImageList* images) {
    if (slot == images)
        return;
    if (slot)
        slot->RemoveFreeNotification(this);
    slot = images;
    if (images)
        images->FreeNotification(this);
    if (!(ComponentState() & csDestroying))
        Relayout();
}

void TCustomListView::SetSmallImages(TCustomImageList* images) {
    SetImages(smallImages_, images);
}
void TCustomListView::SetLargeImages(TCustomImageList* images) {
    SetImages(largeImages_, images);
}
void TCustomListView::SetStateImages(TCustomImageList* images) {
    SetImages(stateImages_, images);
}

void TCustomListView::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    // One image list may fill several slots, so the loop goes on after a match. The slot is
    // cleared directly because the list is already going away.
    for (TCustomImageList** slot : {&smallImages_, &largeImages_, &stateImages_})
        if (*slot == component) {
            *slot = nullptr;
            Relayout();
        }
}

void TCustomListView::SetCheckboxes(bool value) {
    checkboxes_ = value;
    Relayout();
}
void TCustomListView::SetGridLines(bool value) {
    gridLines_ = value;
    Invalidate();
}
void TCustomListView::SetRowSelect(bool value) {
    rowSelect_ = value;
    Invalidate();
}
void TCustomListView::SetShowColumnHeaders(bool value) {
    showColumnHeaders_ = value;
    Relayout();
}
void TCustomListView::SetHideSelection(bool value) {
    hideSelection_ = value;
    Invalidate();
}

void TCustomListView::SetMultiSelect(bool value) {
    multiSelect_ = value;
    // Selected() is the first selected item in display order, so with items 2, 5 and 7 selected
    // only 2 stays; the others are deselected with their events.
    if (!value && SelCount() > 1)
        SetSelected(Selected());
}

void TCustomListView::SetIconSpacing(int cx, int cy) {
    Perform(LVM_SETICONSPACING, 0, MakeLParam(cx, cy));
}

// Check boxes take the place of the state images, so their fixed cell wins even when a state image
// list is set.
TSize TCustomListView::StateImageSize() const {
    return checkboxes_ ? TSize{kCheckCell, kCheckCell} : ImageSize(stateImages_);
}

// A missing or hidden header counts as 0 high, which lets the rows start at the top of the client
// area.
int TCustomListView::HeaderHeight() const {
    return viewStyle_ == vsReport && header_ && header_->Visible() ? header_->Height() : 0;
}

TListViewLayout TCustomListView::Layout() const {
    TListViewGeometry g;
    g.view = viewStyle_;
    g.client = {ClientWidth(), ClientHeight()};
    g.headerHeight = HeaderHeight();
    for (int i = 0; i < columns_->Count(); ++i)
        g.columnWidths.push_back(columns_->Items(i)->Width());
    g.smallImage = ImageSize(smallImages_);
    g.largeImage = ImageSize(largeImages_);
    g.stateImage = StateImageSize();
    g.iconSpacing = iconSpacing_;
    // A canvas of its own, given the view's font, measures the text height, so this const method
    // leaves canvas_ alone.
    TCanvas measure;
    measure.Font().Assign(Font());
    g.textHeight = measure.TextHeight("Wg");
    g.count = items_->Count();
    g.topIndex = topIndex_;
    g.scroll = scroll_;
    return TListViewLayout(std::move(g));
}

// --- selection ------------------------------------------------------------------------

TListItem* TCustomListView::Selected() const {
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Item(i)->Selected())
            return items_->Item(i);
    return nullptr;
}

void TCustomListView::SetSelected(TListItem* item) {
    // The other items go first, each with its own events, so handlers see the old selection leave
    // before the new one arrives. A null item only clears.
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Item(i) != item && items_->Item(i)->Selected())
            SetItemState(items_->Item(i), 0, LVIS_SELECTED);
    if (item)
        SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
}

TListItem* TCustomListView::ItemFocused() const {
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Item(i)->Focused())
            return items_->Item(i);
    return nullptr;
}

void TCustomListView::SetItemFocused(TListItem* item) {
    if (item)
        SetItemState(item, LVIS_FOCUSED, LVIS_FOCUSED);
    else if (TListItem* focused = ItemFocused())
        SetItemState(focused, 0, LVIS_FOCUSED);
}

int TCustomListView::ItemIndex() const {
    TListItem* item = Selected();
    return item ? item->Index() : -1;
}

void TCustomListView::SetItemIndex(int index) {
    // An index out of range, -1 included, clears the selection instead of failing.
    SetSelected(index >= 0 && index < items_->Count() ? items_->Item(index) : nullptr);
}

int TCustomListView::SelCount() const {
    int n = 0;
    for (int i = 0; i < items_->Count(); ++i)
        n += items_->Item(i)->Selected() ? 1 : 0;
    return n;
}

void TCustomListView::ClearSelection() {
    SetSelected(nullptr);
}

void TCustomListView::SelectAll() {
    if (!multiSelect_)
        return;
    for (int i = 0; i < items_->Count(); ++i)
        SetItemState(items_->Item(i), LVIS_SELECTED, LVIS_SELECTED);
}

// Only the bits named in mask are touched; state gives their new values. With mask LVIS_SELECTED
// and state 0 the item is deselected and its focus stays as it was.
void TCustomListView::SetItemState(TListItem* item, UINT state, UINT mask) {
    bool wasSelected = item->selected_, wasFocused = item->focused_;
    if (mask & LVIS_FOCUSED) {
        bool focus = state & LVIS_FOCUSED;
        // At most one item holds the focus. The former holder's flag is cleared directly, so no
        // change event is raised for that item.
        if (focus)
            for (int i = 0; i < items_->Count(); ++i)
                items_->Item(i)->focused_ = false;
        item->focused_ = focus;
    }
    if (mask & LVIS_SELECTED) {
        // In a single-selection view, moving from item 2 to item 5 first finishes the nested call
        // for 2, events included, and then marks 5. The nested call only deselects, so it cannot
        // nest further.
        bool select = state & LVIS_SELECTED;
        // A single-selection view lets the other item go first.
        if (select && !multiSelect_)
            for (int i = 0; i < items_->Count(); ++i)
                if (TListItem* other = items_->Item(i); other != item && other->selected_)
                    SetItemState(other, 0, LVIS_SELECTED);
        item->selected_ = select;
    }
    // The flags are compared with their values on entry, so setting a state the item already has
    // raises no event. Focus alone raises Change but not SelectItem.
    if (wasSelected != item->selected_ || wasFocused != item->focused_)
        Change(item, ctState);
    if (wasSelected != item->selected_)
        SelectItem(item, item->selected_);
    Invalidate();
}

void TCustomListView::SetItemChecked(TListItem* item, bool checked) {
    if (item->checked_ == checked)
        return;
    item->checked_ = checked;
    Change(item, ctState);
    Invalidate();
}

// --- changes and events ------------------------------------------------------------------

void TCustomListView::ColumnsChanged() {
    // The header exists only once report view has been used. Until then the columns just keep
    // their values, and EnsureHeader calls this method to fill the new header.
    if (header_) {
        std::vector<THeaderWindow::TSection> sections;
        for (int i = 0; i < columns_->Count(); ++i) {
            const TListColumn* c = columns_->Items(i);
            sections.push_back({c->Caption(), c->Width(), c->Alignment()});
        }
        header_->SetSections(std::move(sections));
    }
    Relayout();
}

void TCustomListView::ItemsChanged() {
    // The anchor is an item index; with 3 items left an anchor of 4 no longer points at anything
    // and is dropped.
    if (anchor_ >= items_->Count())
        anchor_ = -1;
    Relayout();
}

void TCustomListView::ItemChanged(TListItem* item, TItemChange change) {
    Change(item, change);
    // Within an update the view is laid out and painted once at its end.
    if (items_->Updating())
        return;
    // In report view a row keeps its place whatever its text or pictures:
    // only that row repaints, and nothing when it is scrolled away.
    if (viewStyle_ == vsReport && (change == ctText || change == ctImage)) {
        const TRect row = Layout().ItemRect(item->Index(), LVIR_BOUNDS);
        const TRect client = ClientRect();
        if (row.Bottom > client.Top && row.Top < client.Bottom)
            InvalidateRect(row);
        return;
    }
    Invalidate();
}

void TCustomListView::Change(TListItem* item, TItemChange change) {
    if (OnChange)
        OnChange(this, item, change);
}

void TCustomListView::SelectItem(TListItem* item, bool selected) {
    if (OnSelectItem)
        OnSelectItem(this, item, selected);
}

void TCustomListView::ColumnClick(TListColumn* column) {
    if (OnColumnClick)
        OnColumnClick(this, column);
}

bool TCustomListView::CustomDraw(const TRect& rect, TCustomDrawStage stage) {
    // Without a handler the default drawing goes ahead. The plain event is raised only before
    // painting; the advanced one is raised at every stage passed in, runs second and so has the
    // last word on defaultDraw.
    bool defaultDraw = true;
    if (stage == cdPrePaint && OnCustomDraw)
        OnCustomDraw(this, rect, defaultDraw);
    if (OnAdvancedCustomDraw)
        OnAdvancedCustomDraw(this, rect, stage, defaultDraw);
    return defaultDraw;
}

bool TCustomListView::CustomDrawItem(TListItem* item, TCustomDrawState state, TCustomDrawStage stage) {
    bool defaultDraw = true;
    if (stage == cdPrePaint && OnCustomDrawItem)
        OnCustomDrawItem(this, item, state, defaultDraw);
    if (OnAdvancedCustomDrawItem)
        OnAdvancedCustomDrawItem(this, item, state, stage, defaultDraw);
    return defaultDraw;
}

bool TCustomListView::CustomDrawSubItem(TListItem* item, int subItem, TCustomDrawState state,
                                        TCustomDrawStage stage) {
    // Same order as CustomDraw: the plain handler first and only at cdPrePaint, then the advanced
    // one, which receives the flag as the first left it.
    bool defaultDraw = true;
    if (stage == cdPrePaint && OnCustomDrawSubItem)
        OnCustomDrawSubItem(this, item, subItem, state, defaultDraw);
    if (OnAdvancedCustomDrawSubItem)
        OnAdvancedCustomDrawSubItem(this, item, subItem, state, stage, defaultDraw);
    return defaultDraw;
}

// --- header -----------------------------------------------------------------------------

void TCustomListView::EnsureHeader() {
    // The header is created once, on the first switch to report view, and kept afterwards;
    // LayoutHeader hides it in the other styles.
    if (header_ || viewStyle_ != vsReport)
        return;
    header_ = new THeaderWindow(this);
    header_->SetParent(this);
    ColumnsChanged();
    // Announces the new child the way the platform does, with its handle in LParam, so code that
    // watches for the header window can pick it up. The sections are already filled by then.
    Perform(WM_PARENTNOTIFY, WM_CREATE, reinterpret_cast<LPARAM>(header_->Handle()));
}

HWND TCustomListView::HeaderHandle() const {
    return header_ ? header_->Handle() : nullptr;
}

void TCustomListView::LayoutHeader() {
    if (!header_)
        return;
    bool shown = viewStyle_ == vsReport && showColumnHeaders_;
    header_->SetVisible(shown);
    if (!shown)
        return;
    // The header scrolls sideways with the rows: it starts left of the client
    // area by the scrolled width.
    TRect area = Rect(-scroll_.X, 0, ClientWidth(), ClientHeight());
    TWindowPos pos;
    THDLayout layout{&area, &pos};
    // The header writes its place into pos through the pointers in layout, so both area and pos
    // must stay alive during the call.
    header_->Perform(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    header_->SetBounds(pos.x, pos.y, pos.cx, pos.cy);
}

void TCustomListView::HeaderNotify(const TNMHeader& nm) {
    switch (nm.hdr.code) {
        case HDN_ITEMCLICK:
            if (nm.iItem >= 0 && nm.iItem < columns_->Count())
                ColumnClick(columns_->Items(nm.iItem));
            break;
        case HDN_TRACK:
        case HDN_ITEMCHANGED:
            if (nm.pitem && nm.iItem >= 0 && nm.iItem < columns_->Count()) {
                // StoreWidth skips the column's change notice. SetWidth would run ColumnsChanged
                // and replace the sections of the very header that is reporting the drag.
                columns_->Items(nm.iItem)->StoreWidth(nm.pitem->cxy);
                Relayout();
            }
            break;
        default:
            break;
    }
}

// --- scrolling ----------------------------------------------------------------------------

void TCustomListView::Relayout() {
    // The header is placed first because Layout reads its visibility and height. ScrollTo then
    // pulls the old position into the new limits: if MaxTop has fallen to 10, a top index of 90
    // becomes 10.
    LayoutHeader();
    ScrollTo(topIndex_, scroll_.X, scroll_.Y);
    Invalidate();
}

void TCustomListView::ScrollTo(int top, int scrollX, int scrollY) {
    TListViewLayout layout = Layout();
    bool report = layout.Report();
    // Only one vertical position is in use at a time. Report view forces the pixel offset to 0 and
    // the other views force the top index to 0; MaxTop is a row in the first case and a pixel
    // offset in the second.
    top = report ? std::clamp(top, 0, layout.MaxTop()) : 0;
    scrollY = report ? 0 : std::clamp(scrollY, 0, layout.MaxTop());
    scrollX = std::clamp(scrollX, 0, layout.MaxScrollX());
    bool sideways = scrollX != scroll_.X;
    if (top != topIndex_ || sideways || scrollY != scroll_.Y) {
        topIndex_ = top;
        scroll_ = {scrollX, scrollY};
        // The header is offset by scroll_.X, so it must move with the rows, and only after scroll_
        // has its new value.
        if (sideways)
            LayoutHeader();
        Invalidate();
    }
    // Runs even when the position stays, since the item count or the client size may have changed
    // the range.
    UpdateScrollInfo();
}

void TCustomListView::UpdateScrollInfo() {
    TListViewLayout layout = Layout();
    TSize content = layout.ContentSize();
    TScrollInfo v{SIF_RANGE | SIF_PAGE | SIF_POS};
    bool vertical;
    if (layout.Report()) {
        // Report view counts in rows: 100 items at 10 per page give nMax 99 and nPage 10, so the
        // thumb ends at position 90. An empty list gives 0, not -1.
        v.nMax = std::max(0, items_->Count() - 1);
        v.nPage = static_cast<std::uint32_t>(layout.CountPerPage());
        v.nPos = topIndex_;
        vertical = items_->Count() > layout.CountPerPage();
    } else {
        // The other views count in pixels, and the range is inclusive: content 400 high runs from
        // 0 to 399.
        v.nMax = std::max(0, content.cy - 1);
        v.nPage = static_cast<std::uint32_t>(std::max(0, ClientHeight()));
        v.nPos = scroll_.Y;
        vertical = content.cy > ClientHeight();
    }
    TScrollInfo h{SIF_RANGE | SIF_PAGE | SIF_POS};
    h.nMax = std::max(0, content.cx - 1);
    h.nPage = static_cast<std::uint32_t>(std::max(0, ClientWidth()));
    h.nPos = scroll_.X;
    SetScrollInfo(Handle(), SB_VERT, v, false);
    SetScrollInfo(Handle(), SB_HORZ, h, false);
    ShowScrollBar(Handle(), SB_VERT, vertical);
    ShowScrollBar(Handle(), SB_HORZ, content.cx > ClientWidth());
}

void TCustomListView::Scroll(int dx, int dy) {
    Perform(LVM_SCROLL, static_cast<WPARAM>(dx), dy);
}

void TCustomListView::ScrollBar(int bar, int code, int thumb) {
    TListViewLayout layout = Layout();
    // Vertical scrolling in report view moves by rows; everything else moves by pixels. The steps
    // below, the position and the ScrollTo call must agree on that unit.
    bool rows = bar == SB_VERT && layout.Report();
    // A line is one row, 10 pixels sideways, or half the icon spacing: a spacing of 75 gives 37.
    // The minimum of 1 keeps a line step moving when the spacing is 0 or 1.
    const TScrollSteps steps{
        .Pos = bar == SB_HORZ ? scroll_.X : (rows ? topIndex_ : scroll_.Y),
        .Line = rows ? 1 : (bar == SB_HORZ ? 10 : std::max(1, iconSpacing_.cy / 2)),
        .Page = rows ? layout.CountPerPage() : (bar == SB_HORZ ? ClientWidth() : ClientHeight()),
        .Last = bar == SB_HORZ ? layout.MaxScrollX() : layout.MaxTop()};
    const std::optional<int> pos = ScrollCodePosition(code, thumb, steps);
    // No value means that the scroll code asks for no move.
    if (!pos)
        return;
    if (bar == SB_HORZ)
        ScrollTo(topIndex_, *pos, scroll_.Y);
    else if (rows)
        ScrollTo(*pos, scroll_.X, 0);
    else
        ScrollTo(0, scroll_.X, *pos);
}

bool TCustomListView::EnsureVisible(int index, bool partialOK) {
    if (index < 0 || index >= items_->Count())
        return false;
    TListViewLayout layout = Layout();
    TRect r = layout.ItemRect(index, LVIR_BOUNDS);
    // Rows scroll beneath the header, so a row hidden behind it does not count as partly visible.
    int top = layout.Report() ? layout.Geometry().headerHeight : 0;
    bool partly = r.Bottom > top && r.Top < ClientHeight();
    if (partialOK && partly)
        return true;
    if (layout.Report()) {
        // Scrolls just far enough: with top 0 and 10 rows per page, index 12 makes row 3 the top,
        // which leaves 12 as the last full row.
        int perPage = layout.CountPerPage();
        if (index < topIndex_)
            ScrollTo(index, scroll_.X, 0);
        else if (index >= topIndex_ + perPage)
            ScrollTo(index - perPage + 1, scroll_.X, 0);
    } else if (r.Top < 0) {
        // r.Top is negative here, so adding it scrolls up: an item at -20 with an offset of 100
        // gives 80.
        ScrollTo(0, scroll_.X, scroll_.Y + r.Top);
    } else if (r.Bottom > ClientHeight()) {
        // Adds only the part that sticks out below: a bottom of 230 in a client area 200 high
        // scrolls 30 further.
        ScrollTo(0, scroll_.X, scroll_.Y + r.Bottom - ClientHeight());
    }
    return true;
}

TListItem* TCustomListView::TopItem() const {
    // A negative index means there is no top item to return.
    int index = Layout().TopItem();
    return index >= 0 ? items_->Item(index) : nullptr;
}

int TCustomListView::VisibleRowCount() const {
    // Asked by message, so the window's message handling gives the answer; Perform is not const,
    // hence the cast. Views without rows report 0.
    return viewStyle_ == vsReport
               ? static_cast<int>(const_cast<TCustomListView*>(this)->Perform(LVM_GETCOUNTPERPAGE))
               : 0;
}

TListItem* TCustomListView::GetItemAt(int x, int y) const {
    TLVHitTestInfo info;
    info.pt = {x, y};
    auto index = static_cast<int>(
        const_cast<TCustomListView*>(this)->Perform(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    // A miss comes back as -1 and gives null; the upper check keeps an index beyond the items from
    // reaching Item.
    return index >= 0 && index < items_->Count() ? items_->Item(index) : nullptr;
}

void TCustomListView::PaintWindow(HDC dc) {
    // The whole paint works from one layout taken here, so all parts drawn share the same scroll
    // position.
    TListViewPainter(*this, Layout()).Paint(dc);
}

}  // namespace corvane
