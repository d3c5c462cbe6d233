/*
 * Keeps a copy of a window's pixels and finds the smallest rectangle in which a fresh copy
 * differs. The constructor takes the first copy; each Refresh then clears the damage, reads the
 * window again through Read, compares the two copies with DifferingBox and keeps the newer one.
 * The connection is borrowed and has to outlive the object, whose destructor still sends a request
 * on it. SavePpm stands apart and writes such a copy to disk.
 */
#include "bench/outside/WindowLook.h"

#include "bench/outside/XcbReply.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace bench {
namespace {

constexpr std::uint32_t kAllPlanes = ~0u;

}  // namespace

TWindowLook::TWindowLook(xcb_connection_t* connection, xcb_window_t window)
    : connection_(connection), window_(window), damage_(xcb_generate_id(connection)) {
    // Created before the first read, so that drawing which lands between the two is still
    // reported.
    xcb_damage_create(connection_, damage_, window_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // If this read fails the copy stays empty with width 0, and the first Refresh that can read
    // reports the whole window.
    pixels_ = Read().value_or(TPixels{});
}

TWindowLook::~TWindowLook() {
    xcb_damage_destroy(connection_, damage_);
}

std::optional<TLookBox> TWindowLook::Refresh() {
    // Repaired before the read: drawing after it reports again.
    xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
    std::optional<TPixels> now = Read();
    // The old copy is kept on failure, so a later successful read is compared with the last pixels
    // seen.
    if (!now)
        return std::nullopt;
    std::optional<TLookBox> box;
    if (now->width != pixels_.width || now->height != pixels_.height || now->stride != pixels_.stride)
        box = TLookBox{0, 0, now->width, now->height};
    else
        box = DifferingBox(pixels_, *now);
    pixels_ = std::move(*now);
    return box;
}

std::optional<TPixels> TWindowLook::Read() const {
    TXcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr));
    // A null reply means the request failed. The height check also keeps the stride division below
    // from dividing by zero.
    if (!geometry || geometry->width == 0 || geometry->height == 0)
        return std::nullopt;
    TXcbReply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0,
                                          geometry->width, geometry->height, kAllPlanes),
                            nullptr));
    if (!image)
        return std::nullopt;
    TPixels pixels;
    pixels.width = geometry->width;
    pixels.height = geometry->height;
    const int length = xcb_get_image_data_length(image.get());
    // Derived from the reply's size: 160000 bytes for 200 x 200 pixels give a stride of 800 and
    // 800 * 8 / 200 = 32 bits per pixel.
    pixels.stride = length / pixels.height;
    pixels.bitsPerPixel = pixels.width > 0 ? pixels.stride * 8 / pixels.width : 0;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    pixels.bytes.assign(data, data + length);
    return pixels;
}

std::optional<TLookBox> TWindowLook::DifferingBox(const TPixels& before, const TPixels& after) {
    if (before.stride != after.stride || before.height != after.height ||
        before.bytes.size() != after.bytes.size())
        return TLookBox{0, 0, after.width, after.height};
    const int bytesPerPixel = std::max(1, after.bitsPerPixel / 8);
    // Starts inside out, so the first differing pixel sets every edge; a bottom still at -1 means
    // no row differed.
    int left = after.width, top = after.height, right = -1, bottom = -1;
    for (int y = 0; y < after.height; ++y) {
        const std::uint8_t* a = before.bytes.data() + static_cast<std::size_t>(y) * after.stride;
        const std::uint8_t* b = after.bytes.data() + static_cast<std::size_t>(y) * after.stride;
        if (std::memcmp(a, b, static_cast<std::size_t>(after.stride)) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        for (int x = 0; x < after.width; ++x) {
            if (std::memcmp(a + x * bytesPerPixel, b + x * bytesPerPixel,
                            static_cast<std::size_t>(bytesPerPixel)) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (bottom < 0)
        return std::nullopt;
    // A difference in a row's padding only still changed the row.
    if (right < 0) {
        left = 0;
        right = after.width - 1;
    }
    // The edges are inclusive, hence the + 1: changes in columns 10 to 11 give a width of 2.
    return TLookBox{left, top, right - left + 1, bottom - top + 1};
}

bool SavePpm(const TPixels& pixels, const std::string& path) {
    if (pixels.bitsPerPixel != 32 || pixels.bytes.empty())
        return false;
    // Closes the file on every return; a failed write leaves a partial picture behind.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    std::fprintf(file.get(), "P6\n%d %d\n255\n", pixels.width, pixels.height);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(pixels.width) * 3);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* from = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.stride;
        for (int x = 0; x < pixels.width; ++x) {
            // PPM wants red first, so bytes 2, 1, 0 of each pixel are taken and the fourth is
            // dropped.
            row[x * 3] = from[x * 4 + 2];
            row[x * 3 + 1] = from[x * 4 + 1];
            row[x * 3 + 2] = from[x * 4];
        }
        if (std::fwrite(row.data(), 1, row.size(), file.get()) != row.size())
            return false;
    }
    return true;
}

}  // namespace bench
