/*
 * Checks when a skinned button clicks, what it paints in each state and how keys reach it through
 * dialog messages and the form. Tests place buttons on the fixture's form, send mouse, key and
 * clock input through gui, then read pixels, properties or the shared click counter. A test that
 * needs a special element adds it to the standard test skin and loads that into the fixture's skin
 * before handing the skin to the button.
 */
#include "Skin/Controls/SkinButton.h"

#include <gtest/gtest.h>

#include <functional>

#include "ControlsFixture.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinCheckRadioBox.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Window/SkLayerManager.h"
#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane::test {
namespace {

class ButtonTest : public ControlsTest {
protected:
    // A null data falls back to the fixture's skin, so a test that wants the plain look has to
    // call Place itself with nullptr. Buttons made here share one counter, so with two of them
    // clicks is their sum unless a test replaces OnClick.
    TskSkinButton* Button(int x = 20, TskSkinData* data = nullptr) {
        auto* b = Place<TskSkinButton>(form, x, 20, 80, 30, data ? data : &skin);
        b->OnClick = [this](TObject*) { ++clicks; };
        return b;
    }
    // The point lies on the form outside the buttons these tests place, so moving there ends the
    // hover.
    void Away() { gui.MouseMove(form, {300, 250}); }
    int clicks = 0;
};

TEST_F(ButtonTest, EachStateShowsItsPicture) {
    auto* b = Button();
    auto* other = Button(200);
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Normal));
    EXPECT_EQ(At(b, 0, 0), TColor(tskin::Marker));
    gui.MouseMove(b, {40, 15});
    EXPECT_TRUE(b->Hot());
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Active));
    gui.MouseDown(b, {40, 15});
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Down));
    gui.MouseUp(b, {40, 15});
    Away();
    // The focus is parked on the second button first, so that the later SetFocus is a real change
    // and the Focused picture can be put down to it.
    other->SetFocus();
    b->SetEnabled(false);
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Disabled));
    b->SetEnabled(true);
    b->SetFocus();
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Focused));
}

TEST_F(ButtonTest, PlainLookInSystemColours) {
    auto* b = Place<TskSkinButton>(form, 20, 20, 80, 30, nullptr);
    EXPECT_EQ(b->ElementIndex(), -1);
    EXPECT_EQ(At(b, 40, 3), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(At(b, 0, 0), TColor(ColorToRGB(clBtnShadow)));
    gui.MouseMove(b, {40, 15});
    // The hex values hold blue, green, red from the high byte down: 0xD2BDB6 is RGB(182, 189,
    // 210), the hot face, 0x800000 is navy, and 0xB59385 is RGB(133, 147, 181), the pressed face.
    EXPECT_EQ(At(b, 40, 3), TColor(0xD2BDB6));
    EXPECT_EQ(At(b, 0, 0), TColor(0x800000));
    gui.MouseDown(b, {40, 15});
    EXPECT_EQ(At(b, 40, 3), TColor(0xB59385));
}

// The second press is released over the form, so it adds no click, and the button must not stay
// down either.
TEST_F(ButtonTest, ClickOnlyWhenReleasedOverTheButton) {
    auto* b = Button();
    gui.Click(b, {40, 15});
    EXPECT_EQ(clicks, 1);
    gui.MouseDown(b, {40, 15});
    gui.MouseMove(form, {300, 200});
    gui.MouseUp(form, {300, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->Down());
}

// Traced through the counter: pressing a gives 1, and clicking b gives 2 and lets a up. Clicking b
// again while it is down leaves 2. With AllowAllUp the same click lets b up and gives 3. A button
// with a group index cannot take the focus.
TEST_F(ButtonTest, GroupsReleaseTheOthersUnlessAllowAllUp) {
    auto* a = Button(20);
    auto* b = Button(120);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    EXPECT_FALSE(a->CanFocused());
    gui.MouseDown(a, {5, 5});
    EXPECT_EQ(clicks, 1);  // a grouped button clicks on the press
    gui.MouseUp(a, {5, 5});
    EXPECT_TRUE(a->Down());
    gui.Click(b, {5, 5});
    EXPECT_TRUE(b->Down());
    EXPECT_FALSE(a->Down());
    gui.Click(b, {5, 5});  // pressing a down button does nothing
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 2);
    b->SetAllowAllUp(true);
    gui.Click(b, {5, 5});
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, 3);
}

