/*
 * Runs a form as a frameless Qt window that keeps its own frame, state and focus and tells its
 * controls of changes by messages. Mouse input on the frame arrives as non-client messages;
 * DefaultHandler turns it into WM_SYSCOMMAND, and SysCommand into a state change, a close or the
 * move and size loop. Showing and hiding go through CMVisibleChanged, which orders placement,
 * notices, handlers and Qt calls. A form with a parent takes no window flags or owner window.
 * ShowModal runs an event loop until a modal result is set and CloseModal lets it stand.
 */
#include "Platform/Gui/Form.h"

#include "Platform/Gui/NonClientArea.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include "Platform/Base/SizeMoveCodes.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/CoverWatch.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/PlainFramePainter.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/SizeMoveLoop.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

// A hidden window's surface is not shown again as it is: the window's next
// showing paints it whole into a surface of its size. Meanwhile it keeps a
// pixel (the login window, hidden for the program's life, kept half a
// megabyte).
void ReleaseSurface(QWidget& window) {
    // A window that was never shown may have no backing store yet.
    if (QBackingStore* store = window.backingStore())
        store->resize(QSize(1, 1));
}

}  // namespace

TCustomForm::TCustomForm(TComponent* owner)
    : TWinControl(owner), sizeMoveLoop_(std::make_unique<TSizeMoveLoop>(*this)) {
    // Controls live in a client widget inside the form's own widget, which leaves room around them
    // for the frame.
    auto* client = new TWindowWidget(Widget());
    SetClientWidget(client);
    client->show();
    UpdateWindowFlags();
    // Forms start hidden, unlike other controls.
    TControl::SetVisible(false);
    SetBounds(0, 0, 400, 300);
    // Screen may be null, here as in the destructor; the form is then simply not listed.
    if (Screen)
        Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    if (Screen)
        Screen->RemoveForm(this);
}

// The constructor leaves OnCreate to this later step, so that its handler does not meet a
// half-built form.
void TCustomForm::AfterConstruction() {
    DoCreate();
}

// OnDestroy is raised here and not in the destructor, where the members of derived forms would
// already be gone.
void TCustomForm::Destroying() {
    if (OnDestroy)
        OnDestroy(this);
}

void TCustomForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

// --- window flags and geometry -------------------------------------------------------

void TCustomForm::UpdateWindowFlags() {
    // A form inside another control is no top-level window, and window flags would tear it out of
    // its parent.
    if (Parent())
        return;
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (borderStyle_ == bsToolWindow || borderStyle_ == bsSizeToolWin || !showInTaskBar_)
        flags |= Qt::Tool;
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Qt hides a widget whose window flags change and may give it a new native window. So a
    // visible form is shown again and its owner set anew.
    bool wasVisible = Widget()->isVisible();
    Widget()->setWindowFlags(flags);
    if (wasVisible) {
        Widget()->show();
        ApplyOwnerWindow();
    }
}

void TCustomForm::SetOwnerWindow(HWND owner) {
    ownerWindow_ = owner;
    // A hidden form only remembers the owner; CMVisibleChanged applies it once the window is
    // shown.
    if (Widget()->isVisible())
        ApplyOwnerWindow();
}

