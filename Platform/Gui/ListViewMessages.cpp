// The list view window's own handling of messages, the mouse and the keys:
// what the platform's list view does by default, after the control and
// anyone who replaced its window procedure have seen the message.

#include <algorithm>

#include "Platform/Gui/HeaderWindow.h"
#include "Platform/Gui/ListView.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

void TCustomListView::DefaultHandler(TMessage& m) {
    // A true return means the message was one of the view's own and is finished, even if its index
    // was out of range and m.Result was left as it came.
    if (HandleViewMessage(m))
        return;
    switch (m.Msg) {
        case WM_NOTIFY:
            // The sender is checked through the common TNMHdr first; the cast to the larger
            // TNMHeader holds only for notifications from the header window.
            if (auto* hdr = reinterpret_cast<const TNMHdr*>(m.LParam); hdr && hdr->hwndFrom == HeaderHandle())
                HeaderNotify(*reinterpret_cast<const TNMHeader*>(m.LParam));
            break;
        case WM_GETDLGCODE:
            // Without DLGC_WANTARROWS a dialog would use the arrow keys to move between controls
            // and KeyNavigate would not see them.
            m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
            break;
        case WM_VSCROLL:
        case WM_HSCROLL:
            ScrollBar(m.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LoWord(m.WParam), HiWord(m.WParam));
            break;
        case WM_KEYDOWN:
            KeyNavigate(m.WParam);
            break;
        case WM_LBUTTONDOWN:
            PressAt(PointFromLParam(m.LParam), m.WParam, false);
            break;
        case WM_LBUTTONDBLCLK:
            PressAt(PointFromLParam(m.LParam), m.WParam, true);
            // Runs after PressAt, so a double-click handler finds the selection already moved to
            // the pressed row.
            DblClick();
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            RightPressAt(PointFromLParam(m.LParam), m.WParam);
            break;
        case WM_LBUTTONUP:
            SetMouseCapture(false);
            if (clicked_) {
                // Cleared before Click runs, so a handler that lets further messages through
                // cannot raise a second Click for the same press.
                clicked_ = false;
                Click();
            }
            break;
        case WM_MOUSEWHEEL: {
            // The high word is signed and positive when the wheel turns away from the user, hence
            // the minus: a delta of 120 gives -1 and moves the view towards the top.
            int notches = -static_cast<std::int16_t>(HiWord(m.WParam)) / WHEEL_DELTA;
            if (viewStyle_ == vsReport)
                ScrollTo(topIndex_ + notches * WHEEL_SCROLL_LINES, scroll_.X, 0);
            else
                ScrollTo(0, scroll_.X, scroll_.Y + notches * iconSpacing_.cy);
            m.Result = 1;
            break;
        }
        default:
            TWinControl::DefaultHandler(m);
            break;
    }
}

