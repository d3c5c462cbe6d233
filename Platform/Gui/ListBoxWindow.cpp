#include "Platform/Gui/ListBoxWindow.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ScrollBars.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

namespace {

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return AsciiLower(a) < AsciiLower(b);
}

}  // namespace

TListBoxWindow::TListBoxWindow(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(csSetCaption | csDoubleClicks | csOpaque);
    SetColor(clWindow);
    SetTabStop(true);
}

void TListBoxWindow::SetWindowStyle(const TListBoxWindowStyle& style) {
    style_ = style;
    curSel_ = caret_ = anchor_ = -1;
    for (auto& e : entries_)
        e.selected = false;
    if (style_.sorted)
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const TEntry& a, const TEntry& b) { return LessIgnoringCase(a.text, b.text); });
    top_ = 0;
    UpdateScrollInfo();
    Invalidate();
}

void TListBoxWindow::Notify(int code) {
    Perform(CN_COMMAND, static_cast<WPARAM>(MakeLParam(0, code)), reinterpret_cast<LPARAM>(Handle()));
}

// --- the list messages -------------------------------------------------------------

void TListBoxWindow::DefaultHandler(TMessage& m) {
    if (HandleListMessage(m))
        return;
    switch (m.Msg) {
        case WM_GETDLGCODE:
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
            if (tracking_ && (m.WParam & MK_LBUTTON))
                DragTo(PointFromLParam(m.LParam));
            break;
        case WM_LBUTTONUP:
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
            int notches = -static_cast<std::int16_t>(HiWord(m.WParam)) / WHEEL_DELTA;
            int unit = style_.multiColumn ? Rows() : WHEEL_SCROLL_LINES;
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
    const int w = static_cast<int>(m.WParam);
    switch (m.Msg) {
        case LB_ADDSTRING:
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
            m.Result = ValidIndex(w) ? static_cast<LRESULT>(entries_[w].text.size()) : LB_ERR;
            return true;
        case LB_GETTEXT:
            // LParam: a buffer of at least LB_GETTEXTLEN + 1 bytes.
            if (!ValidIndex(w) || !m.LParam) {
                m.Result = LB_ERR;
            } else {
                const std::string& text = entries_[w].text;
                std::copy(text.begin(), text.end(), reinterpret_cast<char*>(m.LParam));
                reinterpret_cast<char*>(m.LParam)[text.size()] = '\0';
                m.Result = static_cast<LRESULT>(text.size());
            }
            return true;
        case LB_GETITEMDATA:
            m.Result = ValidIndex(w) ? static_cast<LRESULT>(entries_[w].data) : LB_ERR;
            return true;
        case LB_SETITEMDATA:
            if (ValidIndex(w))
                entries_[w].data = static_cast<std::uintptr_t>(m.LParam);
            m.Result = ValidIndex(w) ? LB_OKAY : LB_ERR;
            return true;
        case LB_GETCURSEL:
            m.Result = Multi() ? caret_ : curSel_;
            return true;
        case LB_SETCURSEL:
            m.Result = Multi() ? LB_ERR : SetCurSel(w);
            return true;
        case LB_GETSEL:
            m.Result = ValidIndex(w) ? (IsSelected(w) ? 1 : 0) : LB_ERR;
            return true;
        case LB_SETSEL:
            m.Result = SetSel(m.WParam != 0, static_cast<int>(m.LParam));
            return true;
        case LB_GETSELCOUNT:
            m.Result = Multi() ? std::count_if(entries_.begin(), entries_.end(),
                                               [](const TEntry& e) { return e.selected; })
                               : LB_ERR;
            return true;
        case LB_SELITEMRANGE:
            if (!Multi()) {
                m.Result = LB_ERR;
                return true;
            }
            for (int i = std::max(0, LoWord(m.LParam)); i <= std::min(Count() - 1, HiWord(m.LParam)); ++i)
                entries_[i].selected = m.WParam != 0;
            Invalidate();
            return true;
        case LB_GETTOPINDEX:
            m.Result = top_;
            return true;
        case LB_SETTOPINDEX:
            if (!ValidIndex(w) && !(w == 0 && Count() == 0)) {
                m.Result = LB_ERR;
                return true;
            }
            SetTop(w);
            return true;
        case LB_GETITEMRECT:
            if (!m.LParam || w < 0 || w > Count()) {
                m.Result = LB_ERR;
                return true;
            }
            *reinterpret_cast<TRect*>(m.LParam) = ItemRectOf(w);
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
            SetTop(top_);
            UpdateScrollInfo();
            Invalidate();
            return true;
        }
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
            m.Result = FindString(w, reinterpret_cast<const char*>(m.LParam), m.Msg == LB_FINDSTRINGEXACT);
            return true;
        case LB_GETCARETINDEX:
            m.Result = Multi() ? std::max(caret_, 0) : curSel_;
            return true;
        case LB_SETCARETINDEX:
            if (!ValidIndex(w)) {
                m.Result = LB_ERR;
                return true;
            }
            caret_ = w;
            MakeVisible(w);
            Invalidate();
            return true;
        case LB_SETCOLUMNWIDTH:
            columnWidth_ = std::max(1, w);
            SetTop(top_);
            Invalidate();
            return true;
        case LB_GETANCHORINDEX:
            m.Result = anchor_;
            return true;
        case LB_SETANCHORINDEX:
            anchor_ = ValidIndex(w) ? w : anchor_;
            m.Result = ValidIndex(w) ? LB_OKAY : LB_ERR;
            return true;
        default:
            return false;
    }
}