void TCustomForm::ApplyOwnerWindow() {
    if (Parent())
        return;
    TCustomForm* owner = nullptr;
    // There are three cases: no owner window means the main form, the desktop means no owner at
    // all, and any other handle means the form it belongs to, or no owner if it is not a form's.
    if (!ownerWindow_)
        owner = Application ? Application->MainForm() : nullptr;
    else if (ownerWindow_ != GetDesktopWindow())
        owner = dynamic_cast<TCustomForm*>(FindControl(ownerWindow_));
    // A window cannot be transient for itself, and a form with a parent has no top-level window of
    // its own to serve as owner.
    if (owner == this || (owner && owner->Parent()))
        owner = nullptr;
    // An owned window is a transient of its owner's native window: the window
    // manager keeps it above the owner and off the task bar. Both native
    // windows must exist for that, even while the owner is hidden.
    Widget()->winId();
    QWindow* native = Widget()->windowHandle();
    if (!native)
        return;
    QWindow* ownerNative = nullptr;
    if (owner) {
        owner->Widget()->winId();
        ownerNative = owner->Widget()->windowHandle();
    }
    native->setTransientParent(ownerNative);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    // The flags come first, as they depend on the style; the frame's insets depend on it too and
    // are worked out again after that.
    UpdateWindowFlags();
    FrameChanged();
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    InvalidateFrame();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_)
        return;
    formStyle_ = style;
    // The MDI client is made once and kept, so a form that leaves fsMDIForm and returns to it uses
    // the same one.
    if (style == fsMDIForm && !mdiClient_)
        mdiClient_ = new TMDIClient(*this);
    // Attaching comes before the flags are updated: once the form has a parent, UpdateWindowFlags
    // leaves it alone.
    if (style == fsMDIChild)
        AttachToMDIClient();
    UpdateWindowFlags();
}

void TCustomForm::SetShowInTaskBar(bool value) {
    if (value == showInTaskBar_)
        return;
    showInTaskBar_ = value;
    UpdateWindowFlags();
}

void TCustomForm::ApplyWidgetGeometry() {
    // The window is frameless to Qt, so this geometry is the whole form, its painted frame
    // included.
    Widget()->setGeometry(left_, top_, width_, height_);
    UpdateNonClient();
}

WPARAM TCustomForm::SizeType() const {
    return windowState_ == wsMaximized   ? SIZE_MAXIMIZED
           : windowState_ == wsMinimized ? SIZE_MINIMIZED
                                         : SIZE_RESTORED;
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == windowState_)
        return;
    TWindowState old = windowState_;
    windowState_ = state;
    // Minimising takes the controls off the screen; coming back puts them on
    // (the window system reports again whether the window is covered).
    if (state == wsMinimized)
        covered_ = false;
    // Controls hear only of a change into or out of the minimised state. Between normal and
    // maximised they stay on the screen, so nothing is sent.
    if (state == wsMinimized || old == wsMinimized)
        Perform(CM_SHOWINGCHANGED, state == wsMinimized ? 0 : 1, 0);
    if (state == wsMaximized) {
        // Only bounds taken from the normal state are saved. Coming from the minimised state, the
        // current bounds may not be the normal ones, so the saved ones stay.
        if (old == wsNormal)
            normalBounds_ = BoundsRect();
        // Without a Screen the form keeps its present bounds.
        TRect work = Screen ? Screen->WorkAreaRect() : BoundsRect();
        ChangeBounds(work.Left, work.Top, work.Width(), work.Height());
    } else if (state == wsNormal) {
        if (Widget()->isMinimized())
            Widget()->showNormal();
        // With no saved bounds to return to, the size stays as it is, and WM_SIZE is sent by hand
        // so that the form still learns it was restored.
        if (old == wsMaximized && !normalBounds_.IsEmpty())
            ChangeBounds(normalBounds_.Left, normalBounds_.Top, normalBounds_.Width(),
                         normalBounds_.Height());
        else
            Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(ClientWidth(), ClientHeight()));
    } else {
        // A hidden form only records the state, and CMVisibleChanged shows it minimised later.
        if (Widget()->isVisible())
            Widget()->showMinimized();
        Perform(WM_SIZE, SIZE_MINIMIZED, 0);
    }
}

// Takes over a geometry that was changed on Qt's side, such as by the window manager. Nothing is
// sent when it matches the fields, so a change the form made itself is not reported a second time.
void TCustomForm::SyncGeometryFromWidget() {
    QRect g = Widget()->geometry();
    bool moved = g.x() != left_ || g.y() != top_;
    bool sized = g.width() != width_ || g.height() != height_;
    if (!moved && !sized)
        return;
    left_ = g.x();
    top_ = g.y();
    width_ = g.width();
    height_ = g.height();
    // The fields already hold the new values, so this sets the same geometry again; what counts is
    // that the non-client area is worked out for the new size. A mere move does not need that.
    if (sized)
        ApplyWidgetGeometry();
    SendWindowPosChanged(moved, sized);
}

