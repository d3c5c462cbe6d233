/*
 * Implements the list box window itself: it answers the LB_ messages, turns mouse and keys into
 * selection changes, scrolls and paints. DefaultHandler offers a message to HandleListMessage
 * first and treats the rest as input. Items and selection live in entries_, the scroll position in
 * top_, and Geometry() combines them with the client size whenever a position is needed. Code that
 * changes the item count or a size must bring top_ and the scroll bars up to date afterwards.
 * Selection changes made by the user are reported through Notify; those made by LB_ messages are
 * not.
 */
#include "Platform/Gui/ListBoxWindow.h"

#include <algorithm>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

TListBoxWindow::TListBoxWindow(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(csSetCaption | csDoubleClicks | csOpaque);
    SetColor(clWindow);
    SetTabStop(true);
}

void TListBoxWindow::SetWindowStyle(const TListBoxWindowStyle& style) {
    style_ = style;
    // SetMulti also clears the selection, which has to come before the sort: sorting moves the
    // entries but would leave the current item, caret and anchor at their old indexes.
    entries_.SetMulti(style.multipleSel || style.extendedSel);
    if (style_.sorted)
        entries_.Sort();
    top_ = 0;
    UpdateScrollInfo();
    Invalidate();
}

void TListBoxWindow::Notify(int code) {
    // Packed like WM_COMMAND, with the code in the high word and the handle in LParam, but
    // performed on the control itself.
    Perform(CN_COMMAND, static_cast<WPARAM>(MakeLParam(0, code)), reinterpret_cast<LPARAM>(Handle()));
}

// --- the list messages -------------------------------------------------------------

void TListBoxWindow::DefaultHandler(TMessage& m) {
    if (HandleListMessage(m))
        return;
    switch (m.Msg) {
        case WM_GETDLGCODE:
            // Asks for the arrow keys, which dialog navigation would otherwise take.
            m.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
            break;
        case WM_VSCROLL:
        case WM_HSCROLL:
            Scroll(LoWord(m.WParam), HiWord(m.WParam), m.Msg == WM_HSCROLL);
            break;
        case WM_KEYDOWN:
            KeyNavigate(m.WParam);
            break;
        case WM_LBUTTONDOWN:
            PressAt(PointFromLParam(m.LParam), m.WParam);
            break;
        case WM_MOUSEMOVE:
            // A drag counts only if the press began in this list and the button is still down.
            if (tracking_ && (m.WParam & MK_LBUTTON))
                DragTo(PointFromLParam(m.LParam));
            break;
        case WM_LBUTTONUP:
            // The selection is reported on release, so a drag across ten items gives one
            // LBN_SELCHANGE. It is sent even if the press left the selection as it was.
            if (tracking_) {
                tracking_ = false;
                SetMouseCapture(false);
                if (Count() > 0)
                    Notify(LBN_SELCHANGE);
            }
            break;
        case WM_LBUTTONDBLCLK:
            Notify(LBN_DBLCLK);
            break;
        case WM_MOUSEWHEEL: {
            // The high word is a signed delta, positive when the wheel turns away from the user,
            // hence the minus: 120 gives -1 and moves the top index up. A multi-column list moves
            // one column per notch.
            int notches = -static_cast<std::int16_t>(HiWord(m.WParam)) / WHEEL_DELTA;
            int unit = style_.multiColumn ? Geometry().Rows() : WHEEL_SCROLL_LINES;
            SetTop(top_ + notches * unit);
            m.Result = 1;
            break;
        }
        default:
            TWinControl::DefaultHandler(m);
            break;
    }
}