int TListBoxWindow::InsertEntry(int index, const char* text) {
    std::string s = text ? text : "";
    if (index == -2) {
        index = Count();
        if (style_.sorted)
            index = static_cast<int>(std::upper_bound(entries_.begin(), entries_.end(), s,
                                                      [](const std::string& v, const TEntry& e) {
                                                          return LessIgnoringCase(v, e.text);
                                                      }) -
                                     entries_.begin());
    } else if (index == -1) {
        index = Count();
    } else if (index < 0 || index > Count()) {
        return LB_ERR;
    }
    entries_.insert(entries_.begin() + index, TEntry{std::move(s)});
    for (int* mark : {&curSel_, &caret_, &anchor_})
        if (*mark >= index)
            ++*mark;
    UpdateScrollInfo();
    Invalidate();
    return index;
}

int TListBoxWindow::DeleteEntry(int index) {
    if (!ValidIndex(index))
        return LB_ERR;
    entries_.erase(entries_.begin() + index);
    if (curSel_ == index)
        curSel_ = -1;
    for (int* mark : {&curSel_, &caret_, &anchor_})
        if (*mark > index || *mark >= Count())
            --*mark;
    SetTop(top_);
    UpdateScrollInfo();
    Invalidate();
    return Count();
}

void TListBoxWindow::ResetContent() {
    entries_.clear();
    top_ = 0;
    curSel_ = caret_ = anchor_ = -1;
    UpdateScrollInfo();
    Invalidate();
}

int TListBoxWindow::FindString(int start, const char* text, bool exact) const {
    std::string wanted = AsciiLower(text ? text : "");
    int n = Count();
    if (n == 0)
        return LB_ERR;
    if (start < -1 || start >= n)
        start = -1;
    // The search starts after `start` and wraps round to it.
    for (int step = 1; step <= n; ++step) {
        int i = (start + step) % n;
        std::string item = AsciiLower(entries_[i].text);
        if (exact ? item == wanted : item.compare(0, wanted.size(), wanted) == 0)
            return i;
    }
    return LB_ERR;
}

int TListBoxWindow::SetCurSel(int index) {
    bool valid = ValidIndex(index);
    curSel_ = valid ? index : -1;
    caret_ = curSel_;
    if (valid)
        MakeVisible(index);
    Invalidate();
    return valid ? index : LB_ERR;
}

int TListBoxWindow::SetSel(bool select, int index) {
    if (!Multi() || (index != -1 && !ValidIndex(index)))
        return LB_ERR;
    for (int i = 0; i < Count(); ++i)
        if (index == -1 || i == index)
            entries_[i].selected = select;
    Invalidate();
    return LB_OKAY;
}

bool TListBoxWindow::IsSelected(int index) const {
    return Multi() ? entries_[index].selected : index == curSel_;
}

// --- geometry and scrolling ---------------------------------------------------------

int TListBoxWindow::Rows() const {
    return std::max(1, ClientHeight() / itemHeight_);
}

int TListBoxWindow::ColumnWidth() const {
    return std::max(1, style_.multiColumn ? columnWidth_ : ClientWidth());
}

int TListBoxWindow::VisibleColumns() const {
    return std::max(1, ClientWidth() / std::max(1, columnWidth_));
}

int TListBoxWindow::PageItems() const {
    return style_.multiColumn ? Rows() * VisibleColumns() : Rows();
}

TRect TListBoxWindow::ItemRectOf(int index) const {
    int offset = index - top_;
    if (!style_.multiColumn)
        return Bounds(0, offset * itemHeight_, ClientWidth(), itemHeight_);
    int rows = Rows();
    int column = FloorDiv(offset, rows);
    int row = offset - column * rows;
    return Bounds(column * ColumnWidth(), row * itemHeight_, ColumnWidth(), itemHeight_);
}

