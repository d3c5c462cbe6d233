/*
 * Drives forms through a GUI harness and checks what comes out: messages, bounds, window flags,
 * timer ticks and rendered pixels. The fixture supplies one form, not yet shown, which is the
 * application's main form; closing it ends the program, so tests that close or free a window
 * create a second one. Several tests save the form's WindowProc, put a lambda in its place and
 * hand on the messages they do not answer themselves. Mouse points are given in window
 * coordinates, and timers run on the harness's fake clock.
 */
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

class FormTest : public TOneFormTest {
protected:
    // Bounds takes left, top, width and height while Rect takes four edges, so this form spans 100
    // to 400 across and 100 to 300 down. The expected positions in the tests below are worked out
    // from these numbers.
    FormTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {}
};

TEST_F(FormTest, PlainFrameLeavesTheClientInsideTheNonClientBand) {
    // The band is 3 pixels at the left, right and bottom and 23 at the top; 297 - 3 gives the
    // client width of 294 checked next.
    EXPECT_EQ(form->ClientRectInWindow(), Rect(3, 23, 297, 197));
    EXPECT_EQ(form->ClientWidth(), 294);
    form->SetBorderStyle(bsNone);
    EXPECT_EQ(form->ClientRectInWindow(), Rect(0, 0, 300, 200));
}

TEST_F(FormTest, AHookedNonClientCalculationAndPaintReplaceThePlainOnes) {
    // The previous handler is copied out first, since the lambda replaces it and still needs it
    // for the messages it does not answer.
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_NCCALCSIZE) {
            // LParam carries a pointer to the rectangle, which comes in as the whole window and
            // leaves as the client: 300 - 5 = 295 and 200 - 8 = 192. Returning without calling old
            // keeps the plain band from being taken off as well.
            auto* r = reinterpret_cast<TRect*>(m.LParam);
            r->Left += 5;
            r->Top += 30;
            r->Right -= 5;
            r->Bottom -= 8;
            return;
        }
        if (m.Msg == WM_NCPAINT) {
            HDC dc = GetWindowDC(form->Handle());
            TCanvas c;
            c.SetHandle(dc);
            c.Brush().SetColor(clLime);
            c.FillRect(Rect(0, 0, 300, 200));
            // The canvas lets go of the DC before it is released, so it never holds a handle that
            // is no longer valid.
            c.SetHandle(nullptr);
            ReleaseDC(form->Handle(), dc);
            return;
        }
        old(m);
    };
    // The zeros are ignored because of the two NO flags; SWP_FRAMECHANGED is what makes the form
    // work out its client area again, now through the hook.
    SetWindowPos(form->Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    EXPECT_EQ(form->ClientRectInWindow(), Rect(5, 30, 295, 192));
    form->SetColor(clBlue);
    form->Show();
    QImage shot = gui.RenderWindow(form);
    // The hook fills the full 300 by 200, yet the client must still come out blue: the two lime
    // points lie in the band, left of x 5 and above y 30, and the last point lies inside the
    // client.
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 2, 2), clLime);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 150, 10), clLime);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 150, 100), clBlue);
}

// One press and drag on the fixture's form, with the hit code it should give and the bounds it
// should leave.
struct THitCase {
    const char* name;
    TPoint at;     // window point pressed
    int hit;       // expected hit-test code
    TPoint drag;   // mouse movement
    TRect bounds;  // expected bounds after the drag
};

class HitTestMoveSize : public FormTest, public ::testing::WithParamInterface<THitCase> {};

