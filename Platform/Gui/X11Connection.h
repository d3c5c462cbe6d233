#pragma once
// The application's connection to the X server (window layer only): null
// without an application or on another platform (offscreen, Wayland).

#if defined(CORVANE_HAVE_XCB)
#include <xcb/xcb.h>

namespace corvane {

xcb_connection_t* X11Connection();

}  // namespace corvane
#endif
