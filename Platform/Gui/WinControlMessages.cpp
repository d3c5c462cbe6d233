// TWinControl: its messages. The dispatch by number, the platform's default
// handling, the paint and key handling, and the entry from the Qt side.

#include "Platform/Gui/WinControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <span>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ChildSizeMoveLoop.h"
#include "Platform/Gui/ControlAlignment.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/QtEventTranslator.h"
#include "Platform/Gui/RegionData.h"
#include "Platform/Gui/RegionFills.h"
#include "Platform/Gui/RowTarget.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"

namespace corvane {

namespace {

// A paint region of up to this many rectangles has its fills grouped.
constexpr std::size_t kMaxGroupedFills = 64;

}  // namespace

// --- messages ------------------------------------------------------------------

void TWinControl::WndProc(TMessage& m) {
    // The inherited handling runs first, so NotifyShowing finds the control in the state the
    // change has left it in.
    if (m.Msg == CM_SHOWINGCHANGED) {
        TControl::WndProc(m);
        NotifyShowing(m.WParam != 0);
        return;
    }
    // The test relies on the mouse message numbers being contiguous. Wheel messages come after
    // WM_MBUTTONDBLCLK, so they skip the routing to windowless children and go straight to the
    // inherited handling.
    if (m.Msg >= WM_MOUSEMOVE && m.Msg <= WM_MBUTTONDBLCLK) {
        if (IsControlMouseMsg(m))
            return;
        // No windowless child took this move, so the one that had the mouse before gets its
        // CM_MOUSELEAVE here.
        if (m.Msg == WM_MOUSEMOVE)
            UpdateMouseControl(nullptr);
    }
    TControl::WndProc(m);
}

// Finds the windowless child a mouse message is meant for, since such a child has no window to
// receive it. A child of this control holding the capture gets it wherever the mouse is. With no
// capture, or with the capture on this control, the child under the point gets it. If some other
// control holds the capture there is no target, and false lets this control handle the message
// itself.
bool TWinControl::IsControlMouseMsg(TMessage& m) {
    TControl* capture = TWindowSystem::Instance().CaptureControl();
    TControl* target = nullptr;
    TPoint p = PointFromLParam(m.LParam);
    if (capture && capture->Parent() == this && !capture->IsWindowed())
        target = capture;
    else if (!capture || capture == this)
        target = ControlAtPos(p);
    if (!target)
        return false;
    // A capturing child still receives moves from outside its bounds but counts as left there, so
    // it gets one CM_MOUSELEAVE on the way out and a CM_MOUSEENTER when the mouse returns.
    if (m.Msg == WM_MOUSEMOVE)
        UpdateMouseControl(target == capture && !target->BoundsRect().Contains(p) ? nullptr : target);
    // The point goes from this control's client coordinates to the child's own: for a child at
    // Left 20, Top 10, the point (50, 30) arrives as (30, 20).
    m.Result = target->Perform(m.Msg, m.WParam, MakeLParam(p.X - target->Left(), p.Y - target->Top()));
    return true;
}

void TWinControl::UpdateMouseControl(TControl* control) {
    if (control == mouseControl_)
        return;
    TControl* old = mouseControl_;
    // The field changes before either message goes out, so a handler that causes another mouse
    // update compares against the new control and the leave is not sent twice.
    mouseControl_ = control;
    if (old)
        old->Perform(CM_MOUSELEAVE, 0, 0);
    if (control)
        control->Perform(CM_MOUSEENTER, 0, 0);
}

void TWinControl::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_PAINT:
            WMPaint(m);
            break;
        case WM_ERASEBKGND:
            WMEraseBkgnd(m);
            break;
        case WM_SIZE:
            WMSize(m);
            break;
        case WM_MOVE:
            WMMove(m);
            break;
        case WM_WINDOWPOSCHANGED:
            WMWindowPosChanged(m);
            break;
        case WM_SETFOCUS:
            WMSetFocus(m);
            break;
        case WM_KILLFOCUS:
            WMKillFocus(m);
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            WMKeyDown(m);
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            WMKeyUp(m);
            break;
        case WM_CHAR:
            WMChar(m);
            break;
        case CM_ENTER:
            CMEnter(m);
            break;
        case CM_EXIT:
            CMExit(m);
            break;
        case CM_DIALOGKEY:
            CMDialogKey(m);
            break;
        case CM_DIALOGCHAR:
            CMDialogChar(m);
            break;
        case CM_FOCUSCHANGED:
            // Every control of the form hears which one has the focus now.
            for (int i = 0; i < ControlCount(); ++i)
                Controls(i)->Perform(m.Msg, m.WParam, m.LParam);
            break;
        default:
            TControl::Dispatch(m);
            break;
    }
}