TEST_P(HitTestMoveSize, FallbackLoopMovesAndSizesTheForm) {
    const THitCase& c = GetParam();
    form->Show();
    // The hit test takes screen coordinates, so the window point is shifted by the form's
    // position: the Caption point (100, 10) is sent as (200, 110).
    int hit = static_cast<int>(SendMessage(form->Handle(), WM_NCHITTEST, 0,
                                           MakeLParam(form->Left() + c.at.X, form->Top() + c.at.Y)));
    EXPECT_EQ(hit, c.hit);
    std::vector<UINT> loop;
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        // A run of equal messages is kept as one entry, so the check below covers the order of the
        // loop and not how many steps the drag was split into.
        if (m.Msg == WM_ENTERSIZEMOVE || m.Msg == WM_EXITSIZEMOVE || m.Msg == WM_MOVING || m.Msg == WM_SIZING)
            if (loop.empty() || loop.back() != m.Msg)
                loop.push_back(m.Msg);
        old(m);
    };
    gui.MouseMoveAt(form, c.at);
    gui.MouseDownAt(form, c.at);
    EXPECT_TRUE(form->InSizeMove());
    // Stopping halfway shows that a drag made of several moves adds up to the same result as a
    // single one.
    gui.MouseMoveAt(form, {c.at.X + c.drag.X / 2, c.at.Y + c.drag.Y / 2});
    // The window moved under the mouse: later points are given in the old
    // window's coordinates by keeping them relative to the start.
    TPoint end{c.at.X + c.drag.X, c.at.Y + c.drag.Y};
    // Caption as an example: the half step of (20, 12) puts the form at (120, 112), so the end
    // point (140, 35) is passed as (120, 23). Once the form is at (140, 125), the release is
    // passed as (100, 10), the point first pressed. Without this the movement of the window would
    // be counted twice.
    int dx = form->Left() - 100, dy = form->Top() - 100;
    gui.MouseMoveAt(form, {end.X - dx, end.Y - dy});
    dx = form->Left() - 100;
    dy = form->Top() - 100;
    gui.MouseUpAt(form, {end.X - dx, end.Y - dy});
    EXPECT_FALSE(form->InSizeMove());
    EXPECT_EQ(form->BoundsRect(), c.bounds);
    // Of the hit codes tested, the caption alone moves the form; the edges and corners size it.
    UINT step = c.hit == HTCAPTION ? WM_MOVING : WM_SIZING;
    EXPECT_EQ(loop, (std::vector<UINT>{WM_ENTERSIZEMOVE, step, WM_EXITSIZEMOVE}));
}

// Dragging a left or top edge keeps the opposite edge in place: Left by 20 gives left 120 and
// width 280, with the right edge still at 400. BottomRightClamped asks for a width of 300 - 400 =
// -100 and a height of -200, and stops at 24 by 24.
INSTANTIATE_TEST_SUITE_P(
    Codes, HitTestMoveSize,
    ::testing::Values(
        THitCase{"Caption", {100, 10}, HTCAPTION, {40, 25}, Bounds(140, 125, 300, 200)},
        THitCase{"Right", {299, 100}, HTRIGHT, {50, 0}, Bounds(100, 100, 350, 200)},
        THitCase{"Bottom", {150, 199}, HTBOTTOM, {0, -30}, Bounds(100, 100, 300, 170)},
        THitCase{"Left", {0, 100}, HTLEFT, {20, 0}, Bounds(120, 100, 280, 200)},
        THitCase{"TopLeft", {1, 1}, HTTOPLEFT, {-10, -20}, Bounds(90, 80, 310, 220)},
        THitCase{"BottomRightClamped", {299, 199}, HTBOTTOMRIGHT, {-400, -400}, Bounds(100, 100, 24, 24)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ASkinHitTestAndMinimumTrackSizeDriveTheLoop) {
    TWndMethod old = form->WindowProc;
    // The hook captures this by reference, so clearing it later gives the form its own hit testing
    // back without another hook.
    bool wholeWindowIsCaption = true;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_NCHITTEST && wholeWindowIsCaption) {  // the whole window drags by its caption
            m.Result = HTCAPTION;
            return;
        }
        old(m);
    };
    form->Show();
    // Client points are hit-tested too, so a press anywhere starts the move.
    gui.MouseDownAt(form, {150, 100});
    EXPECT_TRUE(form->InSizeMove());
    gui.MouseUpAt(form, {150, 100});
    EXPECT_FALSE(form->InSizeMove());
    // A press and release on the same point enters and leaves the loop but must not shift the
    // form.
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    // The platform idiom: a client press that starts the move itself.
    wholeWindowIsCaption = false;
    // The capture taken by the press is given up first, so that the move loop can take the mouse
    // for itself. The form then follows the one mouse move, by 10 and 5, to (110, 105).
    form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        ReleaseCapture();
        form->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    };
    gui.MouseDownAt(form, {150, 100});
    gui.MouseMoveAt(form, {160, 105});
    gui.MouseUpAt(form, {160, 105});
    EXPECT_EQ(form->BoundsRect(), Bounds(110, 105, 300, 200));
}

