/*
 * Checks the track bar's layout arithmetic by itself and then the control that uses it. The layout
 * gives the thumb's rectangle for a value and the two ends of its centre's path, and a second
 * function turns an offset along that path back into a value. The control is then dragged,
 * clicked, and driven by keys and wheel, and its value, events, layout and colours are checked.
 * Vertical bars run upwards, with the minimum at the bottom.
 */
#include "Skin/Controls/SkinTrackBar.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Skin/Controls/TrackBarGeometry.h"

namespace corvane::test {
namespace {

using skin::Rect;
using skin::TRect;

// The plain track of a 100 x 20 bar: (2, 2, 98, 18), thumb 8 x 16, centre 6..94.
TEST(TrackBarGeometryTest, ThumbForValue) {
    // Each case gives a track, a range and a value, and the thumb expected for them. For the
    // rounding case the centre runs from 6 to 98, and 3/8 of 92 is 34.5; rounded to 34 this puts
    // the centre at 40 and the thumb at 36..44. With the limits swapped, 150 lies on the minimum's
    // side and -20 on the maximum's.
    struct TCase {
        const char* what;
        TRect track;
        bool vertical;
        int min, max, value;
        TRect thumb;
    } cases[] = {
        {"start", Rect(2, 2, 98, 18), false, 0, 100, 0, Rect(2, 2, 10, 18)},
        {"middle", Rect(2, 2, 98, 18), false, 0, 100, 50, Rect(46, 2, 54, 18)},
        {"end", Rect(2, 2, 98, 18), false, 0, 100, 100, Rect(90, 2, 98, 18)},
        {"34.5 rounds to even 34", Rect(2, 2, 102, 18), false, 0, 8, 3, Rect(36, 2, 44, 18)},
        {"empty range", Rect(2, 2, 98, 18), false, 7, 7, 7, Rect(2, 2, 10, 18)},
        {"min above max, value below both", Rect(2, 2, 98, 18), false, 100, 0, 150, Rect(2, 2, 10, 18)},
        {"min above max, value beyond both", Rect(2, 2, 98, 18), false, 100, 0, -20, Rect(90, 2, 98, 18)},
        {"track shorter than the thumb", Rect(2, 2, 6, 18), false, 0, 100, 100, Rect(2, 2, 10, 18)},
        {"vertical minimum at the bottom", Rect(2, 2, 18, 98), true, 0, 100, 0, Rect(2, 90, 18, 98)},
        {"vertical maximum at the top", Rect(2, 2, 18, 98), true, 0, 100, 100, Rect(2, 2, 18, 10)},
    };
    for (const TCase& c : cases) {
        // The thumb is 8 along the track and 16 across it, so the two swap for a vertical bar.
        const int w = c.vertical ? 16 : 8, h = c.vertical ? 8 : 16;
        const TskTrackBarLayout l = CalcTrackBarLayout(c.track, w, h, c.vertical, c.min, c.max, c.value);
        EXPECT_EQ(l.Thumb, c.thumb) << c.what;
    }
}

// The offset counts from ThumbMin and not from the bar's edge. The path is 88 long, so 44 is half
// of it: 50 in 0..100, 15 in 10..20. Offsets past either end give the limit.
TEST(TrackBarGeometryTest, ValueForOffset) {
    const TskTrackBarLayout l = CalcTrackBarLayout(Rect(2, 2, 98, 18), 8, 16, false, 0, 100, 0);
    EXPECT_EQ(l.ThumbMin, 6);
    EXPECT_EQ(l.ThumbMax, 94);
    EXPECT_EQ(TrackBarValueFromOffset(l, 0, 100, 44), 50);
    EXPECT_EQ(TrackBarValueFromOffset(l, 0, 100, -5), 0);
    EXPECT_EQ(TrackBarValueFromOffset(l, 0, 100, 200), 100);
    EXPECT_EQ(TrackBarValueFromOffset(l, 10, 20, 44), 15);
    EXPECT_EQ(TrackBarValueFromOffset(l, 5, 5, 44), 5);
    // The track is just as wide as the thumb, so both ends of the path coincide and there is no
    // length to divide by.
    const TskTrackBarLayout none = CalcTrackBarLayout(Rect(2, 2, 10, 18), 8, 16, false, 0, 100, 0);
    EXPECT_EQ(TrackBarValueFromOffset(none, 0, 100, 3), 0);  // no room to move: the minimum
}

class TrackBarTest : public ControlsTest {
protected:
    // The handlers are attached after placing, so the setup raises no counts. A new bar stands at
    // 50, which puts its plain thumb at 46..54.
    TskSkinTrackBar* Track(TskSkinData* data = nullptr) {
        auto* t = Place<TskSkinTrackBar>(form, 10, 10, 100, 20, data);
        t->OnChange = [this](TObject*) { ++changes; };
        t->OnLastChange = [this](TObject*) { ++lastChanges; };
        return t;
    }
    // changes counts each new value; lastChanges counts the ends of drags and key presses.
    int changes = 0, lastChanges = 0;
};

// A value outside the range is cut to the limit, and an event comes only if the value really
// changes: 150 becomes 100 with one event, and setting 100 again adds none.
TEST_F(TrackBarTest, ValueKeepsToTheRange) {
    auto* t = Track();
    EXPECT_EQ(t->Value(), 50);
    t->SetValue(150);
    EXPECT_EQ(t->Value(), 100);
    EXPECT_EQ(changes, 1);
    t->SetValue(100);
    EXPECT_EQ(changes, 1);
    t->SetMaxValue(60);
    EXPECT_EQ(t->Value(), 60);
    EXPECT_EQ(changes, 1);  // pulled into range without an event
    t->SetMinValue(80);     // above the maximum: the thumb stays on the track
    const TskTrackBarLayout l = t->Layout();
    EXPECT_GE(l.Thumb.Left, 2);
    EXPECT_LE(l.Thumb.Right, 98);
}

TEST_F(TrackBarTest, DragClampsAndEndsWithOneLastChange) {
    auto* t = Track();
    int starts = 0;
    t->OnStartDragButton = [&](TObject*) { ++starts; };
    gui.MouseDown(t, {50, 10});
    EXPECT_TRUE(t->Dragging());
    EXPECT_EQ(starts, 1);
    // The press was 4 pixels into the thumb and that distance is kept, so x 72 means offset 72 - 4
    // - 2 = 66 of 88, which is 75.
    gui.MouseMove(t, {72, 10});
    EXPECT_EQ(t->Value(), 75);
    gui.MouseMove(t, {300, 10});
    EXPECT_EQ(t->Value(), 100);
    gui.MouseMove(t, {-300, 10});
    EXPECT_EQ(t->Value(), 0);
    EXPECT_EQ(lastChanges, 0);
    gui.MouseUp(t, {-300, 10});
    EXPECT_EQ(lastChanges, 1);
    // One change for each of the values 75, 100 and 0.
    EXPECT_EQ(changes, 3);
}

TEST_F(TrackBarTest, ClickJumpsOnlyWhenAsked) {
    auto* t = Track();
    gui.Click(t, {74, 10});
    // A press beside the thumb starts nothing while jumping is off.
    EXPECT_EQ(t->Value(), 50);
    t->SetJumpWhenClick(true);
    gui.Click(t, {74, 10});
    EXPECT_EQ(t->Value(), 77);  // offset 74 - 4 - 2 = 68 of 88
    EXPECT_EQ(lastChanges, 0);
    // Jumping stays switched on, so the unchanged value below shows that this setting overrides
    // it, for clicks and drags alike.
    t->SetMouseSupport(false);
    gui.Click(t, {20, 10});
    gui.MouseDown(t, {68, 10});
    gui.MouseMove(t, {90, 10});
    gui.MouseUp(t, {90, 10});
    EXPECT_EQ(t->Value(), 77);
}

TEST_F(TrackBarTest, VerticalHasItsMinimumAtTheBottom) {
    auto* t = Place<TskSkinTrackBar>(form, 10, 40, 20, 100, nullptr);
    t->SetVertical(true);
    t->SetValue(0);
    EXPECT_EQ(t->Layout().Thumb, Rect(2, 90, 18, 98));
    gui.MouseDown(t, {10, 94});
    // From 94 up to 50 is 44 of the 88 pixels, half the range.
    gui.MouseMove(t, {10, 50});
    EXPECT_EQ(t->Value(), 50);
    gui.MouseUp(t, {10, 50});
    t->SetCanFocused(true);
    t->SetFocus();
    gui.Key(t, Qt::Key_Up);
    EXPECT_EQ(t->Value(), 51);
    // The wheel's turn sits in the upper half of the parameter, which is why it is packed as the
    // second argument.
    t->Perform(WM_MOUSEWHEEL, WPARAM(MakeLParam(0, 120)), 0);  // away from the user
    EXPECT_EQ(t->Value(), 52);
}

// Until the bar is made focusable, SetFocus does not let the keys move it. After that each arrow
// moves by 1 and ends with a last change of its own, three in all.
TEST_F(TrackBarTest, KeysAndWheelWhenFocusable) {
    auto* t = Track();
    t->SetFocus();
    gui.Key(t, Qt::Key_Right);
    EXPECT_EQ(t->Value(), 50);
    t->SetCanFocused(true);
    t->SetFocus();
    gui.Key(t, Qt::Key_Right);
    EXPECT_EQ(t->Value(), 51);
    gui.Key(t, Qt::Key_Down);
    gui.Key(t, Qt::Key_Left);
    EXPECT_EQ(t->Value(), 49);
    EXPECT_EQ(lastChanges, 3);
    EXPECT_TRUE(t->Focused());
    t->Perform(WM_MOUSEWHEEL, WPARAM(MakeLParam(0, 120)), 0);
    EXPECT_EQ(t->Value(), 48);  // horizontal: away from the user lowers
    t->Perform(WM_MOUSEWHEEL, WPARAM(MakeLParam(0, -120)), 0);
    EXPECT_EQ(t->Value(), 49);
}

TEST_F(TrackBarTest, PlainLook) {
    auto* t = Track();
    EXPECT_EQ(At(t, 50, 10), TColor(ColorToRGB(clBtnFace)));  // thumb inside
    // The thumb's left edge at value 50, where its border is drawn.
    EXPECT_EQ(At(t, 46, 10), TColor(ColorToRGB(clBtnShadow)));
    gui.MouseDown(t, {50, 10});
    EXPECT_EQ(At(t, 50, 10), TColor(0xB59385));
    EXPECT_EQ(At(t, 46, 10), TColor(0x800000));
    gui.MouseUp(t, {50, 10});
    t->SetCanFocused(true);
    t->SetFocus();
    // The button is up again but the bar has the focus, and the thumb has a third fill for that.
    EXPECT_EQ(At(t, 50, 10), TColor(0xD2BDB6));
}

TEST_F(TrackBarTest, SkinnedGrooveFillsUpToTheThumb) {
    auto* t = Track(&skin);
    // The element fixes the height, so the 20 asked for becomes 16.
    EXPECT_EQ(t->Height(), 16);
    // Track 4..96, thumb 8 wide at value 50: 46..54.
    EXPECT_EQ(t->Layout().Thumb, Rect(46, 1, 54, 15));
    EXPECT_EQ(At(t, 20, 8), TColor(tskin::Check));
    EXPECT_EQ(At(t, 80, 8), TColor(tskin::Normal));
    EXPECT_EQ(At(t, 50, 8), TColor(tskin::Thumb));
    gui.MouseDown(t, {50, 8});
    EXPECT_EQ(At(t, 50, 8), TColor(tskin::Active));
    gui.MouseMove(t, {80, 8});
    gui.MouseUp(t, {80, 8});
    // Dragging moved the thumb's left edge from 46 to about 76, so x 70, which was right of the
    // thumb before, now lies in the filled part.
    EXPECT_EQ(At(t, 70, 8), TColor(tskin::Check));

    auto* v = Place<TskSkinTrackBar>(form, 200, 10, 16, 100, nullptr);
    v->SetSkinDataName("trackbar");
    v->SetSkinData(&skin);
    EXPECT_TRUE(v->Vertical());  // the element says so
    // The filled part starts at the minimum, so on a vertical bar it is the stretch below the
    // thumb.
    EXPECT_EQ(At(v, 8, 90), TColor(tskin::Check));
    EXPECT_EQ(At(v, 8, 20), TColor(tskin::Normal));
    EXPECT_EQ(At(v, 8, 50), TColor(tskin::Thumb));
}

}  // namespace
}  // namespace corvane::test
