/*
 * Runs the application menu: a list of items on the left and, beside it, the page of the chosen
 * item. Mouse and keys both select through SetItemIndex, which opens an item's page with
 * SetActivePage; an item without a page is instead run by handing it to the ribbon's HideAppMenu.
 * Layout writes each visible item's ItemRect shifted by listScroll_, and hit testing and scrolling
 * into view read those rectangles, so a changed scroll needs a new layout first. WMSize decides
 * whether the list needs a scroll bar.
 */
#include "Skin/Ribbon/SkinAppMenu.h"

#include <algorithm>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinScrollBar.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Ribbon/AppMenuPage.h"
#include "Skin/Ribbon/SkinRibbon.h"

namespace corvane {
namespace {

constexpr int kMinItemWidth = 100;
constexpr int kPlainPageItemHeight = 35, kPlainItemHeight = 28;
// The list starts this far down, further when it starts with page items,
// and groups of page items stand apart by a gap.
constexpr int kListTop = 7, kPageListTop = 22, kGroupGap = 8;
constexpr int kCommandInset = 8;
// Margins around the page area.
constexpr int kPageTop = 25, kPageRightMargin = 25, kPageBottomMargins = 50;
constexpr int kScrollBarWidth = 19, kScrollStep = 28, kGripRoom = 20, kGripSide = 10;
// Page items stay this far inside the list when scrolled into view.
constexpr int kPageItemMargin = 30;

}  // namespace

TskAppMenu::TskAppMenu(TComponent* owner)
    : TskSkinControl(owner), items_(std::make_unique<TskAppMenuItems>(this)) {
    SetBounds(0, 0, 250, 200);
    SetSkinDataName("appmenu");
}

TskAppMenu::~TskAppMenu() {
    // Pages can outlive the menu, so their link back is cleared, but only where it still names
    // this menu. The active page is handled separately because it need not belong to an item.
    for (int i = 0; i < items_->Count(); ++i)
        if (TskAppMenuPage* page = items_->Items(i)->Page(); page && page->Menu() == this)
            page->SetMenu(nullptr);
    if (activePage_ && activePage_->Menu() == this)
        activePage_->SetMenu(nullptr);
}

void TskAppMenu::Notification(TComponent* component, TOperation operation) {
    TskSkinControl::Notification(component, operation);
    // Each pointer to a component that is going away is dropped here, so later calls find null and
    // not a freed object.
    if (operation != opRemove)
        return;
    if (component == SkinHint)
        SkinHint = nullptr;
    if (component == activePage_)
        activePage_ = nullptr;
    if (component == itemImageList_)
        itemImageList_ = nullptr;
    if (component == itemPageImageList_)
        itemPageImageList_ = nullptr;
    if (component == scrollBar_)
        scrollBar_ = nullptr;
}

void TskAppMenu::FetchSkinParams() {
    TskSkinControl::FetchSkinParams();
    description_ = dynamic_cast<const TskDataSkinAppMenu*>(Element());
    picture_ = description_ && SkinData() ? SkinData()->ActivePicture(description_->PictureIndex) : nullptr;
    background_ =
        description_ && SkinData() ? SkinData()->ActivePicture(description_->BGPictureIndex) : nullptr;
    // A description without its picture is dropped as well, so the layout falls back to the plain
    // sizes whenever the skin can't be drawn.
    if (!picture_)
        description_ = nullptr;
}

// --- items and pages -------------------------------------------------------------------------------

void TskAppMenu::SetItems(const TskAppMenuItems& value) {
    items_->Assign(value);
    Invalidate();
}

TskAppMenuItem* TskAppMenu::ItemAt(int index) const {
    return index >= 0 && index < items_->Count() ? items_->Items(index) : nullptr;
}

bool TskAppMenu::Usable(int index) const {
    const TskAppMenuItem* item = ItemAt(index);
    return item && item->Visible() && item->Enabled();
}

int TskAppMenu::ItemIndexOfPage(const TskAppMenuPage* page) const {
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Items(i)->Page() == page)
            return i;
    return -1;
}

