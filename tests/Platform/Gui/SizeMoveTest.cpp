/*
 * Tests moving and sizing a window by dragging, from the rectangle arithmetic up to a whole drag
 * on a form. ProposedSize and the hit code conversions are checked as plain functions. The fixture
 * then sends WM_SYSCOMMAND to a form, drives the mouse through the harness and records the loop's
 * messages in its window procedure. The loop keeps its state between messages instead of running
 * nested: the command returns while the loop is still on, and later mouse events carry it on or
 * end it.
 */
#include "Platform/Gui/SizeMoveLoop.h"

#include <gtest/gtest.h>

#include <vector>

#include "GuiTestForms.h"
#include "Platform/Base/SizeMoveCodes.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

struct TProposeCase {
    const char* name;
    int edge;
    TPoint delta;
    TMinMaxInfo limits;
    TRect expected;
};

class ProposedSizeTest : public ::testing::TestWithParam<TProposeCase> {};

// The dragged side takes the delta and the opposite one stays, also when a limit holds it. Left
// 100 + 500 would pass the right side at 400, so with a minimum width of 200 it stops at 400 - 200
// = 200; right 400 + 500 stops at 100 + 350 = 450.
TEST_P(ProposedSizeTest, MovesTheDraggedSidesWithinTheLimits) {
    const TProposeCase& c = GetParam();
    EXPECT_EQ(TSizeMoveLoop::ProposedSize(Rect(100, 100, 400, 300), c.edge, c.delta, c.limits), c.expected);
}

// The first pair is the smallest size and the second the largest, where 0 means no limit, as the
// NoMaximum case shows.
constexpr TMinMaxInfo kFree{{24, 24}, {0, 0}};
constexpr TMinMaxInfo kLimited{{200, 150}, {350, 250}};

INSTANTIATE_TEST_SUITE_P(
    Edges, ProposedSizeTest,
    ::testing::Values(
        TProposeCase{"Left", WMSZ_LEFT, {30, 50}, kFree, Rect(130, 100, 400, 300)},
        TProposeCase{"Right", WMSZ_RIGHT, {30, 50}, kFree, Rect(100, 100, 430, 300)},
        TProposeCase{"Top", WMSZ_TOP, {30, -50}, kFree, Rect(100, 50, 400, 300)},
        TProposeCase{"Bottom", WMSZ_BOTTOM, {30, 50}, kFree, Rect(100, 100, 400, 350)},
        TProposeCase{"TopLeft", WMSZ_TOPLEFT, {-10, -20}, kFree, Rect(90, 80, 400, 300)},
        TProposeCase{"TopRight", WMSZ_TOPRIGHT, {10, 20}, kFree, Rect(100, 120, 410, 300)},
        TProposeCase{"BottomLeft", WMSZ_BOTTOMLEFT, {10, 20}, kFree, Rect(110, 100, 400, 320)},
        TProposeCase{"BottomRight", WMSZ_BOTTOMRIGHT, {10, 20}, kFree, Rect(100, 100, 410, 320)},
        // Held at the minimum by the opposite sides.
        TProposeCase{"LeftAtMinimum", WMSZ_LEFT, {500, 0}, kLimited, Rect(200, 100, 400, 300)},
        TProposeCase{"TopLeftAtMinimum", WMSZ_TOPLEFT, {500, 500}, kLimited, Rect(200, 150, 400, 300)},
        TProposeCase{
            "BottomRightAtMinimum", WMSZ_BOTTOMRIGHT, {-500, -500}, kLimited, Rect(100, 100, 300, 250)},
        TProposeCase{"RightAtMaximum", WMSZ_RIGHT, {500, 0}, kLimited, Rect(100, 100, 450, 300)},
        TProposeCase{"BottomAtMaximum", WMSZ_BOTTOM, {0, 500}, kLimited, Rect(100, 100, 400, 350)},
        TProposeCase{"NoMaximum", WMSZ_RIGHT, {5000, 0}, kFree, Rect(100, 100, 5400, 300)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeMoveCodesTest, SizingHitCodesAndEdgesMatch) {
    EXPECT_EQ(SizingEdgeOfHitCode(HTLEFT), WMSZ_LEFT);
    EXPECT_EQ(SizingEdgeOfHitCode(HTTOPRIGHT), WMSZ_TOPRIGHT);
    EXPECT_EQ(SizingEdgeOfHitCode(HTBOTTOMRIGHT), WMSZ_BOTTOMRIGHT);
    // 0 stands for no match in both directions: the caption isn't an edge, and 9 lies past the
    // last one, WMSZ_BOTTOMRIGHT.
    EXPECT_EQ(SizingEdgeOfHitCode(HTCAPTION), 0);
    EXPECT_EQ(HitCodeOfSizingEdge(WMSZ_BOTTOM), HTBOTTOM);
    EXPECT_EQ(HitCodeOfSizingEdge(0), 0);
    EXPECT_EQ(HitCodeOfSizingEdge(9), 0);
}

// A form whose client press starts the loop with a system command, as the
// skinned frame's caption objects and the video windows do.
class SizeMoveTest : public TOneFormTest {
protected:
    SizeMoveTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {
        TWndMethod old = form->WindowProc;
        // Notes a message before the form handles it and calls handler after, so a test's handler
        // has the last word on limits and rectangles the form has filled in. Repeats in a row are
        // recorded once in loop, while edges gets an entry for each WM_SIZING.
        form->WindowProc = [this, old](TMessage& m) {
            if (m.Msg == WM_ENTERSIZEMOVE || m.Msg == WM_EXITSIZEMOVE || m.Msg == WM_MOVING ||
                m.Msg == WM_SIZING)
                if (loop.empty() || loop.back() != m.Msg)
                    loop.push_back(m.Msg);
            if (m.Msg == WM_SIZING)
                edges.push_back(m.WParam);
            old(m);
            if (handler)
                handler(m);
        };
        form->Show();
    }

    // Presses the client at (50, 50), sends `command`, drags by `by` and releases.
    void DragWithCommand(WPARAM command, TPoint by) {
        // The press has given the form the mouse capture; it is let go before the command, so the
        // loop can take the mouse over.
        form->OnMouseDown = [this, command](TObject*, TMouseButton, TShiftState, int, int) {
            ReleaseCapture();
            form->Perform(WM_SYSCOMMAND, command, 0);
        };
        gui.MouseDown(form, {50, 50});
        form->OnMouseDown = nullptr;
        // Points stay relative to where the window was at the press.
        TPoint at{50 + by.X - (form->Left() - 100), 50 + by.Y - (form->Top() - 100)};
        gui.MouseMove(form, at);
        at = {50 + by.X - (form->Left() - 100), 50 + by.Y - (form->Top() - 100)};
        gui.MouseUp(form, at);
    }

    std::vector<UINT> loop;
    std::vector<WPARAM> edges;
    std::function<void(TMessage&)> handler;
};

struct TCommandCase {
    const char* name;
    WPARAM command;
    TRect bounds;  // after a drag by (40, 30)
    bool sized;    // WM_SIZING (else WM_MOVING) arrives
    WPARAM edge;   // its WParam
};

class SysCommandLoop : public SizeMoveTest, public ::testing::WithParamInterface<TCommandCase> {};

TEST_P(SysCommandLoop, StartsTheLoopTheCommandNames) {
    const TCommandCase& c = GetParam();
    DragWithCommand(c.command, {40, 30});
    EXPECT_EQ(form->BoundsRect(), c.bounds);
    EXPECT_FALSE(form->InSizeMove());
    // A command without an edge starts no loop, so unchanged bounds go with an empty message list.
    if (c.bounds == Bounds(100, 100, 300, 200)) {
        EXPECT_TRUE(loop.empty());
        return;
    }
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, c.sized ? WM_SIZING : WM_MOVING, WM_EXITSIZEMOVE}));
    if (c.sized) {
        // front() needs an entry, so the test stops here if none came.
        ASSERT_FALSE(edges.empty());
        EXPECT_EQ(edges.front(), c.edge);
    }
}

