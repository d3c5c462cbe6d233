/*
 * Asks the X server for visibility events on a form's window and passes each one on to the form as
 * a covered flag. WatchCover installs one shared event filter on the application, then adds the
 * visibility bit to the window's event mask. After that the filter turns the window id of each
 * such event back into a form and calls SetCovered. Without CORVANE_HAVE_XCB, WatchCover does
 * nothing.
 */
#include "Platform/Gui/CoverWatch.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowWidget.h"
#include "Platform/Gui/Windows.h"
#include "Platform/Gui/X11Connection.h"

namespace corvane {

namespace {

#if defined(CORVANE_HAVE_XCB)
// Null when the id belongs to no widget of this process, or when its control is not a form, so the
// filter tests just one pointer.
TCustomForm* FormOfWindow(xcb_window_t window) {
    QWidget* widget = QWidget::find(static_cast<WId>(window));
    TWinControl* control = widget ? FindControl(HandleOfWidget(widget)) : nullptr;
    return dynamic_cast<TCustomForm*>(control);
}

// Hands the server's visibility reports to the forms whose windows asked.
class TCoverFilter final : public QAbstractNativeEventFilter {
public:
    void AttachTo(QGuiApplication* app) {
        // WatchCover comes here for each form, but one installation serves them all. The QPointer
        // turns null when the application is destroyed, so a later one gets the filter too.
        if (app_ == app)
            return;
        app_ = app;
        app->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks events another client sent with SendEvent; masking it off leaves the
        // plain event code.
        if ((event->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        // A partly obscured window counts as uncovered.
        if (TCustomForm* form = FormOfWindow(visibility->window))
            form->SetCovered(visibility->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }

private:
    QPointer<QGuiApplication> app_;
};

TCoverFilter& Filter() {
    static TCoverFilter filter;
    return filter;
}
#endif

}  // namespace

void WatchCover(TCustomForm& form) {
#if defined(CORVANE_HAVE_XCB)
    xcb_connection_t* connection = X11Connection();
    if (!connection || form.Parent())
        return;
    Filter().AttachTo(qGuiApp);
    const auto window = static_cast<xcb_window_t>(form.Widget()->winId());
    // Added to the events Qt asked for, which stay as they are.
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    // No reply means the window could not be queried; a bit already set means there is nothing to
    // add.
    if (!attributes || (attributes->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE))
        return;
    // The server replaces this client's mask as a whole, so sending the visibility bit alone would
    // cut Qt off from its own events.
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    // No reply is awaited for the change, so without a flush it could linger in xcb's output
    // buffer.
    xcb_flush(connection);
#else
    (void)form;
#endif
}

}  // namespace corvane