void TskAppMenu::SetItemIndex(int value) {
    // An index naming no item (the ribbon's item 0 of an empty menu
    // included) selects none.
    itemIndex_ = ItemAt(value) ? value : -1;
    if (TskAppMenuItem* item = ItemAt(itemIndex_)) {
        // Choosing an item without a page, or one whose page is already open, leaves the active
        // page as it is.
        if (item->Page() && item->Page() != activePage_)
            SetActivePage(item->Page());
        ScrollIntoView(itemIndex_);
    }
    Invalidate();
}

void TskAppMenu::SelectNextItem() {
    // The search starts at item 0 when nothing is selected, passes over hidden and disabled items,
    // and keeps the selection when none follows.
    for (int i = std::max(itemIndex_ + 1, 0); i < items_->Count(); ++i)
        if (Usable(i)) {
            SetItemIndex(i);
            return;
        }
}

void TskAppMenu::SetActivePage(TskAppMenuPage* value) {
    TskAppMenuPage* old = activePage_;
    // The old page stops measuring its content while it is out of sight.
    if (old) {
        old->Hide();
        old->SetHoldCheck(true);
    }
    activePage_ = value;
    if (value) {
        // Asks to be told when the page is freed, which lets Notification clear activePage_.
        value->FreeNotification(this);
        value->SetMenu(this);
        value->SetParent(this);
        value->Show();
        value->BringToFront();
        // The page is placed only now that it has its menu and parent.
        value->Replace();
        // The hold is set before the check below, so a page opened while the menu is hidden is not
        // measured yet.
        value->SetHoldCheck(!Visible());
        if (value->CanScroll())
            value->CheckScroll();
        // Setting the same page again places and checks it anew but does not report a change.
        if (value != old && OnChangePage)
            OnChangePage(this);
    }
    Invalidate();
}

void TskAppMenu::PageGone(TskAppMenuPage* page) {
    // The loop runs to the end because several items may share one page.
    for (int i = 0; i < items_->Count(); ++i)
        if (items_->Items(i)->Page() == page)
            items_->Items(i)->SetPage(nullptr);
    if (activePage_ == page)
        activePage_ = nullptr;
    Invalidate();
}

void TskAppMenu::SetItemWidth(int value) {
    itemWidth_ = std::max(value, kMinItemWidth);
    // The page area starts where the items end, so a new item width moves the page.
    if (activePage_)
        activePage_->Replace();
    Invalidate();
}

void TskAppMenu::SetItemImageList(TCustomImageList* value) {
    itemImageList_ = value;
    if (value)
        value->FreeNotification(this);
    Invalidate();
}

void TskAppMenu::SetItemPageImageList(TCustomImageList* value) {
    itemPageImageList_ = value;
    if (value)
        value->FreeNotification(this);
    Invalidate();
}

// --- geometry ------------------------------------------------------------------------------------

TRect TskAppMenu::GetPageRect() {
    // The offset comes from the skin, so the skin data is refreshed before it is read.
    FetchSkinParams();
    const int o = description_ ? description_->PageOffset : 0;
    const int left = itemWidth_ + o;
    // The right edge works out to the menu's width less the margin. For a menu of 600 by 400 with
    // items 200 wide and an offset of 10, the page runs from 210 to 575 across and from 25 to 375
    // down.
    return TRect(left, kPageTop, left + Width() - itemWidth_ - o - kPageRightMargin,
                 kPageTop + Height() - kPageBottomMargins);
}

int TskAppMenu::ItemHeightA() const {
    return description_ ? description_->PageItemRect.Height() : kPlainPageItemHeight;
}

int TskAppMenu::ItemHeightB() const {
    return description_ ? description_->ItemRect.Height() : kPlainItemHeight;
}