// The key handlers above all end here when nobody has consumed the key. Numbers without a case go
// on to the inherited default.
void TWinControl::DefaultHandler(TMessage& m) {
    switch (m.Msg) {
        case WM_PRINTCLIENT:
            if (m.WParam) {
                auto dc = reinterpret_cast<HDC>(m.WParam);
                // The erase has to be sent explicitly: WMPaint with a device context in WParam
                // bypasses BeginPaint, the place where a normal paint erases.
                Perform(WM_ERASEBKGND, m.WParam, 0);
                Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
            }
            break;
        case WM_NCHITTEST:
            m.Result = DefaultHitTest(PointFromLParam(m.LParam));
            break;
        case WM_NCCALCSIZE:
            DefaultNcCalcSize(reinterpret_cast<TRect*>(m.LParam));
            break;
        case WM_NCPAINT:
            DefaultNcPaint();
            break;
        case WM_MOUSEACTIVATE:
            DefaultMouseActivate(m);
            break;
        case WM_SETCURSOR:
            DefaultSetCursor(m);
            break;
        case WM_NCLBUTTONDOWN:
            DefaultNonClientButton(m);
            break;
        case WM_SYSCOMMAND:
            DefaultSysCommand(m);
            break;
        case WM_GETDLGCODE:
            m.Result = DefaultDialogCode();
            break;
        default:
            TControl::DefaultHandler(m);
            break;
    }
}

// Runs one paint of the client area. The device context is left in paint_ and not in the message,
// so WMPaint finds WParam 0 and goes through BeginPaint, which does the pending erase. The
// previous state is put back afterwards, so a paint nested in another one leaves the outer one its
// context and rectangle.
bool TWinControl::PaintClient(HDC dc, const TRect& updateRect) {
    TPaintInProgress saved = paint_;
    bool wasInPaint = inPaint_;
    paint_ = {dc, true, updateRect};
    inPaint_ = true;
    TMessage paint{WM_PAINT, 0, 0, 0};
    TWindowSystem::Instance().Deliver(this, paint);
    paint_ = saved;
    inPaint_ = wasInPaint;
    return true;
}

// Gives the context of the paint in progress, or null when PaintClient is not running. Calling it
// again within the same paint returns the same context without a second erase.
HDC TWinControl::BeginPaint(TRect* paintRect) {
    if (!paint_.dc)
        return nullptr;
    if (paintRect)
        *paintRect = paint_.rect;
    if (paint_.erasePending) {
        // Cleared before the message is delivered; otherwise an erase handler that calls
        // BeginPaint would start the erase again without end.
        paint_.erasePending = false;
        TMessage erase{WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint_.dc), 0, 0};
        TWindowSystem::Instance().Deliver(this, erase);
    }
    return paint_.dc;
}

void TWinControl::WMPaint(TMessage& m) {
    // A given device context is painted on as it is (no erase); otherwise the
    // paint in progress begins, which erases the background first.
    HDC dc = m.WParam ? reinterpret_cast<HDC>(m.WParam) : BeginPaint();
    if (dc) {
        PaintWindow(dc);
        PaintControls(dc, nullptr);
    } else if (!inPaint_ && clientWidget_->isVisible()) {
        // Reached by a WM_PAINT that came without a context and outside a paint. Qt's repaint is
        // immediate, so the painting is done when the sender gets control back. The inPaint_ test
        // keeps a paint from starting another one inside itself.
        clientWidget_->repaint();
    }
}

