#pragma once
// The window functions the system calls by handle: sending and posting
// messages, timers, capture, window regions and opacity, positions.

#include <cstddef>
#include <cstdint>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Messages.h"
#include "Platform/Gui/Types.h"

namespace corvane {

class TWinControl;

// Runs the message through the application's hooks and the window's
// procedure now, on the calling (main) thread. 0 for an unknown handle.
LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message for the window; safe from any thread. Delivered from the
// event loop (Application->ProcessMessages in tests) if the window still
// exists then. False when the handle is unknown or there is no application.
bool PostMessage(HWND wnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
bool IsWindow(HWND wnd);
// The desktop: no control stands behind it; forms take it as their owner
// window to get a task-bar entry of their own.
HWND GetDesktopWindow();
bool IsWindowVisible(HWND wnd);
bool IsWindowEnabled(HWND wnd);
// The control behind a handle (main thread), null when unknown.
TWinControl* FindControl(HWND wnd);

// Window timers: WM_TIMER with WParam = id reaches the window every `elapse`
// ms (at least 10) until killed or the window goes away. Returns id, or 0
// for an unknown window.
std::uintptr_t SetTimer(HWND wnd, std::uintptr_t id, std::uint32_t elapse);
bool KillTimer(HWND wnd, std::uintptr_t id);

// Special insert-after values of SetWindowPos.
inline HWND HwndTop() {
    return nullptr;
}
inline HWND HwndTopmost() {
    return reinterpret_cast<HWND>(std::intptr_t{-1});
}
inline HWND HwndNoTopmost() {
    return reinterpret_cast<HWND>(std::intptr_t{-2});
}

// ShowWindow commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_SHOWNA = 8 };
// Shows or hides a window; a pop-up never takes the activation, and the
// no-activate commands leave it where it is for forms too.
bool ShowWindow(HWND wnd, int command);

HWND SetCapture(HWND wnd);
bool ReleaseCapture();
HWND GetCapture();
HWND GetFocus();
// The active top-level window (a form; never a pop-up), kept by the window
// system so that it holds offscreen too.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND wnd);
bool SetForegroundWindow(HWND wnd);
// Draws the user's eye to a top-level window (its task-bar entry) once,
// without activating it.
bool FlashWindow(HWND wnd, bool invert);
// Where the pointer is now, inside our windows or not.
TPoint GetCursorPos();
// The child-most window of ours under a screen point (top-level windows by
// their stacking, window regions and HTTRANSPARENT answers respected), null
// when the point is over none of ours.
HWND WindowFromPoint(TPoint screen);

bool GetWindowRect(HWND wnd, TRect& r);
bool GetClientRect(HWND wnd, TRect& r);
bool ClientToScreen(HWND wnd, TPoint& p);
bool ScreenToClient(HWND wnd, TPoint& p);
// Moves and sizes (and with SWP_FRAMECHANGED recomputes the non-client area
// of) a window; x, y are in its parent's client coordinates.
bool SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool InvalidateRect(HWND wnd, const TRect* r, bool erase);
bool UpdateWindow(HWND wnd);
// RDW_INVALIDATE marks `r` (the whole client area when null) for painting;
// with RDW_UPDATENOW it is painted before the call returns, alone, children
// included.
enum : UINT { RDW_INVALIDATE = 0x0001, RDW_UPDATENOW = 0x0100 };
bool RedrawWindow(HWND wnd, const TRect* r, UINT flags);

// Window shape. The window takes the region (it must not be deleted after);
// nullptr removes the shape. Coordinates are window coordinates.
bool SetWindowRgn(HWND wnd, HRGN region, bool redraw);
// A copy of the window's shape into `region`; false when it has none.
bool GetWindowRgn(HWND wnd, HRGN region);
// Constant opacity of a top-level window (255 opaque).
bool SetLayeredWindowAlpha(HWND wnd, std::uint8_t alpha);
std::uint8_t GetLayeredWindowAlpha(HWND wnd);
// The system's alert sound (a refused key).
bool MessageBeep(unsigned type);
// Per-pixel translucent top-level window: shows only `image` (32-bit,
// premultiplied alpha) at `position` (screen), scaled by `alpha`. An empty
// image returns the window to normal painting.
bool UpdateLayeredWindow(HWND wnd, const TPixelImage& image, TPoint position, std::uint8_t alpha);

// A device context over the whole window, non-client band included, valid
// until ReleaseDC; drawing shows at the next paint of the frame. Any
// windowed control has one.
HDC GetWindowDC(HWND wnd);
// Paints the window's client area with its child windows, as they look now,
// into `dc` at (0, 0). False for an unknown window or a DC without a painter.
bool PrintClient(HWND wnd, HDC dc);
void ReleaseDC(HWND wnd, HDC dc);

// The paint in progress of a window (its WM_PAINT): BeginPaint sends
// WM_ERASEBKGND the first time in a paint, as the platform's does, and gives
// the device context; null outside a paint of that window.
struct TPaintStruct {
    HDC hdc = nullptr;
    bool fErase = false;
    TRect rcPaint;
};
HDC BeginPaint(HWND wnd, TPaintStruct& ps);
void EndPaint(HWND wnd, const TPaintStruct& ps);
int SaveDC(HDC dc);
bool RestoreDC(HDC dc, int saved);
bool OffsetViewportOrg(HDC dc, int dx, int dy);
bool IntersectClipRect(HDC dc, const TRect& r);
bool ExcludeClipRect(HDC dc, const TRect& r);
// Draws `source` of top-down 32-bit BGRA rows (`width` x `height`, `stride`
// bytes apart) scaled into `dest`, opaque, straight from the caller's memory
// (nothing is copied). False when nothing could be drawn.
bool StretchDIBits(HDC dc, const TRect& dest, const TRect& source, const std::uint8_t* bits, int width,
                   int height, std::size_t stride);

}  // namespace corvane