TEST_F(FormTest, CaptionCloseButtonAndDoubleClickMaximise) {
    form->Show();
    gui.DoubleClickAt(form, {100, 10});
    EXPECT_EQ(form->WindowState(), wsMaximized);
    // The second double click finds the form maximised and must bring back the exact bounds it had
    // before.
    gui.DoubleClickAt(form, {100, 10});
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 200));
    auto* other = gui.App().CreateForm<TForm>();  // the main form stays
    other->SetBounds(0, 0, 200, 100);
    other->Show();
    // The point is 10 pixels in from the right edge of the 200 wide form and inside its top band,
    // where the close button sits. With no OnClose assigned, closing just hides the form.
    gui.MouseDownAt(other, {190, 10});
    gui.MouseUpAt(other, {190, 10});
    EXPECT_FALSE(other->Visible());
}

TEST_F(FormTest, CloseAsksCloseQueryAndOnCloseDecides) {
    auto* dialog = gui.App().CreateForm<TForm>();
    std::vector<std::string> events;
    bool allow = false;
    TCloseAction action = caHide;
    // The two handlers read allow and action by reference, so each Close below can be given a
    // different answer without assigning them again.
    dialog->OnCloseQuery = [&](TObject*, bool& can) {
        events.push_back("query");
        can = allow;
    };
    dialog->OnClose = [&](TObject*, TCloseAction& a) {
        events.push_back("close");
        a = action;
    };
    dialog->OnDestroy = [&](TObject*) { events.push_back("destroy"); };
    dialog->Show();
    // The query refuses, so OnClose is not reached: this call adds just "query" to the events.
    dialog->Close();
    EXPECT_TRUE(dialog->Visible());
    allow = true;
    // The query now agrees and OnClose runs, but caNone leaves the form on screen.
    action = caNone;
    dialog->Close();
    EXPECT_TRUE(dialog->Visible());
    action = caFree;
    dialog->Close();
    // No "destroy" yet: caFree puts off the freeing, so the form outlives its own Close call.
    // After the messages are processed, dialog must not be used again.
    EXPECT_EQ(events, (std::vector<std::string>{"query", "query", "close", "query", "close"}));
    gui.ProcessMessages();  // Release frees it from the loop
    EXPECT_EQ(events.back(), "destroy");
    EXPECT_EQ(gui.App().ComponentCount(), 2);  // the screen and the main form
}

TEST_F(FormTest, ClosingTheMainFormEndsTheApplication) {
    form->Show();
    form->Close();
    EXPECT_TRUE(gui.App().Terminated());
}

// A way to end a modal dialog, and the value ShowModal should return for it.
struct TModalCase {
    const char* name;
    std::function<void(TForm*)> act;
    TModalResult expected;
};

class ShowModalTest : public FormTest, public ::testing::WithParamInterface<TModalCase> {};

TEST_P(ShowModalTest, ReturnsTheModalResult) {
    auto* dialog = gui.App().CreateForm<TForm>();
    const auto& act = GetParam().act;
    // The zero timer puts act off until the event loop turns, so it runs inside the modal loop and
    // not in the middle of the show. The references stay valid because ShowModal does not return
    // before the dialog ends.
    dialog->OnShow = [&](TObject*) { QTimer::singleShot(0, [&] { act(dialog); }); };
    EXPECT_EQ(dialog->ShowModal(), GetParam().expected);
    // A finished dialog is hidden and no longer modal, but still exists; the application goes on
    // owning it.
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
}

