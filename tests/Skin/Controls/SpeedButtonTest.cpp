/*
 * Drives the speed button with simulated mouse input and checks its clicks, its down state and its
 * painted colours. The button has no window, so the mouse events go to the form in form
 * coordinates and the form passes them on, and the colours are read from the form as well. The
 * fixture places the buttons and counts their clicks in one shared counter. Single press, group,
 * checked and repeat modes are each checked for when a click is reported.
 */
#include "Skin/Controls/SkinSpeedButton.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Platform/Gui/Windows.h"

namespace corvane::test {
namespace {

class SpeedButtonTest : public ControlsTest {
protected:
    // The caller gives only x, so two 40 wide buttons at 20 and 80 can stand side by side without
    // touching.
    TskSkinSpeedButton* Speed(int x, TskSkinData* data) {
        auto* b = Place<TskSkinSpeedButton>(form, x, 20, 40, 30, data);
        b->OnClick = [this](TObject*) { ++clicks; };
        return b;
    }
    // Colour of a point of a windowless button, read from its form.
    TColor Pixel(TControl* c, int x, int y) { return At(form, c->Left() + x, c->Top() + y); }
    // Shared by all the buttons of a test, so in the group test it adds up the clicks of both.
    int clicks = 0;
};

TEST_F(SpeedButtonTest, StatesShowTheirPictures) {
    auto* b = Speed(20, &skin);
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Normal));
    gui.MouseMove(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_TRUE(b->MouseIn());
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Active));
    gui.MouseDown(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Down));
    gui.MouseUp(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_EQ(clicks, 1);
    // Moves the pointer away first, so that the disabled picture is not checked on a button the
    // pointer is still over.
    gui.MouseMove(form, {400, 300});
    b->SetEnabled(false);
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Disabled));
}

TEST_F(SpeedButtonTest, PlainLookAndFlatTransparency) {
    auto* b = Speed(20, nullptr);
    EXPECT_EQ(Pixel(b, 20, 2), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(Pixel(b, 0, 0), TColor(ColorToRGB(clBtnShadow)));
    // White sets the form apart from the button face, so a pixel showing the form cannot be
    // mistaken for a painted button.
    form->SetColor(clWhite);
    b->SetFlat(true);
    EXPECT_TRUE(b->Transparent());
    EXPECT_EQ(Pixel(b, 20, 2), TColor(0xFFFFFF));  // the form shows through
    gui.MouseMove(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_FALSE(b->Transparent());
    EXPECT_EQ(Pixel(b, 20, 2), TColor(0xD2BDB6));
    gui.MouseMove(form, {400, 300});
    EXPECT_TRUE(b->Transparent());
}

// The button has to follow the pointer after it has left, or it would miss the release and stay
// down.
TEST_F(SpeedButtonTest, ReleaseOutsideGivesNoClick) {
    auto* b = Speed(20, &skin);
    gui.MouseDown(form, {b->Left() + 5, b->Top() + 5});
    gui.MouseMove(form, {300, 200});
    gui.MouseUp(form, {300, 200});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->Down());
}

TEST_F(SpeedButtonTest, GroupAndAllowAllUp) {
    auto* a = Speed(20, &skin);
    auto* b = Speed(80, &skin);
    a->SetGroupIndex(2);
    b->SetGroupIndex(2);
    gui.Click(form, {a->Left() + 5, a->Top() + 5});
    EXPECT_TRUE(a->Down());
    EXPECT_EQ(clicks, 1);
    gui.Click(form, {b->Left() + 5, b->Top() + 5});
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    // Clicking the button that is already down neither raises it nor reports a click: the count
    // stays at 2 until AllowAllUp permits raising it.
    gui.Click(form, {b->Left() + 5, b->Top() + 5});
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 2);
    b->SetAllowAllUp(true);
    gui.Click(form, {b->Left() + 5, b->Top() + 5});
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, 3);
}

// Here a second click raises the button without any group, and both clicks are reported.
TEST_F(SpeedButtonTest, CheckedModeToggles) {
    auto* b = Speed(20, &skin);
    b->SetCheckedMode(true);
    gui.Click(form, {b->Left() + 5, b->Top() + 5});
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 1);
    gui.Click(form, {b->Left() + 5, b->Top() + 5});
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, 2);
}

// Holding gives one click within the first 550 ms. Outside the button the repeat is silent, and
// coming back starts the long wait anew instead of going on every 50 ms: nothing at 499 ms, one
// click by 550.
TEST_F(SpeedButtonTest, RepeatStopsOutsideAndResumesAfterTheDelay) {
    auto* b = Speed(20, &skin);
    b->SetRepeatMode(true);
    b->SetRepeatInterval(50);
    const TPoint inside{b->Left() + 5, b->Top() + 5};
    gui.MouseDown(form, inside);
    gui.Advance(550);
    EXPECT_EQ(clicks, 1);
    gui.MouseMove(form, {300, 200});
    gui.Advance(500);
    EXPECT_EQ(clicks, 1);
    gui.MouseMove(form, inside);
    gui.Advance(499);
    EXPECT_EQ(clicks, 1);
    gui.Advance(51);
    EXPECT_EQ(clicks, 2);
    gui.MouseUp(form, inside);
    // The release inside adds a click of its own to the two from the repeat.
    EXPECT_EQ(clicks, 3);
}

TEST_F(SpeedButtonTest, AcceleratorClicks) {
    auto* b = Speed(20, &skin);
    b->SetCaption("&Bold");
    // The caption marks a capital B and the message carries a small b, so case must not matter.
    // The result is 1 when the button takes the key and 0 when it is disabled.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'b', 0), 1);
    EXPECT_EQ(clicks, 1);
    b->SetEnabled(false);
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'b', 0), 0);
}

TEST_F(SpeedButtonTest, FetchFallsBackToSkinRectWithoutActiveRectangle) {
    TTestSkinBuilder s = StandardTestSkin();
    // The element names no rectangle for the hovered or pressed state. Both must then be drawn
    // from skinrect, so the colour stays the same throughout.
    s.AddControl("bare", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)}});
    s.LoadInto(skin);
    auto* b = Speed(20, nullptr);
    b->SetSkinDataName("bare");
    b->SetSkinData(&skin);
    gui.MouseMove(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Normal));
    gui.MouseDown(form, {b->Left() + 20, b->Top() + 15});
    EXPECT_EQ(Pixel(b, 20, 15), TColor(tskin::Normal));
}

}  // namespace
}  // namespace corvane::test
