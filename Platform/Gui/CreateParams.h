#pragma once
// What a windowed control's window is, asked of the control through its
// virtual CreateParams: the style decides the kind of window (a child, a
// pop-up in screen coordinates owned by its form), the extended style how it
// stacks and takes input, the class style how it redraws.

#include <cstdint>
#include <string>

#include "Platform/Base/WindowStyles.h"
#include "Platform/Gui/Types.h"

namespace corvane {

struct TWindowClass {
    std::uint32_t style = 0;
};

struct TCreateParams {
    std::string Caption;
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;
    TWindowClass WindowClass;
};

}  // namespace corvane
