/*
 * Offers a C-style window API in the manner of Win32 on top of controls and Qt. Functions that
 * take a window handle look it up in TWindowSystem and pass the work to the control found there;
 * for an unknown handle they mostly do nothing and return false, 0 or null. Messages, timers,
 * capture, focus and activation are kept by TWindowSystem, while the drawing functions act on the
 * QPainter inside the device context. Handles may go stale at any time, so code that runs later
 * holds the handle and not the control.
 */
#include "Platform/Gui/Windows.h"

#include <QApplication>
#include <QCursor>
#include <QVariant>
#include <QWidget>

#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/RegionData.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"

namespace corvane {

namespace {

TWinControl* Find(HWND wnd) {
    return TWindowSystem::Instance().Find(wnd);
}
// Only top-level windows (forms and pop-ups) can be layered.
TWinControl* FindTopLevel(HWND wnd) {
    TWinControl* c = Find(wnd);
    // A pop-up may have a parent and still counts, since it has a top-level window of its own.
    return c && (!c->Parent() || c->IsPopup()) ? c : nullptr;
}

}  // namespace

LRESULT SendMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* target = Find(wnd);
    if (!target)
        return 0;
    // Result starts at 0, which is what the caller gets when nobody answers.
    TMessage m{msg, wParam, lParam, 0};
    return TWindowSystem::Instance().Deliver(target, m);
}

bool PostMessage(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return TWindowSystem::Instance().Post(wnd, TMessage{msg, wParam, lParam, 0});
}

bool IsWindow(HWND wnd) {
    return TWindowSystem::Instance().Exists(wnd);
}

HWND GetDesktopWindow() {
    // Below the first handle the window system gives out, so never a control's.
    return reinterpret_cast<HWND>(std::uintptr_t{0x10});
}

bool IsWindowVisible(HWND wnd) {
    TWinControl* c = Find(wnd);
    return c && c->Showing();
}

bool IsWindowEnabled(HWND wnd) {
    TWinControl* c = Find(wnd);
    return c && c->Enabled();
}

TWinControl* FindControl(HWND wnd) {
    return Find(wnd);
}

std::uintptr_t SetTimer(HWND wnd, std::uintptr_t id, std::uint32_t elapse) {
    if (!Find(wnd))
        return 0;
    auto& ws = TWindowSystem::Instance();
    // The callback captures the handle, not the control, and looks it up at each firing, because
    // the control may be destroyed between two ticks.
    ws.Timers().Set(wnd, id, elapse, [wnd, id] {
        if (TWinControl* target = TWindowSystem::Instance().Find(wnd)) {
            TMessage m{WM_TIMER, id, 0, 0};
            TWindowSystem::Instance().Deliver(target, m);
        } else {
            TWindowSystem::Instance().Timers().Kill(wnd, id);
        }
    });
    // The new timer may be due before the one the event loop is waiting for.
    ws.RearmTimers();
    return id;
}

bool KillTimer(HWND wnd, std::uintptr_t id) {
    auto& ws = TWindowSystem::Instance();
    bool killed = ws.Timers().Kill(wnd, id);
    ws.RearmTimers();
    return killed;
}

HWND SetCapture(HWND wnd) {
    auto& ws = TWindowSystem::Instance();
    // The capture may belong to a control without a window; there is no handle to report for it,
    // so the result is null.
    auto* old = dynamic_cast<TWinControl*>(ws.CaptureControl());
    // A null or unknown handle finds no control, which ends the capture.
    ws.SetCaptureControl(Find(wnd));
    return old ? old->Handle() : nullptr;
}

bool ReleaseCapture() {
    TWindowSystem::Instance().SetCaptureControl(nullptr);
    return true;
}

HWND GetCapture() {
    auto* c = dynamic_cast<TWinControl*>(TWindowSystem::Instance().CaptureControl());
    return c ? c->Handle() : nullptr;
}

HWND HandleOfWidget(QWidget* widget) {
    // Inner widgets may carry no handle, so the nearest ancestor that has one decides which
    // control the widget belongs to.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant v = w->property("corvaneHandle");
        if (v.isValid())
            return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(v.toULongLong()));
    }
    return nullptr;
}

HWND GetFocus() {
    HWND focus = TWindowSystem::Instance().Focus();
    // MoveFocus stores whatever handle it is given, so it is checked here before it is handed out.
    return IsWindow(focus) ? focus : nullptr;
}

HWND GetActiveWindow() {
    HWND active = TWindowSystem::Instance().Active();
    return IsWindow(active) ? active : nullptr;
}

HWND SetActiveWindow(HWND wnd) {
    // Read first, since the activation below changes it.
    HWND old = GetActiveWindow();
    TWinControl* c = Find(wnd);
    // A child's handle activates the form it sits in; pop-ups are left out because they never
    // become the active window.
    if (auto* form = dynamic_cast<TCustomForm*>(c ? c->TopLevel() : nullptr); form && !form->IsPopup())
        form->ActivateWindow(WA_ACTIVE);
    return old;
}

bool SetForegroundWindow(HWND wnd) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    SetActiveWindow(wnd);
    c->Widget()->window()->raise();
    return true;
}