int TListBoxWindow::MaxTop() const {
    if (!style_.multiColumn)
        return std::max(0, Count() - Rows());
    int rows = Rows();
    int columns = (Count() + rows - 1) / rows;
    return std::max(0, columns - VisibleColumns()) * rows;
}

void TListBoxWindow::SetTop(int top) {
    top = std::clamp(top, 0, MaxTop());
    if (style_.multiColumn)
        top -= top % Rows();
    if (top != top_) {
        top_ = top;
        Invalidate();
    }
    UpdateScrollInfo();
}

void TListBoxWindow::MakeVisible(int index) {
    if (!ValidIndex(index))
        return;
    int rows = Rows();
    int unit = style_.multiColumn ? rows : 1;
    if (index < top_)
        SetTop(index - index % unit);
    else if (index >= top_ + PageItems())
        SetTop(index - index % unit - PageItems() + unit);
}

void TListBoxWindow::UpdateScrollInfo() {
    TScrollInfo info{SIF_RANGE | SIF_PAGE | SIF_POS};
    int rows = Rows();
    int bar = SB_VERT;
    bool needed = false;
    if (!style_.multiColumn) {
        info.nMax = std::max(0, Count() - 1);
        info.nPage = static_cast<std::uint32_t>(rows);
        info.nPos = top_;
        needed = Count() > rows;
    } else {
        int columns = (Count() + rows - 1) / rows;
        bar = SB_HORZ;
        info.nMax = std::max(0, columns - 1);
        info.nPage = static_cast<std::uint32_t>(VisibleColumns());
        info.nPos = top_ / rows;
        needed = columns > VisibleColumns();
    }
    SetScrollInfo(Handle(), bar, info, false);
    ShowScrollBar(Handle(), bar, needed);
    ShowScrollBar(Handle(), bar == SB_VERT ? SB_HORZ : SB_VERT, false);
}

void TListBoxWindow::Scroll(int code, int thumb, bool horizontal) {
    if (horizontal != style_.multiColumn)
        return;
    int unit = style_.multiColumn ? Rows() : 1;
    int page = PageItems();
    switch (code) {
        case SB_LINEUP:
            SetTop(top_ - unit);
            break;
        case SB_LINEDOWN:
            SetTop(top_ + unit);
            break;
        case SB_PAGEUP:
            SetTop(top_ - page);
            break;
        case SB_PAGEDOWN:
            SetTop(top_ + page);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            SetTop(thumb * unit);
            break;
        case SB_TOP:
            SetTop(0);
            break;
        case SB_BOTTOM:
            SetTop(MaxTop());
            break;
        default:
            break;
    }
}

LRESULT TListBoxWindow::ItemFromPoint(TPoint p) const {
    if (Count() == 0)
        return MakeLParam(0, 1);
    bool outside = !ClientRect().Contains(p);
    int index;
    if (!style_.multiColumn) {
        index = top_ + FloorDiv(p.Y, itemHeight_);
    } else {
        int rows = Rows();
        int row = std::clamp(FloorDiv(p.Y, itemHeight_), 0, rows - 1);
        index = top_ + FloorDiv(p.X, ColumnWidth()) * rows + row;
    }
    if (index < 0 || index >= Count()) {
        outside = true;
        index = std::clamp(index, 0, Count() - 1);
    }
    return MakeLParam(index, outside ? 1 : 0);
}

// --- mouse and keys -------------------------------------------------------------------

void TListBoxWindow::WMLButtonDown(TMessage& m) {
    DefaultHandler(m);
    TWinControl::WMLButtonDown(m);
}

void TListBoxWindow::WMLButtonUp(TMessage& m) {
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
    if (!m.Result)
        DefaultHandler(m);
}

void TListBoxWindow::WMSize(TMessage& m) {
    TWinControl::WMSize(m);
    SetTop(top_);
}

void TListBoxWindow::WMSetFocus(TMessage& m) {
    TWinControl::WMSetFocus(m);
    Invalidate();
}

void TListBoxWindow::WMKillFocus(TMessage& m) {
    TWinControl::WMKillFocus(m);
    Invalidate();
}