// The drag is (40, 30) in these cases. Sizing the top uses just the 30: the top goes to 130 and
// the height from 200 to 170.
INSTANTIATE_TEST_SUITE_P(
    Commands, SysCommandLoop,
    ::testing::Values(TCommandCase{"MoveByCaption", SC_MOVE | HTCAPTION, Bounds(140, 130, 300, 200), false,
                                   0},
                      TCommandCase{"DragMove", 0xF009, Bounds(140, 130, 300, 200), false, 0},
                      TCommandCase{"Move", SC_MOVE, Bounds(140, 130, 300, 200), false, 0},
                      TCommandCase{"SizeBottomRight", SC_SIZE | WMSZ_BOTTOMRIGHT, Bounds(100, 100, 340, 230),
                                   true, WMSZ_BOTTOMRIGHT},
                      TCommandCase{"SizeTop", SC_SIZE | WMSZ_TOP, Bounds(100, 130, 300, 170), true, WMSZ_TOP},
                      TCommandCase{"SizeWithoutEdge", SC_SIZE, Bounds(100, 100, 300, 200), false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeMoveTest, HandlersDecideTheRectangleAndTheLimits) {
    handler = [](TMessage& m) {
        if (m.Msg == WM_GETMINMAXINFO)
            reinterpret_cast<TMinMaxInfo*>(m.LParam)->ptMaxTrackSize = {320, 0};
        if (m.Msg == WM_SIZING)  // keeps the height a multiple of 50
            reinterpret_cast<TRect*>(m.LParam)->Bottom -= reinterpret_cast<TRect*>(m.LParam)->Height() % 50;
    };
    // The drag asks for 380 x 270. The limit cuts the width to 320 and leaves the height, as its
    // maximum is 0; the handler then takes 270 % 50 = 20 off, which gives 320 x 250.
    DragWithCommand(SC_SIZE | WMSZ_BOTTOMRIGHT, {80, 70});
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 320, 250));
    loop.clear();
    handler = [](TMessage& m) {
        if (m.Msg == WM_MOVING)  // a maximised form stays put
            *reinterpret_cast<TRect*>(m.LParam) = Bounds(100, 100, 320, 250);
    };
    // Writing the old rectangle back holds the form in place, but the loop still runs and sends
    // its messages.
    DragWithCommand(SC_MOVE | HTCAPTION, {40, 30});
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 320, 250));
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE}));
}

TEST_F(SizeMoveTest, AMoveWithoutTheButtonEndsTheLoop) {
    // The release went to another window: the next move finds no button.
    form->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    // No button was pressed, yet the loop is on until a mouse move arrives and shows that none is
    // held. It ends without a WM_MOVING, so the form stays where it was.
    EXPECT_TRUE(form->InSizeMove());
    gui.MouseMove(form, {60, 60});
    EXPECT_FALSE(form->InSizeMove());
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE}));
}

}  // namespace
}  // namespace corvane