bool FlashWindow(HWND wnd, bool /*invert*/) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    constexpr int kOneFlashMs = 500;
    // The time limit ends the alert by itself; with 0 it would last until the window is activated.
    QApplication::alert(c->Widget()->window(), kOneFlashMs);
    return true;
}

TPoint GetCursorPos() {
    return TWindowSystem::Instance().CursorPos();
}

HWND WindowFromPoint(TPoint screen) {
    auto& ws = TWindowSystem::Instance();
    // A copy: hit tests may show or hide windows.
    std::vector<HWND> stack = ws.Stack();
    // Topmost windows are all tried before ordinary ones, each pass from the end of the stack,
    // where the highest window is. With the stack A (topmost), B, C the order is A, C, B.
    for (bool topmostPass : {true, false}) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            TWinControl* c = Find(*it);
            // The handle is looked up again because an earlier hit test may have destroyed the
            // window. Transparent windows are skipped, so the point falls through to what lies
            // below.
            if (!c || (c->IsTopmost() != topmostPass) || (c->WindowParams().ExStyle & WS_EX_TRANSPARENT))
                continue;
            if (TWinControl* found = c->WindowAtPoint(screen))
                return found->Handle();
        }
    }
    return nullptr;
}

bool ShowWindow(HWND wnd, int command) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    // The result is the state before the call, not success: false means either that the window was
    // hidden or that there is none.
    bool wasVisible = c->Widget()->isVisible();
    c->ShowWindow(command != SW_HIDE, command != SW_SHOWNOACTIVATE && command != SW_SHOWNA);
    return wasVisible;
}

bool GetWindowRect(HWND wnd, TRect& r) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    // Mapping the widget's corner gives screen coordinates for child windows too, whose Left and
    // Top are relative to the parent.
    QPoint p = c->Widget()->mapToGlobal(QPoint(0, 0));
    r = Bounds(p.x(), p.y(), c->Width(), c->Height());
    return true;
}

bool GetClientRect(HWND wnd, TRect& r) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    r = c->ClientRect();
    return true;
}

bool ClientToScreen(HWND wnd, TPoint& p) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    p = c->ClientToScreen(p);
    return true;
}

bool ScreenToClient(HWND wnd, TPoint& p) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    p = c->ScreenToClient(p);
    return true;
}

bool SetWindowPos(HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    // Parts the flags exclude are filled with the current values, so one SetBounds serves every
    // case: with SWP_NOSIZE a 300 x 200 window moved to 10, 20 stays 300 x 200.
    if (flags & SWP_NOMOVE) {
        x = c->Left();
        y = c->Top();
    }
    if (flags & SWP_NOSIZE) {
        cx = c->Width();
        cy = c->Height();
    }
    // Only the two special values act on the stacking; another window's handle as insertAfter
    // leaves it as it is.
    if (!(flags & SWP_NOZORDER) && (insertAfter == HwndTopmost() || insertAfter == HwndNoTopmost()))
        c->SetTopmost(insertAfter == HwndTopmost());
    c->SetBounds(x, y, cx, cy);
    if (flags & SWP_FRAMECHANGED)
        c->FrameChanged();
    // Shown after the new bounds are set, so the window appears in its final place.
    if (flags & SWP_SHOWWINDOW)
        c->ShowWindow(true, !(flags & SWP_NOACTIVATE));
    if (flags & SWP_HIDEWINDOW)
        c->ShowWindow(false);
    return true;
}

bool InvalidateRect(HWND wnd, const TRect* r, bool) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    if (r)
        c->InvalidateRect(*r);
    else
        c->Invalidate();
    return true;
}

bool UpdateWindow(HWND wnd) {
    TWinControl* c = Find(wnd);
    if (!c)
        return false;
    c->Repaint();
    return true;
}

bool RedrawWindow(HWND wnd, const TRect* r, UINT flags) {
    TWinControl* c = Find(wnd);
    // Without RDW_INVALIDATE nothing is redrawn, and the result just tells whether the window
    // exists.
    if (!c || !(flags & RDW_INVALIDATE))
        return c != nullptr;
    // Without RDW_UPDATENOW the area is marked and painted later; the code below paints before it
    // returns.
    if (!(flags & RDW_UPDATENOW))
        return InvalidateRect(wnd, r, true);
    if (!r) {
        c->Repaint();
        return true;
    }
    if (c->ClientWidget()->isVisible())
        c->ClientWidget()->repaint(ToQRect(*r));
    return true;
}

bool SetWindowRgn(HWND wnd, HRGN region, bool redraw) {
    TWinControl* c = Find(wnd);
    if (!c) {
        // The region is taken over even when the call fails, so the caller must not delete it
        // afterwards.
        DeleteRegion(region);
        return false;
    }
    c->SetWindowRegion(region);
    if (redraw)
        c->Invalidate();
    return true;
}

bool GetWindowRgn(HWND wnd, HRGN region) {
    TWinControl* c = Find(wnd);
    if (!c || !c->WindowRegion() || !region)
        return false;
    // Assigned into the caller's own region object; the window keeps its own.
    region->region = c->WindowRegion()->region;
    return true;
}

