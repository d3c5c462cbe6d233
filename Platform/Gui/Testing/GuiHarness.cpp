/*
 * Drives the GUI from tests by sending synthetic Qt events straight to widgets. Mouse calls work
 * out a window and a point in it, update the set of held buttons and end in SendMouse, which picks
 * the receiving widget, keeps hover and the implicit grab up to date and moves the simulated
 * pointer; wheel and key events are sent directly. The harness lends its clock and pointer to the
 * application and the TWindowSystem singleton and takes them back on destruction. Rendering and
 * comparing images serve to check what was drawn.
 */
#include "Platform/Gui/Testing/GuiHarness.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <cstdlib>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"

// Read by the leak checker of sanitizer builds: fontconfig keeps the patterns
// Qt's font database asked for until the process ends, unreachable to the
// checker; that is the library's own business, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace corvane {

namespace {

// Reuses a running QApplication, since Qt allows only one per process. Otherwise the platform is
// chosen before construction, when Qt reads it; "offscreen" needs no display, and a value already
// in the environment wins.
QApplication& EnsureQtApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they must live as long as it does; hence
    // the statics.
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives for the whole test run
    return *app;
}

TPoint FromGlobal(QPoint p) {
    return {p.x(), p.y()};
}

Qt::MouseButton QtButton(TMouseButton b) {
    return b == mbRight ? Qt::RightButton : b == mbMiddle ? Qt::MiddleButton : Qt::LeftButton;
}

}  // namespace

TGuiHarness::TGuiHarness() {
    EnsureQtApplication();
    app_ = std::make_unique<TApplication>();
    app_->SetClock(&clock_, true);
    TWindowSystem::Instance().SetCursorSource(&pointer_);
}

TGuiHarness::~TGuiHarness() {
    // The application goes first, while clock and pointer are still in place, and events posted
    // during its destruction are delivered next. The singleton outlives the harness, so its
    // pointers to the harness's members must then be cleared.
    app_.reset();
    QCoreApplication::sendPostedEvents();
    TWindowSystem::Instance().SetClock(nullptr, false);
    TWindowSystem::Instance().SetCaptureControl(nullptr);
    TWindowSystem::Instance().SetCursorSource(nullptr);
}

void TGuiHarness::Advance(std::uint32_t ms) {
    TWindowSystem::Instance().AdvanceClock(clock_, ms);
}

void TGuiHarness::ProcessMessages() {
    app_->ProcessMessages();
}

void TGuiHarness::ProcessEventsFor(int ms) {
    // The condition never holds, so this handles events until the time is up.
    ProcessEventsUntil([] { return false; }, ms);
}

bool TGuiHarness::ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // Wakes the wait at least every 10 ms to ask again.
    QTimer wake;
    wake.start(10);
    // The condition is asked before the deadline, so one that already holds succeeds even with a
    // timeout of 0. The deadline is checked between waits, so the call can overrun it by about one
    // timer tick plus the time the handlers take.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A windowless control has no widget of its own, so its point is shifted into its parent: (2, 3)
// in a control at Left 100, Top 0 is (102, 3) in the parent's client widget. Such a control must
// have a parent. The point is then mapped on to the top-level window.
QWidget* TGuiHarness::WindowOf(TControl* control, QPoint& windowPoint, TPoint p) {
    TWinControl* host = control->IsWindowed() ? static_cast<TWinControl*>(control) : control->Parent();
    TPoint local = control->IsWindowed() ? p : TPoint{p.X + control->Left(), p.Y + control->Top()};
    QWidget* client = host->ClientWidget();
    QWidget* window = client->window();
    windowPoint = client->mapTo(window, QPoint(local.X, local.Y));
    return window;
}

