// TWinControl: what kind of window it is (from its creation parameters) and
// its non-client area: insets, frame painting, hit testing, the mouse
// activation and cursor questions, and moving or sizing by caption and edges.

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ChildSizeMoveLoop.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredSurface.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/RegionData.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

// --- window kind ---------------------------------------------------------------------

void TWinControl::CreateParams(TCreateParams& p) {
    // Describes the window from the control's present properties. WantedStyle calls this merely to
    // ask, so it must not change the control.
    p.Caption = Caption();
    p.X = left_;
    p.Y = top_;
    p.Width = width_;
    p.Height = height_;
    p.Style = WS_CHILD | WS_CLIPSIBLINGS;
    if (ControlStyle() & csAcceptsControls)
        p.Style |= WS_CLIPCHILDREN;
    if (Visible())
        p.Style |= WS_VISIBLE;
    if (!Enabled())
        p.Style |= WS_DISABLED;
    if (TabStop())
        p.Style |= WS_TABSTOP;
    p.WndParent = parent_ ? parent_->handle_ : nullptr;
    // The two redraw styles make the whole client area repaint on a size change; ApplyWindowKind
    // turns them into Qt's static contents setting.
    p.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
}

std::uint32_t TWinControl::WantedStyle() {
    TCreateParams p;
    CreateParams(p);
    return p.Style;
}

// The Qt widget is kept; only its kind and frame are worked out anew. The order matters, because
// the insets computed in FrameChanged depend on the params_ stored by ApplyWindowKind.
void TWinControl::RecreateWnd() {
    ApplyWindowKind();
    FrameChanged();
}

void TWinControl::ApplyWindowKind() {
    TCreateParams params;
    CreateParams(params);
    params_ = params;
    bool form = dynamic_cast<TCustomForm*>(this) != nullptr;
    bool wasPopup = popup_;
    // A form never counts as a pop-up here, even with WS_POPUP in its style.
    popup_ = !form && (params.Style & WS_POPUP);
    // The style can only switch topmost on. Its absence does not undo an earlier SetTopmost(true).
    if (params.ExStyle & WS_EX_TOPMOST)
        topmost_ = true;
    // With static contents Qt repaints only the newly exposed part when the widget grows. That
    // suits a window class without redraw styles, but would leave stale pixels in one whose
    // picture depends on its size.
    if (!nativeWidget_ && !form)
        clientWidget_->setAttribute(Qt::WA_StaticContents,
                                    !(params.WindowClass.style & (CS_HREDRAW | CS_VREDRAW)));
    ApplyOpaque();
    if (popup_) {
        ApplyPopupFlags();
    } else if (wasPopup) {
        // Qt hides a widget when its parent is set, so the visibility is read beforehand and
        // restored afterwards. Without a parent the widget stays hidden, as it would otherwise
        // appear as a window of its own.
        bool shown = widget_->isVisible();
        widget_->setParent(parent_ ? parent_->clientWidget_ : nullptr, Qt::Widget);
        ApplyWidgetGeometry();
        widget_->setVisible(shown && parent_);
    }
}