// Each full press and release yields exactly one click, but at different moments: on the press
// when the button goes down, on the release when it comes up. The mode uses group index -1 and
// puts 0 back when it is switched off.
TEST_F(ButtonTest, CheckedModeClicksOnThePressDownAndOnTheReleaseUp) {
    auto* b = Button();
    b->SetCheckedMode(true);
    EXPECT_EQ(b->GroupIndex(), -1);
    gui.MouseDown(b, {5, 5});
    EXPECT_EQ(clicks, 1);
    gui.MouseUp(b, {5, 5});
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(clicks, 1);
    gui.MouseDown(b, {5, 5});
    EXPECT_EQ(clicks, 1);
    gui.MouseUp(b, {5, 5});
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(clicks, 2);
    b->SetCheckedMode(false);
    EXPECT_EQ(b->GroupIndex(), 0);
}

// Measured from the press: the delay ends at 500 ms without a click, the first repeat comes at 600
// ms and the fourth at 900 ms. The release makes it five, and nothing may follow it.
TEST_F(ButtonTest, RepeatStartsAfterHalfASecondThenEveryInterval) {
    auto* b = Button();
    b->SetRepeatMode(true);
    b->SetRepeatInterval(100);
    gui.MouseDown(b, {5, 5});
    gui.Advance(499);
    EXPECT_EQ(clicks, 0);
    gui.Advance(1);    // the delay is over: the interval takes over
    gui.Advance(100);  // first repeat
    EXPECT_EQ(clicks, 1);
    gui.Advance(300);
    EXPECT_EQ(clicks, 4);
    gui.MouseUp(b, {5, 5});
    EXPECT_EQ(clicks, 5);  // the release over the button clicks once more
    gui.Advance(1000);
    EXPECT_EQ(clicks, 5);
}

TEST_F(ButtonTest, MorphFadesInFiveTicks) {
    TTestSkinBuilder s = StandardTestSkin();
    s.AddControl("mbutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"activeskinrect", Rc(30, 0, 60, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(27, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(27, 17)},
                  {"clientrect", Rc(3, 3, 27, 17)},
                  {"morphing", "1"}});
    s.LoadInto(skin);
    auto* b = Place<TskSkinButton>(form, 20, 20, 80, 30, nullptr);
    // The name is set before the skin, so the button already asks for this element when the skin
    // arrives.
    b->SetSkinDataName("mbutton");
    b->SetSkinData(&skin);
    gui.MouseMove(b, {40, 15});
    // The hover alone leaves the morph at 0. Each 20 ms tick then adds 0.2, so 20 ms gives 0.2 and
    // 100 ms gives 1.0. The comparisons use a tolerance because the value is a sum of fractions.
    EXPECT_EQ(b->MorphKf(), 0);
    gui.Advance(20);
    EXPECT_NEAR(b->MorphKf(), 0.2, 1e-9);
    // One tick in, the pixel is a blend and so matches neither end picture.
    const TColor mid = At(b, 40, 15);
    EXPECT_NE(mid, TColor(tskin::Normal));
    EXPECT_NE(mid, TColor(tskin::Active));
    gui.Advance(80);
    EXPECT_NEAR(b->MorphKf(), 1.0, 1e-9);
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Active));
    // Leaving fades back over the same 100 ms, from 1.0 to 0.
    Away();
    gui.Advance(100);
    EXPECT_NEAR(b->MorphKf(), 0.0, 1e-9);
    gui.Advance(100);
    // Without the skin's effects the face changes at once.
    skin.EnableSkinEffects = false;
    gui.MouseMove(b, {40, 15});
    EXPECT_EQ(At(b, 40, 15), TColor(tskin::Active));
}

