/*
 * Exercises the non-client band of controls: its size, its painting through window DCs, and the
 * mouse and cursor messages that hit codes select. Two test controls answer WM_NCHITTEST
 * themselves: one keeps a log of what then reaches its WndProc, the other puts a frame around Qt's
 * own editor. The tests place a control at a known spot on a form, drive the pointer in screen
 * coordinates through the harness, and compare messages, pixels or bounds. Three coordinate
 * systems meet here: the screen, the control's window with its band, and its client area.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// The band control with a button and an image in its caption with hit codes
// of their own, sizeable at its right edge and corner.
//
//   +------------------------------------+
//   | caption (HTCAPTION)   [img] [btn]   |  y 0..9: img 104 at x 60..69, button 6 at x 80..89
//   |  +------------------------------+  |
//   |  | client                       |  |
//   |  +------------------------------+  |
//   +------------------------------------+  right edge HTRIGHT, corner HTBOTTOMRIGHT
class TFramedControl : public TBandControl {
public:
    using TBandControl::TBandControl;
    std::vector<std::string> log;
    bool logging = false;

protected:
    // Answers the hit test first and returns, so a point with a code of its own doesn't reach the
    // base class. Other messages are logged before TBandControl handles them, which keeps the log
    // in order of arrival even if handling one sends another.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_NCHITTEST) {
            // LParam holds screen coordinates, while Hit compares against the window's own width
            // and height.
            m.Result = Hit(ScreenToWindow(PointFromLParam(m.LParam)));
            if (m.Result != 0)
                return;
        }
        if (logging) {
            if (m.Msg == WM_NCMOUSEMOVE || m.Msg == WM_NCLBUTTONDOWN || m.Msg == WM_NCLBUTTONUP)
                log.push_back(Name(m.Msg) + " " + std::to_string(m.WParam));
            if (m.Msg == WM_MOUSEMOVE || m.Msg == WM_LBUTTONDOWN)
                log.push_back(Name(m.Msg) + " " + std::to_string(GetXLParam(m.LParam)) + "," +
                              std::to_string(GetYLParam(m.LParam)));
            // The low word of WM_SETCURSOR's LParam is the hit code, so the log shows which code
            // the cursor was asked for.
            if (m.Msg == WM_SETCURSOR)
                log.push_back("cursor " + std::to_string(LoWord(m.LParam)));
        }
        TBandControl::WndProc(m);
    }

private:
    static std::string Name(UINT msg) {
        switch (msg) {
            case WM_NCMOUSEMOVE:
                return "ncmove";
            case WM_NCLBUTTONDOWN:
                return "ncdown";
            case WM_NCLBUTTONUP:
                return "ncup";
            case WM_MOUSEMOVE:
                return "move";
            default:
                return "down";
        }
    }
    TPoint ScreenToWindow(TPoint s) const {
        QPoint o = Widget()->mapToGlobal(QPoint(0, 0));
        return {s.X - o.x(), s.Y - o.y()};
    }
    LRESULT Hit(TPoint p) const {
        // The order matters because the zones overlap: on a 100 x 60 window (98, 58) also lies in
        // the right edge's 4 pixels, and (85, 5) also lies in the caption's rows. The special zone
        // has to be tested before the general one.
        if (p.X >= Width() - 4 && p.Y >= Height() - 4)
            return HTBOTTOMRIGHT;
        if (p.X >= Width() - 4)
            return HTRIGHT;
        if (p.Y < 10 && p.X >= 60 && p.X < 70)
            return 104;
        if (p.Y < 10 && p.X >= 80 && p.X < 90)
            return 6;
        if (p.Y < 10)
            return HTCAPTION;
        return 0;  // the platform's answer
    }
};

class NonClientTest : public TOneFormTest {
protected:
    // The borderless form at (100, 100) puts the control's window at (120, 130) on the screen,
    // with no frame of the form's to add in. Expected positions in the tests rest on this.
    NonClientTest() : TOneFormTest(Bounds(100, 100, 300, 200), bsNone) {
        form->Show();
        framed = AddControl<TFramedControl>(form);
        framed->SetBounds(20, 30, 100, 60);
    }
    // Reads the widget's present position, so a point has to be computed again after the control
    // has moved.
    TPoint Screen(TPoint window) const {
        QPoint o = framed->Widget()->mapToGlobal(QPoint(0, 0));
        return {o.x() + window.X, o.y() + window.Y};
    }
    TFramedControl* framed;
};

TEST_F(NonClientTest, TheClientAreaIsInsetAndChildrenLiveInIt) {
    // The band takes 4 pixels left, right and below and 10 above: 100 - 8 = 92 wide and 60 - 14 =
    // 46 high.
    EXPECT_EQ(framed->ClientRectInWindow(), Rect(4, 10, 96, 56));
    EXPECT_EQ(framed->ClientRect(), Rect(0, 0, 92, 46));
    // Form, control and band add up: 100 + 20 + 4 = 124 and 100 + 30 + 10 = 140.
    EXPECT_EQ(framed->ClientOrigin(), (TPoint{124, 140}));
    auto* inner = AddControl<TCustomControl>(framed);
    inner->SetAlign(alClient);
    EXPECT_EQ(inner->BoundsRect(), Rect(0, 0, 92, 46));
    EXPECT_EQ(inner->ClientOrigin(), (TPoint{124, 140}));
    framed->SetBounds(20, 30, 120, 80);  // sized: asked again
    EXPECT_EQ(framed->ClientRect(), Rect(0, 0, 112, 66));
    EXPECT_EQ(inner->BoundsRect(), Rect(0, 0, 112, 66));
}

TEST_F(NonClientTest, TheFrameIsPaintedThroughTheWindowDc) {
    QImage shot = gui.Render(form);
    // The shot is in the form's coordinates; less (20, 30) they are the control's, so (22, 32) is
    // its window point (2, 2) and (118, 88) is (98, 58).
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 22, 32), clLime);   // band
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 70, 35), clLime);   // caption
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 70, 60), clRed);    // client
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 118, 88), clLime);  // corner
    // Drawing through the window DC outside the frame's paint shows too.
    HDC dc = GetWindowDC(framed->Handle());
    TCanvas c;
    c.SetHandle(dc);
    c.Brush().SetColor(clBlue);
    c.FillRect(Rect(0, 0, 4, 4));
    // The canvas lets go of the DC before it is released, so it doesn't keep a handle that is
    // gone.
    c.SetHandle(nullptr);
    ReleaseDC(framed->Handle(), dc);
    // The band shows the drawing until something makes it invalid.
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 21, 31), clBlue);
    framed->Invalidate();
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 21, 31), clLime);
}

// The band is kept piece by piece (caption, sides, bottom): what window DCs
// drew, nested or one after another, shows on every side of it.
TEST_F(NonClientTest, EverySideOfTheBandKeepsWhatWindowDcsDrew) {
    gui.Render(form);
    auto fill = [this](HDC dc, TColor color, const TRect& r) {
        TCanvas c;
        c.SetHandle(dc);
        c.Brush().SetColor(color);
        c.FillRect(r);
        c.SetHandle(nullptr);
    };
    HDC outer = GetWindowDC(framed->Handle());
    // This fill reaches over the client area too, yet the client case below expects red: what a
    // window DC drew has to last in the band, not there.
    fill(outer, clBlue, Rect(0, 0, framed->Width(), framed->Height()));
    HDC inner = GetWindowDC(framed->Handle());
    // Released before the outer DC, the inner one must still win in its corner: window point (98,
    // 58) is (118, 88) in the shot, expected yellow.
    fill(inner, clYellow, Rect(90, 50, 100, 60));
    ReleaseDC(framed->Handle(), inner);
    ReleaseDC(framed->Handle(), outer);
    ReleaseDC(framed->Handle(), GetWindowDC(framed->Handle()));  // draws nothing
    const QImage shot = gui.Render(form);
    const struct {
        const char* where;
        int x, y;
        TColor color;
    } cases[] = {{"caption", 70, 31, clBlue}, {"left", 21, 60, clBlue},      {"right", 118, 60, clBlue},
                 {"bottom", 70, 88, clBlue},  {"corner", 118, 88, clYellow}, {"client", 70, 60, clRed}};
    for (const auto& c : cases)
        EXPECT_EQ(TGuiHarness::PixelAt(shot, c.x, c.y), c.color) << c.where;
}

struct TNcCase {
    const char* name;
    TPoint at;  // window point
    std::vector<std::string> log;
};

class NonClientMouse : public NonClientTest, public ::testing::WithParamInterface<TNcCase> {};

// Logging starts after the first move and stops before the release, so an expected list holds one
// move and one press, with a cursor message ahead of both.
TEST_P(NonClientMouse, HitCodesChooseTheMessages) {
    const TNcCase& c = GetParam();
    gui.MouseMoveOnScreen(Screen({50, 40}));  // in the client first
    framed->logging = true;
    gui.MouseMoveOnScreen(Screen(c.at));
    gui.MouseDownOnScreen(Screen(c.at));
    framed->logging = false;
    gui.MouseUpOnScreen(Screen(c.at));
    EXPECT_EQ(framed->log, c.log);
}

// Client positions are logged in client coordinates: window point (50, 40) less the band's (4, 10)
// is 46,30. At (1, 40) Hit gives 0, so the 18 is the platform's own answer, HTBORDER.
INSTANTIATE_TEST_SUITE_P(
    Points, NonClientMouse,
    ::testing::Values(TNcCase{"Client", {50, 40}, {"cursor 1", "move 46,30", "cursor 1", "down 46,30"}},
                      TNcCase{"Caption", {30, 5}, {"cursor 2", "ncmove 2", "cursor 2", "ncdown 2"}},
                      TNcCase{"Button", {85, 5}, {"cursor 6", "ncmove 6", "cursor 6", "ncdown 6"}},
                      TNcCase{"Image", {62, 2}, {"cursor 104", "ncmove 104", "cursor 104", "ncdown 104"}},
                      TNcCase{"Border", {1, 40}, {"cursor 18", "ncmove 18", "cursor 18", "ncdown 18"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NonClientTest, NonClientMessagesCarryTheScreenPoint) {
    TPoint seen;
    // The capture copies the old procedure before the assignment replaces it, so the hook can pass
    // messages on without calling itself.
    framed->WindowProc = [&, old = framed->WindowProc](TMessage& m) {
        if (m.Msg == WM_NCLBUTTONUP)
            seen = PointFromLParam(m.LParam);
        old(m);
    };
    gui.MouseDownOnScreen(Screen({85, 5}));
    gui.MouseUpOnScreen(Screen({85, 5}));
    EXPECT_EQ(seen, Screen({85, 5}));
}

TEST_F(NonClientTest, CursorFollowsTheHitCodeAndTheControlsCursor) {
    gui.MouseMoveOnScreen(Screen({98, 30}));
    EXPECT_EQ(framed->Widget()->cursor().shape(), Qt::SizeHorCursor);
    gui.MouseMoveOnScreen(Screen({98, 58}));
    EXPECT_EQ(framed->Widget()->cursor().shape(), Qt::SizeFDiagCursor);
    framed->SetCursor(crHandPoint);
    gui.MouseMoveOnScreen(Screen({50, 40}));
    EXPECT_EQ(framed->ClientWidget()->cursor().shape(), Qt::PointingHandCursor);
    // A hook answering WM_SETCURSOR decides instead.
    framed->WindowProc = [old = framed->WindowProc](TMessage& m) {
        if (m.Msg == WM_SETCURSOR) {
            // Returning without the old procedure leaves the cursor as it is, so the shape set
            // straight on the widget below has to survive the next move.
            m.Result = 1;
            return;
        }
        old(m);
    };
    framed->ClientWidget()->setCursor(Qt::WaitCursor);
    gui.MouseMoveOnScreen(Screen({51, 40}));
    EXPECT_EQ(framed->ClientWidget()->cursor().shape(), Qt::WaitCursor);
}

TEST_F(NonClientTest, CaptionMovesAndEdgesSizeAChildWithoutANestedLoop) {
    std::vector<UINT> loop;
    // Repeats in a row are recorded once, since the number of WM_MOVING and WM_SIZING messages may
    // follow the number of mouse moves. What counts is their order.
    framed->WindowProc = [&, old = framed->WindowProc](TMessage& m) {
        if (m.Msg == WM_ENTERSIZEMOVE || m.Msg == WM_EXITSIZEMOVE || m.Msg == WM_MOVING || m.Msg == WM_SIZING)
            if (loop.empty() || loop.back() != m.Msg)
                loop.push_back(m.Msg);
        if (m.Msg == WM_GETMINMAXINFO) {
            // The old procedure isn't called for this message, so the minimum stands as written
            // here.
            reinterpret_cast<TMinMaxInfo*>(m.LParam)->ptMinTrackSize = {50, 40};
            return;
        }
        old(m);
    };
    TPoint start = Screen({30, 5});
    gui.MouseDownOnScreen(start);
    gui.MouseMoveOnScreen({start.X + 15, start.Y + 7});
    // Offsets count from the press, not from the previous move: (20, 30) + (30, 10) gives the (50,
    // 40) expected below.
    gui.MouseMoveOnScreen({start.X + 30, start.Y + 10});
    gui.MouseUpOnScreen({start.X + 30, start.Y + 10});
    EXPECT_EQ(framed->BoundsRect(), Bounds(50, 40, 100, 60));
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE}));
    loop.clear();
    // The control has moved, so the corner's screen point is taken afresh.
    TPoint corner = Screen({98, 58});
    gui.MouseDownOnScreen(corner);
    gui.MouseMoveOnScreen({corner.X + 20, corner.Y + 5});
    gui.MouseMoveOnScreen({corner.X - 200, corner.Y - 200});  // stops at the minimum size
    gui.MouseUpOnScreen({corner.X - 200, corner.Y - 200});
    EXPECT_EQ(framed->BoundsRect(), Bounds(50, 40, 50, 40));
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_SIZING, WM_EXITSIZEMOVE}));
    EXPECT_EQ(TWindowSystem::Instance().SizeMoveControl(), nullptr);
}

// An edit whose frame is ours and whose text Qt's editor draws.
class TFramedEdit : public TEdit {
public:
    using TEdit::TEdit;
    std::vector<WPARAM> ncDowns;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_NCCALCSIZE) {
            // LParam points at a rectangle that comes in as the window and goes out as the client
            // area: 120 x 24 shrinks to 114 x 18 here and to 99 x 18 with the next line.
            reinterpret_cast<TRect*>(m.LParam)->Inflate(-3, -3);
            reinterpret_cast<TRect*>(m.LParam)->Right -= 15;  // room for the button
            return;
        }
        if (m.Msg == WM_NCHITTEST) {
            QPoint o = Widget()->mapToGlobal(QPoint(0, 0));
            int x = GetXLParam(m.LParam) - o.x();
            // 18 is the button's 15 plus the border's 3, so the strip starts where the client
            // ends, at x 102 of 120. Its height isn't looked at.
            if (x >= Width() - 18) {
                m.Result = 6;
                return;
            }
        }
        if (m.Msg == WM_NCLBUTTONDOWN)
            ncDowns.push_back(m.WParam);
        TEdit::WndProc(m);
    }
};

TEST_F(NonClientTest, AQtEditorGetsAFrameAndButtonHitCodes) {
    auto* edit = AddControl<TFramedEdit>(form);
    edit->SetBounds(10, 120, 120, 24);
    EXPECT_NE(edit->Widget(), edit->ClientWidget());
    EXPECT_EQ(edit->ClientWidget()->geometry(), QRect(3, 3, 99, 18));
    QPoint o = edit->Widget()->mapToGlobal(QPoint(0, 0));
    gui.MouseDownOnScreen({o.x() + 110, o.y() + 10});
    gui.MouseUpOnScreen({o.x() + 110, o.y() + 10});
    EXPECT_EQ(edit->ncDowns, (std::vector<WPARAM>{6}));
    // After the press on the button, typed text still has to reach the inner editor.
    edit->SetFocus();
    gui.Type(edit, "ok");
    EXPECT_EQ(edit->Text(), "ok");
}

}  // namespace
}  // namespace corvane
