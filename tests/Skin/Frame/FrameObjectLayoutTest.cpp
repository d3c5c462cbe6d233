/*
 * Checks the pure geometry behind a skinned frame's title bar with literal rectangles, so no form
 * or window is created. The first test covers which floating buttons form the row and in what
 * order. The second lays such a row out from the right or left end, and the third does the same
 * for the plain, skinless caption. Expected values are worked out by hand from the inputs, so a
 * change of spacing or rounding in the layout code shows up here as a shifted number.
 */
#include <gtest/gtest.h>

#include "Skin/Frame/FrameObjectLayout.h"

namespace corvane::test {
namespace {

// Commands: 0 close, 1 maximise, 2 minimise, 3 system menu, 4 custom, 5 roll up, 6 tray.
TEST(FrameObjectLayout, FloatingButtonsLineUpByCommandAndOnlyTheShownOnesCount) {
    const std::vector<TskLayoutObject> objects = {
        {4, true},   // 0: custom, last
        {2, true},   // 1: minimise
        {-1, true},  // 2: not a button
        {0, true},   // 3: close, first
        {1, false},  // 4: maximise that does not float
        {6, true},   // 5: tray
        {3, true},   // 6: system menu, never in the row
        {5, true},   // 7: roll up
        {0, true},   // 8: a second close after the first
    };
    // The answer holds indices into objects, not commands. Equal commands keep their list order (3
    // before 8), and custom comes after roll up and tray although its command number is lower.
    EXPECT_EQ(FloatingButtonOrder(objects, false), (std::vector<std::size_t>{3, 8, 1, 7, 5, 0}));
    EXPECT_EQ(FloatingButtonOrder(objects, true), (std::vector<std::size_t>{3, 8, 1, 7, 5}))
        << "the plain frame has no custom buttons";
    EXPECT_EQ(FloatingSysMenuButton(objects), std::optional<std::size_t>{6});
    EXPECT_EQ(FloatingSysMenuButton({{3, false}, {0, true}}), std::nullopt);
}

// Right-hand case: the first button ends at the caption's right edge (190 - 16 = 174), the next
// ends 2 pixels before that (172 - 16 = 156), and the title stops at 156.
TEST(FrameObjectLayout, CaptionButtonsFromEitherEndInTheirRectangleOrTheCaption) {
    const TRect caption = Rect(10, 4, 190, 22);
    const struct {
        const char* name;
        TRect buttonsRect;
        bool inLeft;
        bool sysMenu;
        std::vector<TRect> buttons;
        // Empty means the layout must report no new value, so the caller has nothing to move.
        std::optional<TRect> sysMenuRect;
        std::optional<int> captionLeft, captionRight;
    } cases[] = {
        {"right, in the caption",
         {},
         false,
         true,
         {Rect(174, 4, 190, 18), Rect(156, 4, 172, 18)},
         Rect(10, 5, 26, 21),
         26,
         156},
        {"right, own rectangle: the caption keeps its right edge",
         Rect(140, 6, 180, 20),
         false,
         false,
         {Rect(164, 6, 180, 20), Rect(146, 6, 162, 20)},
         std::nullopt,
         std::nullopt,
         std::nullopt},
        {"left, in the caption: the system menu follows the buttons",
         {},
         true,
         true,
         {Rect(10, 4, 26, 18), Rect(28, 4, 44, 18)},
         Rect(46, 4, 62, 20),
         66,
         std::nullopt},
        {"left, own rectangle: the system menu stays where it is",
         Rect(12, 6, 60, 20),
         true,
         true,
         {Rect(12, 6, 28, 20), Rect(30, 6, 46, 20)},
         std::nullopt,
         std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        TskCaptionButtonsInput in;
        in.ButtonsRect = c.buttonsRect;
        in.CaptionRect = caption;
        in.ButtonsOffset = 2;
        in.ButtonsInLeft = c.inLeft;
        in.Buttons = {{16, 14}, {16, 14}};
        if (c.sysMenu)
            in.SysMenu = TSize{16, 16};
        const std::optional<TskCaptionButtonsLayout> out = LayOutCaptionButtons(in);
        ASSERT_TRUE(out) << c.name;
        EXPECT_EQ(out->Buttons, c.buttons) << c.name;
        EXPECT_EQ(out->SysMenu, c.sysMenuRect) << c.name;
        EXPECT_EQ(out->CaptionLeft, c.captionLeft) << c.name;
        EXPECT_EQ(out->CaptionRight, c.captionRight) << c.name;
    }
    // Both rectangles keep their defaults here, so the empty result is the whole answer, not an
    // empty list of buttons.
    TskCaptionButtonsInput none;
    none.Buttons = {{16, 14}};
    EXPECT_FALSE(LayOutCaptionButtons(none)) << "no rectangle with room: nothing moves";
}

TEST(FrameObjectLayout, PlainCaptionButtonsFromTheRightAndTheIconAtTheLeft) {
    // The content starts 3 pixels in from each side: the first button spans 180 to 197 of a width
    // of 200. A 17-pixel button in a 19-pixel caption sits 1 lower, at 3 + (19 - 17) / 2 = 4.
    const TskPlainCaptionLayout out = LayOutPlainCaption(200, 19, 17, 3, TSize{16, 16});
    EXPECT_EQ(out.Buttons,
              (std::vector<TRect>{Rect(180, 4, 197, 21), Rect(163, 4, 180, 21), Rect(146, 4, 163, 21)}));
    EXPECT_EQ(out.SysMenu, Rect(3, 4, 19, 20));
    EXPECT_EQ(out.Caption, Rect(19, 3, 146, 22));
    const TskPlainCaptionLayout bare = LayOutPlainCaption(100, 15, 13, 0, std::nullopt);
    EXPECT_EQ(bare.Caption, Rect(3, 3, 97, 18));
    EXPECT_TRUE(bare.Buttons.empty());
    EXPECT_EQ(bare.SysMenu, std::nullopt);
}

}  // namespace
}  // namespace corvane::test