int TskAppMenu::LayoutItemsAt(int scroll) {
    const int a = ItemHeightA(), b = ItemHeightB();
    // The first visible item decides how far down the list starts; hidden ones before it don't
    // count.
    int first = -1;
    for (int i = 0; i < items_->Count() && first == -1; ++i)
        if (items_->Items(i)->Visible())
            first = i;
    int y = (first != -1 && items_->Items(first)->Page() ? kPageListTop : kListTop) - scroll;
    bool previousOwnsPage = false;
    for (int i = 0; i < items_->Count(); ++i) {
        TskAppMenuItem* item = items_->Items(i);
        // A hidden item keeps its old rectangle, which is harmless to the hit test because Usable
        // rules the item out.
        if (!item->Visible())
            continue;
        const bool ownsPage = item->Page() != nullptr;
        // The gap comes before the first page item of a group. In the plain look, a list of two
        // page items and a command starts at 22, and the items lie at 30 to 65, 73 to 108 and 116
        // to 144.
        if (ownsPage && !previousOwnsPage)
            y += kGroupGap;
        if (ownsPage) {
            item->ItemRect = TRect(0, y, itemWidth_, y + a);
            y += a + kGroupGap;
        } else {
            item->ItemRect = TRect(kCommandInset, y, itemWidth_ - kCommandInset, y + b);
            y += b;
        }
        previousOwnsPage = ownsPage;
    }
    return y;
}

void TskAppMenu::LayoutItems() {
    LayoutItemsAt(listScroll_);
}

int TskAppMenu::ListHeight() {
    // Measuring at scroll 0 overwrites the item rectangles, so they are laid out again at the
    // current scroll before returning.
    const int height = LayoutItemsAt(0);
    LayoutItemsAt(listScroll_);
    return height;
}

bool TskAppMenu::GripShown() const {
    if (!ribbon_ || !ribbon_->Frame())
        return false;
    const TskSkinFrame& frame = *ribbon_->Frame();
    // The grip makes sense only where the form can be sized: not maximized, without a fixed border
    // and not rolled up.
    return frame.WindowState() != wsMaximized && frame.Form().BorderStyle() != bsSingle && !frame.RolledUp();
}

// --- scroll bar ----------------------------------------------------------------------------------

void TskAppMenu::CreateScrollBar() {
    scrollBar_ = new TskSkinScrollBar(this);
    // The bar stays hidden until it has its skin and its place.
    scrollBar_->Hide();
    scrollBar_->SetParent(this);
    scrollBar_->SetKind(sbVertical);
    scrollBar_->SetWidth(kScrollBarWidth);
    scrollBar_->SetSmallChange(kScrollStep);
    scrollBar_->SetLargeChange(kScrollStep);
    scrollBar_->SetSkinDataName("vscrollbar");
    scrollBar_->SetSkinData(SkinData());
    // The bar is the source of the scroll: each change is copied into listScroll_ and the items
    // are laid out again to match.
    scrollBar_->OnChange = [this](TObject*) {
        if (!scrollBar_)
            return;
        listScroll_ = scrollBar_->Position();
        LayoutItems();
        Invalidate();
    };
    PlaceScrollBar();
    scrollBar_->Show();
    Invalidate();
}

void TskAppMenu::FreeScrollBar() {
    scrollBar_->Hide();
    delete scrollBar_;
    scrollBar_ = nullptr;
    Invalidate();
}

void TskAppMenu::PlaceScrollBar() {
    const int w = scrollBar_->Width();
    // The bar ends 20 pixels early when the size grip is shown, leaving the corner free for it.
    scrollBar_->SetBounds(Width() - w, 0, w, GripShown() ? Height() - kGripRoom : Height());
}

void TskAppMenu::WMSize(TMessage& m) {
    TskSkinControl::WMSize(m);
    if (activePage_)
        activePage_->Replace();
    // Only a change from a known height adjusts the list; with -1 the height is just recorded at
    // the end.
    if (oldHeight_ != -1 && oldHeight_ != Height()) {
        const int max = ListHeight(), page = Height() - kListTop;
        // The scroll gives way by as much as the menu grows, so the same items stay at its lower
        // edge. A scroll of 40 becomes 10 when the height goes from 300 to 330, and it never drops
        // below 0.
        if (listScroll_ > 0)
            listScroll_ = std::max(listScroll_ + oldHeight_ - Height(), 0);
        if (max > page && !scrollBar_)
            CreateScrollBar();
        else if (max <= page && scrollBar_)
            FreeScrollBar();
        if (scrollBar_) {
            // The range is set after the scroll is adjusted, and one large change moves the list
            // by a full view.
            scrollBar_->SetRange(0, max, listScroll_, page);
            scrollBar_->SetLargeChange(page);
        }
    }
    if (scrollBar_)
        PlaceScrollBar();
    Invalidate();
    oldHeight_ = Height();
}