INSTANTIATE_TEST_SUITE_P(Results, ShowModalTest,
                         ::testing::Values(TModalCase{"Ok", [](TForm* f) { f->SetModalResult(mrOk); }, mrOk},
                                           TModalCase{"Close", [](TForm* f) { f->Close(); }, mrCancel},
                                           TModalCase{"PostedYes",
                                                      [](TForm* f) {
                                                          // The old handler is captured by value: the posted
                                                          // message arrives after this function has returned,
                                                          // when a reference to a local would be dead.
                                                          f->WindowProc = [f,
                                                                           old = f->WindowProc](TMessage& m) {
                                                              if (m.Msg == WM_USER)
                                                                  f->SetModalResult(mrYes);
                                                              old(m);
                                                          };
                                                          // Posting and not sending proves that the modal loop
                                                          // delivers queued window messages too.
                                                          PostMessage(f->Handle(), WM_USER, 0, 0);
                                                      },
                                                      mrYes}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, ShowModalOfAVisibleFormIsRefused) {
    form->Show();
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

// A hidden form keeps no surface of its size (the login window stays hidden
// for the program's life); shown again, it is painted whole into a new one.
TEST_F(FormTest, AHiddenFormKeepsNoSurfaceAndIsPaintedWholeWhenShownAgain) {
    // Without a border the client fills the window, so the corner pixels read below show the
    // form's own colour.
    form->SetBorderStyle(bsNone);
    form->SetColor(clBlue);
    form->Show();
    // The store is asked for afresh at each use, because hiding and showing the form may change
    // it.
    const auto store = [&] { return form->Widget()->backingStore(); };
    const QSize whole(form->Width(), form->Height());
    // The surface gets its size as events are handled, not within Show, so the test waits for it,
    // for up to five seconds.
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return store() && store()->size() == whole; }, 5000));
    form->Hide();
    // The bound is on the area, fewer than 16 pixels, so a tiny leftover surface passes but one of
    // the form's size does not.
    EXPECT_LT(store()->size().width() * store()->size().height(), 16);
    // The colour changes while the form is hidden, so pixels left from the first show could not
    // pass for a new painting.
    form->SetColor(clLime);
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return store()->size() == whole; }, 5000));
    // The cast gives null unless the surface is an image in memory, and the assertion then ends
    // the test before any pixel is read.
    const auto* shownImage = dynamic_cast<const QImage*>(store()->paintDevice());
    ASSERT_TRUE(shownImage);
    const QImage& shown = *shownImage;
    ASSERT_EQ(shown.size(), whole);
    // Qt::green is full green, the same colour as clLime. Points near opposite corners show that
    // the painting covered the whole surface.
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(whole.width() - 5, whole.height() - 5)), QColor(Qt::green));
}

// The background between controls is written straight into the shown
// window's pixels: the same pixels a grab paints through the painter, for a
// whole repaint and for one that cuts across a control.
TEST_F(FormTest, TheBackgroundBetweenControlsIsShownAsAGrabPaintsIt) {
    form->SetColor(clTeal);
    for (int i = 0; i < 6; ++i) {
        auto* panel = new TPanel(form);
        panel->SetParent(form);
        // Three columns and two rows with 10 pixel gaps; panel 4, for instance, starts at 6 + 95 =
        // 101 across and 6 + 85 = 91 down.
        panel->SetBoundsRect(Bounds(6 + (i % 3) * 95, 6 + (i / 3) * 85, 85, 75));
        panel->SetCaption("");
        panel->SetColor(clYellow);
    }
    form->Show();
    // The backing store belongs to the top-level widget, so that is the one asked for it and
    // grabbed.
    QWidget* window = form->Widget()->window();
    const QSize whole(form->Width(), form->Height());
    const auto shown = [&] { return dynamic_cast<const QImage*>(window->backingStore()->paintDevice()); };
    ASSERT_TRUE(gui.ProcessEventsUntil(
        [&] { return window->backingStore() && shown() && shown()->size() == whole; }, 5000));
    const auto expectAsGrabbed = [&](const char* what) {
        // The grab is converted to the surface's own format, so a difference in the comparison
        // comes from the painting and not from how colours are stored.
        const QImage grabbed = window->grab().toImage().convertToFormat(shown()->format());
        ASSERT_EQ(grabbed.size(), whole) << what;
        int differing = 0;
        // Differences are counted and reported once, which keeps a bad repaint from printing a
        // failure for each pixel.
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += shown()->pixel(x, y) != grabbed.pixel(x, y);
        EXPECT_EQ(differing, 0) << what;
        // Two equal but wrong pictures would pass the count, so one background point is checked by
        // colour. The lower panels end at 23 + 166 = 189 and the client at 197; the point at y 192
        // lies in the strip between them.
        EXPECT_EQ(TGuiHarness::PixelAt(*shown(), whole.width() / 2, whole.height() - 8), clTeal) << what;
    };
    form->Repaint();
    expectAsGrabbed("whole");
    // This covers 50 to 170 across and 50 to 110 down in the client: parts of four panels and the
    // gaps where they meet.
    form->InvalidateRect(Bounds(50, 50, 120, 60));
    form->Update();
    expectAsGrabbed("part");
}

