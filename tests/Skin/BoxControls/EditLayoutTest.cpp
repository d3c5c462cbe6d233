// The skinned edit's layout without a window: the client area, the text and
// the button, the side images and the edit's height, skinned and plain.

#include <gtest/gtest.h>

#include "Skin/BoxControls/EditLayout.h"

namespace corvane::test {
namespace {

// A 60 x 22 element: text part (4, 3)-(44, 19), the fixed right end from 42.
TskEditMetrics Element(const TRect& button = Rect(44, 2, 58, 20)) {
    TskEditMetrics m;
    m.Skinned = true;
    m.SkinRect = Rect(0, 0, 60, 22);
    m.ClientRect = Rect(4, 3, 44, 19);
    m.ButtonRect = button;
    m.RightOffset = 18;
    return m;
}

TEST(EditLayoutTest, TextAndButtonFollowTheSize) {
    const TskEditMetrics plain{};
    struct Case {
        const char* what;
        TskEditMetrics m;
        int width, height;
        bool button, skinFont;
        TRect text, buttonRect;
    } cases[] = {
        {"plain", plain, 100, 22, false, true, {2, 2, 98, 20}, {0, 0, 0, 0}},
        {"plain, button as wide as high", plain, 100, 22, true, true, {2, 2, 76, 20}, {78, 0, 100, 22}},
        {"skinned: the button in the right end moves",
         Element(),
         100,
         22,
         true,
         true,
         {4, 3, 84, 19},
         {84, 2, 98, 20}},
        {"skinned, own font: both grow with the height",
         Element(),
         100,
         30,
         true,
         false,
         {4, 3, 84, 27},
         {84, 2, 98, 28}},
        {"skinned, own font at the element's height",
         Element(),
         100,
         22,
         true,
         false,
         {4, 3, 84, 19},
         {84, 2, 98, 20}},
        {"skinned: a button before the right end stays",
         Element(Rect(20, 2, 34, 20)),
         100,
         22,
         true,
         true,
         {4, 3, 84, 19},
         {20, 2, 34, 20}},
        {"skinned, narrower than the element",
         Element(),
         50,
         22,
         true,
         true,
         {4, 3, 34, 19},
         {34, 2, 48, 20}},
    };
    for (const Case& c : cases) {
        const TskEditRects r = EditRects(c.width, c.height, c.m, c.button, c.skinFont);
        EXPECT_EQ(r.Text, c.text) << c.what;
        EXPECT_EQ(r.Button, c.buttonRect) << c.what;
    }
}

TEST(EditLayoutTest, TheClientAreaKeepsTheFrameOut) {
    const TRect window(10, 20, 110, 42);
    EXPECT_EQ(EditClientArea(window, TskEditMetrics{}, false, 22), TRect(12, 22, 108, 40));
    EXPECT_EQ(EditClientArea(window, TskEditMetrics{}, true, 22), TRect(12, 22, 86, 40));
    // The element's borders: 4 left, 3 top, 16 right, 3 bottom; its button lies in the right border.
    EXPECT_EQ(EditClientArea(window, Element(), false, 22), TRect(14, 23, 94, 39));
    EXPECT_EQ(EditClientArea(window, Element(), true, 22), TRect(14, 23, 94, 39));
}

TEST(EditLayoutTest, SideImagesTakeTheirWidthAndTwoPixelsFromTheText) {
    const TRect client(0, 0, 80, 16);
    const TRect none(0, 0, 0, 0);
    struct Case {
        bool left, right;
        TRect leftRect, rightRect, text;
    } cases[] = {
        {false, false, none, none, {0, 0, 80, 16}},
        {true, false, {0, 0, 16, 16}, none, {18, 0, 80, 16}},
        {false, true, none, {64, 0, 80, 16}, {0, 0, 62, 16}},
        {true, true, {0, 0, 16, 16}, {64, 0, 80, 16}, {18, 0, 62, 16}},
    };
    for (const Case& c : cases) {
        const TskEditSideImages s = EditSideImages(client, 16, c.left, c.right);
        EXPECT_EQ(s.Left, c.leftRect) << c.left << c.right;
        EXPECT_EQ(s.Right, c.rightRect) << c.left << c.right;
        EXPECT_EQ(s.Text, c.text) << c.left << c.right;
    }
}

TEST(EditLayoutTest, HeightFitsTheTextAndTheImages) {
    struct Case {
        bool skinned;
        int text, image, height;
    } cases[] = {
        // Plain: the text with a pixel above and below, in a two-pixel frame;
        // an image taller than that sets the height alone.
        {false, 14, 0, 20},
        {false, 14, 16, 20},
        {false, 14, 17, 17},
        {false, 14, 24, 24},
        {false, 18, 0, 24},
        // Skinned: the taller of text and image, in the element's borders (6).
        {true, 14, 0, 20},
        {true, 14, 18, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditHeight(c.text, c.image, c.skinned ? Element() : TskEditMetrics{}), c.height)
            << c.skinned << "/" << c.text << "/" << c.image;
}

}  // namespace
}  // namespace corvane::test
