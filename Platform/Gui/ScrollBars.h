#pragma once
// The scroll bars a window keeps for itself, by handle: list and edit
// surfaces set them as their content moves, the skin library's scroll bars
// read them and answer with WM_HSCROLL / WM_VSCROLL.

#include "Platform/Base/ScrollInfo.h"
#include "Platform/Gui/Types.h"

namespace corvane {

// False for an unknown window or bar.
bool GetScrollInfo(HWND wnd, int bar, TScrollInfo& info);
// Returns the new position (0 for an unknown window or bar).
int SetScrollInfo(HWND wnd, int bar, const TScrollInfo& info, bool redraw = true);
int GetScrollPos(HWND wnd, int bar);
int SetScrollPos(HWND wnd, int bar, int pos, bool redraw = true);
// Shows or hides the window's bar (SB_HORZ, SB_VERT or SB_BOTH).
bool ShowScrollBar(HWND wnd, int bar, bool show);
bool IsScrollBarVisible(HWND wnd, int bar);

}  // namespace corvane