bool TCustomListView::HandleViewMessage(TMessage& m) {
    const int w = static_cast<int>(m.WParam);
    // Checks WParam as an item index; the column messages below reuse w as a column index and make
    // their own range check.
    const bool valid = w >= 0 && w < items_->Count();
    switch (m.Msg) {
        case LVM_GETITEMCOUNT:
            m.Result = items_->Count();
            return true;
        // Left carries the part code in and a coordinate out, so it has to be read before the
        // rectangle is overwritten.
        case LVM_GETITEMRECT:
            // LParam: a rectangle whose Left names the part (LVIR_*).
            if (auto* r = reinterpret_cast<TRect*>(m.LParam); r && valid) {
                *r = Layout().ItemRect(w, r->Left);
                m.Result = 1;
            }
            return true;
        case LVM_GETSUBITEMRECT:
            // LParam: Top names the sub-item, Left the part.
            if (auto* r = reinterpret_cast<TRect*>(m.LParam); r && valid) {
                *r = Layout().SubItemRect(w, r->Top, r->Left);
                m.Result = 1;
            }
            return true;
        case LVM_HITTEST:
            // The whole record is replaced, but HitTest copies the point into its answer, so the
            // caller's pt survives.
            if (auto* info = reinterpret_cast<TLVHitTestInfo*>(m.LParam)) {
                *info = Layout().HitTest(info->pt, rowSelect_);
                m.Result = info->iItem;
            }
            return true;
        case LVM_GETCOUNTPERPAGE:
            m.Result = Layout().CountPerPage();
            return true;
        case LVM_GETTOPINDEX:
            // TopItem answers -1 for an empty list; this message reports 0 instead.
            m.Result = std::max(0, Layout().TopItem());
            return true;
        case LVM_SCROLL: {
            int dx = w, dy = static_cast<int>(m.LParam);
            // Pixels become whole rows, truncated towards zero: with a row height of 15, dy 40
            // moves two rows and dy 10 moves none.
            if (viewStyle_ == vsReport)
                ScrollTo(topIndex_ + dy / Layout().RowHeight(), scroll_.X + dx, 0);
            else
                ScrollTo(0, scroll_.X + dx, scroll_.Y + dy);
            m.Result = 1;
            return true;
        }
        case LVM_ENSUREVISIBLE:
            m.Result = EnsureVisible(w, m.LParam != 0) ? 1 : 0;
            return true;
        case LVM_GETHEADER:
            m.Result = reinterpret_cast<LRESULT>(HeaderHandle());
            return true;
        case LVM_SETICONSPACING: {
            // Packed before the assignment below, because the answer is the previous spacing. A
            // zero or negative part falls back to 75.
            LRESULT old = MakeLParam(iconSpacing_.cx, iconSpacing_.cy);
            int cx = GetXLParam(m.LParam), cy = GetYLParam(m.LParam);
            iconSpacing_ = {cx > 0 ? cx : 75, cy > 0 ? cy : 75};
            Relayout();
            m.Result = old;
            return true;
        }
        case LVM_GETITEMSPACING:
            m.Result = viewStyle_ == vsReport ? MakeLParam(0, Layout().RowHeight())
                                              : MakeLParam(iconSpacing_.cx, iconSpacing_.cy);
            return true;
        case LVM_GETSELECTEDCOUNT:
            m.Result = SelCount();
            return true;
        case LVM_GETITEMSTATE:
            // The mask limits the answer: a selected and focused item asked with LVIS_FOCUSED
            // alone reports just that bit.
            m.Result = valid ? ((items_->Item(w)->Selected() ? LVIS_SELECTED : 0) |
                                (items_->Item(w)->Focused() ? LVIS_FOCUSED : 0)) &
                                   static_cast<UINT>(m.LParam)
                             : 0;
            return true;
        case LVM_GETNEXTITEM: {
            auto flags = static_cast<UINT>(m.LParam);
            m.Result = -1;
            // The search starts after w, so -1 begins at item 0 and passing each result back walks
            // through the matches until -1 returns. With both flags set an item must satisfy both;
            // with neither, the next item matches.
            for (int i = std::max(w + 1, 0); i < items_->Count(); ++i) {
                const TListItem* item = items_->Item(i);
                if ((!(flags & LVNI_SELECTED) || item->Selected()) &&
                    (!(flags & LVNI_FOCUSED) || item->Focused())) {
                    m.Result = i;
                    break;
                }
            }
            return true;
        }
        case LVM_GETCOLUMNWIDTH:
            m.Result = w >= 0 && w < columns_->Count() ? columns_->Items(w)->Width() : 0;
            return true;
        case LVM_SETCOLUMNWIDTH:
            if (w >= 0 && w < columns_->Count())
                columns_->Items(w)->SetWidth(static_cast<int>(m.LParam));
            m.Result = 1;
            return true;
        case LVM_GETVIEWRECT:
            if (auto* r = reinterpret_cast<TRect*>(m.LParam)) {
                TSize content = Layout().ContentSize();
                *r = Bounds(-scroll_.X, -scroll_.Y, content.cx, content.cy);
                m.Result = 1;
            }
            return true;
        case LVM_GETORIGIN:
            if (auto* p = reinterpret_cast<TPoint*>(m.LParam))
                *p = scroll_;
            m.Result = viewStyle_ == vsReport ? 0 : 1;
            return true;
        case LVM_DELETEITEM:
            if (valid)
                items_->Delete(w);
            // Uses the check made before the deletion; testing w against the count again would
            // report failure after removing the last item.
            m.Result = valid ? 1 : 0;
            return true;
        case LVM_DELETEALLITEMS:
            items_->Clear();
            m.Result = 1;
            return true;
        default:
            return false;
    }
}

