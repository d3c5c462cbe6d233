#pragma once
// Window creation styles and the answers of the activation and dialog-code
// questions, with the platform's numbers, so that code written against them
// (the skin library's CreateParams and message handlers) keeps its values.

#include <cstdint>

namespace corvane {

// clang-format off
// Window styles (TCreateParams::Style).
enum : std::uint32_t {
    WS_POPUP = 0x80000000u, WS_CHILD = 0x40000000u, WS_MINIMIZE = 0x20000000u, WS_VISIBLE = 0x10000000u,
    WS_DISABLED = 0x08000000u, WS_CLIPSIBLINGS = 0x04000000u, WS_CLIPCHILDREN = 0x02000000u,
    WS_MAXIMIZE = 0x01000000u, WS_CAPTION = 0x00C00000u, WS_BORDER = 0x00800000u,
    WS_DLGFRAME = 0x00400000u, WS_VSCROLL = 0x00200000u, WS_HSCROLL = 0x00100000u,
    WS_SYSMENU = 0x00080000u, WS_THICKFRAME = 0x00040000u, WS_TABSTOP = 0x00010000u,
};

// Extended window styles (TCreateParams::ExStyle).
enum : std::uint32_t {
    WS_EX_DLGMODALFRAME = 0x1, WS_EX_NOPARENTNOTIFY = 0x4, WS_EX_TOPMOST = 0x8, WS_EX_TRANSPARENT = 0x20, WS_EX_TOOLWINDOW = 0x80,
    WS_EX_WINDOWEDGE = 0x100, WS_EX_CLIENTEDGE = 0x200, WS_EX_APPWINDOW = 0x40000, WS_EX_LAYERED = 0x80000,
};

// Window class styles (TCreateParams::WindowClass.style).
enum : std::uint32_t {
    CS_VREDRAW = 0x1, CS_HREDRAW = 0x2, CS_DBLCLKS = 0x8, CS_SAVEBITS = 0x800, CS_DROPSHADOW = 0x20000,
};

// Answers to WM_MOUSEACTIVATE: whether the press activates the window and
// whether the press itself is then swallowed.
enum : std::intptr_t { MA_ACTIVATE = 1, MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3, MA_NOACTIVATEANDEAT = 4 };

// Answers to WM_GETDLGCODE: what keys a control wants for itself rather than
// leaving them to the dialog navigation.
enum : std::intptr_t {
    DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_WANTMESSAGE = 0x4,
    DLGC_HASSETSEL = 0x8, DLGC_DEFPUSHBUTTON = 0x10, DLGC_UNDEFPUSHBUTTON = 0x20,
    DLGC_RADIOBUTTON = 0x40, DLGC_WANTCHARS = 0x80, DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000,
};
// clang-format on

}  // namespace corvane
