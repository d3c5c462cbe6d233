/*
 * Tests a numeric edit with a pop-up track bar, first its value rules as plain functions and then
 * the control in a form. Typed text is parsed, clamped to the range and rewritten only when more
 * digits could not bring it into range. The edit and its open bar share one value, so a change on
 * either side must appear on the other. The later tests cover where the pop-up opens, what closes
 * it and how it fades in.
 */
#include "Skin/BoxControls/SkinTrackEdit.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/TrackEditValue.h"

namespace corvane::test {
namespace {

// A sign counts only once and only in front, and at least one digit must follow it. The lowest int
// is written as a subtraction because 2147483648 is not an int literal.
TEST(TrackEditValueTest, TextIsANumberOfAtMost32Bits) {
    struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"", std::nullopt},
                 {"-", std::nullopt},
                 {"12", 12},
                 {"-5", -5},
                 {"1-2", std::nullopt},
                 {"--1", std::nullopt},
                 {"1a", std::nullopt},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1},
                 {"2147483648", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (auto c : cases)
        EXPECT_EQ(ParseTrackEditText(c.text), c.value) << c.text;
}

// With a range of 10 to 100, a typed 1 clamps to 10 but may still grow into 10 or more, so its
// text stays. A typed -3 only moves further away with more digits and is corrected. Equal ends
// switch clamping off, so 7 passes through 5 to 5.
TEST(TrackEditValueTest, CorrectionOnlyWhenTheRangeCanNoLongerBeReached) {
    struct {
        int typed, min, max;
        int clamped;
        bool corrected;
    } cases[] = {{250, 0, 100, 100, true}, {1, 10, 100, 10, false}, {-3, 10, 100, 10, true},
                 {50, 0, 100, 50, false},  {7, 5, 5, 7, false},     {-50, -20, -10, -20, true}};
    for (auto c : cases) {
        const int clamped = ClampTrackValue(c.typed, c.min, c.max);
        EXPECT_EQ(clamped, c.clamped) << c.typed;
        EXPECT_EQ(TrackTextNeedsCorrection(c.typed, clamped, c.min), c.corrected) << c.typed;
    }
}

// The edit is 20 high and the pop-up 120 by 40. At y 570 it would end at 630, past 600, so it goes
// above at 570 - 40 = 530. At x 750 it would end at 870, so it moves left to 800 - 120 = 680.
TEST(TrackEditValueTest, PopupGoesBelowOrAboveWithinTheWorkArea) {
    const TRect work = Rect(0, 0, 800, 600);
    struct {
        TPoint anchor;
        TPoint expected;
    } cases[] = {{{100, 100}, {100, 120}},  // below the edit
                 {{100, 570}, {100, 530}},  // would pass the bottom: above
                 {{750, 100}, {680, 120}},  // would pass the right edge: shifted left
                 {{-30, 100}, {0, 120}}};   // left of the work area: moved in
    for (auto c : cases)
        EXPECT_EQ(PlaceTrackPopup(c.anchor, 20, 120, 40, work), c.expected)
            << c.anchor.X << "," << c.anchor.Y;
}

class TrackEditTest : public BoxTest {
protected:
    TskSkinTrackEdit* Track(int y = 20) {
        auto* t = Place<TskSkinTrackEdit>(form, 20, y, 120, 20, nullptr);
        t->OnChange = [this](TObject*) { ++changes; };
        return t;
    }
    // Both rectangles are in window coordinates; subtracting the client origin gives the client
    // point the harness expects. The pointer moves there before the click.
    void Button(TskSkinTrackEdit* t) {
        const TRect b = t->ButtonRectInWindow(), c = t->ClientRectInWindow();
        const TPoint p{(b.Left + b.Right) / 2 - c.Left, (b.Top + b.Bottom) / 2 - c.Top};
        gui.MouseMove(t, p);
        gui.Click(t, p);
    }
    int changes = 0;
};

TEST_F(TrackEditTest, TypingClampsAndCorrectsWithoutASecondChange) {
    auto* t = Track();
    t->SetFocus();
    t->SetText("");
    // Clearing the text may already have raised a change, so counting starts from here.
    changes = 0;
    gui.Type(t, "250");
    EXPECT_EQ(t->Text(), "100");
    EXPECT_EQ(t->Value(), 100);
    EXPECT_EQ(changes, 3);  // one per key, none for the correction
    gui.Type(t, "x");       // a letter is refused
    EXPECT_EQ(t->Text(), "100");
    t->SetText("-5");
    gui.Type(t, "-");  // and so is a second sign
    EXPECT_EQ(t->Text(), "-5");
}

TEST_F(TrackEditTest, ANumberThatCanStillReachTheRangeStaysAsTypedUntilLeaving) {
    auto* t = Track();
    auto* other = Track(60);
    t->SetMinValue(10);
    t->SetFocus();
    t->SetText("");
    // A 1 can still become 10 to 19, so the text is left alone while the value is already held at
    // 10. Losing the focus then writes the value into the text.
    gui.Type(t, "1");
    EXPECT_EQ(t->Text(), "1");
    EXPECT_EQ(t->Value(), 10);
    other->SetFocus();
    EXPECT_EQ(t->Text(), "10");
}

TEST_F(TrackEditTest, ANumberBeyond32BitsLeavesTheValue) {
    auto* t = Track();
    t->SetMaxValue(0);  // equal ends: no clamping at all
    t->SetFocus();
    t->SetText("");
    gui.Type(t, "99999999999");
    // Nine nines still fit in 32 bits, but the tenth passes 2147483647. From there on the text
    // grows while the value keeps its last valid number.
    EXPECT_EQ(t->Value(), 999999999);
    EXPECT_EQ(t->Text(), "99999999999");
}

TEST_F(TrackEditTest, KeysAndWheelStepTheValueOrTheOpenBar) {
    auto* t = Track();
    t->SetIncrement(5);
    t->SetValue(50);
    t->SetFocus();
    gui.Key(t, Qt::Key_Up);
    EXPECT_EQ(t->Value(), 55);
    EXPECT_EQ(t->Text(), "55");
    gui.Key(t, Qt::Key_Down);
    gui.Key(t, Qt::Key_Down);
    EXPECT_EQ(t->Value(), 45);
    // A negative wheel delta raises the value by one increment, here from 45 to 50.
    t->Perform(WM_MOUSEWHEEL, static_cast<WPARAM>(MakeLParam(0, static_cast<std::uint16_t>(-120))), 0);
    EXPECT_EQ(t->Value(), 50);
    t->ShowTrackBar();
    // With the pop-up open the key moves the bar, and the edit's value follows it.
    gui.Key(t, Qt::Key_Up);
    EXPECT_EQ(t->PopupTrackBar()->Value(), 55);
    EXPECT_EQ(t->Value(), 55);
    t->SetValue(500);
    EXPECT_EQ(t->Value(), 100);
    EXPECT_EQ(t->PopupTrackBar()->Value(), 100);
}

TEST_F(TrackEditTest, ButtonOpensThePopupBelowOrAboveAndEscapeLeavesItOpen) {
    const TRect work = Screen->MonitorFromPoint({0, 0}).WorkareaRect;
    auto* t = Track();
    Button(t);
    auto* bar = t->PopupTrackBar();
    ASSERT_TRUE(bar->Visible());
    EXPECT_TRUE(t->Focused());
    const TPoint origin = form->ClientToScreen({t->Left(), t->Top()});
    EXPECT_EQ(bar->Left(), origin.X);
    EXPECT_EQ(bar->Top(), origin.Y + t->Height());
    EXPECT_EQ(bar->Width(), t->Width());
    gui.Key(t, Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(bar->Visible());
    Button(t);
    EXPECT_FALSE(bar->Visible());

    // Puts the form at the bottom of the work area and the edit near the form's lower edge, so
    // there is no room below and the pop-up must end where the edit begins.
    form->SetBounds(0, work.Bottom - form->Height(), form->Width(), form->Height());
    auto* low = Track(form->ClientHeight() - 24);
    low->ShowTrackBar();
    const TPoint lowOrigin = form->ClientToScreen({low->Left(), low->Top()});
    EXPECT_EQ(low->PopupTrackBar()->Top(), lowOrigin.Y - low->PopupTrackBar()->Height());
}

TEST_F(TrackEditTest, TheBarDrivesTheValueAndClosesWhenAnotherControlTakesOver) {
    auto* t = Track();
    auto* other = Track(60);
    t->SetFocus();
    t->ShowTrackBar();
    t->PopupTrackBar()->SetValue(30);
    EXPECT_EQ(t->Value(), 30);
    EXPECT_EQ(t->Text(), "30");
    // The message names the bar as the control taking over, and the edit must not treat its own
    // pop-up as a reason to close it.
    t->Perform(CM_CANCELMODE, 0, reinterpret_cast<LPARAM>(t->PopupTrackBar()));
    EXPECT_TRUE(t->PopupTrackBar()->Visible());
    other->SetFocus();
    EXPECT_FALSE(t->PopupTrackBar()->Visible());
}

TEST_F(TrackEditTest, FadeInRunsOnTimersWhileTheEditKeepsWorking) {
    auto* t = Track();
    t->SetAlphaBlend(true);
    t->SetAlphaBlendAnimation(true);
    t->SetAlphaBlendValue(150);
    t->SetFocus();
    t->ShowTrackBar();  // returns at once
    const HWND bar = t->PopupTrackBar()->Handle();
    EXPECT_EQ(GetLayeredWindowAlpha(bar), 0);
    gui.Key(t, Qt::Key_Up);
    EXPECT_EQ(t->Value(), 1);
    gui.Advance(10);
    EXPECT_EQ(GetLayeredWindowAlpha(bar), 10);
    // The clock has now advanced 210 in all, and the opacity stops at the configured 150.
    gui.Advance(200);
    EXPECT_EQ(GetLayeredWindowAlpha(bar), 150);
}

}  // namespace
}  // namespace corvane::test
