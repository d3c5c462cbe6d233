/*
 * Makes a test form's window the owner of the X11 selection that marks a running compositing
 * manager, and gives the selection up again. Claim and Release both work through SetOwner, with a
 * window or with none. Without an X11 connection Claim returns false and Release does nothing.
 */
#include "CompositingSelection.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "Platform/Gui/Form.h"

namespace corvane {

namespace {

xcb_connection_t* Connection() {
    // The interface is null when Qt runs on a platform other than X11.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t SelectionAtom(xcb_connection_t* connection) {
    static const char name[] = "_NET_WM_CM_S0";
    // xcb allocates replies with malloc, so std::free releases them. The length leaves out the
    // terminating zero, and a failed request yields no reply and so XCB_ATOM_NONE.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_atom_t ManagerAtom(xcb_connection_t* connection) {
    static const char name[] = "MANAGER";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

void SetOwner(xcb_window_t window) {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const xcb_atom_t selection = SelectionAtom(connection);
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    if (window != XCB_WINDOW_NONE) {
        // A manager taking its selection tells every client through the root.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = screen->root;
        message.type = ManagerAtom(connection);
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = selection;
        message.data.data32[2] = window;
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    // Requests are buffered, so without the flush the server might not see the change yet.
    xcb_flush(connection);
}

}  // namespace

bool TCompositingSelection::Claim(TCustomForm* owner) {
    if (!Connection())
        return false;
    // winId creates the native window if there is none yet.
    SetOwner(static_cast<xcb_window_t>(owner->Widget()->winId()));
    return true;
}

void TCompositingSelection::Release() {
    SetOwner(XCB_WINDOW_NONE);
}

}  // namespace corvane
