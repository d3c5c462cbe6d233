/*
 * Tests the arithmetic of scroll bars on plain values: CalcScrollBarLayout turns a size and a
 * range into part rectangles, ScrollPositionFromOffset goes back from a thumb offset to a
 * position, and ScrollBarPartAt finds the part under a point. Ranges are written as Min, Max,
 * Position, PageSize. The layout input is a vertical flag, width, height, the space left free for
 * a shared corner, and the skin element, where null selects the plain look.
 */
#include "Skin/Controls/ScrollBarGeometry.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

using skin::Rect;
using skin::TRect;

// A picture 60 x 15 with a 15 pixel button at each end. In a bar 200 wide the right end moves by
// 200 - 60 = 140, so the track ends at 45 + 140 = 185. The thumb's picture lies outside SkinRect,
// and just its size, 12 x 11, shows in the layout.
TskScrollBarElement HorizontalElement() {
    TskScrollBarElement e;
    e.SkinRect = Rect(0, 0, 60, 15);
    e.RightTopPoint = {44, 0};
    e.TrackArea = Rect(15, 0, 45, 15);
    e.DownButtonRect = Rect(0, 0, 15, 15);
    e.UpButtonRect = Rect(45, 0, 60, 15);
    e.ThumbRect = Rect(110, 0, 122, 11);
    return e;
}

// The same arrangement upright: at a height of 100 the lower end moves by 100 - 60 = 40, and the
// thumb is 11 across and 12 long.
TskScrollBarElement VerticalElement() {
    TskScrollBarElement e;
    e.SkinRect = Rect(0, 0, 15, 60);
    e.LeftBottomPoint = {0, 44};
    e.TrackArea = Rect(0, 15, 15, 45);
    e.DownButtonRect = Rect(0, 0, 15, 15);
    e.UpButtonRect = Rect(0, 45, 15, 60);
    e.ThumbRect = Rect(110, 20, 121, 32);
    return e;
}

struct TThumbCase {
    const char* what;
    TskScrollRange range;
    int width;
    TRect thumb;
};

// A plain horizontal bar: track 17..183 (166 long), thumb centre 25..175.
TEST(ScrollBarGeometryTest, PlainHorizontalThumbFollowsPositionAndPage) {
    // Without a page the thumb is 16 long and its centre travels 150 pixels: position 50 of 100
    // gives 25 + 75 = 100, hence 92..108. A page of 50 in 100 positions gives 166 * 50 / 100 = 83,
    // and the rectangle spans 41 on either side of its centre. At a width of 30 the buttons leave
    // no track, and the thumb gets zero width, not a negative one.
    const TThumbCase cases[] = {
        {"start", {0, 100, 0, 0}, 200, Rect(17, 1, 33, 18)},
        {"middle", {0, 100, 50, 0}, 200, Rect(92, 1, 108, 18)},
        {"end", {0, 100, 100, 0}, 200, Rect(167, 1, 183, 18)},
        {"37.5 rounds to even 38", {0, 4, 1, 0}, 200, Rect(55, 1, 71, 18)},
        {"112.5 rounds to even 112", {0, 4, 3, 0}, 200, Rect(129, 1, 145, 18)},
        {"empty range stays at the start", {5, 5, 5, 0}, 200, Rect(17, 1, 33, 18)},
        {"page of a tenth: last position 90 at the end", {0, 99, 90, 10}, 200, Rect(167, 1, 183, 18)},
        {"page of a tenth: half way", {0, 99, 45, 10}, 200, Rect(92, 1, 108, 18)},
        {"page of half: 83 long", {0, 99, 25, 50}, 200, Rect(59, 1, 141, 18)},
        {"page beyond the range fills the track", {0, 99, 0, 200}, 200, Rect(17, 1, 183, 18)},
        {"bar shorter than its buttons", {0, 100, 100, 0}, 30, Rect(17, 1, 17, 18)},
    };
    for (const TThumbCase& c : cases) {
        const TskScrollBarLayout l = CalcScrollBarLayout({false, c.width, 19, 0, nullptr}, c.range);
        EXPECT_EQ(l.Parts[sbpThumb], c.thumb) << c.what;
    }
}

