// The skinned hint: size and lines, the work-area clamp, the delayed hint on
// the fake clock, the one active component, titles of skinned controls.

#include "Platform/Gui/Application.h"
#include "Platform/Gui/ApplicationHints.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinControl.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinHintWindow.h"
#include "tests/Skin/Menus/MenusFixture.h"

namespace corvane::test {
namespace {

// Adds a hint component and its window to the menus fixture. The tests count on a new component
// being active already: they use it without calling SetActive first.
class HintTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        hint = new TskSkinHint(form);
        window = hint->OwnHintWindow();
    }
    TskSkinHint* hint = nullptr;
    // Obtained from the hint, so tests that free the hint do not use this pointer afterwards.
    TskSkinHintWindow* window = nullptr;
};

TEST_F(HintTest, SeparatorGivesExactlyOneLineBreak) {
    window->ActivateHint(Rect(100, 100, 100, 100), "one");
    // The window adds 4 pixels to the height of its text. If a line were 13 high, one line would
    // give 17 and two would give 30; a doubled line break would show up as 43.
    const int oneLine = window->Height() - 4;
    window->ActivateHint(Rect(100, 100, 100, 100), "one@two");
    EXPECT_EQ("one\ntwo", window->Text());
    EXPECT_EQ(2 * oneLine + 4, window->Height());
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    // The rectangle passed in has no size and serves as a position only; the window's size comes
    // from the text.
    EXPECT_EQ(Point(100, 100), Point(window->Left(), window->Top()));
}

TEST_F(HintTest, EmptySeparatorReplacesNothing) {
    // An empty search string matches at every position, so an empty separator has to count as none
    // for the text to stay as it is.
    hint->LineSeparator.clear();
    window->ActivateHint(Rect(100, 100, 100, 100), "a@b");
    EXPECT_EQ("a@b", window->Text());
}

TEST_F(HintTest, HintPastTheBottomRightCornerMovesLeftAndUp) {
    window->ActivateHint(Rect(1020, 760, 1020, 760), "a longer hint text");
    // Near the corner the hint ends 2 pixels before the requested point on both axes. A window 100
    // wide, for example, would start at 918.
    EXPECT_EQ(1020 - window->Width() - 2, window->Left());
    EXPECT_EQ(760 - window->Height() - 2, window->Top());
}

TEST_F(HintTest, PlainLookIsTheTooltipColours) {
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    QImage shot = gui.Render(window);
    // The border is one pixel wide, so (0, 0) has the shadow colour and (1, 1) already the
    // background.
    EXPECT_EQ(static_cast<TColor>(ColorToRGB(clBtnShadow)), TGuiHarness::PixelAt(shot, 0, 0));
    EXPECT_EQ(static_cast<TColor>(ColorToRGB(clInfoBk)), TGuiHarness::PixelAt(shot, 1, 1));
}

TEST_F(HintTest, WithoutAnActiveComponentNothingShows) {
    hint->SetActive(false);
    // The window is asked directly, yet it must stay hidden while no component is active.
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
}

TEST_F(HintTest, HintSettingsOfTheApplicationComeBackWithTheComponent) {
    // 100 is the pause in force while the component is active, 50 the application's own, which has
    // to return once the component is freed.
    EXPECT_EQ(100, gui.App().HintShortPause());
    hint->Free();
    EXPECT_EQ(50, gui.App().HintShortPause());
}

TEST_F(HintTest, HintSettingsComeBackOnDeactivationAndWhenTheLastHolderGoes) {
    hint->SetActive(false);
    EXPECT_EQ(50, gui.App().HintShortPause());
    hint->SetActive(true);
    EXPECT_EQ(100, gui.App().HintShortPause());

    // A second component takes over; the first one letting go changes nothing.
    auto* second = new TskSkinHint(form);
    second->SetActive(true);
    EXPECT_FALSE(hint->Active());
    EXPECT_EQ(100, gui.App().HintShortPause());
    hint->Free();
    EXPECT_EQ(100, gui.App().HintShortPause());
    // The value to restore is the application's 50, not the 100 that was in force when the second
    // component took over. Had the second one saved what it found, its end would leave 100 behind.
    second->Free();
    EXPECT_EQ(50, gui.App().HintShortPause());
}

