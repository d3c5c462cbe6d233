#pragma once
// Where the caption's floating objects go: the buttons whose picture is a
// whole picture of their own (close, maximise, minimise, roll up, tray and
// the custom ones) line up in the skin's buttons rectangle, or in the
// caption when the skin has none, from the right (or from the left when the
// skin says so); the system-menu button sits at the caption's left end and
// the caption object takes what is left. The plain frame's caption does the
// same with buttons of one size.
//
//   |sys| caption object ...........|roll|min|max|close|
//        ^ CaptionLeft              ^ CaptionRight (buttons in the caption)
//
// Pure functions of sizes and rectangles.

#include <cstddef>
#include <optional>
#include <vector>

#include "Platform/Base/Geometry.h"

namespace corvane {

// One caption object as the placing sees it.
struct TskLayoutObject {
    // The command of a caption button, -1 for objects that are not one.
    int Command = -1;
    // Its picture is a whole picture of its own and it shows.
    bool Floating = false;
};

// The floating buttons in placing order: close, maximise, minimise, roll up,
// tray, then the custom ones in list order (none of those on the plain frame).
std::vector<std::size_t> FloatingButtonOrder(const std::vector<TskLayoutObject>& objects, bool plain);
// The first floating system-menu button.
std::optional<std::size_t> FloatingSysMenuButton(const std::vector<TskLayoutObject>& objects);

struct TskCaptionButtonsInput {
    // Empty: the buttons go into the caption.
    TRect ButtonsRect;
    TRect CaptionRect;
    int ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    // The buttons' sizes in placing order.
    std::vector<TSize> Buttons;
    std::optional<TSize> SysMenu;
};

struct TskCaptionButtonsLayout {
    std::vector<TRect> Buttons;
    // Unplaced when the buttons line up from the left in their own rectangle.
    std::optional<TRect> SysMenu;
    // The caption object's new edges, where the buttons take its room.
    std::optional<int> CaptionLeft, CaptionRight;
};

// Nothing is placed when neither rectangle has room.
std::optional<TskCaptionButtonsLayout> LayOutCaptionButtons(const TskCaptionButtonsInput& in);

struct TskPlainCaptionLayout {
    TRect Caption;
    std::vector<TRect> Buttons;
    std::optional<TRect> SysMenu;
};

// The plain frame's caption inside its three-pixel border: `buttonCount`
// square buttons of `buttonSize` from the right, the system-menu button of
// `sysMenu` size (when it has one) at the left.
TskPlainCaptionLayout LayOutPlainCaption(int frameWidth, int captionHeight, int buttonSize,
                                         std::size_t buttonCount, std::optional<TSize> sysMenu);

}  // namespace corvane
