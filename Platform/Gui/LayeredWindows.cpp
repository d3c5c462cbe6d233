#include "Platform/Gui/LayeredWindows.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(CORVANE_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace corvane {

namespace {

// Stands for the system's own setting, like the rest of the window system.
std::optional<bool> pinnedAnswer;

#if defined(CORVANE_HAVE_XCB)
// The screen number of DISPLAY (":0.1" is screen 1); 0 when it names none.
int DisplayScreen() {
    const char* display = std::getenv("DISPLAY");
    if (!display)
        return 0;
    std::string name(display);
    auto colon = name.rfind(':');
    auto dot = name.find('.', colon == std::string::npos ? 0 : colon);
    return dot == std::string::npos ? 0 : std::atoi(name.c_str() + dot + 1);
}

bool CompositingManagerRunning(xcb_connection_t* connection) {
    const std::string selection = "_NET_WM_CM_S" + std::to_string(DisplayScreen());
    xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(selection.size()), selection.c_str());
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    // Only intern an existing atom: no atom means no manager ever claimed it.
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr), &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}
#endif

bool AskWindowSystem() {
    if (!qGuiApp)
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen"))
        return true;
#if defined(CORVANE_HAVE_XCB)
    if (platform == QLatin1String("xcb")) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 && x11->connection() && CompositingManagerRunning(x11->connection());
    }
#endif
    // Wayland and the others compose every window.
    return platform != QLatin1String("xcb");
}

}  // namespace

bool IsLayeredWindowsAvailable() {
    return pinnedAnswer ? *pinnedAnswer : AskWindowSystem();
}

void SetLayeredWindowsAvailable(std::optional<bool> answer) {
    pinnedAnswer = answer;
}

}  // namespace corvane