void TskAppMenu::MoveList(int position) {
    if (!scrollBar_)
        return;
    scrollBar_->SetPosition(position);
    // The position is read back from the bar, so listScroll_ follows what the bar holds and not
    // what was asked for.
    listScroll_ = scrollBar_->Position();
    LayoutItems();
}

void TskAppMenu::ScrollIntoView(int index) {
    const TskAppMenuItem* item = ItemAt(index);
    if (!scrollBar_ || !item)
        return;
    // The rectangles must match the current scroll before they are compared with the view.
    LayoutItems();
    const TRect r = item->ItemRect;
    // The list moves by just the part that sticks out: in a menu 300 high, an item from 320 to 348
    // adds 48 to the scroll, and one with its top at -12 takes 12 off.
    if ((r.Top < 0 || r.Bottom > Height()) && scrollBar_->Visible())
        MoveList(listScroll_ + (r.Top < 0 ? r.Top : r.Bottom - Height()));
    if (!item->Page())
        return;
    // The top is read again from the item, since MoveList may just have laid the list out anew. An
    // item with a page whose top is at 10 scrolls the list back by 20 to stand at 30.
    const int top = item->ItemRect.Top;
    if (top < kPageItemMargin)
        MoveList(listScroll_ - (kPageItemMargin - top));
    else if (top > Height() - kPageItemMargin)
        MoveList(listScroll_ + top - (Height() - kPageItemMargin));
}

// --- pointer and keys ----------------------------------------------------------------------------

void TskAppMenu::UpdateHotItem(int x, int y) {
    if (items_->Count() == 0)
        return;
    oldHotItem_ = hotItem_;
    hotItem_ = -1;
    for (int i = 0; i < items_->Count() && hotItem_ == -1; ++i)
        if (Usable(i) && items_->Items(i)->ItemRect.Contains(Point(x, y)))
            hotItem_ = i;
    // Moves within one item end here, so the menu repaints only when the hot item changes.
    if (hotItem_ == oldHotItem_)
        return;
    // ItemAt answers null for -1 and for an index the list no longer has, so an old index needs no
    // check of its own.
    if (TskAppMenuItem* old = ItemAt(oldHotItem_))
        old->MouseIn = false;
    if (TskAppMenuItem* hot = ItemAt(hotItem_))
        hot->MouseIn = true;
    Invalidate();
}

void TskAppMenu::MouseMove(TShiftState shift, int x, int y) {
    TskSkinControl::MouseMove(shift, x, y);
    UpdateHotItem(x, y);
}

void TskAppMenu::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    // The hot item is worked out from this press, not from the last move. A press beside all
    // usable items gives -1 and so clears the selection.
    UpdateHotItem(x, y);
    if (hotItem_ != itemIndex_)
        SetItemIndex(hotItem_);
    if (!Focused() && CanFocus())
        SetFocus();
}

void TskAppMenu::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinControl::MouseUp(button, shift, x, y);
    if (button != mbLeft)
        return;
    UpdateHotItem(x, y);
    // Only a release on the item the press selected runs it.
    TskAppMenuItem* item = ItemAt(itemIndex_);
    if (item && !item->Page() && itemIndex_ == hotItem_ && ribbon_)
        ribbon_->HideAppMenu(item);
}

void TskAppMenu::CMMouseLeave(TMessage& m) {
    TskSkinControl::CMMouseLeave(m);
    // Items start at x = 0 or further right, so this point lies in none and the hot item is
    // cleared.
    UpdateHotItem(-1, -1);
}

