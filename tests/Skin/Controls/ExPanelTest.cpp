/*
 * Drives a panel that rolls up to its caption strip, using setters, simulated mouse input and
 * hit-test messages, and checks the resulting sizes, callbacks and sampled pixels. The fixture
 * gives each test a new panel with a visible and a hidden child, and counts the roll and close
 * callbacks. Rolling shrinks one side to the strip and keeps the former size in RealHeight or
 * RealWidth, where 0 means that nothing is remembered. Restoring puts that size back and clears
 * it. The caption buttons get their rectangles while painting, so a render must come before a
 * click or hit test that depends on them.
 */
#include "Skin/Controls/SkinExPanel.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "Skin/Controls/SkinPanel.h"

namespace corvane::test {
namespace {

// A plain 150 x 100 panel at (20, 20): caption bar 21 high, close button
// (133, 3, 148, 18), roll button (118, 3, 133, 18).
class ExPanelTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        panel = Place<TskSkinExPanel>(form, 20, 20, 150, 100, nullptr);
        // The handlers only count, so a test can check that a change was reported exactly once as
        // well as that it happened.
        panel->OnChangeRollState = [this](TObject*) { ++rollChanges; };
        panel->OnClose = [this](TObject*) { ++closes; };
        child = Place<TskSkinPanel>(panel, 10, 30, 40, 30, nullptr);
        hidden = Place<TskSkinPanel>(panel, 60, 30, 40, 30, nullptr);
        // Hidden before the panel ever rolls, so that a test can tell whether restoring brings
        // back the former visibility or shows the child regardless.
        hidden->SetVisible(false);
    }
    LRESULT Hit(TPoint client) {
        // WM_NCHITTEST carries screen coordinates packed into its LPARAM, so the client point is
        // converted first.
        const TPoint s = panel->ClientToScreen(client);
        return panel->Perform(WM_NCHITTEST, 0, MakeLParam(s.X, s.Y));
    }

    TskSkinExPanel* panel = nullptr;
    TskSkinPanel* child = nullptr;
    TskSkinPanel* hidden = nullptr;
    int rollChanges = 0, closes = 0;
};

TEST_F(ExPanelTest, RollsVerticallyAndRestores) {
    panel->SetRollState(true);
    EXPECT_EQ(panel->Height(), 21);
    EXPECT_EQ(panel->RealHeight(), 100);
    EXPECT_FALSE(child->Visible());
    // The 80 is dropped, not stored for later: restoring below gives the remembered 100.
    panel->SetHeight(80);  // held while rolled
    EXPECT_EQ(panel->Height(), 21);
    // Only the rolled side is held. The width still follows the caller while the panel is rolled
    // vertically.
    panel->SetWidth(160);
    EXPECT_EQ(panel->Width(), 160);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_EQ(panel->RealHeight(), 0);
    EXPECT_TRUE(child->Visible());
    EXPECT_TRUE(hidden->Visible());  // every child comes back
    // One callback for rolling and one for restoring. The size changes in between add none.
    EXPECT_EQ(rollChanges, 2);
}

TEST_F(ExPanelTest, RollsHorizontally) {
    panel->SetRollKind(rkRollHorizontal);
    panel->SetRollState(true);
    EXPECT_EQ(panel->Width(), 21);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_EQ(panel->RealWidth(), 150);
    // Here the width is the held side, so the 90 is ignored and 150 comes back on restoring.
    panel->SetWidth(90);
    EXPECT_EQ(panel->Width(), 21);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Width(), 150);
    EXPECT_EQ(panel->RealWidth(), 0);
}

TEST_F(ExPanelTest, ConstraintsAreSetAsideWhileRolledAndComeBackAfterwards) {
    for (const TskExPanelRollKind kind : {rkRollVertical, rkRollHorizontal}) {
        SCOPED_TRACE(kind == rkRollVertical ? "vertical" : "horizontal");
        auto* p = Place<TskSkinExPanel>(form, 200, 20, 150, 100, nullptr);
        p->SetRollKind(kind);
        TSizeConstraints& c = p->Constraints();
        c.SetMinWidth(120);
        c.SetMaxWidth(200);
        c.SetMinHeight(80);
        c.SetMaxHeight(150);
        // Both sides break a limit: 300 is cut to the maximum width of 200, and 40 is raised to
        // the minimum height of 80.
        p->SetBounds(200, 20, 300, 40);
        EXPECT_EQ(p->Width(), 200);
        EXPECT_EQ(p->Height(), 80);
        // Back to a size within the limits, so the sizes remembered by rolling are 150 and 100.
        p->SetBounds(200, 20, 150, 100);

        p->SetRollState(true);
        EXPECT_EQ(kind == rkRollVertical ? p->Height() : p->Width(), 21);  // below every minimum
        EXPECT_EQ(c.MinWidth() + c.MaxWidth() + c.MinHeight() + c.MaxHeight(), 0);
        if (kind == rkRollVertical)
            p->SetWidth(60);  // the free side takes any size while rolled
        else
            p->SetHeight(60);

        p->SetRollState(false);
        EXPECT_EQ(c.MinWidth(), 120);
        EXPECT_EQ(c.MaxWidth(), 200);
        EXPECT_EQ(c.MinHeight(), 80);
        EXPECT_EQ(c.MaxHeight(), 150);
        // The side resized to 60 while rolled meets its minimum again, giving a width of 120 when
        // rolled vertically or a height of 80 when rolled horizontally. The other side returns to
        // its remembered size.
        EXPECT_EQ(p->Width(), kind == rkRollVertical ? 120 : 150);
        EXPECT_EQ(p->Height(), kind == rkRollVertical ? 100 : 80);
        p->Free();
    }
}