TEST_F(ButtonTest, SkipFocusMorphJumpsToTheFocusedLook) {
    TTestSkinBuilder s = StandardTestSkin();
    s.AddControl("mbutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"activeskinrect", Rc(30, 0, 60, 20)},
                  {"morphing", "1"}});
    s.LoadInto(skin);
    auto* b = Place<TskSkinButton>(form, 20, 20, 30, 20, nullptr);
    b->SetSkinDataName("mbutton");
    b->SetSkinData(&skin);
    // The flag works once: taking the focus puts the morph at 1 with no clock time passing and
    // clears the flag, so it has to be set again before the next focus change that should skip the
    // fade.
    b->SkipFocusMorph = true;
    b->SetFocus();
    EXPECT_EQ(b->MorphKf(), 1);
    EXPECT_FALSE(b->SkipFocusMorph);
}

// The animation strip is 60 wide and holds two frames of 30. Frame 1 shows as soon as the mouse
// enters, frame 2 follows within 10 ms, and 0 means that no animation is running. The element's
// interval of 0 must not keep the frames from advancing.
TEST_F(ButtonTest, ZeroAnimateIntervalStillAnimates) {
    TTestSkinBuilder s = StandardTestSkin();
    s.AddControl("abutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"activeskinrect", Rc(30, 0, 60, 20)},
                  {"animateskinrect", Rc(30, 0, 90, 20)},
                  {"framecount", "2"},
                  {"animateinterval", "0"}});
    s.LoadInto(skin);
    auto* b = Place<TskSkinButton>(form, 20, 20, 30, 20, nullptr);
    b->SetSkinDataName("abutton");
    b->SetSkinData(&skin);
    gui.MouseMove(b, {10, 10});
    EXPECT_EQ(b->AnimateFrame(), 1);
    gui.Advance(10);
    EXPECT_EQ(b->AnimateFrame(), 2);
    gui.Advance(50);
    EXPECT_EQ(b->AnimateFrame(), 0);  // ran through its frames and stopped
}

