/*
 * Computes where caption buttons go, from sizes and rectangles alone. The two search functions
 * choose the floating objects and return their indexes in the caller's list; the layout functions
 * return one rectangle per button, in the order given, along with what is left of the caption.
 * Both layouts move an x position along the caption, past each button placed.
 */
#include "Skin/Frame/FrameObjectLayout.h"

namespace corvane {

namespace {

constexpr int kSysMenuCommand = 3;
constexpr int kCustomCommand = 4;
// The plain frame's border and the gap above its buttons.
constexpr int kPlainBorder = 3;
constexpr int kPlainButtonTop = 4;

}  // namespace

std::vector<std::size_t> FloatingButtonOrder(const std::vector<TskLayoutObject>& objects, bool plain) {
    std::vector<std::size_t> out;
    static constexpr int kOrder[] = {0, 1, 2, 5, 6, kCustomCommand};
    // Going by command first gives the order of kOrder, and list order within one command:
    // floating commands 2, 0, 4, 0 yield indexes 1, 3, 0, 2. The custom command stands last, so
    // the break for the plain frame drops nothing else.
    for (int command : kOrder) {
        if (plain && command == kCustomCommand)
            break;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i].Floating && objects[i].Command == command)
                out.push_back(i);
    }
    return out;
}

std::optional<std::size_t> FloatingSysMenuButton(const std::vector<TskLayoutObject>& objects) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].Floating && objects[i].Command == kSysMenuCommand)
            return i;
    return std::nullopt;
}

std::optional<TskCaptionButtonsLayout> LayOutCaptionButtons(const TskCaptionButtonsInput& in) {
    const bool inButtonsRect = !in.ButtonsRect.IsEmpty();
    const TRect area = inButtonsRect ? in.ButtonsRect : in.CaptionRect;
    if (area.IsEmpty())
        return std::nullopt;
    const bool inCaption = !inButtonsRect;
    const TRect& caption = in.CaptionRect;
    const int offset = in.ButtonsOffset;
    const int y = area.Top;
    TskCaptionButtonsLayout out;
    if (!in.ButtonsInLeft) {
        int x = area.Right;
        for (const TSize& s : in.Buttons) {
            out.Buttons.push_back(Rect(x - s.cx, y, x, y + s.cy));
            x -= s.cx + offset;
        }
        // x already lies one offset past the last button, so adding it back gives that button's
        // left edge: from 200, two buttons 20 wide with offset 2 start at 180 and 158, x ends at
        // 156 and the caption at 158.
        if (inCaption)
            out.CaptionRight = x + offset;
        if (in.SysMenu) {
            const TSize s = *in.SysMenu;
            const int top = caption.Top + caption.Height() / 2 - s.cy / 2;
            out.SysMenu = Rect(caption.Left, top, caption.Left + s.cx, top + s.cy);
            out.CaptionLeft = out.SysMenu->Right;
        }
        return out;
    }
    int x = area.Left;
    // Each call moves x on, so the order of calls is the order on screen.
    auto place = [&](TSize s) {
        const TRect r = Rect(x, y, x + s.cx, y + s.cy);
        x += s.cx + offset;
        return r;
    };
    for (const TSize& s : in.Buttons)
        out.Buttons.push_back(place(s));
    // Lined up from the left in the caption, the system-menu button follows the others.
    if (inCaption && in.SysMenu)
        out.SysMenu = place(*in.SysMenu);
    if (inCaption)
        out.CaptionLeft = x + offset;
    return out;
}

TskPlainCaptionLayout LayOutPlainCaption(int frameWidth, int captionHeight, int buttonSize,
                                         std::size_t buttonCount, std::optional<TSize> sysMenu) {
    TskPlainCaptionLayout out;
    out.Caption = Rect(kPlainBorder, kPlainBorder, frameWidth - kPlainBorder, kPlainBorder + captionHeight);
    int x = frameWidth - kPlainBorder;
    for (std::size_t i = 0; i < buttonCount; ++i) {
        out.Buttons.push_back(Rect(x - buttonSize, kPlainButtonTop, x, kPlainButtonTop + buttonSize));
        x -= buttonSize;
    }
    // With a width of 300 and three buttons of 18, x runs from 297 to 243; a system-menu button 16
    // wide then moves the caption's left from 3 to 19.
    out.Caption.Right = x;
    if (sysMenu) {
        x = out.Caption.Left;
        out.SysMenu = Rect(x, kPlainButtonTop, x + sysMenu->cx, kPlainButtonTop + sysMenu->cy);
        out.Caption.Left = x + sysMenu->cx;
    }
    return out;
}

}  // namespace corvane