TEST(ScrollBarGeometryTest, PlainButtonsAndTrack) {
    const TskScrollRange range{0, 100, 50, 0};
    TskScrollBarLayout l = CalcScrollBarLayout({false, 200, 19, 0, nullptr}, range);
    // A frame line of 1 pixel surrounds the parts, so they run from 1 to 199 along the bar and
    // from 1 to 18 across it.
    EXPECT_EQ(l.Parts[sbpDecrease], Rect(1, 1, 17, 18));
    EXPECT_EQ(l.Parts[sbpIncrease], Rect(183, 1, 199, 18));
    EXPECT_EQ(l.TrackRect, Rect(17, 1, 183, 18));
    // These are limits for the thumb's centre, half its length of 16 inside the track's ends.
    EXPECT_EQ(l.ThumbMin, 25);
    EXPECT_EQ(l.ThumbMax, 175);
    // Sharing a corner: the marker's width stays free at the right.
    l = CalcScrollBarLayout({false, 200, 19, 19, nullptr}, range);
    // 200 - 19 - 1 = 180 is the new right edge, and the track shrinks by the same 19 pixels.
    EXPECT_EQ(l.Parts[sbpIncrease], Rect(164, 1, 180, 18));
    EXPECT_EQ(l.TrackRect, Rect(17, 1, 164, 18));
    l = CalcScrollBarLayout({true, 19, 200, 0, nullptr}, range);
    EXPECT_EQ(l.Parts[sbpDecrease], Rect(1, 1, 18, 17));
    EXPECT_EQ(l.Parts[sbpIncrease], Rect(1, 183, 18, 199));
    EXPECT_EQ(l.TrackRect, Rect(1, 17, 18, 183));
    EXPECT_EQ(l.Parts[sbpThumb], Rect(1, 92, 18, 108));
}

TEST(ScrollBarGeometryTest, SkinnedPartsFollowTheControlsSize) {
    TskScrollBarElement h = HorizontalElement();
    TskScrollBarLayout l = CalcScrollBarLayout({false, 200, 15, 0, &h}, {0, 100, 0, 0});
    EXPECT_EQ(l.TrackRect, Rect(15, 0, 185, 15));
    EXPECT_EQ(l.Parts[sbpIncrease], Rect(185, 0, 200, 15));
    EXPECT_EQ(l.Parts[sbpDecrease], Rect(0, 0, 15, 15));
    EXPECT_EQ(l.Parts[sbpThumb], Rect(15, 2, 27, 13));  // 12 long, 11 across, centred
    l = CalcScrollBarLayout({false, 200, 15, 0, &h}, {0, 100, 100, 0});
    // At the last position the thumb ends flush with the track: 185 - 12 = 173.
    EXPECT_EQ(l.Parts[sbpThumb], Rect(173, 2, 185, 13));

    TskScrollBarElement v = VerticalElement();
    l = CalcScrollBarLayout({true, 15, 100, 0, &v}, {0, 100, 0, 0});
    EXPECT_EQ(l.TrackRect, Rect(0, 15, 15, 85));
    EXPECT_EQ(l.Parts[sbpIncrease], Rect(0, 85, 15, 100));
    EXPECT_EQ(l.Parts[sbpDecrease], Rect(0, 0, 15, 15));
    EXPECT_EQ(l.Parts[sbpThumb], Rect(2, 15, 13, 27));
}