// --- mouse and keys -------------------------------------------------------------------------

void TCustomListView::WMLButtonDown(TMessage& m) {
    // The view's own handling comes first, so focus, selection and check boxes are up to date when
    // the base class processes the press.
    DefaultHandler(m);
    TWinControl::WMLButtonDown(m);
}

void TCustomListView::WMLButtonUp(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMLButtonUp(m);
}

void TCustomListView::WMLButtonDblClk(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMLButtonDblClk(m);
}

void TCustomListView::WMRButtonDown(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMRButtonDown(m);
}

void TCustomListView::WMMouseWheel(TMessage& m) {
    TWinControl::WMMouseWheel(m);
    // The base class goes first; the view scrolls only if the wheel message was left with a zero
    // result.
    if (!m.Result)
        DefaultHandler(m);
}

void TCustomListView::WMSize(TMessage& m) {
    TWinControl::WMSize(m);
    Relayout();
}

void TCustomListView::WMSetFocus(TMessage& m) {
    TWinControl::WMSetFocus(m);
    // With hideSelection_ set, selected items look different with and without the focus, so
    // gaining or losing it needs a repaint.
    Invalidate();
}

void TCustomListView::WMKillFocus(TMessage& m) {
    TWinControl::WMKillFocus(m);
    Invalidate();
}

void TCustomListView::CMFontChanged(TMessage& m) {
    TWinControl::CMFontChanged(m);
    // The row height depends on the text height, so a new font can change the rows per page and
    // the scroll range.
    Relayout();
}

// Either button: the list takes the focus, and a press below the rows
// clears the selection unless a modifier extends it.
TLVHitTestInfo TCustomListView::PressedRow(TPoint p, WPARAM keys) {
    if (CanFocus() && !Focused())
        SetFocus();
    // The layout is built after the focus change, so it reflects anything a focus handler altered.
    // Without rowSelect_, a press beside the first column in report view also finds no item.
    TLVHitTestInfo hit = Layout().HitTest(p, rowSelect_);
    if (hit.iItem < 0 && !(keys & (MK_CONTROL | MK_SHIFT)))
        ClearSelection();
    return hit;
}

void TCustomListView::SelectPressed(int index, WPARAM keys) {
    // Without multiSelect_ both modifiers are ignored and the press selects a single row.
    FocusAndSelect(items_->Item(index), multiSelect_ && (keys & MK_SHIFT),
                   multiSelect_ && (keys & MK_CONTROL));
    EnsureVisible(index, false);
}

void TCustomListView::PressAt(TPoint p, WPARAM keys, bool doubleClick) {
    const TLVHitTestInfo hit = PressedRow(p, keys);
    // Capture brings the button release here even when the mouse has left the window; WM_LBUTTONUP
    // gives it up again.
    SetMouseCapture(true);
    // Set before the hit is examined, so a press on empty space still leads to Click on release.
    // The second press of a double-click clears it, so its release raises none.
    clicked_ = !doubleClick;
    if (hit.iItem < 0)
        return;
    TListItem* item = items_->Item(hit.iItem);
    // A press on the check box leaves selection and focus alone. The second press of a
    // double-click does not toggle, so the pair changes the box once.
    if (checkboxes_ && (hit.flags & LVHT_ONITEMSTATEICON)) {
        if (!doubleClick)
            SetItemChecked(item, !item->Checked());
        return;
    }
    SelectPressed(hit.iItem, keys);
}