// --- visibility, activation, focus -----------------------------------------------------

bool TCustomForm::Showing() const {
    return Widget()->isVisible();
}

void TCustomForm::SetIcon(const TPixelImage& icon) {
    icon_ = icon;
    Perform(WM_SETICON, 0, 0);
}

const TPixelImage& TCustomForm::ShownIcon() const {
    // The form's own icon comes first, then the application's. With neither, the form's empty icon
    // is returned.
    if (!icon_.Empty() || !Application)
        return icon_;
    return Application->Icon();
}

void TCustomForm::SetCovered(bool covered) {
    if (covered == covered_)
        return;
    covered_ = covered;
    // To the controls, being covered is the same as being hidden. A form that is hidden or
    // minimised has already told them so, and only the flag is kept.
    if (Showing() && windowState_ != wsMinimized)
        Perform(CM_SHOWINGCHANGED, covered ? 0 : 1, 0);
}

bool OnScreen(const TControl& control) {
    if (!control.Showing())
        return false;
    const TCustomForm* form = GetParentForm(&control);
    // A control can be showing in Qt's terms and still be out of sight, because its form is
    // minimised or covered. A control without a form counts as on screen.
    return form == nullptr || (form->WindowState() != wsMinimized && !form->Covered());
}

void TCustomForm::PlaceOnFirstShow() {
    if (placed_)
        return;
    // Set before the position is looked at, so the form is placed at most once, and later showings
    // keep the place the user gave it.
    placed_ = true;
    TRect area = Screen ? Screen->WorkAreaRect() : TRect{};
    TCustomForm* center = nullptr;
    switch (position_) {
        case poScreenCenter:
        case poDesktopCenter:
            break;
        case poMainFormCenter:
            center = Application ? Application->MainForm() : nullptr;
            break;
        case poOwnerFormCenter:
            // An owner that is not a form gives null, and the work area is used instead.
            center = dynamic_cast<TCustomForm*>(Owner());
            break;
        default:
            return;
    }
    // A form that is not showing is no place to centre on, so the work area stands in for it.
    if (center && center != this && center->Showing())
        area = center->BoundsRect();
    if (area.IsEmpty())
        return;
    // In a work area of 1920 by 1080 at the origin, a form of 400 by 300 lands at 760, 390. The
    // size is left as it is.
    SetBounds(area.Left + (area.Width() - width_) / 2, area.Top + (area.Height() - height_) / 2, width_,
              height_);
}

void TCustomForm::CMVisibleChanged(TMessage& m) {
    // A form inside a parent is shown and hidden like any other control; an MDI child also reports
    // the change.
    if (Parent()) {
        TWinControl::CMVisibleChanged(m);
        if (formStyle_ == fsMDIChild)
            MDIChildVisibleChanged();
        return;
    }
    if (Visible()) {
        // Placement, the notice to the controls and OnShow all come before the widget appears, so
        // what they change is already in place when the window is first seen.
        PlaceOnFirstShow();
        Perform(CM_SHOWINGCHANGED, 1, 0);
        DoShow();
        TMessage show{WM_SHOWWINDOW, 1, 0, 0};
        TWindowSystem::Instance().Deliver(this, show);
        if (windowState_ == wsMinimized)
            Widget()->showMinimized();
        else
            Widget()->show();
        WatchCover(*this);
        ApplyOwnerWindow();
        RaiseWindow();
    } else {
        // Cover is watched anew at the next showing, so an old report must not outlive this one.
        covered_ = false;
        Perform(CM_SHOWINGCHANGED, 0, 0);
        DoHide();
        TMessage hide{WM_SHOWWINDOW, 0, 0, 0};
        TWindowSystem::Instance().Deliver(this, hide);
        Widget()->hide();
        // This has to follow the hiding, because a visible window still needs its full surface.
        ReleaseSurface(*Widget());
        // The activation goes to the owner, as the platform passes it on.
        auto& ws = TWindowSystem::Instance();
        if (ws.Active() == Handle()) {
            TCustomForm* next = Application ? Application->MainForm() : nullptr;
            // An explicit owner window replaces the main form as the next one to activate. If it
            // belongs to no form, or its form is not showing, the window system is left with no
            // active window.
            if (ownerWindow_ && ownerWindow_ != GetDesktopWindow())
                next = dynamic_cast<TCustomForm*>(FindControl(ownerWindow_));
            if (next && (next == this || !next->Showing()))
                next = nullptr;
            ws.Activate(next ? next->Handle() : nullptr, WA_ACTIVE);
            if (next)
                next->ActivateWindow(WA_ACTIVE);
        } else if (active_) {
            // The window system has already moved on, but this form still holds itself active. The
            // message clears active_ and lets OnDeactivate run.
            TMessage deact{WM_ACTIVATE, WA_INACTIVE, 0, 0};
            ws.Deliver(this, deact);
        }
    }
}

void TCustomForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide)
        OnHide(this);
}

void TCustomForm::RaiseWindow() {
    // The offscreen platform has no stacking; activation is all it knows.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Widget()->raise();
    // The window system keeps its own order of windows, which is updated even where Qt's raise is
    // skipped.
    TWindowSystem::Instance().Raise(Handle());
    // This also governs BringToFront, which comes through here: with activateOnShow_ off the form
    // is raised but not activated.
    if (activateOnShow_)
        ActivateWindow(WA_ACTIVE);
}

void TCustomForm::ActivateWindow(WPARAM how) {
    auto& ws = TWindowSystem::Instance();
    // A request is made only when Qt has another window active, as there is nothing to wait for
    // otherwise.
    if (QApplication::activeWindow() != Widget())
        ws.RequestQtActivation(Handle());
    ws.Activate(Handle(), how);
    Widget()->activateWindow();
}

void TCustomForm::BringToFront() {
    RaiseWindow();
}

void TCustomForm::SetFocus() {
    ActivateWindow(WA_ACTIVE);
    // The window is activated first, and the control that last had the focus within it then gets
    // it back.
    if (focusedControl_ && focusedControl_ != this)
        focusedControl_->SetFocus();
}

void TCustomForm::SetActiveControl(TWinControl* control) {
    // A control that can take the focus gets it at once. Otherwise, as with null or the form
    // itself, it is only recorded, and a later SetFocus on the form passes the focus on to it.
    if (control && control != this && control->CanFocus())
        control->SetFocus();
    else
        SetFocusedControl(control);
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
    if (control == focusedControl_)
        return;
    TWinControl* old = focusedControl_;
    // Sent while focusedControl_ still names the old control, so that this is the one told to drop
    // what it has open.
    SendCancelMode(control);
    focusedControl_ = control;
    if (old && old != this)
        old->Perform(CM_EXIT, 0, 0);
    // The CM_EXIT handler may itself move the focus. The new control is told it was entered only
    // if it is still the focused one.
    if (control && control != this && focusedControl_ == control)
        control->Perform(CM_ENTER, 0, 0);
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
}

// Drops a control, or a parent of the focused one, from the focus without CM_EXIT or CM_ENTER; the
// given parent takes its place in the record.
void TCustomForm::DefocusControl(TWinControl* control, TWinControl* parent) {
    if (focusedControl_ && control->ContainsControl(focusedControl_))
        focusedControl_ = parent;
}

void TCustomForm::Activate() {
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate)
        OnDeactivate(this);
}

void TCustomForm::SendCancelMode(TControl* sender) {
    if (focusedControl_ && focusedControl_ != this)
        focusedControl_->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
    TControl* capture = TWindowSystem::Instance().CaptureControl();
    // The control holding the mouse is told as well, but only when it belongs to this form and was
    // not already told as the focused one.
    if (capture && capture != focusedControl_ && GetParentForm(capture) == this)
        capture->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(sender));
}