TEST_F(ButtonTest, DefaultAnswersEnterOnlyWhileNoOtherButtonHasTheFocus) {
    auto* ok = Button(20);
    auto* other = Button(120);
    ok->SetModalResult(mrOk);
    ok->SetDefault(true);
    EXPECT_TRUE(ok->ActiveDefault());
    // A result of 1 means the button took the key, and 0 leaves it for others. Taking Enter both
    // clicks and hands the button's modal result to the form.
    EXPECT_EQ(ok->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form->ModalResult(), mrOk);
    form->SetModalResult(mrNone);
    other->SetFocus();
    // The focus message is sent by hand with the newly focused button as its parameter. That makes
    // the default button give up its role, so Enter no longer clicks it.
    ok->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(other));
    EXPECT_FALSE(ok->ActiveDefault());
    EXPECT_EQ(ok->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EnterAndEscapeReachDefaultAndCancelThroughTheForm) {
    auto* ok = Button(20);
    auto* cancel = Button(120);
    int cancels = 0;
    // This replaces the handler from Button(), so clicks counts the default button alone and
    // cancels counts this one.
    cancel->OnClick = [&](TObject*) { ++cancels; };
    auto* box = Place<TskSkinCheckRadioBox>(form, 20, 80, 120, 20, &skin);
    box->SetCaption("&Remember");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    // The check box has the focus and does not use Enter or Escape itself, so the keys go on to
    // the default and cancel buttons.
    box->SetFocus();
    gui.Key(box, Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 1);
    gui.Key(box, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(cancels, 1);
    // With another skinned button focused, Enter presses that one.
    cancel->SetFocus();
    gui.Key(cancel, Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cancels, 2);
    // Alt and the accelerator reach the check box.
    gui.Key(cancel, Qt::Key_R, "r", Qt::AltModifier);
    EXPECT_TRUE(box->Checked());
}

TEST_F(ButtonTest, CancelAnswersEscapeWithoutShiftKeys) {
    auto* cancel = Button();
    cancel->SetCancel(true);
    EXPECT_EQ(cancel->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
    EXPECT_EQ(clicks, 1);
    // The shift state belongs to the one window system that all tests share, so it has to go back
    // to 0 before the test ends. The check in between is an EXPECT, which does not leave the test
    // early and skip the reset.
    TWindowSystem::Instance().SetKeyShift(ssShift);
    EXPECT_EQ(cancel->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0);
    TWindowSystem::Instance().SetKeyShift(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AcceleratorsTakeWholeCharacters) {
    auto* b = Button();
    b->SetCaption("确定(&O)");
    // The match ignores case: 'o' finds the O marked in the caption, and the accelerator also
    // gives the button the focus.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 'o', 0), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b->Focused());
    b->SetCaption("&确定");
    // The message carries a whole code point. In UTF-8 this character starts with the byte 0xE7,
    // so matching by bytes would wrongly accept 0xE7 as its key.
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, U'确', 0), 1);
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, 0xE7, 0), 0);  // the first byte of the character is no key
    // A doubled ampersand is a literal one and marks no accelerator, so the space after it is not
    // a key. The counter stays at the two clicks from the matches above.
    b->SetCaption("A && B");
    EXPECT_EQ(b->Perform(CM_DIALOGCHAR, ' ', 0), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, SpaceAndEnterPressTheFocusedButton) {
    auto* b = Button();
    b->SetFocus();
    // Space must leave no pressed state behind once the key is done, hence the check of Down()
    // after the click.
    gui.Key(b, Qt::Key_Space, " ");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->Down());
    gui.Key(b, Qt::Key_Return, "\r");
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, GlowShownByAlwaysShowLayeredFrameHidesOnLeaveAndFormMove) {
    TTestSkinBuilder s = StandardTestSkin();
    const int glow = s.AddPicture(40, 30, 0x00FF00);
    TTestSkinBuilder::TKeys keys = {{"pictureindex", "0"},
                                    {"skinrect", Rc(0, 0, 30, 20)},
                                    {"glowlayerpictureindex", std::to_string(glow)},
                                    {"glowlayershowoffsetx", "5"},
                                    {"glowlayershowoffsety", "5"}};
    s.AddControl("gbutton", "button", keys);
    s.LoadInto(skin);
    // With the skin's own switch off, only the button's AlwaysShowLayeredFrame can bring up the
    // glow, so the first hover shows none and the later ones do.
    skin.ShowButtonGlowFrames = false;
    auto* b = Place<TskSkinButton>(form, 20, 20, 30, 20, nullptr);
    b->SetSkinDataName("gbutton");
    b->SetSkinData(&skin);
    gui.MouseMove(b, {10, 10});
    // Messages are run before each check, so whatever the mouse move has queued is done by then.
    gui.ProcessMessages();
    EXPECT_FALSE(b->GlowShown());  // neither the skin nor the button asks for it
    Away();
    gui.ProcessMessages();
    b->SetAlwaysShowLayeredFrame(true);
    gui.MouseMove(b, {10, 10});
    gui.ProcessMessages();
    ASSERT_TRUE(b->GlowShown());
    Away();
    gui.ProcessMessages();
    EXPECT_FALSE(b->GlowShown());
    gui.MouseMove(b, {10, 10});
    gui.ProcessMessages();
    ASSERT_TRUE(b->GlowShown());
    // The form does not really move here; the message alone has to hide the glow.
    SendMessage(form->Handle(), WM_MOVE, 0, 0);
    gui.ProcessMessages();
    EXPECT_FALSE(b->GlowShown());
}