TEST_F(HintTest, FadeInRunsOnTheClock) {
    hint->AlphaBlend = true;
    hint->AlphaBlendAnimation = true;
    hint->AlphaBlendValue = 200;
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    EXPECT_EQ(0, window->Opacity());
    gui.Advance(10);
    EXPECT_EQ(20, window->Opacity());
    // This advance outlasts the fade, so it also checks that the opacity stops at the requested
    // 200 and does not climb on to 255.
    gui.Advance(200);
    EXPECT_EQ(200, window->Opacity());
}

TEST_F(HintTest, ActivatingASecondComponentDeactivatesTheFirst) {
    auto* second = new TskSkinHint(form);
    second->SetActive(true);
    EXPECT_FALSE(hint->Active());
    EXPECT_EQ(second, FindActiveSkinHint());
}

TEST_F(HintTest, AlphaValueZeroMeansOpaque) {
    hint->AlphaBlend = true;
    // The blend value has not been set yet. Zero with blending on is taken as fully opaque, since
    // a literal reading would leave the hint invisible.
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    EXPECT_EQ(255, window->Opacity());
    hint->AlphaBlendValue = 120;
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    EXPECT_EQ(120, window->Opacity());
    // The value of 120 stays set but no longer counts once blending is off.
    hint->AlphaBlend = false;
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    EXPECT_EQ(255, window->Opacity());
}

TEST_F(HintTest, DelayedHintShowsOnlyTheLastTextAfterThePauseAndHidesLater) {
    gui.App().SetHintPause(500);
    gui.App().SetHintHidePause(2500);
    gui.MovePointer(Point(300, 300));
    hint->ShowDelayedHint("first");
    gui.Advance(300);
    hint->ShowDelayedHint("second");
    // 790 after the first request and 490 after the second. The first text would have been due at
    // 500, so a hidden window shows that the second request restarted the wait; the next 20 take
    // it past its own pause.
    gui.Advance(490);
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
    gui.Advance(20);
    ASSERT_TRUE(IsWindowVisible(window->Handle()));
    EXPECT_EQ("second", window->Text());
    // As far below the pointer as the controls' hints of the application.
    EXPECT_EQ(Point(300, 300 + 20), Point(window->Left(), window->Top()));
    gui.Advance(2480);  // shown at 500, hidden at 3000
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    gui.Advance(20);
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
}

TEST_F(HintTest, HideHintStopsAWaitingHint) {
    hint->ShowDelayedHint("never");
    // The window is not up yet, so hiding has to cancel the wait itself and not just a visible
    // hint.
    hint->HideHint();
    gui.Advance(5000);
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
}

TEST_F(HintTest, SkinnedControlGivesItsTitleAndImage) {
    auto* control = new TskSkinControl(form);
    control->HintTitle = "Title";
    // PrepareHintFor stores the control's title and image in the component, and the window takes
    // them up when it is activated, so the two calls must come in this order.
    hint->PrepareHintFor(control);
    EXPECT_EQ("Title", hint->HintTitleText());
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    EXPECT_TRUE(window->WithTitle());
    const int titled = window->Height();
    // A form is not a skinned control. Preparing for it must clear the stored title, or the
    // previous control's title would appear over its hint.
    hint->PrepareHintFor(form);
    EXPECT_EQ("", hint->HintTitleText());
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    EXPECT_FALSE(window->WithTitle());
    // The title needs a row of its own; the margin of 10 keeps the check from depending on the
    // exact font height.
    EXPECT_GT(titled, window->Height() + 10);
    // The title is drawn in bold above the text: text pixels in its rows.
    hint->PrepareHintFor(control);
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    QImage shot = gui.Render(window);
    bool ink = false;
    // One pixel of exactly the text colour is enough. The rows stop at 11, so that the body text
    // below is not what gets counted.
    for (int y = 2; y < 12; ++y)
        for (int x = 2; x < window->Width() - 2; ++x)
            ink |= TGuiHarness::PixelAt(shot, x, y) == static_cast<TColor>(ColorToRGB(clInfoText));
    EXPECT_TRUE(ink);
}