void TCustomForm::WMActivate(TMessage& m) {
    // The low word alone carries the kind of activation; a click and a call both become
    // CM_ACTIVATE.
    Perform(LoWord(m.WParam) != WA_INACTIVE ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TCustomForm::CMDialogKey(TMessage& m) {
    TShiftState shift = TWindowSystem::Instance().KeyShift();
    // Combinations with Alt, and Ctrl+Tab below, are no navigation within the form and go on to
    // the base class.
    if (!(shift & ssAlt)) {
        switch (m.WParam) {
            case VK_TAB:
                if (shift & ssCtrl)
                    break;
                // Tab goes forward from the focused control, Shift+Tab back, through the whole
                // form.
                SelectNext(focusedControl_, !(shift & ssShift), true);
                m.Result = 1;
                return;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                // Arrows move only within the focused control's own parent, right and down going
                // forward. With no focused control the key is left unanswered, and the base class
                // does not see it.
                if (focusedControl_ && focusedControl_ != this && focusedControl_->Parent()) {
                    focusedControl_->Parent()->SelectNext(focusedControl_,
                                                          m.WParam == VK_RIGHT || m.WParam == VK_DOWN, false);
                    m.Result = 1;
                }
                return;
            default:
                break;
        }
    }
    TWinControl::CMDialogKey(m);
}

// --- closing -----------------------------------------------------------------------

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose)
        OnClose(this, action);
}

void TCustomForm::Close() {
    // A modal form is not closed here. The result ends a turn of ShowModal's loop, and CloseModal
    // then asks CloseQuery and OnClose.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    // This is only the proposal: OnClose may replace it, and caNone keeps the form open.
    TCloseAction action = formStyle_ == fsMDIChild ? caMinimize : caHide;
    DoClose(action);
    if (action == caNone)
        return;
    // For the main form, any action but caNone hides it and ends the program.
    if (Application && Application->MainForm() == this) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide:
            Hide();
            break;
        case caMinimize:
            SetWindowState(wsMinimized);
            break;
        case caFree:
            Release();
            break;
        default:
            break;
    }
}

// The form is freed by a posted message, so a handler of the form can call this and still return
// into a living object. The flag keeps a second call from posting a second message; if posting
// fails it is cleared, so that a later call can try again.
void TCustomForm::Release() {
    if (releasing_)
        return;
    releasing_ = true;
    if (!PostMessage(Handle(), CM_RELEASE, 0, 0))
        releasing_ = false;
}

void TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    // A refusal, from CloseQuery or as caNone from OnClose, wipes the result, so ShowModal's loop
    // goes on.
    if (action == caNone)
        modalResult_ = mrNone;
    else if (action == caFree)
        Release();
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || modal_)
        throw EInvalidOperation("Cannot make a visible window modal");
    modal_ = true;
    // Cleared before the form is shown, so a result left from an earlier run does not end this one
    // at once.
    modalResult_ = mrNone;
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    while (modalResult_ == mrNone) {
        // When the program is ending the form is not asked: CloseModal is skipped and the result
        // is mrCancel.
        if (Application && Application->Terminated()) {
            modalResult_ = mrCancel;
            break;
        }
        QEventLoop loop;
        // This waits until there is an event, so the loop does not spin while the user does
        // nothing. The result is tested after each batch.
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (modalResult_ != mrNone)
            CloseModal();
    }
    // The result is read and modal_ cleared before the form is hidden, so handlers that run while
    // it hides cannot alter what is returned.
    TModalResult result = modalResult_;
    modal_ = false;
    Hide();
    Widget()->setWindowModality(Qt::NonModal);
    return result;
}

// --- messages ----------------------------------------------------------------------