// The opaque attribute stops Qt from filling in what lies behind before a paint. A control showing
// its parent's background needs that filling, so it is never marked opaque. Both widgets are set
// because they differ once the frame has been split off.
void TWinControl::ApplyOpaque() {
    if (nativeWidget_)
        return;
    const bool opaque = (ControlStyle() & csOpaque) && !parentBackground_;
    widget_->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    clientWidget_->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TWinControl::ControlStyleChanged() {
    ApplyOpaque();
}

// Looks for the form a pop-up belongs to: first up the parents, passing over forms embedded in
// others, then up the owners, where the first form is enough, and finally the application's main
// form. The result is null if there is no Application either.
TCustomForm* TWinControl::OwnerForm() const {
    for (const TControl* c = parent_; c; c = c->Parent())
        if (auto* form = dynamic_cast<TCustomForm*>(const_cast<TControl*>(c)); form && !form->Parent())
            return form;
    for (TComponent* o = Owner(); o; o = o->Owner())
        if (auto* form = dynamic_cast<TCustomForm*>(o))
            return form;
    return Application ? Application->MainForm() : nullptr;
}

void TWinControl::ApplyPopupFlags() {
    // A tool window the window manager neither activates nor gives the focus,
    // placed where we say, in screen coordinates.
    Qt::WindowFlags flags =
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;
    if (topmost_)
        flags |= Qt::WindowStaysOnTopHint;
    if (params_.ExStyle & WS_EX_TRANSPARENT)
        flags |= Qt::WindowTransparentForInput;
    // Setting parent and flags hides the widget and makes Qt set its window up anew, so it is done
    // only when something differs. The geometry is applied again because left_ and top_ now count
    // as screen coordinates.
    if (widget_->parentWidget() || widget_->windowFlags() != flags) {
        bool shown = widget_->isVisible();
        widget_->setParent(nullptr, flags);
        widget_->setAttribute(Qt::WA_ShowWithoutActivating);
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setGeometry(left_, top_, width_, height_);
        if (shown)
            widget_->show();
    }
    // A pop-up that has not shown yet gets its native window, and with it
    // its owner, at its first showing: a drop-down list never opened costs
    // no window of the window system's.
    if (widget_->windowHandle())
        TieToOwnerForm();
}

void TWinControl::TieToOwnerForm() {
    TCustomForm* owner = OwnerForm();
    QWindow* native = widget_->windowHandle();
    if (!owner || owner == this || !native)
        return;
    // Asking for winId makes Qt create the form's native window, without which windowHandle on the
    // next line could be null.
    owner->Widget()->winId();
    native->setTransientParent(owner->Widget()->windowHandle());
}

// A pop-up ends the climb even if it has a parent, since it is a window of its own on the screen.
TWinControl* TWinControl::TopLevel() {
    TWinControl* c = this;
    while (c->parent_ && !c->popup_)
        c = c->parent_;
    return c;
}

void TWinControl::SetTopmost(bool topmost) {
    if (topmost == topmost_)
        return;
    topmost_ = topmost;
    if (popup_)
        ApplyPopupFlags();
}

void TWinControl::ShowWidget(bool show) {
    if (!show) {
        widget_->hide();
        return;
    }
    // The kind is brought up to date first, because this may change popup_, which decides the
    // branch below. A control with neither a parent nor the pop-up kind gets no further than this.
    if (!parent_ || popup_)
        ApplyWindowKind();
    if (popup_) {
        widget_->show();
        widget_->raise();
        TWindowSystem::Instance().Raise(handle_);
    } else if (parent_) {
        widget_->setVisible(true);
    }
}

void TWinControl::SetVisible(bool visible) {
    // A parentless pop-up is visible from its creation, like every control,
    // but has no window on the screen until it is shown.
    if (visible && Visible() && !parent_ && !widget_->isVisible() && (WantedStyle() & WS_POPUP)) {
        ShowWidget(true);
        return;
    }
    TControl::SetVisible(visible);
}

// The activation wish holds only for this call and returns to true at the end. The second branch
// covers a Visible property that already has the wanted value while the widget on the screen does
// not.
void TWinControl::ShowWindow(bool show, bool activate) {
    activateOnShow_ = activate;
    if (Visible() != show)
        SetVisible(show);
    else if (show != widget_->isVisible())
        ShowWidget(show);
    activateOnShow_ = true;
}

// --- layered windows -----------------------------------------------------------------

void TWinControl::SetLayeredImage(const TPixelImage& image, std::uint8_t alpha) {
    SetLayeredImage(image.Empty() ? nullptr : std::make_shared<const TPixelImage>(image), alpha);
}

void TWinControl::SetLayeredImage(std::shared_ptr<const TPixelImage> image, std::uint8_t alpha) {
    // Once the frame is split off, the client widget lies on top of it and would cover the layered
    // image, so it is hidden for as long as there is one. A null or empty image ends the layering
    // and brings it back.
    bool ownFrame = widget_ != clientWidget_;
    if (!image || image->Empty()) {
        layered_.reset();
        if (ownFrame)
            clientWidget_->show();
    } else {
        layered_ = std::make_unique<TLayeredSurface>(std::move(image), alpha);
        widget_->setAttribute(Qt::WA_TranslucentBackground);
        if (ownFrame)
            clientWidget_->hide();
    }
    widget_->update();
}

void TWinControl::SetOpacity(std::uint8_t alpha) {
    opacity_ = alpha;
    // Maps the byte to Qt's range from 0 to 1: 255 gives 1.0 and 128 about 0.5.
    widget_->setWindowOpacity(alpha / 255.0);
}

// --- non-client area -----------------------------------------------------------------

TRect TWinControl::ClientRectInWindow() const {
    if (clientWidget_ == widget_)
        return Bounds(0, 0, width_, height_);
    return FromQRect(clientWidget_->geometry());
}

// Asks the control for its client rectangle and fits the client widget to it. The rectangle goes
// out in the parent's coordinates and is shrunk in place: at Left 10 with width 100 and an inset
// of 3, 10..110 becomes 13..107, which is 3..97 within the window.
void TWinControl::UpdateNonClient() {
    TRect r = BoundsRect();
    Perform(WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&r));
    // Insets larger than the window would turn the rectangle inside out. With width 4 and inset 3
    // the sides come to 3 and 1, and the right one is raised to 3, giving an empty width instead
    // of a negative one.
    TRect client = Rect(r.Left - left_, r.Top - top_, std::max(r.Right, r.Left) - left_,
                        std::max(r.Bottom, r.Top) - top_);
    // The frame is split off only when the client area first differs from the whole window. It is
    // not merged back later: if the insets vanish, the client widget simply fills the frame.
    if (clientWidget_ == widget_) {
        if (client == Bounds(0, 0, width_, height_))
            return;
        SplitFrame();
    }
    clientWidget_->setGeometry(ToQRect(client));
}