void TWinControl::WMEraseBkgnd(TMessage& m) {
    // Set before the early return, so the erase counts as handled even where nothing is filled, as
    // with a parent's background.
    m.Result = 1;
    auto dc = reinterpret_cast<HDC>(m.WParam);
    if (!dc || !dc->Painter() || parentBackground_)
        return;
    QPainter* p = dc->Painter();
    QRect area = p->hasClipping() ? p->clipBoundingRect().toAlignedRect() : QRect(0, 0, width_, height_);
    const QColor color = ToQColor(Color());
    // Rectangle by rectangle of what is being painted, the columns between
    // controls whole rather than piece by piece. Each lies inside the paint's
    // region, so on a backing store its rows take the colour as they are.
    // Elsewhere each is its own clip: one fill under the paint's whole
    // region goes through that region row by row, a fill inside a plain
    // clip rectangle goes straight.
    const QRegion* region = dc->PaintRegion();
    if (region && !p->hasClipping()) {
        std::array<QRect, kMaxGroupedFills> fills;
        // A negative count means the region could not be grouped into the array, and its own
        // rectangles are used instead. The spans only point into the region and the array, so
        // neither may change before the fills are done.
        const int count = CoveringFills(*region, fills);
        const std::span<const QRect> rects =
            count < 0 ? std::span<const QRect>(region->begin(), region->end())
                      : std::span<const QRect>(fills.data(), static_cast<std::size_t>(count));
        if (FillRows(*p, rects, color))
            return;
        for (const QRect& r : rects) {
            p->setClipRect(r);
            p->fillRect(r, color);
        }
        // This branch is entered only with a painter that has no clipping, so switching it off
        // again leaves the painter as it was for the painting that follows.
        p->setClipRect(QRect(), Qt::NoClip);
        return;
    }
    p->fillRect(area, color);
}

// Splits a position change into WM_MOVE and WM_SIZE. A flag suppresses its message, so with both
// SWP_NOMOVE and SWP_NOSIZE set nothing is sent. WM_SIZE carries the client size, which is smaller
// than the window's when there is a border.
void TWinControl::WMWindowPosChanged(TMessage& m) {
    auto* pos = reinterpret_cast<TWindowPos*>(m.LParam);
    if (!pos)
        return;
    if (!(pos->flags & SWP_NOMOVE))
        Perform(WM_MOVE, 0, MakeLParam(left_, top_));
    if (!(pos->flags & SWP_NOSIZE)) {
        TRect client = ClientRect();
        Perform(WM_SIZE, SizeType(), MakeLParam(client.Width(), client.Height()));
    }
}

void TWinControl::WMSize(TMessage&) {
    // The children are laid out before Resize is called, so its code sees their new places. While
    // loading, only the layout is done.
    Realign();
    if (!IsLoading())
        Resize();
}

void TWinControl::WMMove(TMessage&) {}

// Offers the same message object to the children in order until one sets a result, which thereby
// reaches the sender as well. A windowed child that keeps this handling passes it on to its own
// children before the next sibling is asked. A message arriving with a nonzero result is offered
// to nobody.
void TWinControl::Broadcast(TMessage& m) {
    for (int i = 0; i < ControlCount() && m.Result == 0; ++i)
        Controls(i)->WindowProc(m);
}

void TWinControl::CMDialogKey(TMessage& m) {
    Broadcast(m);
}

void TWinControl::CMDialogChar(TMessage& m) {
    Broadcast(m);
}

LRESULT TWinControl::DefaultDialogCode() const {
    if (!nativeWidget_)
        return 0;
    // Qt's editors want arrows and characters; the multi-line ones every key.
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // The check goes by Qt class name and also holds for classes derived from these two.
    if (widget_->inherits("QTextEdit") || widget_->inherits("QPlainTextEdit"))
        code |= DLGC_WANTALLKEYS | DLGC_WANTTAB;
    return code;
}

void TWinControl::WMSetFocus(TMessage&) {
    if (TCustomForm* form = GetParentForm(this))
        form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage&) {}

