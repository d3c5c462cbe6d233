#pragma once
// Handles, message parameters and the shift state: the plain words the
// platform's window calls pass around, shared by every layer.

#include <cstdint>

namespace corvane {

// A window handle names a windowed control for as long as it lives; a stale
// handle is simply not found. A device context is what a canvas draws
// through; a region is a set of pixels. The window layer defines the objects.
struct TWindowHandleTag;
using HWND = TWindowHandleTag*;
class TDeviceContext;
using HDC = TDeviceContext*;
class TRegionData;
using HRGN = TRegionData*;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT = std::uint32_t;

enum class TShiftFlag : unsigned {
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
    Double = 64
};
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

}  // namespace corvane