TEST_F(FormTest, WindowTimersByIdOnTheFakeClock) {
    std::vector<std::string> ticks;
    TWndMethod old = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_TIMER) {
            // A tick is noted as id@time on the fake clock, which makes the order and the moments
            // exact.
            ticks.push_back(std::to_string(m.WParam) + "@" + std::to_string(gui.Clock().TickCount()));
            if (m.WParam == 2)
                KillTimer(form->Handle(), 2);  // a one-shot
        }
        old(m);
    };
    EXPECT_EQ(SetTimer(form->Handle(), 1, 100), 1u);
    EXPECT_EQ(SetTimer(form->Handle(), 2, 250), 2u);
    EXPECT_EQ(SetTimer(form->Handle(), 3, 1), 3u);  // raised to the platform's minimum of 10 ms
    // Timer 3 is stopped before the clock moves, so it leaves no ticks in the list below.
    KillTimer(form->Handle(), 3);
    gui.Advance(99);
    EXPECT_TRUE(ticks.empty());
    // 99 + 201 brings the clock to 300 in one go. The ticks must still come in order of their due
    // times, with timer 2 between the second and third of timer 1, and must stop for timer 2 after
    // it kills itself in the handler.
    gui.Advance(201);
    EXPECT_EQ(ticks, (std::vector<std::string>{"1@100", "1@200", "2@250", "1@300"}));
    SetTimer(form->Handle(), 1, 50);  // restarting an id keeps one timer with the new interval
    gui.Advance(50);
    EXPECT_EQ(ticks.back(), "1@350");
    // The handle belongs to no window; the call answers 0, the sign of failure, instead of an id.
    EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x4), 1, 10), 0u);
}

TEST_F(FormTest, TimersOfAFreedWindowStopAndTTimerFollowsEnabled) {
    auto* other = gui.App().CreateForm<TForm>();
    SetTimer(other->Handle(), 7, 10);
    other->Free();
    // The 100 ms would have held ten ticks of the 10 ms timer.
    gui.Advance(100);  // nothing delivered to the freed form
    auto* timer = new TTimer(form);
    timer->SetInterval(40);
    int fired = 0;
    timer->OnTimer = [&](TObject*) { ++fired; };
    // The timer runs without SetEnabled being called, so it starts out enabled: 120 / 40 gives 3
    // ticks.
    gui.Advance(120);
    EXPECT_EQ(fired, 3);
    timer->SetEnabled(false);
    gui.Advance(120);
    EXPECT_EQ(fired, 3);
    timer->SetEnabled(true);
    // Enabling starts a full new interval: nothing at 39 ms, and the tick at 40.
    gui.Advance(39);
    EXPECT_EQ(fired, 3);
    gui.Advance(1);
    EXPECT_EQ(fired, 4);
}

