/*
 * Drives a scroll bar through its setters, simulated mouse, keys and time, and checks the
 * position, the events and single pixels. The plain bar's geometry makes the mouse points
 * meaningful: over the range 0..100 the thumb moves 1.5 pixels per position. Held buttons depend
 * on the harness clock, which gui.Advance moves by milliseconds, so the order of mouse calls and
 * advances is part of each test. Position carries over between the steps of a test, and later
 * expectations build on it.
 */
#include "Skin/Controls/SkinScrollBar.h"

#include <gtest/gtest.h>

#include "ControlsFixture.h"

namespace corvane::test {
namespace {

class ScrollBarTest : public ControlsTest {
protected:
    // A plain horizontal bar 200 x 19: buttons 1..17 and 183..199, track
    // 17..183; with the range 0..100 the thumb is 16 long at 17 + 1.5 * Position.
    TskSkinScrollBar* Bar(TskSkinData* data = nullptr) {
        auto* b = Place<TskSkinScrollBar>(form, 10, 10, 200, 19, data);
        b->OnChange = [this](TObject*) { ++changes; };
        b->OnLastChange = [this](TObject*) { ++lastChanges; };
        b->OnPageUp = [this](TObject*) { ++pageUps; };
        b->OnPageDown = [this](TObject*) { ++pageDowns; };
        return b;
    }
    // Shared by all bars a test makes through Bar(), and counted from the start of the test
    // without a reset.
    int changes = 0, lastChanges = 0, pageUps = 0, pageDowns = 0;
};

TEST_F(ScrollBarTest, RangeAndPositionEvents) {
    auto* b = Bar();
    // 95 is brought down to 99 - 10 + 1 = 90. SetRange does this without raising OnChange, unlike
    // SetPosition below, which reports actual changes.
    b->SetRange(0, 99, 95, 10);
    EXPECT_EQ(b->Position(), 90);  // the last position that shows a whole page
    EXPECT_EQ(changes, 0);
    b->SetPosition(90);
    EXPECT_EQ(changes, 0);
    b->SetPosition(50);
    EXPECT_EQ(changes, 1);
    b->SetPosition(-5);
    EXPECT_EQ(b->Position(), 0);
    EXPECT_EQ(changes, 2);
    // Raising Min above the position pulls the position along.
    b->SetMin(20);
    EXPECT_EQ(b->Position(), 20);
}

TEST_F(ScrollBarTest, MaxAndPageAreMeasuredFromMin) {
    auto* b = Bar();
    b->SetRange(100, 200, 150, 10);
    // The position gives way to the new Max: 155 - 10 + 1 = 146.
    b->SetMax(155);
    EXPECT_EQ(b->Position(), 146);
    b->SetRange(100, 200, 150, 0);
    b->SetPageSize(40);  // 50 positions above Min plus 40 fit in 101
    EXPECT_EQ(b->PageSize(), 40);
    // 50 + 60 = 110 exceeds the 101 positions. SetPageSize keeps the old page here, whereas SetMax
    // moves the position.
    b->SetPageSize(60);  // does not fit at this position: refused
    EXPECT_EQ(b->PageSize(), 40);
    b->SetRange(0, 100, 80, 0);
    b->SetMax(50);
    EXPECT_EQ(b->Position(), 50);
    // A page larger than the range leaves Min as the only position.
    b->SetRange(10, 20, 15, 30);
    EXPECT_EQ(b->Position(), 10);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsPausesOutsideAndResumes) {
    auto* b = Bar();
    gui.MouseMove(b, {190, 9});
    gui.MouseDown(b, {190, 9});
    // The press itself makes the first step. The repeat begins after 500 ms and then steps every
    // 50 ms, which the advances below probe 1 ms before and exactly at each limit.
    EXPECT_EQ(b->Position(), 1);
    gui.Advance(499);
    EXPECT_EQ(b->Position(), 1);
    gui.Advance(1);
    EXPECT_EQ(b->Position(), 2);
    gui.Advance(49);
    EXPECT_EQ(b->Position(), 2);
    gui.Advance(1);
    EXPECT_EQ(b->Position(), 3);
    gui.MouseMove(b, {100, 9});  // off the button: the repeat pauses
    gui.Advance(300);
    EXPECT_EQ(b->Position(), 3);
    gui.MouseMove(b, {190, 9});
    // Coming back resumes at the 50 ms pace; the initial 500 ms delay does not start again.
    gui.Advance(50);
    EXPECT_EQ(b->Position(), 4);
    gui.MouseUp(b, {190, 9});
    gui.Advance(500);
    EXPECT_EQ(b->Position(), 4);

    gui.MouseDown(b, {8, 9});  // the decrease button
    EXPECT_EQ(b->Position(), 3);
    gui.MouseUp(b, {8, 9});
}

TEST_F(ScrollBarTest, ArrowEventsReplaceTheStep) {
    auto* b = Bar();
    int ups = 0, downs = 0;
    b->OnUpButtonClick = [&](TObject*) { ++ups; };
    b->OnDownButtonClick = [&](TObject*) { ++downs; };
    // The right-hand button raises the increase, reported as OnUpButtonClick, and the left-hand
    // one OnDownButtonClick.
    gui.Click(b, {190, 9});
    gui.Click(b, {8, 9});
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(b->Position(), 0);
}

TEST_F(ScrollBarTest, HeldTrackPagesUntilTheThumbReachesThePointer) {
    auto* b = Bar();
    b->SetLargeChange(10);
    gui.MouseMove(b, {150, 9});
    gui.MouseDown(b, {150, 9});
    EXPECT_EQ(b->Position(), 10);
    gui.Advance(500);
    EXPECT_EQ(b->Position(), 20);
    // Enough time for 20 more repeats, though just six are needed. At 70 the thumb covers 122..138
    // and still falls short of the pointer at 150.
    gui.Advance(1000);
    // At 80 the thumb (137..153) covers the pointer: paging stops there.
    EXPECT_EQ(b->Position(), 80);
    EXPECT_EQ(pageDowns, 8);
    // The repeat has ended by itself, with the mouse button still down.
    EXPECT_EQ(b->RepeatKind(), 0);
    gui.MouseUp(b, {150, 9});

    gui.MouseDown(b, {60, 9});
    EXPECT_EQ(b->Position(), 70);
    EXPECT_EQ(pageUps, 1);
    gui.MouseUp(b, {60, 9});
    gui.Advance(1000);
    EXPECT_EQ(b->Position(), 70);
}

TEST_F(ScrollBarTest, LeavingStopsPagingDownButNotUp) {
    auto* b = Bar();
    b->SetLargeChange(10);
    gui.MouseMove(b, {150, 9});
    gui.MouseDown(b, {150, 9});
    gui.MouseMove(b, {150, 60});
    // The leave message is sent by hand after the pointer has moved below the bar. It ends the
    // repeat, so the single page made by the press remains.
    b->Perform(CM_MOUSELEAVE, 0, 0);
    gui.Advance(1000);
    EXPECT_EQ(b->Position(), 10);
    gui.MouseUp(b, {150, 60});

    b->SetPosition(100);
    gui.MouseMove(b, {30, 9});
    gui.MouseDown(b, {30, 9});
    gui.MouseMove(b, {-30, 9});
    b->Perform(CM_MOUSELEAVE, 0, 0);
    // The press pages to 90, and nine repeats take 500 + 8 * 50 = 900 ms to reach 0, so 2000 ms
    // leaves room to spare.
    gui.Advance(2000);
    EXPECT_EQ(b->Position(), 0);
    gui.MouseUp(b, {-30, 9});
}

TEST_F(ScrollBarTest, DraggingTheThumb) {
    auto* b = Bar();
    // At position 0 the thumb covers 17..33, so the press grabs its centre. Moving to 100 shifts
    // it by 75 pixels, and 75 / 1.5 = 50.
    gui.MouseMove(b, {25, 9});
    gui.MouseDown(b, {25, 9});
    EXPECT_TRUE(b->Dragging());
    gui.MouseMove(b, {100, 9});
    EXPECT_EQ(b->Position(), 50);
    gui.MouseMove(b, {400, 9});
    EXPECT_EQ(b->Position(), 100);
    // OnChange follows every move that alters the position, while OnLastChange waits for the
    // release.
    EXPECT_EQ(lastChanges, 0);
    gui.MouseUp(b, {400, 9});
    EXPECT_FALSE(b->Dragging());
    EXPECT_EQ(lastChanges, 1);
    EXPECT_EQ(changes, 2);

    // With a page the thumb moves over the positions up to Max - PageSize + 1.
    b->SetRange(0, 99, 0, 10);
    gui.MouseDown(b, {25, 9});
    gui.MouseMove(b, {100, 9});
    // Half of the travel is half of the last position, 90, and not of Max.
    EXPECT_EQ(b->Position(), 45);
    gui.MouseUp(b, {100, 9});
}

TEST_F(ScrollBarTest, ThumbFillingTheTrackDoesNotMove) {
    auto* b = Bar();
    b->SetRange(0, 99, 0, 200);
    gui.MouseDown(b, {100, 9});
    // The drag does start, but with no travel the moves cannot change the position.
    EXPECT_TRUE(b->Dragging());
    gui.MouseMove(b, {150, 9});
    gui.MouseMove(b, {20, 9});
    EXPECT_EQ(b->Position(), 0);
    gui.MouseUp(b, {20, 9});
}

TEST_F(ScrollBarTest, KeysAndWheelWhenFocusable) {
    auto* b = Bar();
    b->SetFocus();
    gui.Key(b, Qt::Key_Right);
    EXPECT_EQ(b->Position(), 0);  // not focusable: keys do nothing
    // This also makes the bar a tab stop, as the next check shows.
    b->SetCanFocused(true);
    EXPECT_TRUE(b->TabStop());
    b->SetFocus();
    gui.Key(b, Qt::Key_Right);
    gui.Key(b, Qt::Key_Down);
    EXPECT_EQ(b->Position(), 2);
    gui.Key(b, Qt::Key_Left);
    EXPECT_EQ(b->Position(), 1);
    EXPECT_TRUE(b->Focused());  // the arrows stay with the bar
    // The wheel message carries its delta in the high word, 120 for one notch. A negative delta,
    // towards the user, increases the position.
    b->Perform(WM_MOUSEWHEEL, WPARAM(MakeLParam(0, -120)), 0);
    EXPECT_EQ(b->Position(), 2);
    b->Perform(WM_MOUSEWHEEL, WPARAM(MakeLParam(0, 120)), 0);
    EXPECT_EQ(b->Position(), 1);
}

TEST_F(ScrollBarTest, PlainLook) {
    auto* b = Bar();
    const TColor face = ColorToRGB(clBtnFace);
    // x = 186 falls on the face of the increase button (183..199) and x = 183 on its left edge
    // line.
    EXPECT_EQ(At(b, 186, 4), face);
    EXPECT_EQ(At(b, 183, 4), TColor(ColorToRGB(clBtnShadow)));
    gui.MouseMove(b, {190, 9});
    EXPECT_EQ(At(b, 186, 4), TColor(0xD2BDB6));
    EXPECT_EQ(At(b, 183, 4), TColor(0x800000));
    gui.MouseDown(b, {25, 9});
    EXPECT_EQ(At(b, 20, 4), TColor(0xB59385));
    gui.MouseUp(b, {25, 9});
    b->SetEnabled(false);
    EXPECT_EQ(At(b, 20, 4), face);  // no thumb on a disabled bar
    b->SetEnabled(true);
    b->SetBoth(true);
    EXPECT_EQ(At(b, 186, 4), face);  // the corner's marker is left free
    EXPECT_EQ(At(b, 167, 4), face);
    // The 19 pixels kept for the corner shift the button to 164..180, so its edge line is now at
    // 164 and its face at 167.
    EXPECT_EQ(At(b, 164, 4), TColor(ColorToRGB(clBtnShadow)));
}

TEST_F(ScrollBarTest, SkinnedLook) {
    auto* b = Bar(&skin);
    EXPECT_EQ(b->Height(), 15);  // the element's fixed height
    // The skinned button covers 185..200, and the thumb covers 15..27 across rows 2..13 with its
    // grip in the middle.
    EXPECT_EQ(At(b, 192, 7), TColor(tskin::Normal));
    EXPECT_EQ(At(b, 17, 4), TColor(tskin::Thumb));
    EXPECT_EQ(At(b, 21, 7), TColor(tskin::Gripper));
    gui.MouseMove(b, {192, 7});
    EXPECT_EQ(At(b, 192, 7), TColor(tskin::Active));
    gui.MouseDown(b, {192, 7});
    EXPECT_EQ(At(b, 192, 7), TColor(tskin::Down));
    gui.MouseUp(b, {192, 7});
    // The click on the increase button moved the thumb, so it is put back for the probes at x =
    // 17.
    b->SetPosition(0);
    gui.MouseMove(b, {7, 7});
    gui.MouseDown(b, {7, 7});
    EXPECT_EQ(At(b, 7, 7), TColor(tskin::Active));  // no pressed picture: the hot one
    gui.MouseUp(b, {7, 7});
    gui.MouseMove(b, {17, 4});
    EXPECT_EQ(At(b, 17, 4), TColor(tskin::Active));
    gui.MouseDown(b, {17, 4});
    EXPECT_EQ(At(b, 17, 4), TColor(tskin::Down));
    gui.MouseUp(b, {17, 4});
    b->SetEnabled(false);
    // A disabled bar draws no thumb, so the track's colour shows here.
    EXPECT_EQ(At(b, 17, 4), TColor(tskin::Normal));

    // A page stretches the thumb between its fixed ends, grip in the middle.
    b->SetEnabled(true);
    // Moves the pointer off the bar, which is 15 high, so that the thumb is not drawn hot in the
    // probes below.
    gui.MouseMove(b, {100, 40});
    b->SetRange(0, 99, 0, 50);
    // The thumb is now 84 long, 15..99: its middle is at 57, its last column at 98, and the track
    // begins again at 99.
    EXPECT_EQ(At(b, 30, 7), TColor(tskin::Thumb));
    EXPECT_EQ(At(b, 57, 7), TColor(tskin::Gripper));
    EXPECT_EQ(At(b, 98, 2), TColor(tskin::Marker));
    EXPECT_EQ(At(b, 99, 7), TColor(tskin::Normal));
}

TEST_F(ScrollBarTest, VerticalSkinnedAndBoth) {
    auto* v = Place<TskSkinScrollBar>(form, 250, 10, 15, 100, nullptr);
    v->SetKind(sbVertical);
    // Kind and element name are set before the skin, so that the skin is applied to an upright bar
    // with its own element.
    v->SetSkinDataName("vscrollbar");
    v->SetSkinData(&skin);
    EXPECT_EQ(At(v, 4, 17), TColor(tskin::Thumb));
    gui.MouseMove(v, {7, 92});
    EXPECT_EQ(At(v, 7, 92), TColor(tskin::Active));
    gui.Click(v, {7, 92});
    EXPECT_EQ(v->Position(), 1);

    auto* h = Bar(&skin);
    // Sharing a corner switches to another element by name, and turning it off restores the usual
    // one. At x = 100 the probe hits the track, since the thumb is at the start.
    h->SetBoth(true);
    EXPECT_EQ(h->SkinDataName(), "bothhscrollbar");
    EXPECT_EQ(At(h, 100, 7), TColor(tskin::Focused));
    h->SetBoth(false);
    EXPECT_EQ(h->SkinDataName(), "hscrollbar");
    EXPECT_EQ(At(h, 100, 7), TColor(tskin::Normal));
}

}  // namespace
}  // namespace corvane::test
