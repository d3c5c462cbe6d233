#pragma once
// What the X server and the window manager say about activation, read from
// the server itself rather than from Qt: the window manager's active window
// (_NET_ACTIVE_WINDOW on the root window) and the window holding the input
// focus. Zero when there is no X connection or no answer.

#include <cstdint>

namespace corvane {

class TWindowManagerState {
public:
    static std::uint32_t ActiveWindow();
    static std::uint32_t InputFocus();
};

}  // namespace corvane