void TGuiHarness::TrackHover(QWidget* window, QWidget* target, QPoint windowPoint) {
    if (hover_ == target)
        return;
    // Events sent directly to a widget do not make Qt produce enter and leave events, so they are
    // sent here, the leave first.
    if (hover_) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hover_, &leave);
    }
    hover_ = target;
    if (target) {
        QPoint local = target->mapFrom(window, windowPoint);
        QEnterEvent enter(local, windowPoint, window->mapToGlobal(windowPoint));
        QCoreApplication::sendEvent(target, &enter);
    }
}

void TGuiHarness::SendMouse(QWidget* window, QEvent::Type type, QPoint windowPoint, Qt::MouseButton button,
                            Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    // Qt's mouse grab (a pop-up holding the capture) takes every event, as
    // Qt's window does; else the implicit grab of a held button.
    QWidget* grabber = QWidget::mouseGrabber();
    // The order decides who receives the event: Qt's explicit grabber, the widget that took the
    // press, the child under the point, and last the window itself.
    QWidget* target = grabber ? grabber : grab_ ? grab_.data() : window->childAt(windowPoint);
    if (!target)
        target = window;
    // During a grab the hover stays where it is; it is brought up to date after the last release.
    if (!grab_ && !grabber)
        TrackHover(window, target, windowPoint);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        grab_ = target;
    // The grab may hold a widget of another window (a press in a form, then
    // a move over a pop-up): positions go through the screen.
    QPointF global = window->mapToGlobal(QPointF(windowPoint));
    QPointF local = target->mapFromGlobal(global);
    // Set before the event is sent, so that handlers asking for the cursor position find the one
    // this event carries.
    pointer_.pos = {qRound(global.x()), qRound(global.y())};
    QMouseEvent event(type, local, target->window()->mapFromGlobal(global), global, button, buttons, mods);
    // A click may close the window it lands in (a menu level running its item).
    QPointer<QWidget> alive(window);
    QCoreApplication::sendEvent(target, &event);
    // The grab ends with the last button: if left is released while right is still held, later
    // events still go to the grabbing widget.
    if (type == QEvent::MouseButtonRelease && buttons == Qt::NoButton) {
        grab_ = nullptr;
        if (!alive)
            return;
        QWidget* under = window->childAt(windowPoint);
        TrackHover(window, under ? under : window, windowPoint);
    }
}

void TGuiHarness::MouseDown(TControl* control, TPoint p, TMouseButton button, Qt::KeyboardModifiers mods) {
    QPoint wp;
    QWidget* window = WindowOf(control, wp, p);
    // As in Qt's own events, a press already counts its button among the held ones, and a release
    // no longer does.
    held_ |= QtButton(button);
    SendMouse(window, QEvent::MouseButtonPress, wp, QtButton(button), held_, mods);
}

void TGuiHarness::MouseUp(TControl* control, TPoint p, TMouseButton button, Qt::KeyboardModifiers mods) {
    QPoint wp;
    QWidget* window = WindowOf(control, wp, p);
    held_ &= ~QtButton(button);
    SendMouse(window, QEvent::MouseButtonRelease, wp, QtButton(button), held_, mods);
}

void TGuiHarness::MouseMove(TControl* control, TPoint p, Qt::KeyboardModifiers mods) {
    QPoint wp;
    QWidget* window = WindowOf(control, wp, p);
    SendMouse(window, QEvent::MouseMove, wp, Qt::NoButton, held_, mods);
}

void TGuiHarness::Click(TControl* control, TPoint p, TMouseButton button) {
    // The move comes first, so the control gets its enter event and a move before the press.
    MouseMove(control, p);
    MouseDown(control, p, button);
    MouseUp(control, p, button);
}

void TGuiHarness::DoubleClick(TControl* control, TPoint p, TMouseButton button) {
    Click(control, p, button);
    QPoint wp;
    QWidget* window = WindowOf(control, wp, p);
    // Qt sends a double-click event in place of the second press, so the full order is press,
    // release, double-click, release.
    held_ |= QtButton(button);
    SendMouse(window, QEvent::MouseButtonDblClick, wp, QtButton(button), held_, {});
    MouseUp(control, p, button);
}

