/*
 * Lets the skin bitmap routines read and write a canvas. Reading copies the area through a
 * temporary 32-bit bitmap, and writing hands all the pixels to the canvas in one call. The canvas
 * is held by reference, so it must outlive the device.
 */
#include "Skin/Engine/Window/SkCanvasDevice.h"

#include <algorithm>
#include <cstring>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/DeviceContext.h"

namespace corvane {

TskCanvasDevice::TskCanvasDevice(TCanvas& canvas, int bitsPerPixel)
    : canvas_(canvas), bitsPerPixel_(bitsPerPixel) {}

skin::THandleDC TskCanvasDevice::Handle() const {
    return reinterpret_cast<skin::THandleDC>(canvas_.Handle());
}

void TskCanvasDevice::GetPixels(const skin::TRect& area, skin::TskBitmap& into) const {
    const int w = skin::RectWidth(area);
    const int h = skin::RectHeight(area);
    if (w <= 0 || h <= 0 || into.Empty())
        return;
    TBitmap copy(w, h, pf32bit);
    // A failed copy leaves `into` as the caller filled it.
    if (!BitBlt(copy.Canvas().Handle(), 0, 0, w, h, canvas_.Handle(), area.Left, area.Top))
        return;
    // Limited to the smaller of area and target: a 10-pixel-wide area read into an 8-pixel-wide
    // bitmap copies 32 bytes a row.
    const int rows = std::min(h, into.Height());
    const std::size_t bytes = static_cast<std::size_t>(std::min(w, into.Width())) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(into.ScanLine(y), copy.Image().ScanLine(y), bytes);
}

void TskCanvasDevice::PutPixels(const skin::TskBitmap& from, int x, int y) {
    if (from.Empty())
        return;
    const TRect all = Bounds(0, 0, from.Width(), from.Height());
    canvas_.DrawPixels(Bounds(x, y, from.Width(), from.Height()), from.Image(), all);
}

}  // namespace corvane
