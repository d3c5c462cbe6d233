/*
 * Checks the slider in two layers. The geometry functions are called directly with hand-made
 * tracks, which fixes how values, positions and steps are rounded and limited. The control itself
 * is then placed on a form and driven through simulated mouse, keys and clock, with its value,
 * thumb rectangle, pictures and painted colours read back. The fixture's two counters separate the
 * event for each new value from the one that ends an action.
 */
#include "Skin/Controls/SkinSlider.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Skin/Controls/SliderGeometry.h"
#include "Skin/Controls/SliderPictures.h"

namespace corvane::test {
namespace {

// Positions are those of the thumb's centre, so value 0 lies at 6, about half of the 11 wide
// thumb, and value 100 lies one full travel further at 106. A vertical track runs the other way,
// with its minimum at the bottom: 133 down there, 33 at the top.
TEST(SliderGeometryTest, ValueAndPositionBothWays) {
    const TskSliderTrack h{false, 100, 0, 11, 0, 100};
    EXPECT_EQ(SliderPositionOfValue(h, 0), 6);
    EXPECT_EQ(SliderPositionOfValue(h, 50), 56);
    EXPECT_EQ(SliderPositionOfValue(h, 100), 106);
    // When smooth is false the value goes to a multiple of the increment, and halves go to the
    // even multiple. Position 61 is 55 past the start, 5.5 increments, giving 60; position 71 is
    // 6.5 increments and gives 60 too.
    struct TCase {
        const char* what;
        TskSliderTrack track;
        int position;
        bool smooth;
        int increment;
        int value;
    } cases[] = {
        {"smooth", h, 56, true, 10, 50},
        {"snaps to the increment", h, 57, false, 10, 50},
        {"5.5 increments round to even 6", h, 61, false, 10, 60},
        {"6.5 increments round to even 6", h, 71, false, 10, 60},
        {"before the start", h, 0, true, 10, 0},
        {"beyond the end", h, 400, true, 10, 100},
        {"from a raised minimum", {false, 100, 0, 11, 20, 120}, 6, true, 10, 20},
        {"no travel: the minimum", {false, 0, 0, 11, 20, 120}, 50, true, 10, 20},
        {"shorter than the thumb: the minimum", {false, -3, 0, 11, 20, 120}, 50, false, 10, 20},
        {"vertical bottom", {true, 100, 150, 11, 0, 100}, 133, true, 10, 0},
        {"vertical top", {true, 100, 150, 11, 0, 100}, 33, true, 10, 100},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SliderValueOfPosition(c.track, c.position, c.smooth, c.increment), c.value) << c.what;
    const TskSliderTrack v{true, 100, 150, 11, 0, 100};
    EXPECT_EQ(SliderPositionOfValue(v, 0), 133);
    EXPECT_EQ(SliderPositionOfValue(v, 100), 33);
}

// The value is first rounded to a whole increment, then moved by one and kept within the range. So
// 37 becomes 40 and goes up to 50 or down to 30, while 95 becomes 100 and stays there.
TEST(SliderGeometryTest, Steps) {
    EXPECT_EQ(SliderSteppedValue(37, 0, 100, 10, ssUp), 50);
    EXPECT_EQ(SliderSteppedValue(37, 0, 100, 10, ssDown), 30);
    EXPECT_EQ(SliderSteppedValue(25, 0, 100, 10, ssUp), 30);  // 2.5 rounds to even 2
    EXPECT_EQ(SliderSteppedValue(95, 0, 100, 10, ssUp), 100);
    EXPECT_EQ(SliderSteppedValue(3, 0, 100, 10, ssDown), 0);
    EXPECT_EQ(SliderSteppedValue(40, 0, 100, 10, ssToMin), 0);
    EXPECT_EQ(SliderSteppedValue(40, 0, 100, 10, ssToMax), 100);
}

TEST(SliderGeometryTest, BuiltinPictures) {
    for (const char* name : {"SK_HTB", "SK_HRL", "SK_VTB", "SK_VRL"})
        EXPECT_FALSE(SliderBuiltinPicture(name).Empty()) << name;
    // An unknown name yields an empty picture and no failure.
    EXPECT_TRUE(SliderBuiltinPicture("SK_NONE").Empty());
    const TPixelImage thumb = SliderBuiltinPicture("SK_HTB");
    EXPECT_EQ(thumb.Width(), 22);  // two states side by side
    // Each state is 11 wide, so x 5 and x 16 are the same spot in the first and second state, and
    // they must differ.
    EXPECT_NE(thumb.Pixel(5, 10), thumb.Pixel(16, 10));
}

// A plain 150 x 40 slider at (10, 10): ruler 138 long, thumb 11 wide,
// travel 127; the thumb starts at x 6.
class SliderTest : public ControlsTest {
protected:
    // The handlers are attached after placing, so nothing that happens during the setup is
    // counted.
    TskSkinSlider* Slider(TskSkinData* data = nullptr) {
        auto* s = Place<TskSkinSlider>(form, 10, 10, 150, 40, data);
        s->OnChange = [this](TObject*) { ++changes; };
        s->OnChanged = [this](TObject*) { ++changed; };
        return s;
    }
    // Worked out from the present thumb rectangle, so it has to be asked for again after the value
    // changes. Pressing at the centre lets a test give moves as plain distances.
    TPoint ThumbCentre(TskSkinSlider* s) {
        const TRect t = s->ThumbRect();
        return {(t.Left + t.Right) / 2, (t.Top + t.Bottom) / 2};
    }
    // changes goes up with each new value, changed once when a drag, a hold on the ruler or a key
    // press is finished.
    int changes = 0, changed = 0;
};

// A range with its maximum below its minimum is refused whole, leaving 0 to 100. A range of 5 is
// accepted and pulls the increment down from 10 to 5. Turning the slider swaps its width and
// height.
TEST_F(SliderTest, RangeIncrementAndOrientation) {
    auto* s = Slider();
    EXPECT_EQ(s->Track().Travel, 127);
    s->SetRange(50, 40);  // ignored
    EXPECT_EQ(s->MinValue(), 0);
    EXPECT_EQ(s->MaxValue(), 100);
    s->SetRange(0, 5);  // narrower than the increment
    EXPECT_EQ(s->Increment(), 5);
    s->SetOrientation(soVertical);
    EXPECT_EQ(s->Width(), 40);
    EXPECT_EQ(s->Height(), 150);
}

TEST_F(SliderTest, ImagesComeBackAsBuiltIn) {
    auto* s = Slider();
    TBitmap mine(30, 30);
    s->SetImageByIndex(TskSkinSlider::kHThumb, &mine);
    s->SetOptions(s->Options() | soThumbOpaque);
    EXPECT_EQ(s->Image(TskSkinSlider::kHThumb).Width(), 30);
    // Null brings the built-in picture back, 22 wide with its two states, and also clears the
    // opaque option.
    s->SetImageByIndex(TskSkinSlider::kHThumb, nullptr);
    EXPECT_EQ(s->Image(TskSkinSlider::kHThumb).Width(), 22);
    EXPECT_FALSE(s->Options() & soThumbOpaque);
}

// Each picture index has its own bit, set by a user's bitmap and cleared by null. The horizontal
// thumb is bit 0 and the vertical ruler bit 3, so both together give 0b1001.
TEST_F(SliderTest, UserImagesAreMarked) {
    auto* s = Slider();
    EXPECT_EQ(s->UserImages(), 0);
    TBitmap mine(30, 30);
    s->SetImageByIndex(TskSkinSlider::kHThumb, &mine);
    s->SetImageByIndex(TskSkinSlider::kVRuler, &mine);
    EXPECT_EQ(s->UserImages(), 0b1001);
    s->SetImageByIndex(TskSkinSlider::kHThumb, nullptr);
    EXPECT_EQ(s->UserImages(), 0b1000);
}

// Filled from stored values between BeginLoading and EndLoading: the bounds
// arrive one at a time, the stored options stand, the user's pictures are
// laid out again once everything is in.
TEST_F(SliderTest, FilledWhileLoading) {
    auto* s = new TskSkinSlider(form);
    // Has to come before the values are set. Outside loading, a minimum of 200 above the maximum
    // of 100 would be refused, and setting the orientation would swap the stored 40 x 150.
    s->BeginLoading();
    s->SetParent(form);
    s->SetBounds(10, 10, 40, 150);
    s->SetMinValue(200);  // above the default maximum for a moment
    s->SetMaxValue(300);
    s->SetValue(250);
    s->SetOptions(soSmooth | soThumbOpaque | soRulerOpaque);
    s->SetOrientation(soVertical);
    TBitmap mine(14, 30);
    s->SetImageByIndex(TskSkinSlider::kVThumb, &mine);
    // Outside loading, a null picture also clears its opaque option. Here soRulerOpaque must
    // survive, as the check of the options below shows.
    s->SetImageByIndex(TskSkinSlider::kVRuler, nullptr);
    s->EndLoading();
    EXPECT_EQ(s->MinValue(), 200);
    EXPECT_EQ(s->MaxValue(), 300);
    EXPECT_EQ(s->Increment(), 10);
    EXPECT_EQ(s->Value(), 250);
    EXPECT_EQ(s->Width(), 40);  // the stored bounds are not turned again
    EXPECT_EQ(s->Height(), 150);
    EXPECT_EQ(s->Options(), TskSliderOptions(soSmooth | soThumbOpaque | soRulerOpaque));
    EXPECT_EQ(s->UserImages(), 1 << TskSkinSlider::kVThumb);
    // The thumb is as long as the user's bitmap is high, so the layout was done again with that
    // picture.
    EXPECT_EQ(s->ThumbRect().Bottom - s->ThumbRect().Top, 30);
    // Loaded, the range keeps to its rules again.
    s->SetMinValue(400);
    EXPECT_EQ(s->MinValue(), 200);
}

TEST_F(SliderTest, DraggingSnapsAndClamps) {
    auto* s = Slider();
    s->SetOptions(soShowFocus | soShowPoints);  // not smooth: multiples of 10
    const TPoint c = ThumbCentre(s);
    gui.MouseDown(s, c);
    EXPECT_TRUE(s->Dragging());
    // 64 of the 127 pixels of travel is 50.4, which snaps to 50.
    gui.MouseMove(s, {c.X + 64, c.Y});
    EXPECT_EQ(s->Value(), 50);
    EXPECT_EQ(s->ThumbRect().Left, 6 + 64);  // snapped to 50's place (63.5 to even 64)
    gui.MouseMove(s, {c.X + 500, c.Y});
    EXPECT_EQ(s->Value(), 100);
    EXPECT_EQ(changed, 0);
    gui.MouseUp(s, {c.X + 500, c.Y});
    EXPECT_EQ(changed, 1);
    // Two values were reached, 50 and 100, but the drag ended only once.
    EXPECT_EQ(changes, 2);
}

TEST_F(SliderTest, HoldingTheRulerStepsEvery400msUntilThePointer) {
    auto* s = Slider();
    const int y = ThumbCentre(s).Y;
    // The press itself makes the first step; the timer makes the later ones.
    gui.MouseDown(s, {100, y});
    EXPECT_EQ(s->Value(), 10);
    gui.Advance(399);
    EXPECT_EQ(s->Value(), 10);
    gui.Advance(1);
    EXPECT_EQ(s->Value(), 20);
    // Long enough for 12 more steps, so it is the pointer that ends the stepping and not the
    // clock. At 60 the thumb covers 82..93, still short of 100, and one more step is made.
    gui.Advance(5000);
    // At 70 the thumb (95..106) covers the pointer: stepping stops there.
    EXPECT_EQ(s->Value(), 70);
    gui.MouseUp(s, {100, y});
    EXPECT_EQ(changed, 1);
    gui.Advance(1000);
    EXPECT_EQ(s->Value(), 70);
}

// The arrows move by the increment of 10, Home and End go to the limits, and each key press counts
// as a finished change of its own.
TEST_F(SliderTest, Keys) {
    auto* s = Slider();
    s->SetFocus();
    gui.Key(s, Qt::Key_Right);
    EXPECT_EQ(s->Value(), 10);
    EXPECT_TRUE(s->Focused());  // the arrows stay with the slider
    gui.Key(s, Qt::Key_End);
    EXPECT_EQ(s->Value(), 100);
    gui.Key(s, Qt::Key_Left);
    EXPECT_EQ(s->Value(), 90);
    gui.Key(s, Qt::Key_Home);
    EXPECT_EQ(s->Value(), 0);
    EXPECT_EQ(changed, 4);
    s->SetOrientation(soVertical);
    gui.Key(s, Qt::Key_Up);
    EXPECT_EQ(s->Value(), 10);
}

// The range starts at 10 so that the minimum can be told from a plain 0. With no travel a position
// cannot be turned into a share of the range, and dragging must leave the value alone.
TEST_F(SliderTest, TooShortForItsThumbGivesTheMinimum) {
    auto* s = Slider();
    s->SetRange(10, 110);
    s->SetBounds(10, 10, 20, 40);
    EXPECT_LE(s->Track().Travel, 0);
    const TPoint c = ThumbCentre(s);
    gui.MouseDown(s, c);
    gui.MouseMove(s, {c.X + 5, c.Y});
    gui.MouseUp(s, {c.X + 5, c.Y});
    EXPECT_EQ(s->Value(), 10);
}

TEST_F(SliderTest, SkinnedLook) {
    auto* s = Slider(&skin);
    s->SetValue(50);
    // Taken after SetValue, because the thumb has moved to the middle by then.
    const TPoint c = ThumbCentre(s);
    EXPECT_EQ(At(s, c.X, c.Y), TColor(tskin::Thumb));
    EXPECT_EQ(At(s, 2, 35), TColor(tskin::ListBack));  // the element's background colour
    const TRect ruler = s->RulerRect();
    // 20 pixels from the ruler's start is well clear of the thumb at 50.
    EXPECT_EQ(At(s, ruler.Left + 20, (ruler.Top + ruler.Bottom) / 2), TColor(tskin::Normal));
    gui.MouseDown(s, c);
    EXPECT_EQ(At(s, c.X, c.Y), TColor(tskin::Down));
    gui.MouseUp(s, c);
    EXPECT_EQ(At(s, c.X, c.Y), TColor(tskin::Thumb));
}

}  // namespace
}  // namespace corvane::test