// As the platform's list view: the row under a right press is focused and
// selected (a row already among the selected keeps the selection) before the
// release asks for the context menu, so the menu acts on the row clicked.
void TCustomListView::RightPressAt(TPoint p, WPARAM keys) {
    const TLVHitTestInfo hit = PressedRow(p, keys);
    if (hit.iItem < 0)
        return;
    TListItem* item = items_->Item(hit.iItem);
    if (item->Selected()) {
        // Only the focus moves; anchor_ stays, so a later Shift press still extends from the
        // earlier row.
        SetItemState(item, LVIS_FOCUSED, LVIS_FOCUSED);
        return;
    }
    SelectPressed(hit.iItem, keys);
}

// Toggling is tested first, so Ctrl wins when Ctrl and Shift are both down. Toggling and plain
// selection move anchor_ to the item, while extending leaves it in place.
void TCustomListView::FocusAndSelect(TListItem* item, bool extend, bool toggle) {
    int index = item->Index();
    if (toggle) {
        SetItemState(item, (item->Selected() ? 0 : LVIS_SELECTED) | LVIS_FOCUSED,
                     LVIS_SELECTED | LVIS_FOCUSED);
        anchor_ = index;
        return;
    }
    // With the anchor at 5, extending to 2 selects 2 to 5 and deselects the rest; extending next
    // to 8 gives 5 to 8. Without an anchor this falls through to a plain selection, which sets
    // one.
    if (extend && anchor_ >= 0) {
        int from = std::min(anchor_, index), to = std::max(anchor_, index);
        for (int i = 0; i < items_->Count(); ++i) {
            bool inside = i >= from && i <= to;
            // Items already in the wanted state are skipped, so no state change is requested for
            // them.
            if (items_->Item(i)->Selected() != inside)
                SetItemState(items_->Item(i), inside ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        SetItemState(item, LVIS_FOCUSED, LVIS_FOCUSED);
        return;
    }
    SetSelected(item);
    SetItemState(item, LVIS_FOCUSED, LVIS_FOCUSED);
    anchor_ = index;
}

void TCustomListView::KeyNavigate(WPARAM key) {
    int count = items_->Count();
    if (count == 0)
        return;
    TListItem* focused = ItemFocused();
    if (key == VK_SPACE) {
        if (checkboxes_ && focused)
            SetItemChecked(focused, !focused->Checked());
        return;
    }
    TListViewLayout layout = Layout();
    bool report = layout.Report();
    // Left and Right do not move in report view, where across is 0; in icon view they step one
    // item and Up and Down step a full row of cells.
    int across = report ? 0 : 1;
    int down = report ? 1 : layout.ItemsPerRow();
    // Report view keeps one row of overlap: 10 rows per page move by 9. Icon view moves by whole
    // rows of cells: 4 per row and a height of 400 at spacing 75 give 4 * 5 = 20.
    int page = report ? std::max(1, layout.CountPerPage() - 1)
                      : down * std::max(1, ClientHeight() / std::max(1, iconSpacing_.cy));
    int current = focused ? focused->Index() : -1;
    int target;
    switch (key) {
        case VK_UP:
            target = current - down;
            break;
        case VK_DOWN:
            target = current + down;
            break;
        case VK_LEFT:
            target = current - across;
            break;
        case VK_RIGHT:
            target = current + across;
            break;
        case VK_PRIOR:
            target = current - page;
            break;
        case VK_NEXT:
            target = current + page;
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        default:
            return;
    }
    // With nothing focused, a navigation key, End included, starts at the first item.
    if (current < 0)
        target = 0;
    // Stops at the ends instead of wrapping: from row 3 a page of 9 up gives -6, which becomes 0.
    target = std::clamp(target, 0, count - 1);
    TShiftState shift = TWindowSystem::Instance().KeyShift();
    // Ctrl moves the focus and leaves selection and anchor_ as they are, so a later Shift move
    // extends from the old anchor.
    if (multiSelect_ && (shift & ssCtrl))
        SetItemState(items_->Item(target), LVIS_FOCUSED, LVIS_FOCUSED);
    else
        FocusAndSelect(items_->Item(target), multiSelect_ && (shift & ssShift), false);
    EnsureVisible(target, false);
}

}  // namespace corvane