void TWinControl::SplitFrame() {
    // The window gets a frame widget around what was the whole window, which
    // stays the client widget with its children.
    QWidget* inner = widget_;
    // Read before the reparenting below, which hides the widget. isHidden is asked because
    // isVisible would also be false when merely a parent is hidden.
    bool shown = !inner->isHidden();
    auto* frame = new TWindowWidget(inner->isWindow() ? nullptr : inner->parentWidget());
    frame->setGeometry(inner->isWindow() ? QRect(left_, top_, width_, height_) : inner->geometry());
    // Puts the frame at the same depth among the siblings. This works only while both still have
    // the same parent, so it comes before the inner widget moves into the frame.
    if (!inner->isWindow())
        frame->stackUnder(inner);
    frame->setProperty("corvaneHandle", inner->property("corvaneHandle"));
    static_cast<TEventBridge*>(bridge_)->Watch(frame);
    inner->setParent(frame, Qt::Widget);
    inner->show();
    // From here widget_ is the frame and clientWidget_ the former whole window. ApplyOpaque comes
    // after the switch so that it reaches both.
    widget_ = frame;
    ApplyOpaque();
    if (!nonClient_)
        nonClient_ = std::make_unique<TNonClientArea>(*this);
    // The region is given in coordinates of the whole window, so the mask moves from the inner
    // widget to the frame.
    if (windowRegion_) {
        inner->clearMask();
        frame->setMask(windowRegion_->region);
    }
    if (popup_) {
        // The plain widget flags differ from those of a pop-up, so ApplyPopupFlags finds a
        // difference and sets up the frame completely.
        widget_->setParent(nullptr, Qt::Widget);
        ApplyPopupFlags();
    }
    frame->setVisible(shown);
}

// The client rectangle is settled first, because the children are then aligned within it.
void TWinControl::FrameChanged() {
    UpdateNonClient();
    Realign();
    if (widget_ != clientWidget_)
        NonClient().Invalidate();
    widget_->update();
}

TNonClientArea& TWinControl::NonClient() {
    if (!nonClient_)
        nonClient_ = std::make_unique<TNonClientArea>(*this);
    return *nonClient_;
}

HDC TWinControl::CreateWindowDC() {
    return NonClient().CreateWindowDC();
}

void TWinControl::ReleaseWindowDC(HDC dc) {
    if (nonClient_)
        nonClient_->ReleaseWindowDC(dc);
    else
        delete dc;
}

void TWinControl::DefaultNcCalcSize(TRect* r) const {
    if (!r)
        return;
    // A border takes 1 pixel and a client edge 2 on each side, so both together take 3.
    // DefaultNcPaint draws rings of exactly these widths, and the two must be changed together.
    int inset = (params_.Style & WS_BORDER) ? 1 : 0;
    if (params_.ExStyle & WS_EX_CLIENTEDGE)
        inset += 2;
    r->Inflate(-inset, -inset);
}

void TWinControl::DefaultNcPaint() {
    bool border = params_.Style & WS_BORDER, edge = params_.ExStyle & WS_EX_CLIENTEDGE;
    if (!border && !edge)
        return;
    HDC dc = GetWindowDC(handle_);
    TCanvas canvas;
    canvas.SetHandle(dc);
    TRect r = Bounds(0, 0, width_, height_);
    if (border) {
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(r);
        r.Inflate(-1, -1);
    }
    if (edge) {
        // A sunken edge: shadow above and left, highlight below and right.
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(r);
        canvas.Brush().SetColor(clBtnHighlight);
        // The shadow was drawn on all four sides; these two strips, each one pixel wide, paint
        // over its bottom and right.
        canvas.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        canvas.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r.Inflate(-1, -1);
        canvas.Brush().SetColor(clWindowFrame);
        canvas.FrameRect(r);
    }
    // The canvas lets go of the context before it is released, so it does not keep a handle that
    // is no longer valid.
    canvas.SetHandle(nullptr);
    ReleaseDC(handle_, dc);
}

