/*
 * Checks the arithmetic behind a skinned frame without creating a window. CalcFrameGeometry
 * stretches the skin picture's layout to the window size, and its result feeds MapSkinRect and
 * SkinHitTest, while PlainHitTest covers the look without a skin. The remaining tests cover the
 * mask strips, the minimum sizes, and the maximised, centred and magnetic placement. Expected
 * values are worked out for a 100 by 60 picture on a 200 by 150 window, so a change to either
 * size, or to the shared form info, moves many of them.
 */
#include <gtest/gtest.h>

#include "Skin/Frame/FrameGeometry.h"
#include "Skin/Frame/FrameHitTest.h"
#include "Skin/Frame/FramePlacement.h"
#include "Skin/Frame/FrameSizeLimits.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane::test {
namespace {

constexpr TSize kPicture{100, 60};

class FrameGeometryTest : public ::testing::Test {
protected:
    // Must stay declared before g, whose initialiser reads it. Changing info inside a test does
    // not update g, so such a test has to call CalcFrameGeometry again.
    TskFormInfo info = FrameTestFormInfo();
    TskFrameGeometry g = CalcFrameGeometry(info, kPicture, 200, 150);
};

TEST_F(FrameGeometryTest, CornersStayAndEdgesGrowWithTheFrame) {
    // Points tied to the right or bottom move by the growth of the window, 200 - 100 = 100 across
    // and 150 - 60 = 90 down, while left and top coordinates keep their picture values. The
    // client's 30 picture rows thus become 30 + 90 = 120, from 25 to 145.
    EXPECT_EQ(g.NewLTPoint, (TPoint{10, 25}));
    EXPECT_EQ(g.NewRTPoint, (TPoint{190, 25}));
    EXPECT_EQ(g.NewLBPoint, (TPoint{10, 145}));
    EXPECT_EQ(g.NewRBPoint, (TPoint{190, 145}));
    EXPECT_EQ(g.NewClientRect, Rect(5, 25, 195, 145));
    EXPECT_EQ(g.NewCaptionRect, Rect(10, 4, 190, 22));
    EXPECT_EQ(g.HitTestRBPoint, (TPoint{190, 140}));
    EXPECT_EQ(g.NewMaskRectArea, Rect(3, 3, 197, 147));
    EXPECT_TRUE(g.NewButtonsRect.IsEmpty());
}

TEST_F(FrameGeometryTest, ButtonsRectMovesRightOnlyFromTheRightHalf) {
    // Lies wholly in the right half of the 100 wide picture, so both sides shift by 100 and the
    // width of 30 is kept; the second rectangle, from 12 to 40, stays at the left.
    info.ButtonsRect = Rect(60, 4, 90, 20);
    EXPECT_EQ(CalcFrameGeometry(info, kPicture, 200, 150).NewButtonsRect, Rect(160, 4, 190, 20));
    info.ButtonsRect = Rect(12, 4, 40, 20);
    EXPECT_EQ(CalcFrameGeometry(info, kPicture, 200, 150).NewButtonsRect, Rect(12, 4, 40, 20));
}

TEST_F(FrameGeometryTest, MapSkinRectKeepsEachRectangleWithItsCorners) {
    // Frame 200 x 150 from a 100 x 60 picture: corners move by (100, 90).
    const struct {
        // The input is in picture coordinates, the output in window coordinates. A rectangle
        // within one corner is moved whole, and one that spans two corners has each side follow
        // its own corner, so it stretches.
        TRect in, out;
    } cases[] = {
        {Rect(2, 2, 8, 8), Rect(2, 2, 8, 8)},              // left-top: fixed
        {Rect(92, 2, 98, 8), Rect(192, 2, 198, 8)},        // right-top: moves right
        {Rect(2, 56, 8, 59), Rect(2, 146, 8, 149)},        // left-bottom: moves down
        {Rect(92, 56, 98, 59), Rect(192, 146, 198, 149)},  // right-bottom: both
        {Rect(2, 2, 98, 58), Rect(2, 2, 198, 148)},        // spans left-top to right-bottom: grows both ways
        {Rect(2, 2, 98, 20), Rect(2, 2, 198, 20)},         // along the top: wider
        {Rect(2, 56, 98, 59), Rect(2, 146, 198, 149)},     // along the bottom: wider and down
        {Rect(2, 2, 8, 58), Rect(2, 2, 8, 148)},           // down the left: taller
        {Rect(92, 2, 98, 58), Rect(192, 2, 198, 148)},     // down the right: right and taller
        {Rect(40, 30, 60, 40), Rect(40, 30, 60, 40)},      // the middle: stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapSkinRect(info, kPicture, g, c.in), c.out) << c.in.Left << "," << c.in.Top;
}

TskHitTestState State() {
    TskHitTestState s;
    s.Width = 200;
    s.Height = 150;
    s.Sizeable = true;
    // Ends at 156 although the caption rectangle runs on to 190, which lets a point such as (180,
    // 10) be in the caption area but not on its text, and so answer HTOBJECT.
    s.OnCaptionText = [](TPoint p) { return Rect(10, 4, 156, 22).Contains(p); };
    return s;
}

// The mask's shape: the whole window but its corner pixels.
bool InShape(TPoint p) {
    if (!Rect(0, 0, 200, 150).Contains(p))
        return false;
    // Only the two top corner pixels are cut out; the bottom ones count as inside.
    return !(p == TPoint{0, 0} || p == TPoint{199, 0});
}

TEST_F(FrameGeometryTest, SkinHitTestAnswersEdgesCaptionClientAndObjects) {
    const struct {
        TPoint p;
        int code;
    } cases[] = {
        {{100, 60}, HTCLIENT},  {{50, 10}, HTCAPTION},    {{180, 10}, HTOBJECT},       {{1, 75}, HTLEFT},
        {{198, 75}, HTRIGHT},   {{100, 1}, HTTOP},        {{100, 148}, HTBOTTOM},      {{1, 1}, HTTOPLEFT},
        {{198, 1}, HTTOPRIGHT}, {{1, 148}, HTBOTTOMLEFT}, {{198, 148}, HTBOTTOMRIGHT},
    };
    for (const auto& c : cases) {
        // The border points lie one or two pixels inside the window, within the size of 3 passed
        // here. With the mask or without it the codes have to agree.
        EXPECT_EQ(SkinHitTest(c.p, g, 3, State(), InShape), c.code) << "mask " << c.p.X << "," << c.p.Y;
        EXPECT_EQ(SkinHitTest(c.p, g, 3, State(), {}), c.code) << "no mask " << c.p.X << "," << c.p.Y;
    }
}

TEST_F(FrameGeometryTest, MaximisedRolledUpOrFixedFramesNeverSize) {
    TskHitTestState maximised = State();
    maximised.Maximized = true;
    TskHitTestState fixed = State();
    fixed.Sizeable = false;
    TskHitTestState rolled = State();
    rolled.RolledUp = true;
    // Edge points fall back to HTOBJECT in all three states, while the caption still answers
    // HTCAPTION so that the form can be dragged.
    for (const TskHitTestState& s : {maximised, fixed, rolled}) {
        for (TPoint edge : {TPoint{1, 75}, TPoint{1, 1}, TPoint{198, 148}, TPoint{100, 1}})
            EXPECT_EQ(SkinHitTest(edge, g, 3, s, InShape), HTOBJECT);
        EXPECT_EQ(SkinHitTest({50, 10}, g, 3, s, InShape), HTCAPTION);
    }
    EXPECT_EQ(SkinHitTest({100, 60}, g, 3, maximised, InShape), HTCLIENT);
    // A rolled-up frame has no client area to offer, so a point inside the client rectangle is an
    // object too.
    EXPECT_EQ(SkinHitTest({100, 60}, g, 3, rolled, InShape), HTOBJECT);
}

TEST_F(FrameGeometryTest, HotObjectWinsOverTheBorderButNotOverCaptionOrClient) {
    TskHitTestState s = State();
    s.ObjectHot = true;
    EXPECT_EQ(SkinHitTest({1, 75}, g, 3, s, InShape), HTOBJECT);
    EXPECT_EQ(SkinHitTest({50, 10}, g, 3, s, InShape), HTCAPTION);
    EXPECT_EQ(SkinHitTest({100, 60}, g, 3, s, InShape), HTCLIENT);
    // During a size or move loop the hot object no longer takes precedence and the edge gets its
    // sizing code back.
    s.InSizeMove = true;
    EXPECT_EQ(SkinHitTest({1, 75}, g, 3, s, InShape), HTLEFT);
}

TEST(PlainHitTestTest, TwoPixelMarginSizesCaptionMovesBandIsObject) {
    // The caption starts at x 20, so (10, 10) lies beside it in the top band and answers HTOBJECT.
    // The sizing margin still takes in row 2, while column 3 is already client.
    const TRect caption = Rect(20, 3, 128, 22);
    const struct {
        TPoint p;
        int code;
    } cases[] = {
        {{0, 0}, HTTOPLEFT},   {{199, 0}, HTTOPRIGHT}, {{0, 149}, HTBOTTOMLEFT}, {{199, 149}, HTBOTTOMRIGHT},
        {{1, 75}, HTLEFT},     {{100, 2}, HTTOP},      {{198, 75}, HTRIGHT},     {{100, 148}, HTBOTTOM},
        {{50, 10}, HTCAPTION}, {{100, 80}, HTCLIENT},  {{10, 10}, HTOBJECT},     {{3, 75}, HTCLIENT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainHitTest(c.p, caption, 19, State()), c.code) << c.p.X << "," << c.p.Y;
    TskHitTestState maximised = State();
    maximised.Maximized = true;
    EXPECT_EQ(PlainHitTest({1, 75}, caption, 19, maximised), HTOBJECT);
    EXPECT_EQ(PlainHitTest({0, 0}, caption, 19, maximised), HTOBJECT);
    TskHitTestState hot = State();
    hot.ObjectHot = true;
    EXPECT_EQ(PlainHitTest({1, 75}, caption, 19, hot), HTOBJECT);
}

TEST(PointInMaskTest, StripsBesideTheAreaDecide) {
    // Together the strips frame the area in a 10 by 8 window: two rows above and below, two
    // columns at each side. A white pixel is outside the shape, an unset one inside.
    TskMaskStrips strips;
    strips.Top = TPixelImage(10, 2, 24);
    strips.Top.SetPixel(5, 0, 0xFFFFFF);
    strips.Left = TPixelImage(2, 4, 24);
    strips.Right = TPixelImage(2, 4, 24);
    strips.Right.SetPixel(1, 1, 0xFFFFFF);
    strips.Bottom = TPixelImage(10, 2, 24);
    const TRect area = Rect(2, 2, 8, 6);
    EXPECT_TRUE(PointInMask({4, 4}, area, strips));
    EXPECT_TRUE(PointInMask({4, 0}, area, strips));
    EXPECT_FALSE(PointInMask({5, 0}, area, strips));
    EXPECT_TRUE(PointInMask({0, 3}, area, strips));
    // Strip pixels are found relative to the area: x 9 - 8 = 1 and y 3 - 2 = 1 hit the white pixel
    // of the right strip, while x 8 gives column 0, which is inside.
    EXPECT_FALSE(PointInMask({9, 3}, area, strips));
    EXPECT_TRUE(PointInMask({8, 3}, area, strips));
    EXPECT_TRUE(PointInMask({3, 7}, area, strips));
    EXPECT_FALSE(PointInMask({3, 9}, area, strips)) << "beyond the strip is outside";
    EXPECT_FALSE(PointInMask({-1, 3}, area, strips));
}

TEST(FrameSizeLimitsTest, PlainLookAndSkinMinimums) {
    const TskFormInfo info = FrameTestFormInfo();  // picture 100 x 60, client 30 high
    auto in = [&](bool skin, int minW, int minH, int formMinW, int formMinH, bool rolled) {
        // The input holds only a pointer to the form info, so the copy has to outlive the lambda's
        // return. Every call overwrites the same copy, so an input must be used before the next
        // one is made.
        static TskFormInfo copy;
        copy = info;
        copy.FormMinWidth = formMinW;
        copy.FormMinHeight = formMinH;
        TskSizeLimitInput i;
        i.SkinUsed = skin;
        i.PictureWidth = 100;
        i.PictureHeight = 60;
        i.FormInfo = &copy;
        i.MinWidth = minW;
        i.MinHeight = minH;
        i.RolledUp = rolled;
        return i;
    };
    // Without a skin the floors are 120 by 25. A larger MinWidth or MinHeight raises them, except
    // that a rolled-up form ignores MinHeight, which would otherwise keep it from shrinking to its
    // caption.
    EXPECT_EQ(FrameMinWidth(in(false, 0, 0, 0, 0, false)), 120);
    EXPECT_EQ(FrameMinWidth(in(false, 300, 0, 0, 0, false)), 300);
    EXPECT_EQ(FrameMinHeight(in(false, 0, 0, 0, 0, false)), 25);
    EXPECT_EQ(FrameMinHeight(in(false, 0, 100, 0, 0, false)), 100);
    EXPECT_EQ(FrameMinHeight(in(false, 0, 100, 0, 0, true)), 25);

    // With a skin the width is the largest of the picture's 100, MinWidth and the skin's own
    // minimum.
    EXPECT_EQ(FrameMinWidth(in(true, 0, 0, 0, 0, false)), 100);
    EXPECT_EQ(FrameMinWidth(in(true, 150, 0, 0, 0, false)), 150);
    EXPECT_EQ(FrameMinWidth(in(true, 50, 0, 120, 0, false)), 120);
    EXPECT_EQ(FrameMinWidth(in(true, 130, 0, 120, 0, false)), 130);
    // A picture narrower than MinWidth keeps a larger minimum of the skin's.
    EXPECT_EQ(FrameMinWidth(in(true, 150, 0, 200, 0, false)), 200);

    EXPECT_EQ(FrameMinHeight(in(true, 0, 0, 0, 0, false)), 30);
    EXPECT_EQ(FrameMinHeight(in(true, 0, 80, 0, 0, false)), 80);
    EXPECT_EQ(FrameMinHeight(in(true, 0, 80, 0, 0, true)), 30);
    EXPECT_EQ(FrameMinHeight(in(true, 0, 0, 0, 40, false)), 40);
    EXPECT_EQ(FrameMinHeight(in(true, 0, 80, 0, 40, false)), 80);
    // Rolling up drops MinHeight's 80 but not the skin's own minimum of 40.
    EXPECT_EQ(FrameMinHeight(in(true, 0, 80, 0, 40, true)), 40);
}

TEST(FramePlacementTest, MaximisedAreaKeepsAGapOnlyForAFullPrimaryWorkArea) {
    const TRect primary = Rect(0, 0, 1280, 1024);
    EXPECT_EQ(MaximizedArea(primary, Rect(0, 0, 1280, 1000), primary, false), Rect(0, 0, 1280, 1000));
    // The one pixel gap needs both conditions: the work area fills the monitor and the monitor is
    // the primary one.
    EXPECT_EQ(MaximizedArea(primary, primary, primary, false), Rect(1, 1, 1279, 1023));
    const TRect second = Rect(1280, 0, 2560, 1024);
    EXPECT_EQ(MaximizedArea(second, second, primary, false), second);
    // The last argument asks for the whole monitor, so the rows outside the work area are covered
    // as well.
    EXPECT_EQ(MaximizedArea(primary, Rect(0, 0, 1280, 1000), primary, true), primary);
}

TEST(FramePlacementTest, CentredPositionTruncatesTowardsZero) {
    // The halves are truncated before they are subtracted: 640 - 150 = 490 and 500 - 100 = 400.
    // Halving the difference instead would give 489 and 399.
    EXPECT_EQ(CentredPosition(Rect(0, 0, 1280, 1000), 301, 201), (TPoint{490, 400}));
    EXPECT_EQ(CentredPosition(Rect(-1280, 0, 0, 1000), 300, 200), (TPoint{-790, 400}));
}

TEST(FramePlacementTest, MagneticEdgesSnapHoldAndReleaseWithTheCursor) {
    const TRect area = Rect(0, 0, 1000, 800);
    // The snap object remembers the hold between calls, so the steps below depend on their order.
    // Apply rewrites left and top in place, which is why left is set to a new proposed position
    // before each step.
    TskMagneticSnap snap;
    int left = 3, top = 100;
    snap.Apply(left, top, 200, 100, area, {50, 120}, 5);
    EXPECT_EQ(left, 0) << "within 5 pixels of the left edge";
    EXPECT_EQ(top, 100);
    left = 1;
    snap.Apply(left, top, 200, 100, area, {48, 120}, 5);
    EXPECT_EQ(left, 0) << "held while the cursor moved no more than 5";
    left = -3;
    snap.Apply(left, top, 200, 100, area, {44, 120}, 5);
    EXPECT_EQ(left, -6) << "the cursor moved 6: the form follows it again";
    left = 12;
    snap.Apply(left, top, 200, 100, area, {59, 120}, 5);
    // The proposed 12 is replaced by the cursor's travel since the snap at x 50: 59 - 50 = 9.
    EXPECT_EQ(left, 9);
    left = 20;
    snap.Apply(left, top, 200, 100, area, {67, 120}, 5);
    EXPECT_EQ(left, 20) << "released";

    // The axes snap separately: 797 + 200 = 997 is 3 short of the right edge at 1000, and 698 +
    // 100 = 798 is 2 short of the bottom at 800.
    left = 797;
    top = 698;
    snap.Apply(left, top, 200, 100, area, {900, 750}, 5);
    EXPECT_EQ(left, 800) << "right edge";
    EXPECT_EQ(top, 700) << "bottom edge";
    snap.Clear();
    left = 790;
    // After Clear no hold is left, and 790 + 200 = 990 is 10 pixels from the edge, out of reach of
    // the 5, so the position passes through unchanged.
    snap.Apply(left, top, 200, 100, area, {890, 750}, 5);
    EXPECT_EQ(left, 790);
}

}  // namespace
}  // namespace corvane::test
