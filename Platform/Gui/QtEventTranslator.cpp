#include "Platform/Gui/QtEventTranslator.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "Platform/Gui/ChildSizeMoveLoop.h"
#include "Platform/Gui/DeviceContext.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredSurface.h"
#include "Platform/Gui/NonClientArea.h"
#include "Platform/Gui/QtBridge.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/WindowWidget.h"
#include "Platform/Gui/Windows.h"

namespace corvane {

namespace {

bool IsPress(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

}  // namespace

bool TQtEventTranslator::Translate(QWidget* source, QEvent* event) {
    TWinControl& c = control_;
    auto& ws = TWindowSystem::Instance();
    bool client = source == c.clientWidget_;
    switch (event->type()) {
        case QEvent::Paint:
            if (source == c.widget_ && c.layered_) {
                c.layered_->Paint(source);
                return true;
            }
            if (client)
                return !c.NativePainting() && Paint(source, event);
            if (source != c.widget_)
                return false;
            // The frame widget: the band.
            c.NonClient().Paint(source, static_cast<QPaintEvent*>(event)->region());
            return true;
        case QEvent::Show:
            // Sent once the native window exists, before it is mapped.
            if (source == c.widget_ && c.popup_)
                c.TieToOwnerForm();
            [[fallthrough]];
        case QEvent::Hide:
            // What the window's pixels held of the band is not trusted across.
            if (source == c.widget_ && c.widget_ != c.clientWidget_)
                c.NonClient().ForgetShown();
            return false;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Close:
            return source == c.widget_ && !client && FormWindow(event);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return Mouse(source, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return client && Wheel(static_cast<QWheelEvent*>(event));
        case QEvent::Enter:
            if (client) {
                TMessage m{CM_MOUSEENTER, 0, 0, 0};
                ws.Deliver(&c, m);
            }
            return false;
        case QEvent::Leave:
            if (client) {
                c.UpdateMouseControl(nullptr);
                TMessage m{CM_MOUSELEAVE, 0, 0, 0};
                ws.Deliver(&c, m);
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return Key(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (!c.IsPopup())
                ws.MoveFocus(c.handle_);
            return false;
        case QEvent::FocusOut:
            FocusOut(event);
            return false;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            if (source == c.widget_ && !c.parent_)
                ActivationChanged(event->type() == QEvent::WindowActivate);
            return false;
        case QEvent::ContextMenu:
            // The context menu came already as WM_CONTEXTMENU after the button;
            // Qt's own menu shows only for controls that have none of theirs.
            return !c.nativeWidget_ || c.PopupMenu() || c.OnContextPopup;
        default:
            return false;
    }
}

bool TQtEventTranslator::FormWindow(QEvent* event) {
    auto* form = dynamic_cast<TCustomForm*>(&control_);
    if (!form || form->Parent())
        return false;
    if (event->type() != QEvent::Close) {
        // Moved or sized by the window manager.
        form->SyncGeometryFromWidget();
        return false;
    }
    // The window manager's close button: the form decides.
    event->ignore();
    TMessage close{WM_SYSCOMMAND, SC_CLOSE, 0, 0};
    TWindowSystem::Instance().Deliver(form, close);
    return true;
}

bool TQtEventTranslator::Paint(QWidget* source, QEvent* event) {
    QPainter painter(source);
    TDeviceContext dc(&painter);
    const auto* paint = static_cast<QPaintEvent*>(event);
    dc.SetPaintRegion(paint->region());
    return control_.PaintClient(&dc, FromQRect(paint->rect()));
}

namespace {

// The pointer is where the event being translated says, until it is done.
class TEventCursorScope {
public:
    explicit TEventCursorScope(TPoint p) { TWindowSystem::Instance().SetEventCursor(&p); }
    ~TEventCursorScope() { TWindowSystem::Instance().SetEventCursor(nullptr); }
    TEventCursorScope(const TEventCursorScope&) = delete;
    TEventCursorScope& operator=(const TEventCursorScope&) = delete;
};

}  // namespace

bool TQtEventTranslator::Mouse(QWidget* source, QMouseEvent* me) {
    auto& ws = TWindowSystem::Instance();
    QPoint global = me->globalPosition().toPoint();
    TPoint screen = FromQPoint(global);
    TEventCursorScope cursorScope(screen);
    if (IsPress(me->type()))
        ws.CountPress(MouseMessage(QEvent::MouseButtonPress, me->button(), false));
    if (TCustomForm* form = GetParentForm(&control_); form && form->FeedSizeMoveLoop(me))
        return true;
    if (TWinControl* looping = ws.SizeMoveControl()) {
        if (looping->sizeMove_)
            looping->sizeMove_->Feed(screen, me->type() == QEvent::MouseButtonRelease);
        if (!looping->sizeMove_ || !looping->sizeMove_->Active())
            ws.SetSizeMoveControl(nullptr);
        return true;
    }
    if (TWinControl* host = TWinControl::CaptureHost()) {
        // A Qt editor holding the capture still sees its own mouse input, or
        // a selection drag or a link click would never end for it. Decided
        // first: the delivery may free this control (a menu level closing on
        // the click that chose its item).
        const bool editorSeesIt = QtEditorSeesMouse(host, source);
        host->DeliverMouse(me);
        return !editorSeesIt;
    }
    // The window under the pointer says what the point is; a transparent
    // answer passes the mouse to the window below (the parent).
    TWinControl* target = &control_;
    int hit = target->HitTest(screen);
    while (hit == HTTRANSPARENT && target->parent_ && !target->popup_) {
        target = target->parent_;
        hit = target->HitTest(screen);
    }
    if (hit == HTTRANSPARENT || hit == HTERROR)
        return true;
    UINT clientMessage = MouseMessage(me->type(), me->button(), false);
    // Non-client presses and double clicks are told to the parents as the
    // button's plain press.
    if (IsPress(me->type()) &&
        !target->NotifyParentsOfPress(MouseMessage(QEvent::MouseButtonPress, me->button(), false), screen))
        return true;
    if (IsPress(me->type()) && !target->MouseActivate(hit, clientMessage))
        return true;
    TMessage cursor{WM_SETCURSOR, reinterpret_cast<WPARAM>(target->handle_),
                    MakeLParam(hit, static_cast<int>(clientMessage)), 0};
    ws.Deliver(target, cursor);
    if (hit != HTCLIENT) {
        TMessage nc{MouseMessage(me->type(), me->button(), true), static_cast<WPARAM>(hit),
                    MakeLParam(screen.X, screen.Y), 0};
        ws.Deliver(target, nc);
        return true;
    }
    QPoint pos = target->clientWidget_->mapFromGlobal(global);
    TMessage m{clientMessage, MouseKeys(me->buttons(), me->modifiers()), MakeLParam(pos.x(), pos.y()), 0};
    const bool editorSeesIt = QtEditorSeesMouse(target, source);
    ws.Deliver(target, m);
    return !editorSeesIt;
}

bool TQtEventTranslator::QtEditorSeesMouse(const TWinControl* receiver, const QWidget* source) const {
    return receiver == &control_ && source == control_.clientWidget_ && control_.nativeWidget_;
}

bool TQtEventTranslator::Wheel(QWheelEvent* we) {
    QPoint global = we->globalPosition().toPoint();
    WPARAM keys = MouseKeys(we->buttons(), we->modifiers());
    auto delta = static_cast<std::uint16_t>(static_cast<std::int16_t>(we->angleDelta().y()));
    TMessage m{WM_MOUSEWHEEL, keys | (static_cast<WPARAM>(delta) << 16), MakeLParam(global.x(), global.y()),
               0};
    const bool native = control_.nativeWidget_;
    TWindowSystem::Instance().Deliver(&control_, m);
    return m.Result != 0 || !native;
}

bool TQtEventTranslator::Key(QKeyEvent* ke) {
    Qt::KeyboardModifiers mods = ke->modifiers();
    TShiftState shift = (mods & Qt::ShiftModifier ? ssShift : 0) | (mods & Qt::ControlModifier ? ssCtrl : 0) |
                        (mods & Qt::AltModifier ? ssAlt : 0);
    auto& ws = TWindowSystem::Instance();
    ws.SetKeyShift(shift);
    std::uint16_t vk = VirtualKeyFromQt(ke->key());
    bool alt = mods & Qt::AltModifier;
    LPARAM lp = 1 | (ke->isAutoRepeat() ? (1 << 30) : 0) | (alt ? (1 << 29) : 0);
    // A consumed message ends the translation, and Qt's own widget (an edit)
    // never sees the key.
    if (ke->type() == QEvent::KeyRelease) {
        TMessage up{alt ? WM_SYSKEYUP : WM_KEYUP, vk, lp, 0};
        return ws.DeliverConsumed(&control_, up) || !control_.nativeWidget_;
    }
    if (vk) {
        TMessage down{alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lp, 0};
        if (ws.DeliverConsumed(&control_, down) || DialogKey(vk, lp))
            return true;
    }
    bool consumed = false;
    for (QChar ch : ke->text()) {
        TMessage chr{alt ? WM_SYSCHAR : WM_CHAR, ch.unicode(), lp, 0};
        if (ws.DeliverConsumed(&control_, chr) || DialogChar(ch.unicode(), lp, alt))
            consumed = true;
        if (!ws.Exists(control_.handle_))
            return true;
    }
    return consumed || !control_.nativeWidget_;
}

bool TQtEventTranslator::DialogKey(std::uint16_t vk, LPARAM keyData) {
    LRESULT mask = 0;
    if (vk == VK_TAB)
        mask = DLGC_WANTTAB;
    else if (vk >= VK_LEFT && vk <= VK_DOWN)
        mask = DLGC_WANTARROWS;
    else if (vk == VK_RETURN || vk == VK_ESCAPE)
        mask = DLGC_WANTALLKEYS;
    if (mask == 0 || control_.Perform(CM_WANTSPECIALKEY, vk, keyData) != 0 ||
        (control_.Perform(WM_GETDLGCODE, 0, 0) & mask) != 0)
        return false;
    TCustomForm* form = GetParentForm(&control_);
    return form && form->Perform(CM_DIALOGKEY, vk, keyData) != 0;
}

bool TQtEventTranslator::DialogChar(char16_t ch, LPARAM keyData, bool alt) {
    // Accelerators: Alt with a character, or a character the focused control
    // has no use for.
    if (!alt && (ch < 0x20 || (control_.Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0))
        return false;
    TCustomForm* form = GetParentForm(&control_);
    return form && form->Perform(CM_DIALOGCHAR, ch, keyData) != 0;
}

void TQtEventTranslator::ActivationChanged(bool active) {
    auto& ws = TWindowSystem::Instance();
    HWND self = control_.handle_;
    if (control_.popup_)
        return;  // a pop-up never takes the activation
    if (active) {
        if (ws.AcceptQtActivation(self))
            ws.Activate(self, WA_ACTIVE);
        return;
    }
    if (ws.Active() != self)
        return;
    // Qt's activation went to another window of ours: a pop-up (a platform
    // without no-activate windows) leaves ours where it is, and for a form
    // its own activation report decides. Only a window not ours (or none)
    // takes the activation from us.
    TWinControl* now = FindControl(HandleOfWidget(QApplication::activeWindow()));
    if (now && now != &control_)
        return;
    ws.ForgetQtActivationRequests();
    ws.Activate(nullptr, WA_ACTIVE);
}

void TQtEventTranslator::FocusOut(QEvent* event) {
    auto& ws = TWindowSystem::Instance();
    auto* fe = static_cast<QFocusEvent*>(event);
    // The window lost Qt's activation to a pop-up of ours: the focus stays.
    if (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason) {
        TWinControl* top = control_.TopLevel();
        if (top && ws.Active() == top->handle_)
            return;
    }
    ws.LoseFocus(control_.handle_);
}

}  // namespace corvane