// The same glow also goes when the form loses the activation, is hidden or is freed.
TEST_F(ButtonTest, GlowShownByAlwaysShowLayeredFrameHidesOnDeactivationHideAndFree) {
    TTestSkinBuilder s = StandardTestSkin();
    const int glow = s.AddPicture(40, 30, 0x00FF00);
    s.AddControl("gbutton", "button",
                 {{"pictureindex", "0"},
                  {"skinrect", Rc(0, 0, 30, 20)},
                  {"glowlayerpictureindex", std::to_string(glow)}});
    s.LoadInto(skin);
    skin.ShowButtonGlowFrames = false;
    TForm* other = nullptr;
    // Each row names a way to take the form away from the user; the name is printed when a check
    // fails.
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"deactivation",
         [&] {
             other = gui.App().CreateForm<TForm>();
             other->SetBounds(500, 400, 100, 80);
             other->Show();
         }},
        {"hide", [&] { form->Hide(); }},
    };
    for (const auto& c : cases) {
        // The row before left the form inactive or hidden, so every round shows and activates it
        // again and starts with a new button.
        form->Show();
        SetActiveWindow(form->Handle());
        gui.ProcessMessages();
        auto* b = Place<TskSkinButton>(form, 20, 20, 30, 20, nullptr);
        b->SetSkinDataName("gbutton");
        b->SetSkinData(&skin);
        b->SetAlwaysShowLayeredFrame(true);
        gui.MouseMove(b, {10, 10});
        gui.ProcessMessages();
        ASSERT_TRUE(b->GlowShown()) << c.what;
        c.act();
        gui.ProcessMessages();
        EXPECT_FALSE(b->GlowShown()) << c.what;
        // Only the deactivation row creates a second form; for the other row this deletes a null
        // pointer, which does nothing. Clearing it afterwards keeps the next round from deleting
        // the same form twice.
        delete other;
        other = nullptr;
        delete b;
    }
    form->Show();
    auto* b = Place<TskSkinButton>(form, 20, 20, 30, 20, nullptr);
    b->SetSkinDataName("gbutton");
    b->SetSkinData(&skin);
    b->SetAlwaysShowLayeredFrame(true);
    gui.MouseMove(b, {10, 10});
    gui.ProcessMessages();
    ASSERT_TRUE(b->GlowShown());
    // The handle is copied beforehand because the button is gone once the form is deleted.
    // IsWindow can still be asked about a handle whose window no longer exists.
    const HWND layer = b->GlowLayer()->Window()->Handle();
    delete form;
    // The fixture's pointer is cleared so that it does not go on pointing at the deleted form.
    form = nullptr;
    EXPECT_FALSE(IsWindow(layer)) << "freed with the form";
}

TEST_F(ButtonTest, SpacingStartsAtItsOneValue) {
    auto* b = Button();
    EXPECT_EQ(b->Spacing(), TskSkinButton::kDefaultSpacing);
    EXPECT_EQ(b->Margin(), -1);
    // The margin starts at -1, and a lower value such as -5 is stored as -1 too.
    b->SetMargin(-5);
    EXPECT_EQ(b->Margin(), -1);
}

// Equal colours would make a disabled caption look like an enabled one, so reading the element
// turns the disabled colour grey. The same reading lifts a negative animation interval to the
// minimum.
TEST_F(ButtonTest, EqualDisabledAndNormalFontColoursGiveGrey) {
    TskDataSkinButtonControl e("b");
    e.FontColor = SkinColorFromValue(0x123456);
    e.DisabledFontColor = SkinColorFromValue(0x123456);
    EXPECT_EQ(ReadButtonElement(e).DisabledFontColor, clGray);
    e.AnimateInterval = -5;
    EXPECT_EQ(ReadButtonElement(e).AnimateInterval, kMinAnimateInterval);
}

}  // namespace
}  // namespace corvane::test
