/*
 * Adapts the host's callbacks to the window layer. A handle is looked up only when its message is
 * delivered, so a message for a window that is gone returns false, and the result a window sets in
 * its message is not passed back.
 */
#include "Platform/Gui/HostBridge.h"

#include <stdexcept>
#include <string>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WinControl.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Host/QtHost.h"

namespace corvane {

MessageDispatcher WindowMessageDispatcher() {
    return [](WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
        auto& ws = TWindowSystem::Instance();
        TWinControl* target = ws.Find(FromWindowHandle(window));
        if (!target)
            return false;
        TMessage m{msg, wParam, lParam, 0};
        ws.Deliver(target, m);
        return true;
    };
}

void ConnectHost(TQtHost& host) {
    host.SetMessageDispatcher(WindowMessageDispatcher());
    host.SetExceptionHandler([](std::string_view what) {
        // The host hands over only text, so the exception is wrapped in a runtime_error. Without
        // an Application it is dropped.
        if (Application)
            Application->HandleException(std::runtime_error(std::string(what)));
    });
    TWindowSystem::Instance().SetClock(&host.Clock(), false);
}

}  // namespace corvane