bool SetLayeredWindowAlpha(HWND wnd, std::uint8_t alpha) {
    TWinControl* window = FindTopLevel(wnd);
    if (!window)
        return false;
    window->SetOpacity(alpha);
    return true;
}

std::uint8_t GetLayeredWindowAlpha(HWND wnd) {
    TWinControl* window = FindTopLevel(wnd);
    // 255 is fully opaque, and also the answer for a window that cannot be layered.
    return window ? window->Opacity() : 255;
}

bool UpdateLayeredWindow(HWND wnd, const TPixelImage& image, TPoint position, std::uint8_t alpha) {
    TWinControl* window = FindTopLevel(wnd);
    if (!window)
        return false;
    // An empty image has no size to give the window, so the position is not applied either.
    if (!image.Empty())
        window->SetBounds(position.X, position.Y, image.Width(), image.Height());
    window->SetLayeredImage(image, alpha);
    return true;
}

HDC GetWindowDC(HWND wnd) {
    TWinControl* c = Find(wnd);
    return c ? c->CreateWindowDC() : nullptr;
}

bool PrintClient(HWND wnd, HDC dc) {
    TWinControl* c = Find(wnd);
    if (!c || !dc || !dc->Painter())
        return false;
    QWidget* client = c->ClientWidget() ? c->ClientWidget() : c->Widget();
    if (!client)
        return false;
    dc->Painter()->save();
    // DrawChildren alone leaves out Qt's window background, so what the DC already holds shows
    // wherever the widgets do not paint.
    client->render(dc->Painter(), QPoint(), QRegion(), QWidget::DrawChildren);
    dc->Painter()->restore();
    return true;
}

void ReleaseDC(HWND wnd, HDC dc) {
    // The control takes back its DC; once the window is gone nobody else can, so it is deleted
    // here.
    if (TWinControl* c = Find(wnd))
        c->ReleaseWindowDC(dc);
    else
        delete dc;
}

HDC BeginPaint(HWND wnd, TPaintStruct& ps) {
    // Cleared before the lookup, so an unknown window leaves a null hdc and no old values.
    ps = {};
    TWinControl* c = Find(wnd);
    if (!c)
        return nullptr;
    ps.hdc = c->BeginPaint(&ps.rcPaint);
    return ps.hdc;
}

void EndPaint(HWND, const TPaintStruct&) {}

int SaveDC(HDC dc) {
    if (!dc || !dc->Painter())
        return 0;
    dc->Painter()->save();
    // A plain success mark, not a depth. RestoreDC undoes the latest save whatever non-zero number
    // it gets, so each save needs its own restore, in reverse order.
    return 1;
}

bool RestoreDC(HDC dc, int saved) {
    if (!dc || !dc->Painter() || saved == 0)
        return false;
    dc->Painter()->restore();
    return true;
}

bool OffsetViewportOrg(HDC dc, int dx, int dy) {
    if (!dc || !dc->Painter())
        return false;
    // Adds to the present origin: without scaling, moves by 10 and then by 5 end at 15.
    dc->Painter()->translate(dx, dy);
    return true;
}

bool IntersectClipRect(HDC dc, const TRect& r) {
    if (!dc || !dc->Painter())
        return false;
    dc->Painter()->setClipRect(ToQRect(r), Qt::IntersectClip);
    return true;
}

bool ExcludeClipRect(HDC dc, const TRect& r) {
    if (!dc || !dc->Painter())
        return false;
    QPainter* p = dc->Painter();
    // Without a clip the painter's region is empty, and subtracting from it would leave nothing to
    // draw on. The whole device is taken instead, mapped back to logical coordinates: with the
    // origin moved right by 10, a 100 x 50 device starts as a rectangle at -10, 0.
    QRegion current = p->hasClipping() ? p->clipRegion()
                                       : QRegion(p->transform().inverted().mapRect(
                                             QRect(0, 0, p->device()->width(), p->device()->height())));
    p->setClipRegion(current.subtracted(QRegion(ToQRect(r))));
    return true;
}

bool StretchDIBits(HDC dc, const TRect& dest, const TRect& source, const std::uint8_t* bits, int width,
                   int height, std::size_t stride) {
    // Each pixel takes 4 bytes, so rows 10 pixels wide need a stride of at least 40.
    if (!dc || !dc->Painter() || !bits || width <= 0 || height <= 0 || dest.IsEmpty() || source.IsEmpty() ||
        stride < static_cast<std::size_t>(width) * 4)
        return false;
    // A wrapper over the caller's rows: QImage copies only when written to.
    const QImage rows(bits, width, height, static_cast<qsizetype>(stride), QImage::Format_RGB32);
    QPainter* p = dc->Painter();
    p->save();
    // The pixels replace what is there, whatever mode and opacity the DC had; the surrounding save
    // and restore bring those back.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->setOpacity(1.0);
    p->drawImage(ToQRect(dest), rows, ToQRect(source));
    p->restore();
    return true;
}

bool MessageBeep(unsigned) {
    // Qt has a single beep, so the kind asked for makes no difference.
    QApplication::beep();
    return true;
}

}  // namespace corvane