// The point is relative to the form's outer widget, while MouseDown takes one relative to the
// control.
void TGuiHarness::MouseDownAt(TCustomForm* form, TPoint p, TMouseButton button) {
    held_ |= QtButton(button);
    SendMouse(form->Widget(), QEvent::MouseButtonPress, QPoint(p.X, p.Y), QtButton(button), held_, {});
}

void TGuiHarness::MouseUpAt(TCustomForm* form, TPoint p, TMouseButton button) {
    held_ &= ~QtButton(button);
    SendMouse(form->Widget(), QEvent::MouseButtonRelease, QPoint(p.X, p.Y), QtButton(button), held_, {});
}

void TGuiHarness::MouseMoveAt(TCustomForm* form, TPoint p) {
    SendMouse(form->Widget(), QEvent::MouseMove, QPoint(p.X, p.Y), Qt::NoButton, held_, {});
}

void TGuiHarness::DoubleClickAt(TCustomForm* form, TPoint p, TMouseButton button) {
    MouseDownAt(form, p, button);
    MouseUpAt(form, p, button);
    held_ |= QtButton(button);
    SendMouse(form->Widget(), QEvent::MouseButtonDblClick, QPoint(p.X, p.Y), QtButton(button), held_, {});
    MouseUpAt(form, p, button);
}

QWidget* TGuiHarness::TopWindowAt(TPoint screen) const {
    // Our windows from the top of the window system's stacking.
    const auto& stack = TWindowSystem::Instance().Stack();
    // Two passes, because topmost windows lie above all others whatever their place in the stack;
    // within each pass the search runs from the end of the stack, its top.
    for (bool topmost : {true, false})
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            TWinControl* c = TWindowSystem::Instance().Find(*it);
            if (!c || c->IsTopmost() != topmost || !c->Widget()->isVisible())
                continue;
            QWidget* w = c->Widget();
            if (w->geometry().contains(QPoint(screen.X, screen.Y)))
                return w;
        }
    return nullptr;
}

// Follows the same priority as SendMouse, so that screen positions are mapped through the window
// of the widget that will receive the event.
QWidget* TGuiHarness::GrabbingWindow() const {
    if (QWidget* grabber = QWidget::mouseGrabber())
        return grabber->window();
    return grab_ ? grab_->window() : nullptr;
}

void TGuiHarness::MouseDownOnScreen(TPoint screen, TMouseButton button) {
    QWidget* window = GrabbingWindow() ? GrabbingWindow() : TopWindowAt(screen);
    if (!window)
        return;
    held_ |= QtButton(button);
    SendMouse(window, QEvent::MouseButtonPress, window->mapFromGlobal(QPoint(screen.X, screen.Y)),
              QtButton(button), held_, {});
}

void TGuiHarness::MouseUpOnScreen(TPoint screen, TMouseButton button) {
    QWidget* window = GrabbingWindow() ? GrabbingWindow() : TopWindowAt(screen);
    // Cleared even when no window is hit, so the button does not stay held for later events. A
    // press over no window, by contrast, never marks it as held.
    held_ &= ~QtButton(button);
    if (!window)
        return;
    SendMouse(window, QEvent::MouseButtonRelease, window->mapFromGlobal(QPoint(screen.X, screen.Y)),
              QtButton(button), held_, {});
}

void TGuiHarness::MouseMoveOnScreen(TPoint screen) {
    QWidget* window = GrabbingWindow() ? GrabbingWindow() : TopWindowAt(screen);
    // The pointer moves even over empty screen, where no event is sent.
    pointer_.pos = screen;
    if (!window)
        return;
    SendMouse(window, QEvent::MouseMove, window->mapFromGlobal(QPoint(screen.X, screen.Y)), Qt::NoButton,
              held_, {});
}

