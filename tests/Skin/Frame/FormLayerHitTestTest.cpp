/*
 * Pins down how the strip windows around a form answer the mouse. Skin rectangles and corner
 * points become zone sizes, LayerHitTest turns a cursor in one strip into a sizing code, and
 * LayerDragBounds turns such a code and the mouse travel into new bounds or into no step.
 * LayerMoveTarget decides from a plain and a snapped target where a caption drag puts the form.
 * The strip tests share one form rectangle and one set of zones, so changing a number there shifts
 * the expected codes.
 */
#include <gtest/gtest.h>

#include "Skin/Engine/Data/SkinFormParts.h"
#include "Skin/Frame/FormLayerHitTest.h"

namespace corvane::test {
namespace {

// A border reaching 4 pixels beyond a form at (100, 100, 300, 250), corner
// zones 8 wide and 6 high, edges 3 deep.
TskLayerHitZones Zones() {
    // Zone sizes are differences between these values: on the left the border reaches 6 - 2 = 4
    // pixels past the client, and the left-top corner runs from the border's (2, 4) to the hit
    // point (10, 10), so 8 by 6.
    TskDataSkinLayerFrame f;
    f.ClientRect = Rect(6, 8, 34, 22);
    f.BorderRect = Rect(2, 4, 38, 26);
    f.HitTestLeftTopPoint = {10, 10};
    f.HitTestRightTopPoint = {30, 10};
    f.HitTestLeftBottomPoint = {10, 20};
    f.HitTestRightBottomPoint = {30, 20};
    f.HitTestSize = 3;
    return TskLayerHitZones::From(f);
}

const TRect kForm = Rect(100, 100, 300, 250);

TEST(FormLayerHitTest, ZonesFromTheBorderRectangleAndTheHitPoints) {
    const TskLayerHitZones z = Zones();
    EXPECT_EQ(z.BorderLeft, 4);
    EXPECT_EQ(z.BorderBottom, 4);
    EXPECT_EQ(z.LeftTopWidth, 8);
    EXPECT_EQ(z.LeftTopHeight, 6);
    EXPECT_EQ(z.RightBottomWidth, 8);
    EXPECT_EQ(z.RightBottomHeight, 6);
    TskDataSkinLayerFrame shadowOnly;
    shadowOnly.ClientRect = Rect(6, 8, 34, 22);
    EXPECT_EQ(TskLayerHitZones::From(shadowOnly).BorderLeft, 0) << "no border rectangle: no reach";
}

TEST(FormLayerHitTest, EachStripAnswersItsEdgesAndCorners) {
    // The strips are 6 pixels wide at the sides and 8 high above and below, but the border fills
    // only the 4 pixels nearest the form. Its outer edges are therefore x 96 and 304, y 96 and
    // 254. With a depth of 3, y 97 is on the top edge and y 99 is already past it.
    const TRect left = Rect(94, 100, 100, 250), top = Rect(94, 92, 306, 100),
                right = Rect(300, 100, 306, 250), bottom = Rect(94, 250, 306, 258);
    const struct {
        // Strips are numbered 0 left, 1 top, 2 right, 3 bottom; cursor, strip and form share one
        // coordinate system.
        int side;
        TRect window;
        TPoint cursor;
        int code;
    } cases[] = {
        {0, left, {97, 150}, lhLeft},
        {0, left, {95, 150}, lhNone},  // the shadow beyond the border
        {2, right, {303, 150}, lhRight},
        {2, right, {305, 150}, lhNone},
        {1, top, {98, 97}, lhTopLeft},
        {1, top, {200, 97}, lhTop},
        {1, top, {200, 99}, lhNone},  // below the edge's depth
        {1, top, {300, 97}, lhTopRight},
        {1, top, {95, 97}, lhNone},
        {3, bottom, {98, 252}, lhBottomLeft},
        {3, bottom, {200, 253}, lhBottom},
        {3, bottom, {300, 252}, lhBottomRight},
        {3, bottom, {200, 255}, lhNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerHitTest(c.side, c.cursor, c.window, kForm, Zones(), {}), c.code)
            << c.side << " at " << c.cursor.X << "," << c.cursor.Y;
    // Over the caption the top corners do not size; the top edge still does.
    const TRect caption = Rect(90, 90, 310, 110);
    // Both points lie inside the caption rectangle, so the different answers come from the zone,
    // not from the position.
    EXPECT_EQ(LayerHitTest(1, {98, 97}, top, kForm, Zones(), caption), lhNone);
    EXPECT_EQ(LayerHitTest(1, {200, 97}, top, kForm, Zones(), caption), lhTop);
}

TEST(FormLayerHitTest, DragStepsSizeWithinTheLimitsAndRefusePastThemOnMovingEdges) {
    // The form is 200 by 150. Dragging the left edge by 130 would leave 70, under the minimum of
    // 80, and is refused; dragging the right edge by -150 would leave 50 and stops at 80, so Right
    // becomes 180.
    const TskLayerSizeLimits limits{80, 1000, 60, 800};
    const struct {
        const char* what;
        int code, dx, dy;
        // No value means the form keeps its bounds for this step, also when the travel is only
        // across the edge's own axis.
        std::optional<TRect> to;
    } cases[] = {
        {"left out", lhLeft, -10, 0, Rect(90, 100, 300, 250)},
        {"left below the minimum: no step at all", lhLeft, 130, 0, std::nullopt},
        {"right", lhRight, 10, 0, Rect(100, 100, 310, 250)},
        {"right below the minimum: clamped", lhRight, -150, 0, Rect(100, 100, 180, 250)},
        {"top", lhTop, 0, -5, Rect(100, 95, 300, 250)},
        {"top below the minimum", lhTop, 0, 100, std::nullopt},
        {"bottom", lhBottom, 0, 20, Rect(100, 100, 300, 270)},
        {"top-left", lhTopLeft, -5, -5, Rect(95, 95, 300, 250)},
        {"top-left too narrow", lhTopLeft, 130, 0, std::nullopt},
        {"top-right", lhTopRight, 5, -5, Rect(100, 95, 305, 250)},
        {"bottom-left", lhBottomLeft, -5, 5, Rect(95, 100, 300, 255)},
        {"bottom-right", lhBottomRight, 5, 5, Rect(100, 100, 305, 255)},
        {"no travel", lhBottomRight, 0, 0, std::nullopt},
        {"no travel on an edge", lhLeft, 0, 7, std::nullopt},
        {"not a sizing zone", lhCaption, 5, 5, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerDragBounds(c.code, kForm, c.dx, c.dy, limits), c.to) << c.what;
}

// A caption drag through the top strip takes a magnetic snap only when the
// snap carries the form on in the drag's direction.
TEST(LayerMoveTarget, SnapsOnlyOnwardInTheDragDirection) {
    const TPoint from{100, 100};
    struct Case {
        const char* what;
        TPoint target, snapped;
        int dx, dy;
        std::optional<TPoint> to;
    };
    // A snap counts as onward when it passes the starting point in the sign of dx or dy. One
    // leading axis is enough and the whole snapped point is then taken: in the last case X goes
    // back from 100 to 99 because Y leads from 100 to 90.
    const Case cases[] = {
        {"no snap: the plain step", {104, 100}, {104, 100}, 4, 0, TPoint{104, 100}},
        {"right, snapped further right", {104, 100}, {110, 100}, 4, 0, TPoint{110, 100}},
        {"right, snap holds the form back", {104, 100}, {100, 100}, 4, 0, std::nullopt},
        {"right, snap pulls it back left", {104, 100}, {96, 100}, 4, 0, std::nullopt},
        {"left, snapped further left", {97, 100}, {90, 100}, -3, 0, TPoint{90, 100}},
        {"left, snap to the right of the form", {97, 100}, {101, 100}, -3, 0, std::nullopt},
        {"down by one, snapped lower", {100, 101}, {100, 105}, 0, 1, TPoint{100, 105}},
        {"down, snap holds it", {100, 102}, {100, 100}, 0, 2, std::nullopt},
        {"up, snapped higher", {100, 98}, {100, 0}, 0, -2, TPoint{100, 0}},
        {"up and right, only the vertical snap leads", {102, 98}, {99, 90}, 2, -2, TPoint{99, 90}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerMoveTarget(from, c.target, c.snapped, c.dx, c.dy), c.to) << c.what;
}

}  // namespace
}  // namespace corvane::test
