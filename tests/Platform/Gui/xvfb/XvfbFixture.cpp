/*
 * Paces real pointer input by what the program has seen of it. TRealInput puts events into the X
 * server, the event loop run by WaitFor brings them in, and an application-wide filter records
 * position and releases for the waits to compare. The harness must be built before the watch,
 * since the filter needs a running Qt application; the member order in the class sees to that.
 */
#include "XvfbFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "RealInput.h"
#include "tests/support/QueuedEvents.h"

namespace corvane {

// The global position of the last mouse event any of our windows got.
class TPointerWatch : public QObject {
public:
    TPointerWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~TPointerWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    TPoint Last() const { return last_; }
    int Releases() const { return releases_; }

protected:
    // Only observes: returning false lets each event go on to its receiver. Qt may show the filter
    // one release several times, for the native window and then the widget, so the count can rise
    // by more than one per click.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
                ++releases_;
                [[fallthrough]];
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress: {
                QPoint p = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
                last_ = {p.x(), p.y()};
                break;
            }
            default:
                break;
        }
        return false;
    }

private:
    // Off the screen, so no wait for a real point is met before the first mouse event.
    TPoint last_{-1, -1};
    int releases_ = 0;
};

XvfbTest::XvfbTest() : watch_(std::make_unique<TPointerWatch>()) {}

// Defined here because unique_ptr can delete TPointerWatch only where the type is complete.
XvfbTest::~XvfbTest() = default;

TForm* XvfbTest::NewForm(TRect bounds, TFormBorderStyle border) {
    auto* form = gui.App().CreateForm<TForm>();
    form->SetBorderStyle(border);
    form->SetBoundsRect(bounds);
    return form;
}

bool XvfbTest::WaitFor(const std::function<bool()>& done, int timeoutMs) {
    return gui.ProcessEventsUntil(done, timeoutMs);
}

bool XvfbTest::RunQueued() {
    return test::RunQueued([&](const std::function<bool()>& done) { return WaitFor(done); });
}

bool XvfbTest::ShowAndWait(TCustomForm* form) {
    // Read before Show, since the window manager may place the form elsewhere and change
    // BoundsRect with it.
    const TRect wanted = form->BoundsRect();
    form->Show();
    return WaitFor([&] {
        QWindow* window = form->Widget()->windowHandle();
        if (!window || !window->isExposed())
            return false;
        QPoint origin = form->Widget()->mapToGlobal(QPoint(0, 0));
        return origin == QPoint(wanted.Left, wanted.Top) && form->BoundsRect() == wanted;
    });
}

TPoint XvfbTest::ScreenPoint(TCustomForm* form, TPoint p) {
    QPoint global = form->Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {global.x(), global.y()};
}

bool XvfbTest::SeenPointerAt(TPoint p, int timeoutMs) {
    return WaitFor([&] { return watch_->Last() == p; }, timeoutMs);
}

bool XvfbTest::Drag(TPoint from, TPoint to, int steps) {
    if (!TRealInput::MoveTo(from))
        return false;
    // The result is ignored on purpose of the path: a point none of our windows sees costs the
    // two-second wait, and the drag goes on.
    SeenPointerAt(from);
    if (!TRealInput::Press())
        return false;
    SeenPointerAt(from);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding small and makes the last step land
        // exactly on the target. A travel of 150 in 8 steps goes 18, 37, 56 and so on to 150.
        TPoint p{from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps};
        if (!TRealInput::MoveTo(p))
            return false;
        SeenPointerAt(p);
    }
    if (!TRealInput::Release())
        return false;
    return WaitFor([&] { return !(QGuiApplication::mouseButtons() & Qt::LeftButton); });
}

bool XvfbTest::Click(TPoint at, int button) {
    if (!TRealInput::MoveTo(at))
        return false;
    SeenPointerAt(at);
    if (!TRealInput::Press(button))
        return false;
    SeenPointerAt(at);
    // Read before the release is sent, so that release cannot be missed. A click that none of our
    // windows receives runs into the timeout and returns false.
    int released = watch_->Releases();
    if (!TRealInput::Release(button))
        return false;
    return WaitFor([&] { return watch_->Releases() > released; });
}

bool XvfbTest::MovePointer(TPoint to) {
    return TRealInput::MoveTo(to) && SeenPointerAt(to);
}

QImage XvfbTest::Screenshot(const std::string& name) {
    // Repaints already asked for reach the server first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // Without the variable, or with an empty one, nothing is saved and the image is still
    // returned.
    if (const char* dir = std::getenv("CORVANE_ARTIFACTS"); dir && *dir) {
        QDir().mkpath(QString::fromUtf8(dir));
        shot.save(QDir(QString::fromUtf8(dir)).filePath(QString::fromStdString(name) + ".png"));
    }
    return shot;
}

TColor XvfbTest::ScreenPixel(const QImage& shot, TPoint p) {
    return TGuiHarness::PixelAt(shot, p.X, p.Y);
}

}  // namespace corvane
