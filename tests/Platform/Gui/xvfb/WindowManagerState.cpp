/*
 * Asks the X server directly, over Qt's own xcb connection, which window is active and which holds
 * the input focus. Each query sends a request and blocks for its reply, and any failure on the way
 * comes out as zero.
 */
#include "WindowManagerState.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace corvane {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
template <typename T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

// Null when Qt runs on a platform other than X11.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Takes the first screen the server lists.
xcb_window_t Root(xcb_connection_t* connection) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem ? screens.data->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// The 0 for only_if_exists makes the server create an unknown name.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

std::uint32_t TWindowManagerState::ActiveWindow() {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return 0;
    // Reads one 32-bit unit from offset 0 without deleting the property.
    xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, Root(connection), Atom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1);
    TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A missing property, or one of another type, gives a reply with an empty value.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

std::uint32_t TWindowManagerState::InputFocus() {
    xcb_connection_t* connection = Connection();
    if (!connection)
        return 0;
    TReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return reply ? reply->focus : 0;
}

}  // namespace corvane
