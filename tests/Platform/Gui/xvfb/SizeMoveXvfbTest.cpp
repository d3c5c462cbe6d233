/*
 * Drives forms through window-manager moves and resizes with real pointer input, and checks both
 * the messages that reach the window procedure and where the window ends up. A test hooks
 * WindowProc, shows the form, drags from a point given by ScreenPoint, then polls with WaitFor,
 * because the window manager answers in its own time. Two further tests leave dragging aside: one
 * reads screen pixels to see a window region cut, the other follows the compositing selection
 * being claimed and released.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CompositingSelection.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Windows.h"
#include "XvfbFixture.h"

namespace corvane {
namespace {

// The loop messages a window procedure saw, each run of one kept once.
struct TLoopTrace {
    std::vector<UINT> messages;
    std::vector<WPARAM> sizingEdges;

    // Chains in front of whatever WindowProc is set now, so a handler installed earlier still
    // runs, after the trace has noted the message. The hook keeps a pointer to this trace, which
    // must stay alive and in place while loop messages can come.
    void Watch(TForm* form) {
        TWndMethod old = form->WindowProc;
        form->WindowProc = [this, old](TMessage& m) {
            // A drag in eight steps can send WM_MOVING many times. Dropping repeats turns enter,
            // moving, moving, exit into three entries, so tests can compare exact lists whatever
            // the number of steps.
            if (m.Msg == WM_ENTERSIZEMOVE || m.Msg == WM_EXITSIZEMOVE || m.Msg == WM_MOVING ||
                m.Msg == WM_SIZING)
                if (messages.empty() || messages.back() != m.Msg)
                    messages.push_back(m.Msg);
            // Edges are not collapsed: one entry is kept for each WM_SIZING.
            if (m.Msg == WM_SIZING)
                sizingEdges.push_back(m.WParam);
            old(m);
        };
    }
};

TEST_F(XvfbTest, ADragByTheCaptionMovesTheFormThroughWmMoving) {
    TForm* form = NewForm(Bounds(100, 100, 300, 200));
    form->SetCaption("Drag me");
    TLoopTrace trace;
    trace.Watch(form);
    ASSERT_TRUE(ShowAndWait(form));
    // Twelve pixels below the window's top is in the caption band; a press lower down, in the
    // client area, would not start a move by itself.
    TPoint grip = ScreenPoint(form, {100, 12});
    ASSERT_TRUE(Drag(grip, {grip.X + 150, grip.Y + 90}));
    // The form starts at 100,100 and the pointer travels 150,90, so it must land at 250,190.
    EXPECT_TRUE(WaitFor([&] { return form->Left() == 250 && form->Top() == 190; }))
        << form->Left() << "," << form->Top();
    EXPECT_FALSE(form->InSizeMove());
    EXPECT_EQ(trace.messages, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE}));
    // Where the window manager has the window, not only where we think it is.
    EXPECT_TRUE(WaitFor([&] { return ScreenPoint(form, {0, 0}) == TPoint{250, 190}; }));
    Screenshot("caption-drag");
}

TEST_F(XvfbTest, AClientPressThatSendsTheDragCommandMovesTheForm) {
    TForm* form = NewForm(Bounds(120, 140, 300, 200));
    // As the video windows do: release the capture, then 0xF009.
    form->OnMouseDown = [form](TObject*, TMouseButton, TShiftState, int, int) {
        ReleaseCapture();
        form->Perform(WM_SYSCOMMAND, 0xF009, 0);
    };
    TLoopTrace trace;
    trace.Watch(form);
    ASSERT_TRUE(ShowAndWait(form));
    TPoint inside = ScreenPoint(form, {150, 100});
    ASSERT_TRUE(Drag(inside, {inside.X - 60, inside.Y + 70}));
    // From 120,140 a travel of -60,+70 gives 60,210.
    EXPECT_TRUE(WaitFor([&] {
        return ScreenPoint(form, {0, 0}) == TPoint{60, 210};
    })) << form->Left()
        << "," << form->Top();
    EXPECT_EQ(trace.messages, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE}));
}

TEST_F(XvfbTest, AHandlerOfWmMovingDecidesWhereTheFormGoes) {
    TForm* form = NewForm(Bounds(100, 100, 300, 200));
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_MOVING) {  // moves only sideways
            auto* r = reinterpret_cast<TRect*>(m.LParam);
            // Bottom is set while Top still holds the proposed value, as the height depends on
            // both. For a proposal of 220 to 420 the height is 200, so Bottom becomes 300 and then
            // Top 100; the other order would stretch the form.
            r->Bottom = 100 + r->Height();
            r->Top = 100;
        }
        old(m);
    };
    ASSERT_TRUE(ShowAndWait(form));
    TPoint grip = ScreenPoint(form, {100, 12});
    ASSERT_TRUE(Drag(grip, {grip.X + 80, grip.Y + 120}));
    // The sideways 80 is kept (100 + 80 = 180), while the 120 downwards is undone by the handler.
    EXPECT_TRUE(WaitFor([&] {
        return ScreenPoint(form, {0, 0}) == TPoint{180, 100};
    })) << form->Left()
        << "," << form->Top();
}

TEST_F(XvfbTest, ADragByTheCornerStopsAtTheMinimumSize) {
    TForm* form = NewForm(Bounds(200, 150, 400, 300));
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        // The earlier procedure runs first, so the minimum written below is the one that stands.
        old(m);
        if (m.Msg == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<TMinMaxInfo*>(m.LParam);
            info->ptMinTrackSize = {220, 160};
        }
    };
    TLoopTrace trace;
    trace.Watch(form);
    ASSERT_TRUE(ShowAndWait(form));
    // Two pixels inside the 400 by 300 window's bottom right corner, where the sizing frame takes
    // the press.
    TPoint corner = ScreenPoint(form, {398, 298});
    // Unchecked, this would leave 50 by 50, well under the minimum of 220 by 160.
    ASSERT_TRUE(Drag(corner, {corner.X - 350, corner.Y - 250}));
    EXPECT_TRUE(WaitFor([&] { return form->Width() == 220 && form->Height() == 160; }))
        << form->Width() << "x" << form->Height();
    // Sizing from the bottom right must leave the opposite corner fixed, even when the minimum
    // stops the drag.
    EXPECT_EQ(form->Left(), 200);
    EXPECT_EQ(form->Top(), 150);
    EXPECT_EQ(trace.messages, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE}));
    // Guards the front() below, which is undefined on an empty vector.
    ASSERT_FALSE(trace.sizingEdges.empty());
    EXPECT_EQ(trace.sizingEdges.front(), 8u);  // WMSZ_BOTTOMRIGHT
    EXPECT_TRUE(WaitFor([&] { return form->Widget()->window()->size() == QSize(220, 160); }));
    Screenshot("corner-drag-minimum");
}

TEST_F(XvfbTest, AWindowRegionClipsTheWindowOnTheScreen) {
    TForm* below = NewForm(Bounds(300, 300, 240, 240), bsNone);
    below->SetColor(clBlue);
    ASSERT_TRUE(ShowAndWait(below));
    TForm* shaped = NewForm(Bounds(300, 300, 240, 240), bsNone);
    shaped->SetColor(clRed);
    ASSERT_TRUE(ShowAndWait(shaped));
    // The left half only: the right half shows the window below.
    SetWindowRgn(shaped->Handle(), CreateRectRgn(0, 0, 120, 240), true);
    // Each call takes a new screenshot, so polling sees the screen as it changes. The saved image
    // keeps one name and is overwritten.
    auto sample = [&](TPoint p) { return ScreenPixel(Screenshot("window-region"), p); };
    // The region ends at screen x 300 + 120 = 420, so 480 lies in the part cut away and 360 in the
    // part kept.
    EXPECT_TRUE(WaitFor([&] { return sample({480, 420}) == clBlue; }));
    EXPECT_EQ(sample({360, 420}), clRed);
    EXPECT_EQ(sample({480, 420}), clBlue);
}

TEST_F(XvfbTest, LayeredWindowsAreAvailableOnlyWhileACompositingManagerRuns) {
    EXPECT_FALSE(IsLayeredWindowsAvailable());  // plain openbox composes nothing
    // Claiming the manager's selection is what a compositing manager does.
    TForm* manager = NewForm(Bounds(0, 0, 10, 10), bsNone);
    ASSERT_TRUE(TCompositingSelection::Claim(manager));
    // Heard through the window system's events, not by asking on every call.
    EXPECT_TRUE(WaitFor([] { return IsLayeredWindowsAvailable(); }));
    // Giving the selection up must be noticed too, so the answer goes back to false within the
    // same run.
    TCompositingSelection::Release();
    EXPECT_TRUE(WaitFor([] { return !IsLayeredWindowsAvailable(); }));
}

}  // namespace
}  // namespace corvane
