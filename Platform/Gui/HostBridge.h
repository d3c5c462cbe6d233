#pragma once
// Joins the window layer to the host application object: messages the host
// posts to a window handle reach that window's procedure (through the hooks),
// exceptions the host catches end in the application's log line, and window
// timers run on the host's clock.

#include "Platform/Gui/Types.h"
#include "Platform/Host/HostApplication.h"

namespace corvane {

class TQtHost;

inline WindowHandle ToWindowHandle(HWND wnd) {
    return reinterpret_cast<WindowHandle>(wnd);
}
inline HWND FromWindowHandle(WindowHandle h) {
    return reinterpret_cast<HWND>(h);
}

// Delivers one message to the window now; false when the window is gone.
MessageDispatcher WindowMessageDispatcher();
// Installs the dispatcher and exception handler in the program's host and
// runs window timers on its clock. Call after the TApplication exists.
void ConnectHost(TQtHost& host);

}  // namespace corvane
