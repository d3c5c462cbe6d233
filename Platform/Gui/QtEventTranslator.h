#pragma once
// Turns the Qt events of a windowed control's widgets into the system's
// messages (window layer only; README.md has the whole path):
//
//   paint         -> WM_PAINT (its begin-paint sends WM_ERASEBKGND); a layered
//                    window shows its picture instead
//   frame paint   -> WM_NCPAINT
//   window moved, sized or closed by the window manager (forms)
//                 -> WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE; WM_SYSCOMMAND(SC_CLOSE)
//   mouse         -> WM_NCHITTEST at every position, WM_MOUSEACTIVATE before
//                    a press into an inactive window, WM_SETCURSOR, then the
//                    client message (HTCLIENT) or its WM_NC twin
//   keys          -> WM_KEYDOWN, dialog keys, WM_CHAR, WM_KEYUP; stops at the
//                    first message consumed (by a hook or a handler)
//   activation    -> the window system's activation (forms only)

#include <cstdint>

#include "Platform/Gui/Types.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace corvane {

class TWinControl;

class TQtEventTranslator {
public:
    explicit TQtEventTranslator(TWinControl& control) : control_(control) {}
    // True when the event was consumed (Qt's own handling must not run).
    bool Translate(QWidget* source, QEvent* event);

private:
    bool Paint(QWidget* source, QEvent* event);
    // The top-level window of a form moved, sized or closed by the window
    // manager.
    bool FormWindow(QEvent* event);
    bool Mouse(QWidget* source, QMouseEvent* event);
    // Whether Qt's own editor widget of this control is to see a mouse event
    // that `receiver` gets from `source` as well.
    bool QtEditorSeesMouse(const TWinControl* receiver, const QWidget* source) const;
    bool Wheel(QWheelEvent* event);
    bool Key(QKeyEvent* event);
    // A key the focused control does not want for itself goes to its form
    // as CM_DIALOGKEY (Tab, arrows, Enter, Escape); true when answered.
    bool DialogKey(std::uint16_t vk, LPARAM keyData);
    bool DialogChar(char16_t ch, LPARAM keyData, bool alt);
    void ActivationChanged(bool active);
    void FocusOut(QEvent* event);

    TWinControl& control_;
};

}  // namespace corvane