TEST_F(FormTest, RegionFromRectanglesInAnyOrderShapesTheWindow) {
    form->SetBorderStyle(bsNone);
    form->Show();
    // A shape as a mask gives it: the middle first, then one run per row of
    // the strips around it (the top corners cut).
    std::vector<TRect> rects{Rect(3, 3, 97, 57), Rect(2, 0, 98, 1), Rect(1, 1, 99, 2), Rect(0, 2, 100, 3)};
    // Right and bottom edges are exclusive, so the runs at 0 to 3 and 97 to 100 meet the middle
    // block with no gap or overlap. They come after the block that spans the same rows, so the
    // list is not sorted from top to bottom.
    for (int y = 3; y < 57; ++y) {
        rects.push_back(Rect(0, y, 3, y + 1));
        rects.push_back(Rect(97, y, 100, y + 1));
    }
    for (int y = 57; y < 60; ++y)
        rects.push_back(Rect(0, y, 100, y + 1));
    HRGN region = CreateRegionFromRects(rects);
    EXPECT_TRUE(SetWindowRgn(form->Handle(), region, true));
    const QRegion mask = form->Widget()->mask();
    for (QPoint p :
         {QPoint(50, 1), QPoint(1, 30), QPoint(98, 30), QPoint(50, 58), QPoint(50, 30), QPoint(3, 30)})
        EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
    // Row 0 starts at x 2 and row 1 ends before x 99, so both points fall in the cut corners,
    // although the bounding box covers them.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(99, 1)));
    EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 100, 60));
    // What shows is the shape: the strips are painted, the cut corner not.
    const QImage shot = gui.RenderWindow(form);
    // PixelAt gives 0 where nothing was painted, so any other value shows that the form's
    // background reached the strip.
    EXPECT_NE(TGuiHarness::PixelAt(shot, 50, 1), 0);
    EXPECT_NE(TGuiHarness::PixelAt(shot, 1, 30), 0);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 0, 0), 0);
}

TEST_F(FormTest, RegionsAndOpacityReachTheWindow) {
    form->SetBorderStyle(bsNone);
    form->Show();
    HRGN region = CreateRectRgn(0, 0, 300, 200);
    HRGN corner = CreateRectRgn(0, 0, 10, 10);
    // Taking a corner off leaves a shape that is no longer one rectangle, hence COMPLEXREGION. The
    // result goes back into region, which is also the first source.
    EXPECT_EQ(CombineRgn(region, region, corner, RGN_DIFF), COMPLEXREGION);
    DeleteObject(corner);
    // By the platform's rule the window takes over the region it is given, so only corner is
    // deleted here.
    EXPECT_TRUE(SetWindowRgn(form->Handle(), region, true));
    EXPECT_TRUE(form->Widget()->mask().contains(QPoint(50, 50)));
    EXPECT_FALSE(form->Widget()->mask().contains(QPoint(5, 5)));
    // GetWindowRgn fills an existing region, so an empty one is made first; TRegionPtr holds this
    // copy.
    TRegionPtr copy(CreateRectRgn(0, 0, 0, 0));
    EXPECT_TRUE(GetWindowRgn(form->Handle(), copy.get()));
    EXPECT_FALSE(PtInRegion(copy.get(), 5, 5));
    // A null region removes the shape. An empty mask then means an unshaped window, not an
    // invisible one.
    SetWindowRgn(form->Handle(), nullptr, true);
    EXPECT_TRUE(form->Widget()->mask().isEmpty());

    EXPECT_TRUE(SetLayeredWindowAlpha(form->Handle(), 128));
    EXPECT_EQ(GetLayeredWindowAlpha(form->Handle()), 128);
    // The tolerance allows for rounding where opacity is stored; 0.01 is a little over two alpha
    // steps of 1/255.
    EXPECT_NEAR(form->Widget()->windowOpacity(), 128 / 255.0, 0.01);
}

TEST_F(FormTest, PerPixelTranslucentWindowShowsOnlyItsImage) {
    auto* layer = gui.App().CreateForm<TForm>();
    layer->SetBorderStyle(bsNone);
    TPixelImage image(20, 10, 32);
    // Just the left half is filled. The right half keeps the image's initial pixels, and the last
    // check expects those to be fully transparent.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            image.SetPixel(x, y, 0xFF0000FFu);  // opaque red (premultiplied)
    layer->Show();
    // The call also places and sizes the window: it goes to (5, 6) and takes the image's 20 by 10.
    ASSERT_TRUE(UpdateLayeredWindow(layer->Handle(), image, {5, 6}, 255));
    EXPECT_EQ(layer->BoundsRect(), Bounds(5, 6, 20, 10));
    QImage shot = gui.RenderWindow(layer);
    EXPECT_EQ(qAlpha(shot.pixel(3, 3)), 255);
    EXPECT_EQ(TGuiHarness::PixelAt(shot, 3, 3), clRed);
    EXPECT_EQ(qAlpha(shot.pixel(15, 3)), 0);
}