TEST(ScrollBarGeometryTest, SkinnedThumbLengthRules) {
    // The track is 170 long. A page of 50 in 100 positions gives 85, which comes out as an even
    // 84; a page of 10 gives 17, so the minimum of 40 wins. The range 10..0 counts 0 - 10 + 1 = -9
    // positions, which yields no usable share, and the picture's 12 is used.
    struct TCase {
        const char* what;
        int minSize, minPageSize;
        TskScrollRange range;
        int length;
    } cases[] = {
        {"picture's length", 0, 0, {0, 100, 0, 0}, 12},
        {"length without a page", 0, 30, {0, 100, 0, 0}, 30},
        {"page length above the minimum", 0, 30, {0, 99, 0, 50}, 84},
        {"minimum above the page length", 40, 0, {0, 99, 0, 10}, 40},
        {"page of a negative range: the minimum", 0, 0, {10, 0, 10, 5}, 12},
    };
    for (const TCase& c : cases) {
        TskScrollBarElement e = HorizontalElement();
        e.ThumbMinSize = c.minSize;
        e.ThumbMinPageSize = c.minPageSize;
        const TskScrollBarLayout l = CalcScrollBarLayout({false, 200, 15, 0, &e}, c.range);
        EXPECT_EQ(l.Parts[sbpThumb].Right - l.Parts[sbpThumb].Left, c.length) << c.what;
    }
}

TEST(ScrollBarGeometryTest, PositionFromThumbOffset) {
    // Offsets count from the thumb's first position over a travel of 150 pixels. One pixel is 100
    // / 150 = 0.67 of a position and rounds to 1. When the thumb fills the track the travel is
    // zero, so there is nothing to divide by and the range's own position, 7, comes back.
    struct TCase {
        const char* what;
        TskScrollRange range;
        int offset;
        int position;
    } cases[] = {
        {"half way", {0, 100, 0, 0}, 75, 50},
        {"before the start", {0, 100, 30, 0}, -10, 0},
        {"beyond the end", {0, 100, 30, 0}, 1000, 100},
        {"one pixel", {0, 100, 0, 0}, 1, 1},
        {"page: the end is the last position", {0, 99, 0, 10}, 150, 90},
        {"page: half way", {0, 99, 0, 10}, 75, 45},
        {"from a raised Min", {100, 200, 100, 0}, 75, 150},
        {"thumb fills the track: no movement", {0, 99, 7, 200}, 50, 7},
    };
    for (const TCase& c : cases) {
        const TskScrollBarLayout l = CalcScrollBarLayout({false, 200, 19, 0, nullptr}, c.range);
        EXPECT_EQ(ScrollPositionFromOffset(l, c.range, c.offset), c.position) << c.what;
    }
}

TEST(ScrollBarGeometryTest, PositionLimitNeverBelowMin) {
    // The last position still shows a whole page: 99 - 10 + 1 = 90.
    EXPECT_EQ(ScrollPositionLimit({0, 99, 0, 10}), 90);
    EXPECT_EQ(ScrollPositionLimit({0, 99, 0, 0}), 99);
    // A page larger than the range leaves Min as the only position.
    EXPECT_EQ(ScrollPositionLimit({5, 10, 5, 20}), 5);
    EXPECT_EQ(ClampScrollPosition({5, 10, 5, 20}, 8), 5);
    EXPECT_EQ(ClampScrollPosition({5, 10, 5, 0}, 2), 5);
}

TEST(ScrollBarGeometryTest, PartUnderAPoint) {
    const TskScrollBarLayout l = CalcScrollBarLayout({false, 200, 19, 0, nullptr}, {0, 100, 50, 0});
    EXPECT_EQ(ScrollBarPartAt(l, {5, 9}), sbpDecrease);
    EXPECT_EQ(ScrollBarPartAt(l, {190, 9}), sbpIncrease);
    EXPECT_EQ(ScrollBarPartAt(l, {100, 9}), sbpThumb);
    // Bare track answers sbpNone on both sides of the thumb, so a caller that pages must compare
    // the point with the thumb to find the direction.
    EXPECT_EQ(ScrollBarPartAt(l, {50, 9}), sbpNone);
    EXPECT_EQ(ScrollBarPartAt(l, {170, 9}), sbpNone);
    EXPECT_EQ(ScrollBarPartAt(l, {199, 9}), sbpNone);  // the outer frame line
}

}  // namespace
}  // namespace corvane::test