// A caption longer than the rolled strip ends where the caption buttons
// begin: above the buttons' bottom the strip looks as it does without one.
TEST_F(ExPanelTest, ATurnedCaptionStaysBelowTheCaptionButtons) {
    struct TCase {
        const char* look;
        TskSkinData* data;
        int buttonsBottom;
    };
    const TCase cases[] = {{"plain", nullptr, 35}, {"skinned", &skin, 25}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.look);
        QImage shots[2];
        for (int i = 0; i < 2; ++i) {
            // A new panel for each shot, alike except for the caption, so any differing pixel
            // comes from the caption text.
            auto* p = Place<TskSkinExPanel>(form, 200, 20, 150, 200, k.data);
            p->SetCaption(i ? "A caption far longer than the strip is high" : "");
            p->SetRollKind(rkRollHorizontal);
            p->SetRollState(true);
            shots[i] = gui.Render(p);
            p->Free();
        }
        // The second shot is read at coordinates taken from the first, so unequal sizes must end
        // the test here.
        ASSERT_EQ(shots[0].size(), shots[1].size());
        int firstDifferentRow = -1;
        for (int y = 0; y < shots[0].height() && firstDifferentRow < 0; ++y)
            for (int x = 0; x < shots[0].width(); ++x)
                if (shots[0].pixel(x, y) != shots[1].pixel(x, y)) {
                    firstDifferentRow = y;
                    // This leaves the inner loop only. The outer one stops because its condition
                    // sees that a row has been found.
                    break;
                }
        EXPECT_GE(firstDifferentRow, k.buttonsBottom);  // and not -1: the caption shows
    }
}

TEST_F(ExPanelTest, RememberedSizeIsKeptAndRestored) {
    panel->SetRealHeight(120);  // as a panel stored rolled reads back
    // With a height already remembered, rolling neither shrinks the panel from 100 nor overwrites
    // the 120. Restoring then applies the 120 and clears it.
    panel->SetRollState(true);
    EXPECT_EQ(panel->Height(), 100);
    panel->SetRollState(false);
    EXPECT_EQ(panel->Height(), 120);
    EXPECT_EQ(panel->RealHeight(), 0);
}

TEST_F(ExPanelTest, CaptionButtons) {
    gui.ProcessMessages();
    gui.Render(panel);  // the buttons take their places when painted
    EXPECT_EQ(panel->ButtonRect(TskSkinExPanel::kCloseButton), Rect(133, 3, 148, 18));
    EXPECT_EQ(panel->ButtonRect(TskSkinExPanel::kRollButton), Rect(118, 3, 133, 18));
    gui.Click(panel, {125, 10});
    EXPECT_TRUE(panel->RollState());
    // A vertical roll keeps the width of 150, so the roll button is still at the same point and a
    // second click there restores the panel.
    gui.Click(panel, {125, 10});
    EXPECT_FALSE(panel->RollState());

    // Pressed, then released elsewhere: nothing; the other button never lights up meanwhile.
    gui.MouseMove(panel, {125, 10});
    gui.MouseDown(panel, {125, 10});
    // Column 140 lies on the close button (133 to 148), yet no button is active while the press
    // belongs to the roll button.
    gui.MouseMove(panel, {140, 10});
    EXPECT_EQ(panel->ActiveButton(), -1);
    gui.MouseUp(panel, {140, 10});
    EXPECT_FALSE(panel->RollState());
    EXPECT_EQ(closes, 0);

    // A fresh move after the release lets the close button become active, which the held press had
    // prevented.
    gui.MouseMove(panel, {140, 10});
    EXPECT_EQ(panel->ActiveButton(), TskSkinExPanel::kCloseButton);
    EXPECT_EQ(At(panel, 136, 5), TColor(0xD2BDB6));
    gui.Click(panel, {140, 10});
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(closes, 1);
}

