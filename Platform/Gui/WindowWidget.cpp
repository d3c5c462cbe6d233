/*
 * Joins Qt widgets to the controls behind them. TEventBridge filters the events of each widget it
 * watches and hands them to its control's TranslateQtEvent, whose result tells Qt whether to stop
 * there or go on with the event. The two functions at the end translate Qt keys and platform
 * cursors by fixed tables, with 0 and the arrow for values that have no entry.
 */
#include "Platform/Gui/WindowWidget.h"

#include <QEvent>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WinControl.h"

namespace corvane {

TWindowWidget::TWindowWidget(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt reports mouse moves only while a button is down.
    setMouseTracking(true);
    setAutoFillBackground(false);
    // Qt clears nothing before a paint, so the control's own painting has to cover the area.
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks and Tab do not move Qt's focus here; the platform's focus is kept by TWindowSystem.
    setFocusPolicy(Qt::NoFocus);
}

void TEventBridge::Watch(QWidget* widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

bool TEventBridge::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // False lets Qt deliver the event to the object as usual.
    if (!widget || !control_)
        return false;
    // An exception must not cross Qt's event loop: it ends as the
    // application's one log line, and the event counts as handled.
    try {
        return control_->TranslateQtEvent(widget, event);
    } catch (const std::exception& e) {
        if (Application)
            Application->HandleException(e);
        return true;
    }
}

std::uint16_t VirtualKeyFromQt(int key) {
    // Qt numbers these keys in sequence, so an offset is enough: Key_C gives 'A' + 2 = 67, and
    // Key_F5 below gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(0x70 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as a key of its own; here it is still Tab.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        // Key_Enter is the one on the keypad; both give the same code.
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Menu:
            return 93;
        default:
            return 0;
    }
}

Qt::CursorShape QtCursorFor(TCursor cursor) {
    switch (cursor) {
        case crNone:
            return Qt::BlankCursor;
        case crCross:
            return Qt::CrossCursor;
        case crIBeam:
            return Qt::IBeamCursor;
        case crSizeNESW:
            // Qt names diagonals by their slope: BDiag rises to the right, FDiag falls to the
            // right.
            return Qt::SizeBDiagCursor;
        case crSizeNS:
        case crVSplit:
            return Qt::SizeVerCursor;
        case crSizeNWSE:
            return Qt::SizeFDiagCursor;
        case crSizeWE:
        case crHSplit:
            return Qt::SizeHorCursor;
        case crUpArrow:
            return Qt::UpArrowCursor;
        case crHourGlass:
            return Qt::WaitCursor;
        case crNo:
        case crNoDrop:
            return Qt::ForbiddenCursor;
        case crAppStart:
            return Qt::BusyCursor;
        case crHelp:
            return Qt::WhatsThisCursor;
        case crHandPoint:
            return Qt::PointingHandCursor;
        case crSizeAll:
            return Qt::SizeAllCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace corvane