void TGuiHarness::WheelAt(TCustomForm* form, TPoint p, int delta) {
    QWidget* window = form->Widget();
    QPoint wp(p.X, p.Y);
    QWidget* target = window->childAt(wp);
    if (!target)
        target = window;
    QPoint local = target->mapFrom(window, wp);
    pointer_.pos = FromGlobal(window->mapToGlobal(wp));
    // The delta is passed as Qt's angle delta, in eighths of a degree, so 120 is one notch of a
    // common wheel; positive values turn away from the user.
    QWheelEvent event(QPointF(local), window->mapToGlobal(QPointF(wp)), QPoint(), QPoint(0, delta), held_, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

void TGuiHarness::Key(TWinControl* control, int qtKey, const std::string& text, Qt::KeyboardModifiers mods) {
    QString t = QString::fromStdString(text);
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, t);
    // Sent straight to the control's client widget, whether or not it has the focus.
    QCoreApplication::sendEvent(control->ClientWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, t);
    QCoreApplication::sendEvent(control->ClientWidget(), &release);
}

void TGuiHarness::Type(TWinControl* control, const std::string& utf8) {
    for (QChar ch : QString::fromStdString(utf8)) {
        // Letters of both cases map to one key: 'b' and 'B' give Key_A + 1, which is Key_B, and
        // differ only in the text sent. Characters other than ASCII letters and digits have no key
        // code here and arrive through their text alone.
        int key = ch.isLetter() && ch.unicode() < 128  ? Qt::Key_A + (ch.toUpper().unicode() - 'A')
                  : ch.isDigit() && ch.unicode() < 128 ? Qt::Key_0 + (ch.unicode() - '0')
                                                       : Qt::Key_unknown;
        Key(control, key, QString(ch).toStdString());
    }
}

QImage TGuiHarness::Render(TControl* control) {
    if (!control->IsWindowed()) {
        // A windowless control is drawn by its parent, so its area is cut out of the parent's
        // picture and also shows whatever the parent draws there.
        QImage parent = Render(control->Parent());
        return parent.copy(control->Left(), control->Top(), control->Width(), control->Height());
    }
    auto* win = static_cast<TWinControl*>(control);
    QWidget* client = win->ClientWidget();
    QImage image(client->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage is undefined until filled. The widget's window background is not rendered
    // either, so places nobody paints stay transparent.
    image.fill(Qt::transparent);
    client->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QImage TGuiHarness::RenderWindow(TCustomForm* form) {
    QImage image(form->Widget()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    form->Widget()->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TColor TGuiHarness::PixelAt(const QImage& image, int x, int y) {
    QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

TGuiHarness::TImageDiff TGuiHarness::Compare(const QImage& a, const QImage& b, int tolerance) {
    TImageDiff diff;
    if (a.size() != b.size()) {
        diff.maxChannelDelta = 255;
        // Images of different sizes cannot be matched pixel by pixel and count as wholly
        // different: 10x10 against 12x5 reports 100 pixels, the larger area.
        diff.differingPixels = static_cast<long>(std::max(a.width() * a.height(), b.width() * b.height()));
        return diff;
    }
    // One common format makes the channels comparable, as rendered images hold premultiplied
    // colours.
    QImage ca = a.convertToFormat(QImage::Format_ARGB32), cb = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ca.height(); ++y)
        for (int x = 0; x < ca.width(); ++x) {
            QRgb p = ca.pixel(x, y), q = cb.pixel(x, y);
            // The largest of the four channel differences stands for the pixel. With tolerance 2,
            // differences of 2 in red and 5 in green give 5 and count the pixel; a largest
            // difference of 2 does not count it, but still enters maxChannelDelta.
            int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            diff.maxChannelDelta = std::max(diff.maxChannelDelta, d);
            if (d > tolerance)
                ++diff.differingPixels;
        }
    return diff;
}

}  // namespace corvane
