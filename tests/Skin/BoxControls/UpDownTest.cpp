/*
 * Drives an up-down control with simulated mouse input and a clock the tests move themselves, then
 * checks its position, notifications, clicks and painted pixels. Tests get their control from
 * UpDown(), which ties the three events to counters in the fixture. Button 0 is the up button and
 * button 1 the down button in the indexed calls.
 */
#include "Skin/BoxControls/SkinUpDown.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Skin/Engine/Data/SkinBoxControls.h"

namespace corvane::test {
namespace {

class UpDownTest : public BoxTest {
protected:
    // Without data the control has its plain look; with a skin it paints from the skin's pictures.
    // The click counters are not reset here, so a second call in one test carries them on.
    TskSkinUpDown* UpDown(TskSkinData* data = nullptr) {
        auto* u = Place<TskSkinUpDown>(form, 20, 20, 40, 20, data);
        u->OnChange = [this](TObject*) { ++changes; };
        u->OnUpButtonClick = [this](TObject*) { ++upClicks; };
        u->OnDownButtonClick = [this](TObject*) { ++downClicks; };
        u->SetPosition(50);
        // SetPosition(50) already raised OnChange through the handler above, so the set-up's own
        // change is taken out of the count.
        changes = 0;
        return u;
    }
    int changes = 0, upClicks = 0, downClicks = 0;
    // Plain horizontal layout of a 40 x 20 up-down: down 0..20, up 20..40.
    const TPoint up{30, 10}, down{10, 10};
};

// Measured from the press: 500 ms ends the delay without a step, 600 ms gives 51, 700 and 800 ms
// give 53, and the release gives 54. OnUpButtonClick fires once for the whole hold, not once per
// repeat.
TEST_F(UpDownTest, HeldButtonRepeatsAfterHalfASecondThenEveryTenthOfASecond) {
    auto* u = UpDown();
    gui.MouseMove(u, up);
    gui.MouseDown(u, up);
    gui.Advance(499);
    EXPECT_EQ(u->Position(), 50);
    gui.Advance(1);  // the first tick only ends the delay
    EXPECT_EQ(u->Position(), 50);
    gui.Advance(99);
    EXPECT_EQ(u->Position(), 50);
    gui.Advance(1);
    EXPECT_EQ(u->Position(), 51);
    gui.Advance(200);
    EXPECT_EQ(u->Position(), 53);
    gui.MouseUp(u, up);  // the release adds one step and the click
    EXPECT_EQ(u->Position(), 54);
    EXPECT_EQ(upClicks, 1);
    // A full second without a step shows that the release stopped the repeat.
    gui.Advance(1000);
    EXPECT_EQ(u->Position(), 54);
}

// The hold steps once by 600 ms, 50 to 49. Half a second off the button adds nothing; back on it,
// steps come every 50 ms without a new delay, so 50 ms gives 48 and 100 ms more gives 46.
TEST_F(UpDownTest, LeavingTheHeldButtonPausesAndComingBackRepeatsEvery50Ms) {
    auto* u = UpDown();
    gui.MouseMove(u, down);
    gui.MouseDown(u, down);
    gui.Advance(600);
    EXPECT_EQ(u->Position(), 49);
    gui.MouseMove(u, up);  // over the other button: it does not light up
    EXPECT_FALSE(u->ButtonActive(0));
    gui.Advance(500);
    EXPECT_EQ(u->Position(), 49);
    gui.MouseMove(u, down);
    gui.Advance(50);
    EXPECT_EQ(u->Position(), 48);
    gui.Advance(100);
    EXPECT_EQ(u->Position(), 46);
    gui.MouseMove(u, up);
    gui.MouseUp(u, up);  // released off the button: no step, no click
    EXPECT_EQ(u->Position(), 46);
    EXPECT_EQ(downClicks, 0);
    EXPECT_FALSE(u->ButtonPressed(1));
}

// A step of zero changes no position and raises no OnChange, even over a two-second hold, yet each
// release still raises its click event.
TEST_F(UpDownTest, IncrementZeroOnlyClicks) {
    auto* u = UpDown();
    u->SetIncrement(0);
    gui.MouseMove(u, up);
    gui.MouseDown(u, up);
    gui.Advance(2000);
    gui.MouseUp(u, up);
    gui.MouseMove(u, down);
    gui.Click(u, down);
    EXPECT_EQ(u->Position(), 50);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(upClicks, 1);
    EXPECT_EQ(downClicks, 1);
}

// The rows build on each other: 101 and -1 leave the 50 from before, so rows that expect 50 must
// stay ahead of 100 and 0. Both ends of the range are accepted, and setting 50 again still
// notifies.
TEST_F(UpDownTest, PositionOutsideTheRangeIsIgnoredAndEveryAcceptedValueNotifies) {
    auto* u = UpDown();
    struct {
        int value, expected, changes;
    } cases[] = {{101, 50, 0}, {-1, 50, 0}, {50, 50, 1}, {100, 100, 1}, {0, 0, 1}};
    for (auto c : cases) {
        changes = 0;
        u->SetPosition(c.value);
        EXPECT_EQ(u->Position(), c.expected) << c.value;
        EXPECT_EQ(changes, c.changes) << c.value;
    }
    u->SetPosition(100);
    gui.MouseMove(u, up);
    gui.MouseDown(u, up);
    gui.Advance(1000);
    gui.MouseUp(u, up);
    EXPECT_EQ(u->Position(), 100);  // at the end repeating changes nothing
    // Narrowing the range pulls the position along: 100 drops to the new maximum 80, then a
    // minimum of 90 lifts it to 90.
    u->SetMax(80);
    EXPECT_EQ(u->Position(), 80);
    u->SetMin(90);
    EXPECT_EQ(u->Position(), 90);
}

TEST_F(UpDownTest, RightButtonAlsoPresses) {
    auto* u = UpDown();
    gui.MouseMove(u, up);
    gui.MouseDown(u, up, mbRight);
    EXPECT_TRUE(u->ButtonPressed(0));
    gui.MouseUp(u, up, mbRight);
    EXPECT_EQ(u->Position(), 51);
}

TEST_F(UpDownTest, PlainButtonsShowTheirState) {
    auto* u = UpDown();
    EXPECT_EQ(At(u, 30, 2), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(At(u, 20, 0), TColor(ColorToRGB(clBtnShadow)));
    gui.MouseMove(u, up);
    EXPECT_EQ(At(u, 30, 2), TColor(RGB(182, 189, 210)));
    EXPECT_EQ(At(u, 20, 0), TColor(clNavy));
    gui.MouseDown(u, up);
    EXPECT_EQ(At(u, 30, 2), TColor(RGB(133, 147, 181)));
    EXPECT_EQ(At(u, 10, 2), TColor(ColorToRGB(clBtnFace)));
    gui.MouseUp(u, up);
    u->SetOrientation(udVertical);
    // Vertically the 40 x 20 area splits into two 40 x 10 halves, with up on top.
    EXPECT_EQ(u->ButtonRect(0), Rect(0, 0, 40, 10));
    EXPECT_EQ(u->ButtonRect(1), Rect(0, 10, 40, 20));
}

TEST_F(UpDownTest, SkinnedButtonsCopyTheirStatePictures) {
    auto* u = UpDown(&skin);
    EXPECT_EQ(u->Width(), 40);
    EXPECT_EQ(At(u, 30, 10), TColor(tskin::Normal));
    gui.MouseMove(u, up);
    EXPECT_EQ(At(u, 30, 10), TColor(tskin::Active));
    EXPECT_EQ(At(u, 10, 10), TColor(tskin::Normal));
    gui.MouseDown(u, up);
    EXPECT_EQ(At(u, 30, 10), TColor(tskin::Down));
    gui.MouseUp(u, up);
    gui.MouseMove(u, down);
    gui.MouseDown(u, down);  // no pressed part of its own: the hot one
    EXPECT_EQ(At(u, 10, 10), TColor(tskin::Active));
    gui.MouseUp(u, down);
    gui.MouseMove(form, {300, 200});
    EXPECT_EQ(At(u, 10, 10), TColor(tskin::Normal));
}

// Controls share the skin's element, so building two and painting one must not alter its stored
// rectangle.
TEST_F(UpDownTest, TheSkinStaysAsLoaded) {
    UpDown(&skin);
    UpDown(&skin)->Repaint();
    const auto* e = dynamic_cast<const TskDataSkinUpDownControl*>(
        skin.CtrlList()[std::size_t(skin.IndexOfControl("hupdown"))].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ClientRect, Rect(5, 5, 35, 15));
}

TEST_F(UpDownTest, WithoutSkinSizeButtonsAreDrawnFromTheResizeButton) {
    auto* u = UpDown(&skin);
    u->SetUseSkinSize(false);
    // With the skin size off the control keeps the width it is given: 60 splits into halves of 30,
    // up on the right.
    u->SetBounds(20, 20, 60, 30);
    EXPECT_EQ(u->Width(), 60);
    EXPECT_EQ(u->ButtonRect(0), Rect(30, 0, 60, 30));
    EXPECT_EQ(At(u, 45, 3), TColor(tskin::Normal));
    gui.MouseMove(u, {45, 3});
    EXPECT_EQ(At(u, 45, 3), TColor(tskin::Active));
    EXPECT_EQ(At(u, 15, 3), TColor(tskin::Normal));
}

}  // namespace
}  // namespace corvane::test