void TCustomForm::Dispatch(TMessage& m) {
    switch (m.Msg) {
        case WM_ACTIVATE:
            WMActivate(m);
            break;
        case CM_ACTIVATE:
            // The flag lets repeated messages through without raising OnActivate again. It is set
            // before Screen and the handler are told, so both find the form active.
            if (!active_) {
                active_ = true;
                if (Screen)
                    Screen->SetActiveForm(this);
                Activate();
            }
            break;
        case CM_DEACTIVATE:
            if (active_) {
                active_ = false;
                Deactivate();
            }
            break;
        case CM_RELEASE:
            // The form no longer exists after this, so the function returns without touching a
            // member.
            Free();
            return;
        case WM_CLOSE:
            Close();
            break;
        default:
            TWinControl::Dispatch(m);
            break;
    }
}

// Hit testing and painting both work from this one snapshot, so a click lands on the button that
// was drawn there.
TPlainFrameLook TCustomForm::PlainFrameLook() const {
    return {width_, height_, borderStyle_, borderIcons_, active_, Caption(), ClientRectInWindow()};
}

TRect TCustomForm::PlainInsets() const {
    return TPlainFramePainter::Insets(borderStyle_);
}

int TCustomForm::PlainHitTest(TPoint p) const {
    return TPlainFramePainter::HitTest(PlainFrameLook(), p);
}

void TCustomForm::PaintPlainFrame(TCanvas& canvas) {
    TPlainFramePainter::Paint(canvas, PlainFrameLook(), Font());
}

void TCustomForm::DefaultHandler(TMessage& m) {
    switch (m.Msg) {
        case CM_MDICHILDSTATE:
            m.Result = windowState_;
            break;
        case WM_NCCALCSIZE: {
            // The rectangle comes in as the whole window and is shrunk in place to the client
            // area.
            auto* r = reinterpret_cast<TRect*>(m.LParam);
            if (r) {
                TRect in = PlainInsets();
                r->Left += in.Left;
                r->Top += in.Top;
                r->Right -= in.Right;
                r->Bottom -= in.Bottom;
            }
            break;
        }
        case WM_NCHITTEST: {
            TPoint screen = PointFromLParam(m.LParam);
            // The message gives screen coordinates, the frame counts from the window's corner:
            // with the window at 100, 200 the point 130, 215 becomes 30, 15.
            QPoint origin = Widget()->mapToGlobal(QPoint(0, 0));
            m.Result = PlainHitTest({screen.X - origin.x(), screen.Y - origin.y()});
            break;
        }
        case WM_NCPAINT: {
            HDC dc = GetWindowDC(Handle());
            if (dc) {
                TCanvas canvas;
                canvas.SetHandle(dc);
                PaintPlainFrame(canvas);
                // The canvas lets go of the context before it is released, so it never holds a
                // dead one.
                canvas.SetHandle(nullptr);
                ReleaseDC(Handle(), dc);
            }
            break;
        }
        case WM_NCACTIVATE:
            // 1 lets the change of activation go ahead. The frame is drawn again because its look
            // depends on active_.
            m.Result = 1;
            InvalidateFrame();
            break;
        case WM_NCLBUTTONDOWN:
            // A press on a frame button only arms it, and any other press disarms it. Moving and
            // sizing begin at once.
            pressedNcButton_ = 0;
            if (m.WParam == HTCAPTION)
                Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, m.LParam);
            else if (IsSizingHitCode(static_cast<int>(m.WParam)))
                Perform(WM_SYSCOMMAND, SC_SIZE | SizingEdgeOfHitCode(static_cast<int>(m.WParam)), m.LParam);
            else if (m.WParam == HTCLOSE || m.WParam == HTMINBUTTON || m.WParam == HTMAXBUTTON)
                pressedNcButton_ = static_cast<int>(m.WParam);
            break;
        case WM_NCLBUTTONUP:
            // The command runs only when the button is released over the same one that was
            // pressed, so sliding off it cancels the click.
            if (pressedNcButton_ != 0 && static_cast<int>(m.WParam) == pressedNcButton_) {
                UINT command = pressedNcButton_ == HTCLOSE       ? SC_CLOSE
                               : pressedNcButton_ == HTMINBUTTON ? SC_MINIMIZE
                               : windowState_ == wsMaximized     ? SC_RESTORE
                                                                 : SC_MAXIMIZE;
                Perform(WM_SYSCOMMAND, command, m.LParam);
            }
            pressedNcButton_ = 0;
            break;
        case WM_NCLBUTTONDBLCLK:
            // A double click on the caption acts only on a form that has the maximise button and a
            // sizeable border.
            if (m.WParam == HTCAPTION && (borderIcons_ & biMaximize) &&
                (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin))
                Perform(WM_SYSCOMMAND, windowState_ == wsMaximized ? SC_RESTORE : SC_MAXIMIZE, m.LParam);
            break;
        case WM_SYSCOMMAND:
            SysCommand(m);
            break;
        case WM_SETTEXT:
            // The base class goes first, so that the caption read on the next line is the new one.
            TWinControl::DefaultHandler(m);
            Widget()->setWindowTitle(QString::fromStdString(Caption()));
            InvalidateFrame();
            break;
        case WM_SETICON:
            // An empty icon leaves the window the application's.
            Widget()->setWindowIcon(QtIconOf(icon_));
            InvalidateFrame();
            break;
        default:
            TWinControl::DefaultHandler(m);
            break;
    }
}

