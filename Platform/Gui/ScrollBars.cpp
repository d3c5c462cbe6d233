/*
 * Reads and changes a window's scroll bars by handle. Handle and bar are resolved by BarOf to the
 * state the control keeps, and an unknown one ends in false or 0. The position calls go through
 * GetScrollInfo and SetScrollInfo with SIF_POS alone.
 */
#include "Platform/Gui/ScrollBars.h"

#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

TScrollBarState* BarOf(HWND wnd, int bar) {
    TWinControl* control = FindControl(wnd);
    // SB_BOTH names no single state and lies above SB_CTL in the Windows numbering, so it gets
    // null here; ShowScrollBar splits it beforehand.
    if (!control || bar < SB_HORZ || bar > SB_CTL)
        return nullptr;
    return &control->ScrollBarState(bar);
}

}  // namespace

bool GetScrollInfo(HWND wnd, int bar, TScrollInfo& info) {
    TScrollBarState* state = BarOf(wnd, bar);
    if (!state)
        return false;
    state->Fill(info);
    return true;
}

int SetScrollInfo(HWND wnd, int bar, const TScrollInfo& info, bool redraw) {
    TScrollBarState* state = BarOf(wnd, bar);
    if (!state)
        return 0;
    int pos = state->Apply(info);
    if (redraw)
        InvalidateRect(wnd, nullptr, false);
    return pos;
}

int GetScrollPos(HWND wnd, int bar) {
    TScrollInfo info{SIF_POS};
    return GetScrollInfo(wnd, bar, info) ? info.nPos : 0;
}

int SetScrollPos(HWND wnd, int bar, int pos, bool redraw) {
    TScrollInfo info{SIF_POS};
    info.nPos = pos;
    return SetScrollInfo(wnd, bar, info, redraw);
}

bool ShowScrollBar(HWND wnd, int bar, bool show) {
    // The vertical bar is left alone when the horizontal call fails.
    if (bar == SB_BOTH)
        return ShowScrollBar(wnd, SB_HORZ, show) && ShowScrollBar(wnd, SB_VERT, show);
    TScrollBarState* state = BarOf(wnd, bar);
    if (!state)
        return false;
    state->SetVisible(show);
    return true;
}

bool IsScrollBarVisible(HWND wnd, int bar) {
    TScrollBarState* state = BarOf(wnd, bar);
    return state && state->Visible();
}

}  // namespace corvane