// The application's own hints (a control's Hint after the pause) come in a
// skinned hint window, with the title of a skinned control.
TEST_F(HintTest, TheApplicationShowsControlHintsThroughTheSkinnedWindow) {
    ASSERT_EQ(gui.App().MainForm(), form);
    gui.App().SetHintPause(500);
    auto* control = new TskSkinControl(form);
    control->SetParent(form);
    control->SetBounds(10, 10, 60, 30);
    control->SetHint("body");
    control->SetShowHint(true);
    control->HintTitle = "Title";
    const TPoint at{20, 20};
    // The pointer is placed in screen coordinates and the move is then delivered in the control's
    // own; both name the same spot.
    gui.MovePointer(control->ClientToScreen(at));
    gui.MouseMove(control, at);
    gui.Advance(500);
    // This is the application's window and not the fixture's, so the cast is what shows that the
    // skinned class is in use.
    auto* shown = dynamic_cast<TskSkinHintWindow*>(gui.App().Hints().HintWindow());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(IsWindowVisible(shown->Handle()));
    EXPECT_EQ("body", shown->Text());
    EXPECT_TRUE(shown->WithTitle());
    // A press on the control has to take the hint down at once, without the clock moving.
    gui.MouseDown(control, at);
    EXPECT_FALSE(IsWindowVisible(shown->Handle()));
    // The component gone, the application's handler does nothing.
    delete hint;
    hint = nullptr;
    // Leaving the control and entering it again starts a new wait with no component present.
    // Nothing is asserted afterwards: the test passes if the pause runs out without a crash.
    gui.MouseMove(form, {150, 150});
    gui.MouseMove(control, at);
    gui.Advance(500);
}

TEST_F(HintTest, SkinnedControlsImageWidensTheHintAndIsDrawnBesideTheText) {
    TCustomImageList images(nullptr);
    AddSolidImage(images, clRed);
    auto* control = new TskSkinControl(form);
    control->HintImageList = &images;
    control->HintImageIndex = 0;
    hint->PrepareHintFor(control);
    EXPECT_EQ(&images, hint->HintPictureList());
    EXPECT_EQ(0, hint->HintPictureIndex());
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    // There is no title text here; an image alone is enough for the extended layout.
    ASSERT_TRUE(window->WithTitle());
    const int withImage = window->Width();
    const QImage shot = gui.Render(window);
    // The image is 16 wide and starts after a margin of 2, so 2 + 8 falls on its middle column.
    EXPECT_EQ(static_cast<TColor>(ColorToRGB(clRed)),
              TGuiHarness::PixelAt(shot, 2 + 8, window->Height() / 2));
    hint->PrepareHintFor(form);
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    // Without the image the hint loses its 16 pixels and a gap of 10.
    EXPECT_EQ(withImage - 16 - 10, window->Width());
    // An index past the list shows no image and takes no room.
    control->HintImageIndex = 5;
    hint->PrepareHintFor(control);
    window->ActivateHint(Rect(100, 100, 100, 100), "body");
    EXPECT_EQ(withImage - 16 - 10, window->Width());
}

TEST_F(HintTest, SkinnedFrameGrowsByTheSkinMargins) {
    TTestSkinBuilder b;
    const int picture = b.AddPicture(30, 20, 0x204080);
    b.SetSection("HINTWINDOW", {{"windowpictureindex", std::to_string(picture)},
                                {"lefttoppoint", Pt(5, 5)},
                                {"righttoppoint", Pt(25, 5)},
                                {"leftbottompoint", Pt(5, 15)},
                                {"rightbottompoint", Pt(25, 15)},
                                {"clientrect", Rc(5, 5, 25, 15)}});
    TskSkinData data;
    b.LoadInto(data);
    hint->UseSkinFont = false;  // one font for both measures
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    // Taking off the plain look's 4 pixels leaves the size of the text alone, the base for the
    // skinned sizes below.
    const int plainW = window->Width() - 4;
    const int plainH = window->Height() - 4;
    hint->SetSkinData(&data);
    window->ActivateHint(Rect(100, 100, 100, 100), "tip");
    ASSERT_EQ(&data, window->HintSkin());
    // The client area leaves 5 pixels at each edge of the 30 x 20 picture, so both directions grow
    // by 10, and the width by 5 more. A text of 20 x 13 would give a window of 35 x 23.
    EXPECT_EQ(plainW + 10 + 5, window->Width());
    EXPECT_EQ(plainH + 10, window->Height());
    // (1, 1) lies within the top left corner part, outside the client area, so it shows the skin's
    // picture.
    EXPECT_EQ(static_cast<TColor>(0x204080), TGuiHarness::PixelAt(gui.Render(window), 1, 1));
}

}  // namespace
}  // namespace corvane::test