void TCustomForm::SysCommand(TMessage& m) {
    // The low four bits say how to move or size and are masked off to find the command.
    const auto nibble = static_cast<unsigned>(m.WParam & 0xF);
    switch (m.WParam & 0xFFF0) {
        case SC_MOVE:
            BeginSizeMove(HTCAPTION);
            break;
        case SC_SIZE:
            // One value of the low bits asks for a move under the size command; the others name
            // the edge to drag.
            BeginSizeMove(nibble == kSysCommandDragMoveNibble
                              ? HTCAPTION
                              : HitCodeOfSizingEdge(static_cast<int>(nibble)));
            break;
        case SC_CLOSE:
            Perform(WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            SetWindowState(wsMinimized);
            break;
        case SC_MAXIMIZE:
            SetWindowState(wsMaximized);
            break;
        case SC_RESTORE:
            SetWindowState(wsNormal);
            break;
        default:
            break;
    }
}

// --- the move and size loop ---------------------------------------------------------------

bool TCustomForm::InSizeMove() const {
    return sizeMoveLoop_->Active();
}

void TCustomForm::BeginSizeMove(int hit) {
    // From where the input that asked for it was: the real pointer may have
    // moved on since.
    sizeMoveLoop_->Begin(hit, TWindowSystem::Instance().CursorPos());
}

// Returns true when the event was used up by the loop. Events other than moves and releases go
// their usual way, even while the loop runs.
bool TCustomForm::FeedSizeMoveLoop(QEvent* event) {
    if (!sizeMoveLoop_->Active())
        return false;
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* me = static_cast<QMouseEvent*>(event);
    // A move without the button means its release went elsewhere.
    if (event->type() == QEvent::MouseButtonRelease || !(me->buttons() & Qt::LeftButton)) {
        sizeMoveLoop_->End();
        return true;
    }
    QPoint global = me->globalPosition().toPoint();
    sizeMoveLoop_->Track({global.x(), global.y()});
    return true;
}

// --- the frame ---------------------------------------------------------------------------

void TCustomForm::InvalidateFrame() {
    NonClient().Invalidate();
}

// A form that has no non-client area yet has nothing waiting to be painted.
bool TCustomForm::FramePaintPending() const {
    const TNonClientArea* band = NonClient();
    return band && !band->Valid();
}

// Without a handler the key counts as not handled.
bool TCustomForm::IsShortCut(TMessage& message) {
    bool handled = false;
    if (OnShortCut)
        OnShortCut(message, handled);
    return handled;
}

}  // namespace corvane
