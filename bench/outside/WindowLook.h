#pragma once
// The pixels of one top-level window as the X server holds them, watched
// through a damage object: each time the window was drawn on, Refresh
// repairs the damage, reads the pixels back and says whether (and where)
// they really changed. A repaint with the same pixels is no change.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// The bounding box of the pixels that changed.
struct TLookBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A window's pixels in the server's Z format (rows of `stride` bytes).
struct TPixels {
    int width = 0;
    int height = 0;
    int stride = 0;
    int bitsPerPixel = 0;
    std::vector<std::uint8_t> bytes;
};

class TWindowLook {
public:
    // Creates the window's damage object (a report whenever it goes from
    // repaired to damaged) and reads the pixels it shows now.
    TWindowLook(xcb_connection_t* connection, xcb_window_t window);
    ~TWindowLook();
    TWindowLook(const TWindowLook&) = delete;
    TWindowLook& operator=(const TWindowLook&) = delete;

    xcb_window_t Window() const { return window_; }
    xcb_damage_damage_t Damage() const { return damage_; }
    const TPixels& Pixels() const { return pixels_; }

    // After a damage report: the box of pixels that differ from the last
    // read (the whole window when its size changed); nothing when none do or
    // the window can no longer be read (unmapped, destroyed).
    std::optional<TLookBox> Refresh();

    // The box of pixels that differ between two reads of the same size.
    static std::optional<TLookBox> DifferingBox(const TPixels& before, const TPixels& after);

private:
    std::optional<TPixels> Read() const;

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_damage_damage_t damage_;
    TPixels pixels_;
};

// Writes 32-bit pixels (blue, green, red, unused) as a binary PPM picture.
bool SavePpm(const TPixels& pixels, const std::string& path);

}  // namespace bench
