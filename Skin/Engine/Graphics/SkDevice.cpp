/*
 * Backs a device with a plain 32-bit image: each transfer shifts the caller's coordinates by the
 * window origin, clips to the image and copies the overlap row by row, alpha included.
 */
#include "Skin/Engine/Graphics/SkDevice.h"

#include <algorithm>
#include <cstring>

namespace corvane::skin {

TskMemoryDevice::TskMemoryDevice(int width, int height, int depth)
    : image_(width, height, 32), depth_(depth) {}

void TskMemoryDevice::GetPixels(const TRect& area, TskBitmap& into) const {
    TRect onDevice = OffsetRect(area, -origin_.X, -origin_.Y);
    TRect r = IntersectRects(onDevice, Rect(0, 0, image_.Width(), image_.Height()));
    for (int y = r.Top; y < r.Bottom; ++y) {
        // Clipping moves the start inside Into: an area beginning at device column -3 is read from
        // column 0 and stored from tx = 3.
        int ty = y - onDevice.Top;
        int tx = r.Left - onDevice.Left;
        if (ty >= into.Height() || tx >= into.Width())
            continue;
        int n = std::min(RectWidth(r), into.Width() - tx);
        std::memcpy(into.PixelPtr(tx, ty), image_.ScanLine(y) + static_cast<std::size_t>(r.Left) * 4,
                    static_cast<std::size_t>(n) * 4);
    }
}

void TskMemoryDevice::PutPixels(const TskBitmap& from, int x, int y) {
    TRect onDevice =
        Rect(x - origin_.X, y - origin_.Y, x - origin_.X + from.Width(), y - origin_.Y + from.Height());
    TRect r = IntersectRects(onDevice, Rect(0, 0, image_.Width(), image_.Height()));
    for (int row = r.Top; row < r.Bottom; ++row) {
        // The same offset picks the source pixel when From starts left of or above the image.
        std::memcpy(image_.ScanLine(row) + static_cast<std::size_t>(r.Left) * 4,
                    from.PixelPtr(r.Left - onDevice.Left, row - onDevice.Top),
                    static_cast<std::size_t>(RectWidth(r)) * 4);
    }
}

}  // namespace corvane::skin
