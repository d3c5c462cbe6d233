/*
 * Connects the skin library's table of system calls to the window layer. The local functions adapt
 * arguments and results between the two, and InstallWindowBindings stores them in the table, so it
 * has to run before skin code that relies on these entries.
 */
#include "Skin/Engine/Window/WindowBindings.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkinBindings.h"

namespace corvane {

namespace {

bool SetLayeredAttributes(skin::TWindowHandle wnd, skin::TColor, std::uint8_t alpha, std::uint32_t flags) {
    // Only alpha is served: a request without LWA_ALPHA returns false and leaves the window alone.
    return (flags & skin::LWA_ALPHA) != 0 && SetLayeredWindowAlpha(wnd, alpha);
}

bool UpdateLayered(skin::TWindowHandle wnd, skin::TPoint position, const skin::TskBitmap& bitmap,
                   std::uint8_t alpha) {
    return UpdateLayeredWindow(wnd, bitmap.Image(), position, alpha);
}

int MonitorCount() {
    return Screen ? Screen->MonitorCount() : 1;
}

bool MonitorRectOfWindow(skin::TWindowHandle wnd, bool workArea, skin::TRect& rect) {
    TRect window;
    if (!Screen || !GetWindowRect(wnd, window))
        return false;
    // The window's centre decides: one spanning 1800 to 2200 has its centre at 2000 and so belongs
    // to the second of two 1920-pixel-wide monitors side by side.
    const TMonitor monitor =
        Screen->MonitorFromPoint(Point(window.Left + window.Width() / 2, window.Top + window.Height() / 2));
    rect = workArea ? monitor.WorkareaRect : monitor.BoundsRect;
    return true;
}

skin::TRect PrimaryMonitorRect(bool workArea) {
    if (!Screen)
        return {};
    // The primary monitor's top-left corner is the origin of screen coordinates, hence 0, 0.
    return workArea ? Screen->WorkAreaRect() : skin::Rect(0, 0, Screen->Width(), Screen->Height());
}

}  // namespace

void InstallWindowBindings() {
    skin::TSystemBindings& b = skin::SystemBindings();
    b.SetLayeredWindowAttributes = SetLayeredAttributes;
    b.UpdateLayeredWindow = UpdateLayered;
    b.MonitorCount = MonitorCount;
    b.MonitorFromWindowRect = MonitorRectOfWindow;
    b.PrimaryMonitorRect = PrimaryMonitorRect;
    b.ScreenBitsPerPixel = 32;
    skin::InstallDrawRoutines();
}

}  // namespace corvane