TEST_F(ExPanelTest, HitTests) {
    gui.Render(panel);
    EXPECT_EQ(Hit({60, 10}), HTCLIENT);  // neither moveable nor sizeable
    // The last pixel of the 150 x 100 panel, where the bottom right sizing corner is expected once
    // sizing is on.
    EXPECT_EQ(Hit({149, 99}), HTCLIENT);
    panel->SetMoveable(true);
    panel->SetSizeable(true);
    EXPECT_EQ(Hit({60, 10}), HTCAPTION);
    EXPECT_NE(Hit({140, 10}), HTCAPTION);  // on the close button
    EXPECT_EQ(Hit({149, 99}), HTBOTTOMRIGHT);
    EXPECT_EQ(Hit({60, 99}), HTBOTTOM);
    EXPECT_EQ(Hit({149, 50}), HTRIGHT);
    EXPECT_EQ(Hit({60, 50}), HTCLIENT);
    panel->SetShowCloseButton(false);
    panel->SetShowRollButton(false);
    // Hiding the buttons changes the caption layout, so the panel is painted again before the next
    // hit test.
    gui.Render(panel);
    EXPECT_EQ(Hit({140, 10}), HTCAPTION);  // no buttons: the whole caption drags
    panel->SetRollState(true);
    // Rolled, the panel is 21 high, so row 20 is its last one and this point is its bottom right
    // corner.
    EXPECT_EQ(Hit({149, 20}), HTCLIENT);  // a rolled panel does not size
}

TEST_F(ExPanelTest, MovesByItsCaptionAndSizesByItsEdges) {
    panel->SetMoveable(true);
    panel->SetSizeable(true);
    gui.Render(panel);
    gui.MouseMove(panel, {60, 10});
    gui.MouseDown(panel, {60, 10});
    // The pointer travels 20 pixels each way, which takes the panel from (20, 20) to (40, 40).
    gui.MouseMove(panel, {80, 30});
    gui.MouseUp(panel, {80, 30});
    EXPECT_EQ(panel->Left(), 40);
    EXPECT_EQ(panel->Top(), 40);
    gui.MouseMove(panel, {149, 60});
    gui.MouseDown(panel, {149, 60});
    // Pulling the right edge 30 pixels makes the width 180. The height stays 100, as the grip was
    // not at a corner.
    gui.MouseMove(panel, {179, 60});
    gui.MouseUp(panel, {179, 60});
    EXPECT_EQ(panel->Width(), 180);
    EXPECT_EQ(panel->Height(), 100);
}

TEST_F(ExPanelTest, SkinnedLook) {
    panel->SetSkinData(&skin);
    // Caption area 3..147: close 137..147, roll 2 pixels left of it.
    EXPECT_EQ(At(panel, 142, 8), TColor(tskin::Check));
    EXPECT_EQ(At(panel, 130, 8), TColor(tskin::UnCheck));
    EXPECT_EQ(At(panel, 60, 60), TColor(tskin::Normal));
    gui.MouseMove(panel, {142, 8});
    EXPECT_EQ(At(panel, 142, 8), TColor(tskin::Active));
    gui.MouseDown(panel, {142, 8});
    EXPECT_EQ(At(panel, 142, 8), TColor(tskin::Down));
    gui.MouseMove(panel, {60, 60});
    // Released away from the close button, so the panel does not close and can be used for the
    // steps below.
    gui.MouseUp(panel, {60, 60});
    gui.MouseMove(panel, {130, 8});
    gui.MouseDown(panel, {130, 8});
    EXPECT_EQ(At(panel, 130, 8), TColor(tskin::Active));  // no pressed picture: the hot one
    gui.MouseUp(panel, {130, 8});
    EXPECT_TRUE(panel->RollState());
    EXPECT_EQ(panel->Height(), 16);  // the rolled strip's height
    EXPECT_EQ(At(panel, 60, 14), TColor(tskin::Focused));
    // Taking the pointer off the panel ends the hot state, so the button shows its resting
    // picture.
    gui.MouseMove(panel, {60, 300});
    EXPECT_EQ(At(panel, 130, 8), TColor(tskin::Disabled));  // the restore picture

    // Restored before the roll kind changes, so the horizontal roll starts from the full size.
    panel->SetRollState(false);
    panel->SetRollKind(rkRollHorizontal);
    panel->SetRollState(true);
    EXPECT_EQ(panel->Width(), 16);
    EXPECT_EQ(At(panel, 8, 8), TColor(tskin::Check));
    // In the narrow strip the buttons stand one above the other: close at row 8, and the roll
    // button with its restore picture at row 20.
    EXPECT_EQ(At(panel, 8, 20), TColor(tskin::Disabled));
    EXPECT_EQ(At(panel, 14, 60), TColor(tskin::Focused));
}

}  // namespace
}  // namespace corvane::test
