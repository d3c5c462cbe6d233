/*
 * Asks Qt's application object for its native X11 interface, giving null when either is absent.
 */
#include "Platform/Gui/X11Connection.h"

#if defined(CORVANE_HAVE_XCB)
#include <QGuiApplication>

namespace corvane {

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace corvane
#endif