void TListBoxWindow::PressAt(TPoint p, WPARAM keys) {
    if (CanFocus() && !Focused())
        SetFocus();
    tracking_ = true;
    SetMouseCapture(true);
    if (Count() == 0)
        return;
    int index = LoWord(static_cast<std::uintptr_t>(ItemFromPoint(p)));
    if (style_.extendedSel) {
        if (keys & MK_SHIFT) {
            SelectRange(anchor_ < 0 ? index : anchor_, index, !(keys & MK_CONTROL));
        } else if (keys & MK_CONTROL) {
            entries_[index].selected = !entries_[index].selected;
            anchor_ = index;
        } else {
            SelectRange(index, index, true);
            anchor_ = index;
        }
        caret_ = index;
    } else if (style_.multipleSel) {
        entries_[index].selected = !entries_[index].selected;
        caret_ = anchor_ = index;
    } else {
        curSel_ = caret_ = index;
    }
    MakeVisible(index);
    Invalidate();
}

void TListBoxWindow::DragTo(TPoint p) {
    if (Count() == 0 || style_.multipleSel)
        return;
    int index = LoWord(static_cast<std::uintptr_t>(ItemFromPoint(p)));
    // Dragging past an edge scrolls one item per move.
    if (p.Y < 0 && !style_.multiColumn)
        index = std::max(0, top_ - 1);
    else if (p.Y >= ClientHeight() && !style_.multiColumn)
        index = std::min(Count() - 1, top_ + Rows());
    if (style_.extendedSel) {
        SelectRange(anchor_ < 0 ? index : anchor_, index, true);
        caret_ = index;
    } else {
        curSel_ = caret_ = index;
    }
    MakeVisible(index);
    Invalidate();
}

void TListBoxWindow::KeyNavigate(WPARAM key) {
    if (Count() == 0)
        return;
    int current = Multi() ? std::max(caret_, 0) : std::max(curSel_, 0);
    int rows = Rows();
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
            target = current - std::max(1, PageItems() - 1);
            break;
        case VK_NEXT:
            target = current + std::max(1, PageItems() - 1);
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = Count() - 1;
            break;
        case VK_SPACE:
            if (style_.multipleSel && ValidIndex(caret_)) {
                entries_[caret_].selected = !entries_[caret_].selected;
                Invalidate();
                Notify(LBN_SELCHANGE);
            }
            return;
        default:
            return;
    }
    if (!Multi() && curSel_ < 0)
        target = 0;  // the first key selects the first item
    TShiftState shift = TWindowSystem::Instance().KeyShift();
    MoveCaret(std::clamp(target, 0, Count() - 1), (shift & ssShift) != 0, (shift & ssCtrl) != 0);
}

void TListBoxWindow::MoveCaret(int index, bool extend, bool toggleOnly) {
    bool changed = true;
    if (style_.extendedSel && !toggleOnly) {
        if (!extend || anchor_ < 0)
            anchor_ = index;
        SelectRange(anchor_, index, true);
    } else if (!Multi()) {
        changed = index != curSel_;
        curSel_ = index;
    } else {
        changed = false;
    }
    caret_ = index;
    MakeVisible(index);
    Invalidate();
    if (changed)
        Notify(LBN_SELCHANGE);
}

void TListBoxWindow::SelectRange(int from, int to, bool clearOthers) {
    if (from > to)
        std::swap(from, to);
    for (int i = 0; i < Count(); ++i) {
        bool inside = i >= from && i <= to;
        if (inside || clearOthers)
            entries_[i].selected = inside;
    }
}

// --- painting -------------------------------------------------------------------------

void TListBoxWindow::PaintWindow(HDC dc) {
    for (int i = top_; i < Count(); ++i) {
        TRect r = ItemRectOf(i);
        if (r.Top >= ClientHeight() || r.Left >= ClientWidth())
            break;
        PaintItem(dc, i);
    }
}

void TListBoxWindow::PaintItem(HDC dc, int index) {
    bool selected = IsSelected(index);
    UINT state = (selected ? ODS_SELECTED : 0) | (Focused() && index == caret_ ? ODS_FOCUS : 0);
    TRect r = ItemRectOf(index);
    if (style_.ownerDraw) {
        TDrawItemStruct item{ODT_LISTBOX, 0, static_cast<UINT>(index), ODA_DRAWENTIRE, state, Handle(),
                             dc,          r, entries_[index].data};
        Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
        return;
    }
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.Brush().SetColor(selected ? clHighlight : Color());
    canvas.FillRect(r);
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(selected ? clHighlightText : Font().Color());
    canvas.Brush().SetStyle(bsClear);
    TRect text = r;
    text.Left += 2;
    canvas.DrawText(entries_[index].text, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (state & ODS_FOCUS)
        canvas.DrawFocusRect(r);
    canvas.SetHandle(nullptr);
}

}  // namespace corvane