// The question is delivered as a message so that the control's own WM_NCHITTEST handling can
// answer; DefaultHitTest is only the fallback.
int TWinControl::HitTest(TPoint screen) {
    TMessage m{WM_NCHITTEST, 0, MakeLParam(screen.X, screen.Y), 0};
    TWindowSystem::Instance().Deliver(this, m);
    return static_cast<int>(m.Result);
}

int TWinControl::DefaultHitTest(TPoint screen) const {
    QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
    TPoint p{screen.X - origin.x(), screen.Y - origin.y()};
    if (!Bounds(0, 0, width_, height_).Contains(p))
        return HTNOWHERE;
    // Everything outside the client area is HTBORDER, which DefaultNonClientButton ignores.
    // Dragging by caption or edges therefore needs a control that answers the hit test itself.
    return ClientRectInWindow().Contains(p) ? HTCLIENT : HTBORDER;
}

// Finds the deepest window under a screen point. Null means the point misses this window, and the
// caller then tries the next sibling below.
TWinControl* TWinControl::WindowAtPoint(TPoint screen) {
    if (!widget_->isVisible())
        return nullptr;
    QPoint origin = widget_->mapToGlobal(QPoint(0, 0));
    TPoint p{screen.X - origin.x(), screen.Y - origin.y()};
    if (!Bounds(0, 0, width_, height_).Contains(p))
        return nullptr;
    if (windowRegion_ && !windowRegion_->region.contains(ToQPoint(p)))
        return nullptr;
    if (ClientRectInWindow().Contains(p)) {
        // Children are tried from the last to the first, the last lying on top. Pop-ups are
        // skipped because they are not placed inside this window, and disabled children so that
        // the window behind them takes the mouse.
        for (auto it = windowedChildren_.rbegin(); it != windowedChildren_.rend(); ++it) {
            TWinControl* child = *it;
            if (child->popup_ || !child->Enabled())
                continue;
            if (TWinControl* found = child->WindowAtPoint(screen))
                return found;
        }
    }
    // A window that calls itself transparent lets the one below have it.
    return HitTest(screen) == HTTRANSPARENT ? nullptr : this;
}

// --- mouse activation, cursor, moving and sizing --------------------------------------

bool TWinControl::MouseActivate(int hit, UINT mouseMessage) {
    auto& ws = TWindowSystem::Instance();
    TWinControl* top = TopLevel();
    auto* form = dynamic_cast<TCustomForm*>(top);
    // The platform asks only when the press falls into a window that is not
    // active: always for a pop-up, which never is.
    if (!top->popup_ && (!form || ws.Active() == top->handle_))
        return true;
    // The window that was pressed gets the question, while WParam names the top window that would
    // be activated.
    TMessage m{WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle_),
               MakeLParam(hit, static_cast<int>(mouseMessage)), 0};
    ws.Deliver(this, m);
    // A zero result counts as no answer and means activate. The two "eat" answers make this method
    // return false, so the press itself goes no further.
    LRESULT answer = m.Result ? m.Result : MA_ACTIVATE;
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && form && !top->popup_)
        form->ActivateWindow(WA_CLICKACTIVE);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool TWinControl::NotifyParentsOfPress(UINT buttonDown, TPoint screen) {
    auto& ws = TWindowSystem::Instance();
    // Handles are kept in locals because a parent's reaction may destroy this control, after which
    // no member may be read. The return value tells the caller whether the control still exists.
    const HWND self = handle_;
    for (TWinControl* child = this; child->parent_ && !child->popup_;) {
        if (child->params_.ExStyle & WS_EX_NOPARENTNOTIFY)
            break;
        TWinControl* parent = child->parent_;
        const HWND next = parent->handle_;
        const TPoint p = parent->ScreenToClient(screen);
        TMessage m{WM_PARENTNOTIFY, buttonDown, MakeLParam(p.X, p.Y), 0};
        ws.Deliver(parent, m);
        // What the parent did may have freed the windows (a menu's command).
        if (!ws.Exists(next) || !ws.Exists(self))
            break;
        child = parent;
    }
    return ws.Exists(self);
}

