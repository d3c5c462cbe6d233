#pragma once
// Offscreen test support for the window layer and the layers above it:
// creates the Qt and component applications, runs timers on a manual clock,
// sends simulated mouse and keyboard input through the same event
// translation as real input, and renders windows to images.
//
//   TGuiHarness gui;                       // one per test
//   auto* form = gui.App().CreateForm<TForm>();
//   form->Show();
//   gui.Click(button, {5, 5});
//   gui.Advance(100);                      // timers due within 100 ms fire
//   QImage shot = gui.Render(form);

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

class TCustomForm;

class TGuiHarness {
public:
    TGuiHarness();
    ~TGuiHarness();
    TGuiHarness(const TGuiHarness&) = delete;
    TGuiHarness& operator=(const TGuiHarness&) = delete;

    TApplication& App() { return *app_; }
    ManualClock& Clock() { return clock_; }
    // Moves the clock forward, firing each timer when its time comes.
    void Advance(std::uint32_t ms);
    // Delivers posted messages and pending Qt events.
    void ProcessMessages();
    // Runs Qt's event loop as the program would, for `ms` of real time: what
    // the window system does on its own (paints, its own input) happens.
    void ProcessEventsFor(int ms);
    // Runs the event loop until `done` answers true or `timeoutMs` of real
    // time pass; returns the last answer. For waiting on a window manager.
    bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs);

    // Mouse input at a point in `control`'s client coordinates. The event goes
    // to the widget under the point (or, while a button is held, to the one
    // that got the press, as Qt's implicit grab does).
    void MouseDown(TControl* control, TPoint p, TMouseButton button = mbLeft,
                   Qt::KeyboardModifiers mods = {});
    void MouseUp(TControl* control, TPoint p, TMouseButton button = mbLeft, Qt::KeyboardModifiers mods = {});
    void MouseMove(TControl* control, TPoint p, Qt::KeyboardModifiers mods = {});
    void DoubleClick(TControl* control, TPoint p, TMouseButton button = mbLeft);
    void Click(TControl* control, TPoint p, TMouseButton button = mbLeft);
    // The same in window coordinates of a form (non-client band included).
    void MouseDownAt(TCustomForm* form, TPoint p, TMouseButton button = mbLeft);
    void MouseUpAt(TCustomForm* form, TPoint p, TMouseButton button = mbLeft);
    void MouseMoveAt(TCustomForm* form, TPoint p);
    void DoubleClickAt(TCustomForm* form, TPoint p, TMouseButton button = mbLeft);
    void WheelAt(TCustomForm* form, TPoint p, int delta);
    // Mouse input at a screen point, to whichever of our windows is there
    // (the one holding Qt's implicit grab while a button is held).
    void MouseDownOnScreen(TPoint screen, TMouseButton button = mbLeft);
    void MouseUpOnScreen(TPoint screen, TMouseButton button = mbLeft);
    void MouseMoveOnScreen(TPoint screen);
    // The pointer, as GetCursorPos reads it: every simulated event puts it
    // where the event is; this moves it without any event (off our windows).
    TPoint Pointer() const { return pointer_.CursorPos(); }
    void MovePointer(TPoint screen) { pointer_.pos = screen; }

    // A key press and release at `control` (its client widget), with the
    // text the key types (empty for keys that type nothing).
    void Key(TWinControl* control, int qtKey, const std::string& text = {}, Qt::KeyboardModifiers mods = {});
    // Each character as a key press with that text.
    void Type(TWinControl* control, const std::string& utf8);

    // The window (or a control's part of it) as it paints now.
    QImage Render(TControl* control);
    // A form's whole window, non-client band included.
    QImage RenderWindow(TCustomForm* form);

    // Colour at (x, y) of an image in the platform's 0x00BBGGRR form.
    static TColor PixelAt(const QImage& image, int x, int y);
    // Largest per-channel difference and the number of pixels differing by
    // more than `tolerance`; images of different sizes count every pixel.
    struct TImageDiff {
        int maxChannelDelta = 0;
        long differingPixels = 0;
    };
    static TImageDiff Compare(const QImage& a, const QImage& b, int tolerance);

private:
    struct TSimulatedPointer : ICursorSource {
        TPoint pos;
        TPoint CursorPos() const override { return pos; }
    };
    QWidget* TopWindowAt(TPoint screen) const;
    QWidget* GrabbingWindow() const;
    void SendMouse(QWidget* window, QEvent::Type type, QPoint windowPoint, Qt::MouseButton button,
                   Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    QWidget* WindowOf(TControl* control, QPoint& windowPoint, TPoint p);
    void TrackHover(QWidget* window, QWidget* target, QPoint windowPoint);

    ManualClock clock_;
    TSimulatedPointer pointer_;
    std::unique_ptr<TApplication> app_;
    QPointer<QWidget> grab_;
    QPointer<QWidget> hover_;
    Qt::MouseButtons held_;
};

}  // namespace corvane