bool TListBoxWindow::HandleListMessage(TMessage& m) {
    // Narrowing to int turns an index sent as static_cast<WPARAM>(-1) back into -1.
    const int w = static_cast<int>(m.WParam);
    switch (m.Msg) {
        case LB_ADDSTRING:
            // -2 marks an LB_ADDSTRING for InsertEntry, because -1 already means "at the end" for
            // LB_INSERTSTRING.
            m.Result = InsertEntry(-2, reinterpret_cast<const char*>(m.LParam));
            return true;
        case LB_INSERTSTRING:
            m.Result = InsertEntry(w, reinterpret_cast<const char*>(m.LParam));
            return true;
        case LB_DELETESTRING:
            m.Result = DeleteEntry(w);
            return true;
        case LB_RESETCONTENT:
            ResetContent();
            return true;
        case LB_GETCOUNT:
            m.Result = Count();
            return true;
        case LB_GETTEXTLEN:
            m.Result = ValidIndex(w) ? static_cast<LRESULT>(entries_.Text(w).size()) : LB_ERR;
            return true;
        case LB_GETTEXT:
            // LParam: a buffer of at least LB_GETTEXTLEN + 1 bytes.
            if (!ValidIndex(w) || !m.LParam) {
                m.Result = LB_ERR;
            } else {
                const std::string& text = entries_.Text(w);
                std::copy(text.begin(), text.end(), reinterpret_cast<char*>(m.LParam));
                reinterpret_cast<char*>(m.LParam)[text.size()] = '\0';
                m.Result = static_cast<LRESULT>(text.size());
            }
            return true;
        case LB_GETITEMDATA:
            m.Result = ValidIndex(w) ? static_cast<LRESULT>(entries_.Data(w)) : LB_ERR;
            return true;
        case LB_SETITEMDATA:
            if (ValidIndex(w))
                entries_.SetData(w, static_cast<std::uintptr_t>(m.LParam));
            m.Result = ValidIndex(w) ? LB_OKAY : LB_ERR;
            return true;
        case LB_GETCURSEL:
            // A multiple selection has no single current item, so the caret stands in for it.
            m.Result = Multi() ? entries_.caret : entries_.curSel;
            return true;
        case LB_SETCURSEL:
            m.Result = Multi() ? LB_ERR : SetCurSel(w);
            return true;
        case LB_GETSEL:
            m.Result = ValidIndex(w) ? (entries_.IsSelected(w) ? 1 : 0) : LB_ERR;
            return true;
        case LB_SETSEL:
            // This message carries the flag in WParam and the index in LParam, unlike its
            // neighbours.
            m.Result = SetSel(m.WParam != 0, static_cast<int>(m.LParam));
            return true;
        case LB_GETSELCOUNT:
            m.Result = Multi() ? entries_.MarkedCount() : LB_ERR;
            return true;
        case LB_SELITEMRANGE:
            if (!Multi()) {
                m.Result = LB_ERR;
                return true;
            }
            // The low word is the first item and the high word the last, both included; the part
            // beyond the last item is ignored.
            for (int i = std::max(0, LoWord(m.LParam)); i <= std::min(Count() - 1, HiWord(m.LParam)); ++i)
                entries_.SetMark(i, m.WParam != 0);
            Invalidate();
            return true;
        case LB_GETTOPINDEX:
            m.Result = top_;
            return true;
        case LB_SETTOPINDEX:
            // Index 0 is accepted for an empty list, so scrolling to the start works without
            // items.
            if (!ValidIndex(w) && !(w == 0 && Count() == 0)) {
                m.Result = LB_ERR;
                return true;
            }
            SetTop(w);
            return true;
        case LB_GETITEMRECT:
            // An index equal to Count is allowed and gives the slot just after the last item.
            if (!m.LParam || w < 0 || w > Count()) {
                m.Result = LB_ERR;
                return true;
            }
            *reinterpret_cast<TRect*>(m.LParam) = Geometry().ItemRect(w);
            m.Result = 1;
            return true;
        case LB_ITEMFROMPOINT:
            m.Result = ItemFromPoint(PointFromLParam(m.LParam));
            return true;
        case LB_GETITEMHEIGHT:
            m.Result = itemHeight_;
            return true;
        case LB_SETITEMHEIGHT: {
            int h = LoWord(static_cast<std::uintptr_t>(m.LParam));
            if (h <= 0 || h > 255) {
                m.Result = LB_ERR;
                return true;
            }
            itemHeight_ = h;
            // A new height changes how many rows fit, so the old top may be too large: with 20
            // items in 160 pixels, going from height 16 to 8 lowers the largest top from 10 to 0.
            SetTop(top_);
            UpdateScrollInfo();
            Invalidate();
            return true;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            // WParam is the item before the first one tried, and the search wraps round to it.
            if (const char* text = reinterpret_cast<const char*>(m.LParam); text && Count() > 0)
                m.Result = entries_.Find(w, text, m.Msg == LB_FINDSTRINGEXACT);
            else
                m.Result = LB_ERR;
            return true;
        case LB_GETCARETINDEX:
            m.Result = Multi() ? std::max(entries_.caret, 0) : entries_.curSel;
            return true;
        case LB_SETCARETINDEX:
            if (!ValidIndex(w)) {
                m.Result = LB_ERR;
                return true;
            }
            // Moves only the focus frame; marks and the current item stay as they are.
            entries_.caret = w;
            MakeVisible(w);
            Invalidate();
            return true;
        case LB_SETCOLUMNWIDTH:
            columnWidth_ = std::max(1, w);
            // SetTop refreshes the scroll bars too, since the width decides how many columns are
            // visible.
            SetTop(top_);
            Invalidate();
            return true;
        case LB_GETANCHORINDEX:
            m.Result = entries_.anchor;
            return true;
        case LB_SETANCHORINDEX:
            entries_.anchor = ValidIndex(w) ? w : entries_.anchor;
            m.Result = ValidIndex(w) ? LB_OKAY : LB_ERR;
            return true;
        default:
            return false;
    }
}

int TListBoxWindow::InsertEntry(int index, const char* text) {
    // Only an added string is sorted; an inserted one keeps the index it was given. A null text is
    // stored as an empty one.
    bool sorted = index == -2 && style_.sorted;
    index = entries_.Insert(index == -2 ? -1 : index, text ? text : "", sorted);
    if (index < 0)
        return LB_ERR;
    UpdateScrollInfo();
    Invalidate();
    return index;
}

int TListBoxWindow::DeleteEntry(int index) {
    if (!entries_.Delete(index))
        return LB_ERR;
    // With fewer items the old top may lie past the last page, so it is clamped again. The result
    // is the number of items left.
    SetTop(top_);
    UpdateScrollInfo();
    Invalidate();
    return Count();
}

void TListBoxWindow::ResetContent() {
    entries_.Clear();
    top_ = 0;
    UpdateScrollInfo();
    Invalidate();
}

int TListBoxWindow::SetCurSel(int index) {
    bool valid = ValidIndex(index);
    // An index out of range, such as -1, clears the selection and still returns LB_ERR. The caret
    // follows the current item so that the focus frame is drawn on it.
    entries_.curSel = valid ? index : -1;
    entries_.caret = entries_.curSel;
    if (valid)
        MakeVisible(index);
    Invalidate();
    return valid ? index : LB_ERR;
}

int TListBoxWindow::SetSel(bool select, int index) {
    if (!Multi() || (index != -1 && !ValidIndex(index)))
        return LB_ERR;
    // -1 applies to all items. Caret, anchor and scroll position are left alone.
    if (index == -1)
        entries_.MarkAll(select);
    else
        entries_.SetMark(index, select);
    Invalidate();
    return LB_OKAY;
}

// --- geometry and scrolling ---------------------------------------------------------

TListBoxGeometry TListBoxWindow::Geometry() const {
    // The values must follow the field order of TListBoxGeometry. The result is a copy, so take a
    // new one after changing top_ or the items.
    return {ClientWidth(), ClientHeight(), itemHeight_, columnWidth_, style_.multiColumn, Count(), top_};
}

void TListBoxWindow::SetTop(int top) {
    top = Geometry().ClampTop(top);
    if (top != top_) {
        top_ = top;
        Invalidate();
    }
    // Runs even when the top stays the same, because callers use SetTop(top_) to refresh the bars
    // after a change of size or count.
    UpdateScrollInfo();
}

void TListBoxWindow::MakeVisible(int index) {
    if (!ValidIndex(index))
        return;
    int rows = Geometry().Rows();
    // A multi-column list scrolls by whole columns, so the index is first rounded down to its
    // column's first item.
    int unit = style_.multiColumn ? rows : 1;
    if (index < top_)
        SetTop(index - index % unit);
    else if (index >= top_ + Geometry().PageItems())
        SetTop(index - index % unit - Geometry().PageItems() + unit);
}

void TListBoxWindow::UpdateScrollInfo() {
    TScrollInfo info{SIF_RANGE | SIF_PAGE | SIF_POS};
    int rows = Geometry().Rows();
    int bar = SB_VERT;
    bool needed = false;
    if (!style_.multiColumn) {
        info.nMax = std::max(0, Count() - 1);
        info.nPage = static_cast<std::uint32_t>(rows);
        info.nPos = top_;
        needed = Count() > rows;
    } else {
        // The horizontal bar counts columns, not items, with a part-filled column rounded up: 12
        // items in 5 rows make 3. Scroll converts its position back to items.
        int columns = (Count() + rows - 1) / rows;
        bar = SB_HORZ;
        info.nMax = std::max(0, columns - 1);
        info.nPage = static_cast<std::uint32_t>(Geometry().VisibleColumns());
        info.nPos = top_ / rows;
        needed = columns > Geometry().VisibleColumns();
    }
    SetScrollInfo(Handle(), bar, info, false);
    ShowScrollBar(Handle(), bar, needed);
    // Hides the bar of the other direction, which may remain from before multiColumn was switched.
    ShowScrollBar(Handle(), bar == SB_VERT ? SB_HORZ : SB_VERT, false);
}

void TListBoxWindow::Scroll(int code, int thumb, bool horizontal) {
    // Only the bar that matches the layout scrolls the list.
    if (horizontal != style_.multiColumn)
        return;
    // Several columns scroll a column (its rows) at a time.
    const int unit = style_.multiColumn ? Geometry().Rows() : 1;
    const TScrollSteps steps{
        .Pos = top_, .Line = unit, .Page = Geometry().PageItems(), .Last = Geometry().MaxTop()};
    // The thumb position is in bar units, so it is multiplied by the rows of a column: thumb 2
    // with 5 rows is item 10. Codes that yield no position leave the list where it is.
    if (const std::optional<int> top = ScrollCodePosition(code, thumb * unit, steps))
        SetTop(*top);
}

LRESULT TListBoxWindow::ItemFromPoint(TPoint p) const {
    bool outside = true;
    int index = Geometry().ItemFromPoint(p, outside);
    // The index goes in the low word and the outside flag in the high word. An empty list gives 0
    // with the flag set, so callers have to check Count() first.
    return MakeLParam(std::max(index, 0), outside ? 1 : 0);
}

// --- mouse and keys -------------------------------------------------------------------

void TListBoxWindow::WMLButtonDown(TMessage& m) {
    // The list acts before the inherited handling, so code run from there already sees the new
    // selection.
    DefaultHandler(m);
    TWinControl::WMLButtonDown(m);
}

void TListBoxWindow::WMLButtonUp(TMessage& m) {
    // LBN_SELCHANGE therefore goes out before the inherited handling of the release.
    DefaultHandler(m);
    TWinControl::WMLButtonUp(m);
}

void TListBoxWindow::WMLButtonDblClk(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMLButtonDblClk(m);
}

void TListBoxWindow::WMMouseMove(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMMouseMove(m);
}

void TListBoxWindow::WMMouseWheel(TMessage& m) {
    TWinControl::WMMouseWheel(m);
    // The order is reversed for the wheel: the list scrolls only if the inherited handling left
    // the result at 0.
    if (!m.Result)
        DefaultHandler(m);
}

void TListBoxWindow::WMSize(TMessage& m) {
    TWinControl::WMSize(m);
    // Uses the new client size, so it has to follow the inherited call. A larger window can lower
    // the largest top index.
    SetTop(top_);
}

void TListBoxWindow::WMSetFocus(TMessage& m) {
    TWinControl::WMSetFocus(m);
    // The focus frame is painted only while the list has the focus, so gaining or losing it needs
    // a repaint.
    Invalidate();
}

void TListBoxWindow::WMKillFocus(TMessage& m) {
    TWinControl::WMKillFocus(m);
    Invalidate();
}

void TListBoxWindow::PressAt(TPoint p, WPARAM keys) {
    if (CanFocus() && !Focused())
        SetFocus();
    // Set even for an empty list, so that the release ends the capture taken here. Capture keeps
    // the moves coming once the pointer leaves the window.
    tracking_ = true;
    SetMouseCapture(true);
    if (Count() == 0)
        return;
    // The outside flag is dropped, so a press below the last item picks the nearest one.
    int index = LoWord(static_cast<std::uintptr_t>(ItemFromPoint(p)));
    if (style_.extendedSel) {
        if (keys & MK_SHIFT) {
            // Shift leaves the anchor in place, so each Shift click spans from the same start:
            // with anchor 3, a click on 7 marks 3 to 7 and a later one on 5 marks 3 to 5. Ctrl
            // with Shift keeps the other marks.
            entries_.MarkRange(entries_.anchor < 0 ? index : entries_.anchor, index, !(keys & MK_CONTROL));
        } else if (keys & MK_CONTROL) {
            entries_.Toggle(index);
            entries_.anchor = index;
        } else {
            entries_.MarkRange(index, index, true);
            entries_.anchor = index;
        }
        entries_.caret = index;
    } else if (style_.multipleSel) {
        entries_.Toggle(index);
        entries_.caret = entries_.anchor = index;
    } else {
        entries_.curSel = entries_.caret = index;
    }
    MakeVisible(index);
    Invalidate();
}

void TListBoxWindow::DragTo(TPoint p) {
    // In a multipleSel list a press toggles one item, and dragging on does nothing.
    if (Count() == 0 || style_.multipleSel)
        return;
    int index = LoWord(static_cast<std::uintptr_t>(ItemFromPoint(p)));
    // Dragging past an edge scrolls one item per move.
    if (p.Y < 0 && !style_.multiColumn)
        index = std::max(0, top_ - 1);
    else if (p.Y >= ClientHeight() && !style_.multiColumn)
        index = std::min(Count() - 1, top_ + Geometry().Rows());
    if (style_.extendedSel) {
        // The range is rebuilt from the anchor on each move, so dragging back unmarks the items
        // left behind.
        entries_.MarkRange(entries_.anchor < 0 ? index : entries_.anchor, index, true);
        entries_.caret = index;
    } else {
        entries_.curSel = entries_.caret = index;
    }
    // This does the scrolling past an edge: with top 4 and 10 rows, a pointer below the window
    // picks item 14, and the top becomes 5.
    MakeVisible(index);
    Invalidate();
}

void TListBoxWindow::KeyNavigate(WPARAM key) {
    if (Count() == 0)
        return;
    // Without a caret or current item, movement is reckoned from item 0.
    int current = Multi() ? std::max(entries_.caret, 0) : std::max(entries_.curSel, 0);
    int rows = Geometry().Rows();
    // Left and Right cross a whole column, or move one item when there is only one column.
    int step = style_.multiColumn ? rows : 1;
    int target;
    switch (key) {
        case VK_UP:
            target = current - 1;
            break;
        case VK_DOWN:
            target = current + 1;
            break;
        case VK_LEFT:
            target = current - step;
            break;
        case VK_RIGHT:
            target = current + step;
            break;
        case VK_PRIOR:
            // A page move is one item short of a page, so that an item of the old page stays in
            // view, but it is at least 1.
            target = current - std::max(1, Geometry().PageItems() - 1);
            break;
        case VK_NEXT:
            target = current + std::max(1, Geometry().PageItems() - 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = Count() - 1;
            break;
        case VK_SPACE:
            // Space toggles the caret item in a multipleSel list and never moves the caret.
            if (style_.multipleSel && ValidIndex(entries_.caret)) {
                entries_.Toggle(entries_.caret);
                Invalidate();
                Notify(LBN_SELCHANGE);
            }
            return;
        default:
            return;
    }
    // Without this, Down in a list with no selection would go to item 1, as the missing current
    // item was taken as 0.
    if (!Multi() && entries_.curSel < 0)
        target = 0;  // the first key selects the first item
    TShiftState shift = TWindowSystem::Instance().KeyShift();
    MoveCaret(std::clamp(target, 0, Count() - 1), (shift & ssShift) != 0, (shift & ssCtrl) != 0);
}

void TListBoxWindow::MoveCaret(int index, bool extend, bool toggleOnly) {
    bool changed = true;
    // In an extended list a plain move sets the anchor and marks just that item, Shift marks from
    // the old anchor, and Ctrl moves the caret alone. A multipleSel list also moves only the
    // caret, so neither of those last two notifies.
    if (style_.extendedSel && !toggleOnly) {
        if (!extend || entries_.anchor < 0)
            entries_.anchor = index;
        entries_.MarkRange(entries_.anchor, index, true);
    } else if (!Multi()) {
        // A single selection reports only a real change, so pressing Down on the last item is
        // silent.
        changed = index != entries_.curSel;
        entries_.curSel = index;
    } else {
        changed = false;
    }
    entries_.caret = index;
    MakeVisible(index);
    Invalidate();
    // Notifies last, so the handler finds selection, caret and scroll position settled.
    if (changed)
        Notify(LBN_SELCHANGE);
}

// --- painting -------------------------------------------------------------------------

void TListBoxWindow::PaintWindow(HDC dc) {
    for (int i = top_; i < Count(); ++i) {
        TRect r = Geometry().ItemRect(i);
        // Items run down and then across, so the first one starting beyond the bottom or right
        // edge ends the loop; one that is partly visible is still drawn.
        if (r.Top >= ClientHeight() || r.Left >= ClientWidth())
            break;
        PaintItem(dc, i);
    }
}

void TListBoxWindow::PaintItem(HDC dc, int index) {
    bool selected = entries_.IsSelected(index);
    UINT state = (selected ? ODS_SELECTED : 0) | (Focused() && index == entries_.caret ? ODS_FOCUS : 0);
    TRect r = Geometry().ItemRect(index);
    if (style_.ownerDraw) {
        // The record lives on the stack and is valid only during the Perform call. An owner-drawn
        // list paints nothing of its own, not even the focus frame, so the state flags tell the
        // handler what to show.
        TDrawItemStruct item{ODT_LISTBOX, 0, static_cast<UINT>(index), ODA_DRAWENTIRE, state, Handle(),
                             dc,          r, entries_.Data(index)};
        Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        return;
    }
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush().SetColor(selected ? clHighlight : Color());
    canvas.FillRect(r);
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(selected ? clHighlightText : Font().Color());
    // Cleared only after FillRect has used the brush's colour, so the text goes over the filled
    // background.
    canvas.Brush().SetStyle(bsClear);
    TRect text = r;
    // Only the text is indented; the fill and the focus frame cover the whole rectangle.
    // DT_NOPREFIX shows an ampersand as it is.
    text.Left += 2;
    canvas.DrawText(entries_.Text(index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (state & ODS_FOCUS)
        canvas.DrawFocusRect(r);
    // The canvas only borrows the caller's device context, so it lets go of it before being
    // destroyed.
    canvas.SetHandle(nullptr);
}

}  // namespace corvane