void TWinControl::CMEnter(TMessage&) {
    DoEnter();
}
void TWinControl::CMExit(TMessage&) {
    DoExit();
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TWinControl::KeyDown(std::uint16_t& key, TShiftState shift) {
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(std::uint16_t& key, TShiftState shift) {
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char16_t& key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

// The common path of the three key steps; true means the key is consumed. A form with KeyPreview
// goes first, running the same step on itself, and the form != this test ends that recursion. The
// handler gets the key by reference: setting it to 0 consumes it, and any other change is written
// back to WParam. If the form turns 'a' into 'A', the control and the default handling both see
// 'A'.
template <class TKey, class THandler>
bool TWinControl::OfferKey(TMessage& m, bool (TWinControl::*formStep)(TMessage&), THandler handler) {
    TCustomForm* form = GetParentForm(this);
    if (form && form != this && form->KeyPreview() && (form->*formStep)(m))
        return true;
    auto key = static_cast<TKey>(m.WParam);
    handler(key);
    m.WParam = key;
    if (key != 0)
        return false;
    m.Result = 1;
    return true;
}

bool TWinControl::DoKeyDown(TMessage& m) {
    return OfferKey<std::uint16_t>(m, &TWinControl::DoKeyDown, [this](std::uint16_t& key) {
        // The message carries no shift state, so it is read from the window system while the key
        // is being handled.
        KeyDown(key, TWindowSystem::Instance().KeyShift());
    });
}

bool TWinControl::DoKeyUp(TMessage& m) {
    return OfferKey<std::uint16_t>(m, &TWinControl::DoKeyUp, [this](std::uint16_t& key) {
        KeyUp(key, TWindowSystem::Instance().KeyShift());
    });
}

bool TWinControl::DoKeyPress(TMessage& m) {
    return OfferKey<char16_t>(m, &TWinControl::DoKeyPress, [this](char16_t& key) { KeyPress(key); });
}

void TWinControl::WMKeyDown(TMessage& m) {
    // The form's shortcuts come before the control's own key handling.
    if (TCustomForm* form = GetParentForm(this); form && form->IsShortCut(m)) {
        m.Result = 1;
        return;
    }
    if (!DoKeyDown(m))
        DefaultHandler(m);
}

void TWinControl::WMKeyUp(TMessage& m) {
    if (!DoKeyUp(m))
        DefaultHandler(m);
}

void TWinControl::WMChar(TMessage& m) {
    if (!DoKeyPress(m))
        DefaultHandler(m);
}

// --- Qt events ------------------------------------------------------------------------

bool TWinControl::TranslateQtEvent(QWidget* source, QEvent* event) {
    return translator_->Translate(source, event);
}

bool TWinControl::TranslateMouse(QWidget* viewport, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* me = static_cast<QMouseEvent*>(event);
            // Qt gives the position relative to the viewport, while the translator is told the
            // event belongs to the client widget. With the viewport at (2, 2), a press at (10, 5)
            // becomes (12, 7). Scene and global positions are unaffected by the shift.
            QMouseEvent mapped(me->type(), me->position() + QPointF(viewport->pos()), me->scenePosition(),
                               me->globalPosition(), me->button(), me->buttons(), me->modifiers());
            return translator_->Translate(clientWidget_, &mapped);
        }
        default:
            return translator_->Translate(clientWidget_, event);
    }
}

// Names the window that must receive captured mouse input. A windowless control cannot receive any
// itself, so its parent stands in and IsControlMouseMsg passes the message down from there.
TWinControl* TWinControl::CaptureHost() {
    TControl* capture = TWindowSystem::Instance().CaptureControl();
    if (!capture)
        return nullptr;
    return capture->IsWindowed() ? static_cast<TWinControl*>(capture) : capture->Parent();
}

void TWinControl::DeliverMouse(QMouseEvent* me) {
    // Starting from the global position makes the result independent of the widget that got the
    // event. During a capture it may lie outside the client area, with negative coordinates left
    // of it or above it.
    QPoint pos = clientWidget_->mapFromGlobal(me->globalPosition().toPoint());
    TMessage m{MouseMessage(me->type(), me->button(), false), MouseKeys(me->buttons(), me->modifiers()),
               MakeLParam(pos.x(), pos.y()), 0};
    TWindowSystem::Instance().Deliver(this, m);
}

}  // namespace corvane