void TWinControl::DefaultMouseActivate(TMessage& m) {
    // The parent answers first, as the platform asks it.
    if (parent_ && !popup_) {
        TMessage up{m.Msg, m.WParam, m.LParam, 0};
        // The parent's default asks its own parent in turn, so an untouched chain runs to the
        // outermost window, whose MA_ACTIVATE comes back down. A nonzero answer given on the way
        // replaces it for the windows below.
        TWindowSystem::Instance().Deliver(parent_, up);
        if (up.Result != 0) {
            m.Result = up.Result;
            return;
        }
    }
    m.Result = MA_ACTIVATE;
}

namespace {

TCursor EdgeCursor(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return crSizeWE;
        case HTTOP:
        case HTBOTTOM:
            return crSizeNS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return crSizeNWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return crSizeNESW;
        default:
            return crDefault;
    }
}

void ShowCursorOn(QWidget* widget, TCursor cursor) {
    if (cursor == crDefault) {
        // Without a cursor of its own, a widget shows its parent's in Qt.
        if (widget->testAttribute(Qt::WA_SetCursor))
            widget->unsetCursor();
        return;
    }
    Qt::CursorShape shape = QtCursorFor(cursor);
    // The attribute is tested as well as the shape, because a widget without its own cursor
    // reports the inherited one, and an equal shape there would not mean it was set here.
    if (!widget->testAttribute(Qt::WA_SetCursor) || widget->cursor().shape() != shape)
        widget->setCursor(shape);
}

}  // namespace

void TWinControl::DefaultSetCursor(TMessage& m) {
    // The hit code is read as a signed 16-bit value, since codes such as HTTRANSPARENT are
    // negative.
    int hit = static_cast<std::int16_t>(LoWord(static_cast<std::uintptr_t>(m.LParam)));
    bool mine = reinterpret_cast<HWND>(m.WParam) == handle_;
    m.Result = 1;
    if (mine && hit == HTCLIENT) {
        TCursor cursor = Cursor();
        TPoint p = ScreenToClient(TWindowSystem::Instance().CursorPos());
        // A windowless child under the mouse cannot show a cursor itself, so its choice goes
        // before this control's own.
        if (TControl* child = ControlAtPos(p); child && child->Cursor() != crDefault)
            cursor = child->Cursor();
        if (cursor != crDefault) {
            ShowCursorOn(clientWidget_, cursor);
            return;
        }
    }
    if (parent_ && !popup_) {
        // WParam still names the window first asked, so in the parent mine is false and its
        // default sets no cursor. Only a parent with handling of its own gives a nonzero result
        // and ends the search.
        TMessage up{m.Msg, m.WParam, m.LParam, 0};
        TWindowSystem::Instance().Deliver(parent_, up);
        if (up.Result != 0)
            return;
    }
    if (!mine) {
        m.Result = 0;  // asked for a child: the child decides
        return;
    }
    ShowCursorOn(hit == HTCLIENT ? clientWidget_ : widget_, EdgeCursor(hit));
}

void TWinControl::DefaultNonClientButton(TMessage& m) {
    // Turns a press on the frame into a system command. Sizing edges are numbered from 1 in the
    // low bits: HTLEFT gives 1, HTRIGHT, the next code, gives 2, and HTBOTTOMRIGHT gives 8.
    // DefaultSysCommand reverses this.
    int hit = static_cast<int>(m.WParam);
    if (hit == HTCAPTION)
        Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, m.LParam);
    else if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)
        Perform(WM_SYSCOMMAND, SC_SIZE | static_cast<UINT>(hit - HTLEFT + 1), m.LParam);
}

void TWinControl::DefaultSysCommand(TMessage& m) {
    // The low four bits carry the edge and are masked off to get the command. For a move they are
    // ignored.
    UINT command = static_cast<UINT>(m.WParam) & 0xFFF0;
    int hit = 0;
    if (command == SC_MOVE)
        hit = HTCAPTION;
    else if (command == SC_SIZE && (m.WParam & 0xF) >= 1 && (m.WParam & 0xF) <= 8)
        hit = HTLEFT + static_cast<int>(m.WParam & 0xF) - 1;
    // Other commands, and a size command without an edge from 1 to 8, do nothing here.
    if (hit == 0)
        return;
    // Our own loop, fed by the mouse events of our windows: no nested loop.
    auto& ws = TWindowSystem::Instance();
    // The loop must exist before the window system is told which control is being moved or sized.
    // The present cursor position is handed over as its starting point.
    sizeMove_ = std::make_unique<TChildSizeMoveLoop>(*this, hit, ws.CursorPos());
    ws.SetSizeMoveControl(this);
}

}  // namespace corvane