struct TOwnerCase {
    const char* name;
    int owner;                 // 0: none given, 1: the desktop, 2: another form
    int expectedTransientFor;  // 0: no window, 1: the main form, 2: the other form
};

class OwnerWindowTest : public FormTest, public ::testing::WithParamInterface<TOwnerCase> {};

TEST_P(OwnerWindowTest, DecidesWhichWindowTheFormStaysAbove) {
    auto* room = gui.App().CreateForm<TForm>();
    auto* dialog = gui.App().CreateForm<TForm>();
    const TOwnerCase& c = GetParam();
    if (c.owner == 1)
        dialog->SetOwnerWindow(GetDesktopWindow());
    else if (c.owner == 2)
        dialog->SetOwnerWindow(room->Handle());
    dialog->Show();
    // The handles are read after Show because a Qt widget has no window handle until its native
    // window is created.
    QWindow* expected = c.expectedTransientFor == 1   ? form->Widget()->windowHandle()
                        : c.expectedTransientFor == 2 ? room->Widget()->windowHandle()
                                                      : nullptr;
    // Asserted, not merely expected, as the next line goes through this pointer.
    ASSERT_NE(dialog->Widget()->windowHandle(), nullptr);
    EXPECT_EQ(dialog->Widget()->windowHandle()->transientParent(), expected);
    // The main form itself has no owner, whatever it says.
    form->Show();
    EXPECT_EQ(form->Widget()->windowHandle()->transientParent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Owners, OwnerWindowTest,
                         ::testing::Values(TOwnerCase{"MainFormByDefault", 0, 1},
                                           TOwnerCase{"DesktopForATaskBarEntry", 1, 0},
                                           TOwnerCase{"AnotherForm", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, FormStyleBorderStyleAndTaskBarChooseTheWindowKind) {
    auto flags = [&] { return form->Widget()->windowFlags(); };
    // The form is frameless to the window system even with its default border, since it draws its
    // own caption and edges.
    EXPECT_TRUE(flags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(flags() & Qt::WindowStaysOnTopHint);
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(flags() & Qt::WindowStaysOnTopHint);
    // Qt::Tool is made of several bits and shares one with every ordinary window, so the masked
    // value is compared with the whole of it; a plain truth test would pass for either kind.
    EXPECT_NE(flags() & Qt::Tool, Qt::Tool);
    form->SetBorderStyle(bsToolWindow);
    EXPECT_EQ(flags() & Qt::Tool, Qt::Tool);
    // The tool window border is taken away first, so the Tool flag checked next can come only from
    // the task bar setting.
    form->SetBorderStyle(bsSizeable);
    form->SetShowInTaskBar(false);
    EXPECT_EQ(flags() & Qt::Tool, Qt::Tool);
    EXPECT_TRUE(flags() & Qt::WindowStaysOnTopHint);
}

TEST_F(FormTest, PositionPlacesTheFormOnItsFirstShowOnly) {
    TRect work = Screen->WorkAreaRect();
    ASSERT_FALSE(work.IsEmpty());
    form->SetPosition(poScreenCenter);
    form->Show();
    EXPECT_EQ(form->BoundsRect(),
              Bounds(work.Left + (work.Width() - 300) / 2, work.Top + (work.Height() - 200) / 2, 300, 200));
    // The form passed to the constructor is the one poOwnerFormCenter centres on: (300 - 100) / 2
    // = 100 and (200 - 50) / 2 = 75 from its corner.
    auto* dialog = new TForm(form);
    dialog->SetBounds(0, 0, 100, 50);
    dialog->SetPosition(poOwnerFormCenter);
    dialog->Show();
    EXPECT_EQ(dialog->Left(), form->Left() + 100);
    EXPECT_EQ(dialog->Top(), form->Top() + 75);
    dialog->Hide();
    dialog->SetLeft(7);
    dialog->Show();  // placed once: later shows keep where it was put
    EXPECT_EQ(dialog->Left(), 7);
}

TEST_F(FormTest, ScreenKnowsTheFormsTheActiveOneAndTheMonitors) {
    auto* other = gui.App().CreateForm<TForm>();
    ASSERT_EQ(Screen->FormCount(), 2);
    EXPECT_EQ(Screen->Forms(0), form);
    EXPECT_EQ(Screen->Forms(1), other);
    auto* edit = new TCustomControl(other);
    edit->SetParent(other);
    other->Show();
    edit->SetFocus();
    // Activation is sent by hand, so the result does not hang on the window system giving the form
    // the focus.
    SendMessage(other->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(Screen->ActiveForm(), other);
    EXPECT_EQ(Screen->ActiveControl(), edit);
    // Freeing the active form must also clear it from Screen, or ActiveForm would point at freed
    // memory.
    other->Free();
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_EQ(Screen->ActiveForm(), nullptr);
    ASSERT_GE(Screen->MonitorCount(), 1);
    TMonitor primary = Screen->MonitorFromPoint({-5000, -5000});  // on no monitor: the primary one
    EXPECT_TRUE(primary.Primary);
    EXPECT_EQ(primary.WorkareaRect, Screen->WorkAreaRect());
    EXPECT_EQ(Screen->Width(), primary.BoundsRect.Width());
}

// A form whose stored description assigns OnCreate, as the designer's would.
class TCreatedForm : public TForm {
public:
    // OnCreate is assigned before the size is set. Seeing 123 in it shows that it runs after the
    // constructor and not along the way, when the width would still be another.
    explicit TCreatedForm(TComponent* owner) : TForm(owner) {
        OnCreate = [this](TObject*) { widthAtCreate = Width(); };
        SetBounds(0, 0, 123, 45);
    }
    int widthAtCreate = 0;
};

TEST_F(FormTest, RunShowsTheMainFormAndReturnsWhenTerminated) {
    auto* created = gui.App().CreateForm<TCreatedForm>();
    EXPECT_EQ(created->widthAtCreate, 123);  // OnCreate once the form is whole
    EXPECT_EQ(gui.App().MainForm(), form);   // the first form stays the main one
    std::vector<std::string> events;
    form->OnShow = [&](TObject*) {
        events.push_back("show");
        // Posted during the show, the message waits in the queue until the loop in Run picks it
        // up. Run must therefore both show the form and deliver messages for the test to end.
        PostMessage(form->Handle(), WM_USER, 0, 0);
    };
    form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
        if (m.Msg == WM_USER) {
            events.push_back("terminate");
            gui.App().Terminate();
        }
        old(m);
    };
    gui.App().Run();
    EXPECT_EQ(events, (std::vector<std::string>{"show", "terminate"}));
    // Terminate ends the loop but does not hide the form.
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormTest, BringToFrontRaisesWindowedControlsInTheirParent) {
    form->SetBorderStyle(bsNone);
    auto* back = AddControl<TCustomControl>(form);
    back->SetBounds(0, 0, 60, 60);
    back->SetColor(clRed);
    auto* front = AddControl<TCustomControl>(form);
    // The two squares overlap from 30 to 60 both ways, so the pixel at (40, 40) tells which one is
    // on top.
    front->SetBounds(30, 30, 60, 60);
    front->SetColor(clBlue);
    form->Show();
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 40, 40), clBlue);
    // Called through the base type, to show that a windowed control is raised even when the caller
    // knows it only as a TControl.
    TControl* asControl = back;
    asControl->BringToFront();
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 40, 40), clRed);
    // The order of Controls is the stacking order, from the back at index 0 to the front at the
    // last index.
    EXPECT_EQ(form->Controls(1), back);
    front->BringToFront();
    front->SendToBack();
    EXPECT_EQ(form->Controls(0), front);
    EXPECT_EQ(TGuiHarness::PixelAt(gui.Render(form), 40, 40), clRed);
}

TEST_F(FormTest, ActivationRaisesActivateAndDeactivate) {
    std::vector<std::string> events;
    form->OnActivate = [&](TObject*) { events.push_back("activate"); };
    form->OnDeactivate = [&](TObject*) { events.push_back("deactivate"); };
    SendMessage(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessage(form->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"activate", "deactivate"}));
    // Deactivation raises the event but leaves the form as Screen's active one.
    EXPECT_EQ(Screen->ActiveForm(), form);
}

}  // namespace
}  // namespace corvane