void TskAppMenu::ChooseSelected() {
    TskAppMenuItem* item = ItemAt(itemIndex_);
    if (!item)
        return;
    if (!item->Page()) {
        if (ribbon_)
            ribbon_->HideAppMenu(item);
        return;
    }
    TWinControl* first = item->Page()->FirstActiveControl;
    // The focus goes only to a direct child of the page that can be seen and used; otherwise it
    // stays where it is.
    if (first && first->Parent() == item->Page() && first->Visible() && first->Enabled())
        first->SetFocus();
}

void TskAppMenu::KeyDown(std::uint16_t& key, TShiftState shift) {
    TskSkinControl::KeyDown(key, shift);
    switch (key) {
        case VK_RETURN:
        case VK_TAB:
            ChooseSelected();
            break;
        case VK_NEXT:
            // Goes to the last usable item, as VK_PRIOR below goes to the first; neither moves by
            // a screenful.
            for (int i = items_->Count() - 1; i >= 0; --i)
                if (Usable(i)) {
                    SetItemIndex(i);
                    break;
                }
            break;
        case VK_PRIOR:
            for (int i = 0; i < items_->Count(); ++i)
                if (Usable(i)) {
                    SetItemIndex(i);
                    break;
                }
            break;
        case VK_LEFT:
        case VK_UP:
            // With nothing selected, or at item 0, the key does nothing. The search doesn't wrap
            // round to the end.
            if (itemIndex_ > 0)
                for (int i = itemIndex_ - 1; i >= 0; --i)
                    if (Usable(i)) {
                        SetItemIndex(i);
                        break;
                    }
            break;
        case VK_RIGHT:
        case VK_DOWN:
            // Unlike SelectNextItem, this needs a selected item to start from.
            if (itemIndex_ != -1)
                for (int i = itemIndex_ + 1; i < items_->Count(); ++i)
                    if (Usable(i)) {
                        SetItemIndex(i);
                        break;
                    }
            break;
        default:
            break;
    }
}

void TskAppMenu::WMSetFocus(TMessage& m) {
    TskSkinControl::WMSetFocus(m);
    Invalidate();
}

void TskAppMenu::WMKillFocus(TMessage& m) {
    TskSkinControl::WMKillFocus(m);
    Invalidate();
}

void TskAppMenu::WndProc(TMessage& m) {
    switch (m.Msg) {
        case WM_GETDLGCODE:
            // Without this answer, dialog navigation would take the arrow keys and Tab before
            // KeyDown sees them.
            m.Result = DLGC_WANTARROWS | DLGC_WANTTAB;
            return;
        case WM_NCHITTEST: {
            // The base class answers first, and its result is replaced only in the 10-pixel corner
            // of the grip. That code makes Windows show the sizing cursor and send the press as
            // WM_NCLBUTTONDOWN.
            TskSkinControl::WndProc(m);
            if (!GripShown())
                return;
            const TPoint p = ScreenToClient(PointFromLParam(m.LParam));
            if (p.X >= Width() - kGripSide && p.X <= Width() && p.Y >= Height() - kGripSide &&
                p.Y <= Height())
                m.Result = HTBOTTOMRIGHT;
            return;
        }
        case WM_NCLBUTTONDOWN:
            // The grip sizes the form the menu lies over.
            if (m.WParam == static_cast<WPARAM>(HTBOTTOMRIGHT) && GripShown()) {
                // Sizing commands carry the edge in their low bits, numbered from 1 at HTLEFT: 17
                // - 10 + 1 = 8 is the bottom right corner. The press ends here even when there is
                // no form to size.
                if (TCustomForm* form = GetParentForm(this))
                    form->Perform(WM_SYSCOMMAND, SC_SIZE | static_cast<UINT>(HTBOTTOMRIGHT - HTLEFT + 1),
                                  m.LParam);
                return;
            }
            break;
        default:
            break;
    }
    TskSkinControl::WndProc(m);
}

}  // namespace corvane
