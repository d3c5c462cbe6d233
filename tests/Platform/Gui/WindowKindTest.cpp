/*
 * Checks how controls behave as windows: what their creation styles make of them, which form stays
 * active, where mouse and key messages go, and how painting and erasing nest. A typical test shows
 * the form, adds styled controls, puts a logging WindowProc in front of the existing one, sends
 * input through `gui` and compares the log with the expected sequence. Each such procedure hands
 * on to the one it replaced, except for messages it means to answer itself. Many expected numbers
 * follow from the form's place on the screen at 100,100.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Edit.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// A control whose creation parameters a test chooses, as the library's
// drop-down lists, menus and hints choose theirs.
class TStyledControl : public TCustomControl {
public:
    TStyledControl(TComponent* owner, std::uint32_t style, std::uint32_t exStyle, std::uint32_t classStyle)
        : TCustomControl(owner), style_(style), exStyle_(exStyle), classStyle_(classStyle) {}
    std::vector<std::string> log;

protected:
    // The base class fills in its parameters first, and the test's bits then go on top of them.
    void CreateParams(TCreateParams& params) override {
        TCustomControl::CreateParams(params);
        // A pop-up's style replaces the base's style entirely, so no child bits are left beside
        // WS_POPUP. Any other style is only added, so passing 0 keeps the base's parameters as
        // they are.
        if (style_ & WS_POPUP)
            params.Style = style_;
        else
            params.Style |= style_;
        params.ExStyle |= exStyle_;
        params.WindowClass.style |= classStyle_;
    }
    void Paint() override {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(ClientRect());
    }

private:
    std::uint32_t style_, exStyle_, classStyle_;
};

// The form covers screen columns 100 to 399 and rows 100 to 299. With its border off, client point
// 10,20 is screen point 110,120; the capture and hit tests below depend on this.
class WindowKindTest : public TOneFormTest {
protected:
    WindowKindTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {}
};

// Style bits to create a control with, followed by what its widget must then be. `topmost` and
// `transparent` are compared for pop-ups only.
struct TKindCase {
    const char* name;
    std::uint32_t style, exStyle;
    bool popup, topmost, transparent;
};

class CreationStyles : public WindowKindTest, public ::testing::WithParamInterface<TKindCase> {};

TEST_P(CreationStyles, DecideWhatTheWindowIs) {
    const TKindCase& c = GetParam();
    form->Show();
    auto* panel = AddControl<TCustomControl>(form);
    panel->SetBounds(10, 10, 100, 100);
    auto* control = new TStyledControl(form, c.style, c.exStyle, 0);
    // One set of bounds serves both kinds: screen coordinates for a pop-up, panel coordinates for
    // a child. As a child it lies outside the 100 by 100 panel, yet still counts as visible,
    // because isVisible does not consider clipping.
    control->SetBounds(150, 160, 40, 30);
    control->SetParent(panel);  // whatever the parent, a pop-up is top-level
    QWidget* w = control->Widget();
    EXPECT_EQ(control->IsPopup(), c.popup);
    EXPECT_EQ(w->isWindow(), c.popup);
    if (c.popup) {
        // Screen coordinates, owned by the form, never activated or focused.
        EXPECT_EQ(w->geometry(), QRect(150, 160, 40, 30));
        // Stops the test here if there is no native window, since the next line dereferences it.
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), form->Widget()->windowHandle());
        EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_TRUE(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
        EXPECT_TRUE(w->windowFlags() & Qt::Tool);
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowStaysOnTopHint), c.topmost);
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowTransparentForInput), c.transparent);
        EXPECT_FALSE(control->CanFocus());
        EXPECT_EQ(control->ClientOrigin(), (TPoint{150, 160}));
    } else {
        EXPECT_EQ(w->parentWidget(), panel->ClientWidget());
        // The panel's 10,10 in the form plus the control's 150,160 in the panel gives 160,170 from
        // the form's client origin.
        EXPECT_EQ(control->ClientOrigin(),
                  (TPoint{form->ClientOrigin().X + 160, form->ClientOrigin().Y + 170}));
    }
    EXPECT_TRUE(w->isVisible());
    // Holds for both kinds: creating and showing the control must not take activation from the
    // form.
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

// The lambda turns each row's name into the last part of the test's name, as in
// Kinds/CreationStyles.DecideWhatTheWindowIs/Popup, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CreationStyles,
    ::testing::Values(TKindCase{"Child", WS_CHILD | WS_CLIPSIBLINGS, 0, false, false, false},
                      TKindCase{"Popup", WS_POPUP, WS_EX_TOOLWINDOW, true, false, false},
                      TKindCase{"TopmostPopup", WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                                true, true, false},
                      TKindCase{"TransparentPopup", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, true,
                                false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The pop-up gets the form as owner but no SetParent call. Ownership alone must be enough to make
// the form's window its transient parent.
TEST_F(WindowKindTest, AParentlessPopupShowsAndHwndTopmostKeepsItOnTop) {
    form->Show();
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, CS_SAVEBITS);
    popup->SetBounds(400, 300, 50, 20);
    popup->SetVisible(false);
    EXPECT_FALSE(popup->Widget()->isVisible());
    // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE. SWP_SHOWWINDOW must show the
    // widget although the control was set invisible, and SWP_NOACTIVATE leaves the form active.
    SetWindowPos(popup->Handle(), HwndTopmost(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    EXPECT_TRUE(popup->Widget()->isVisible());
    EXPECT_TRUE(popup->Widget()->isWindow());
    EXPECT_TRUE(popup->Widget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(popup->Widget()->windowHandle()->transientParent(), form->Widget()->windowHandle());
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    ShowWindow(popup->Handle(), SW_HIDE);
    EXPECT_FALSE(popup->Widget()->isVisible());
    // Shown by Show() while it never left the visible state.
    auto* again = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, 0);
    again->SetBounds(10, 10, 5, 5);
    again->Show();
    EXPECT_TRUE(again->Widget()->isVisible());
}

TEST_F(WindowKindTest, AHiddenPopupHasNoNativeWindowUntilItsFirstShowing) {
    // As a drop-down list that is never opened: no window of the window
    // system's, and at its first showing it is its form's like any pop-up.
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, 0);
    // Hidden before it gets a parent, so that taking the parent cannot already count as its first
    // showing.
    popup->SetVisible(false);
    popup->SetParent(form);
    popup->SetBounds(400, 300, 50, 20);
    EXPECT_EQ(popup->Widget()->windowHandle(), nullptr);
    form->Show();
    // Asked again because showing a form shows its controls too, and that must not give the hidden
    // pop-up a native window.
    EXPECT_EQ(popup->Widget()->windowHandle(), nullptr);
    popup->Show();
    ASSERT_NE(popup->Widget()->windowHandle(), nullptr);
    EXPECT_EQ(popup->Widget()->windowHandle()->transientParent(), form->Widget()->windowHandle());
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

TEST_F(WindowKindTest, ShowingAPopupFromAnActiveFormLeavesItActive) {
    std::vector<std::string> events;
    // Connected before the form is shown and expected to stay silent to the end, so a short loss
    // of activation fails the test even if the form is active again by the final checks.
    form->OnDeactivate = [&](TObject*) { events.push_back("deactivate"); };
    form->Show();
    auto* edit = AddControl<TEdit>(form);
    edit->SetFocus();
    gui.ProcessMessages();
    ASSERT_EQ(GetActiveWindow(), form->Handle());
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, 0);
    // These bounds lie over the form, so the click below goes to the pop-up and not to the form
    // under it.
    popup->SetBounds(120, 130, 60, 40);
    popup->SetParent(form);
    gui.ProcessMessages();  // whatever Qt does with the new window
    gui.Click(popup, {5, 5});
    gui.ProcessMessages();
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_TRUE(form->Active());
    // The press inside the pop-up must leave the keyboard focus in the edit as well as the form
    // active.
    EXPECT_EQ(GetFocus(), edit->Handle());
    EXPECT_TRUE(events.empty());
}

// `answer` is what the control replies to WM_MOUSEACTIVATE. The two flags give the expected
// effect: whether the form becomes active and whether the button press is still delivered.
struct TActivateCase {
    const char* name;
    LRESULT answer;
    bool activates;
    bool pressArrives;
};

class MouseActivateAnswers : public WindowKindTest, public ::testing::WithParamInterface<TActivateCase> {};

TEST_P(MouseActivateAnswers, DecideActivationAndWhetherThePressArrives) {
    const TActivateCase& c = GetParam();
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* other = gui.App().CreateForm<TForm>();
    other->SetBounds(500, 500, 50, 50);
    // Shown last, so it takes activation and the press below lands in a form that is not active,
    // which is when the question is asked.
    other->Show();
    ASSERT_EQ(GetActiveWindow(), other->Handle());
    auto* child = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    child->SetBounds(10, 10, 50, 50);
    std::vector<std::string> log;
    // The lambda is built before the assignment takes place, so `old` holds the procedure that was
    // installed until now. The other wrappers in these tests rely on the same order.
    child->WindowProc = [&, old = child->WindowProc](TMessage& m) {
        if (m.Msg == WM_MOUSEACTIVATE) {
            log.push_back("activate? hit " + std::to_string(LoWord(m.LParam)) + " msg " +
                          std::to_string(HiWord(m.LParam)));
            // WParam names the top-level form that would be activated, not the child that was
            // pressed.
            EXPECT_EQ(reinterpret_cast<HWND>(m.WParam), form->Handle());
            // Answered here without calling `old`, whose default handling would ask the parent
            // instead.
            m.Result = c.answer;
            return;
        }
        if (m.Msg == WM_LBUTTONDOWN)
            log.push_back("down");
        old(m);
    };
    gui.MouseDown(child, {5, 5});
    gui.MouseUp(child, {5, 5});
    // Hit 1 is HTCLIENT and message 513 is WM_LBUTTONDOWN. The question comes before the press, so
    // "down" can only follow it.
    std::vector<std::string> expected{"activate? hit 1 msg 513"};
    if (c.pressArrives)
        expected.push_back("down");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(GetActiveWindow(), c.activates ? form->Handle() : other->Handle());
    // Into the active window the platform asks nothing.
    log.clear();
    // Only the activating answers leave the form active. A second press must then arrive with no
    // question before it; with the other answers the form is still inactive, so this does not
    // apply.
    if (c.activates) {
        gui.MouseDown(child, {5, 5});
        gui.MouseUp(child, {5, 5});
        EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    }
}

// The four answers combine two independent choices, activate or not and deliver the press or not,
// and each combination appears once.
INSTANTIATE_TEST_SUITE_P(Answers, MouseActivateAnswers,
                         ::testing::Values(TActivateCase{"Activate", MA_ACTIVATE, true, true},
                                           TActivateCase{"ActivateAndEat", MA_ACTIVATEANDEAT, true, false},
                                           TActivateCase{"NoActivate", MA_NOACTIVATE, false, true},
                                           TActivateCase{"NoActivateAndEat", MA_NOACTIVATEANDEAT, false,
                                                         false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowKindTest, APopupIsAskedBeforeEveryPressAndTheParentAnswersForAChild) {
    form->Show();
    auto* popup = new TStyledControl(form, WS_POPUP | WS_CLIPCHILDREN, WS_EX_TOOLWINDOW, 0);
    popup->SetBounds(400, 100, 80, 80);
    popup->Show();
    auto* inner = AddControl<TStyledControl>(popup, 0u, 0u, 0u);
    inner->SetBounds(10, 10, 20, 20);
    int asked = 0;
    // Only the pop-up's procedure is replaced. `inner` keeps its default handling, which is how
    // its question reaches this counter.
    popup->WindowProc = [&, old = popup->WindowProc](TMessage& m) {
        if (m.Msg == WM_MOUSEACTIVATE) {
            ++asked;
            m.Result = MA_NOACTIVATE;
            return;
        }
        old(m);
    };
    gui.Click(inner, {2, 2});  // the child's default handling asks its parent
    gui.Click(popup, {50, 50});
    // One question per click, one passed up from the child and one from the pop-up's own area.
    // MA_NOACTIVATE leaves the pop-up inactive, so the first answer does not settle the second
    // press.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(GetActiveWindow(), form->Handle());
}

TEST_F(WindowKindTest, ActivationMovesBetweenFormsWithNcActivateThenActivate) {
    std::vector<std::string> log;
    // Logs both activation messages of a form and always passes them on, so the form's own
    // handling still runs. A plus or "on" means gaining activation, a minus or "off" losing it.
    auto record = [&log](TForm* f, const char* name) {
        f->WindowProc = [&log, name, old = f->WindowProc](TMessage& m) {
            if (m.Msg == WM_NCACTIVATE)
                log.push_back(std::string(name) + (m.WParam ? " nc+" : " nc-"));
            if (m.Msg == WM_ACTIVATE)
                log.push_back(std::string(name) + (m.WParam != WA_INACTIVE ? " on" : " off"));
            old(m);
        };
    };
    auto* second = gui.App().CreateForm<TForm>();
    record(form, "a");
    record(second, "b");
    form->Show();
    second->Show();
    SetActiveWindow(form->Handle());
    gui.ProcessMessages();  // Qt's late reports change nothing
    // Three moves in a row: showing a activates it, showing b moves activation to b, and
    // SetActiveWindow moves it back. The form losing activation gets both of its messages before
    // the other gets its first, and WM_NCACTIVATE precedes WM_ACTIVATE each time.
    EXPECT_EQ(log, (std::vector<std::string>{"a nc+", "a on", "a nc-", "a off", "b nc+", "b on", "b nc-",
                                             "b off", "a nc+", "a on"}));
    EXPECT_EQ(Screen->ActiveForm(), form);
    // Hiding a form that is not active changes nothing. When the last visible form is hidden too,
    // there is none left to activate and the active window becomes null.
    second->Hide();
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    form->Hide();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_FALSE(form->Active());
}

TEST_F(WindowKindTest, CaptureWorksAcrossAPopup) {
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* field = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    // Covers the whole client area, so its origin is screen point 100,100 as well.
    field->SetBounds(0, 0, 300, 200);
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, 0);
    popup->SetBounds(500, 100, 80, 80);
    popup->Show();
    std::vector<std::string> log;
    auto record = [&log](TControl* c, const char* name) {
        // The coordinates are read as signed 16-bit values. The -380 expected below would come out
        // as 65156 if read unsigned.
        c->WindowProc = [&log, name, old = c->WindowProc](TMessage& m) {
            if (m.Msg == WM_MOUSEMOVE || m.Msg == WM_LBUTTONUP)
                log.push_back(std::string(name) + (m.Msg == WM_MOUSEMOVE ? " move " : " up ") +
                              std::to_string(GetXLParam(m.LParam)) + "," +
                              std::to_string(GetYLParam(m.LParam)));
            old(m);
        };
    };
    record(field, "field");
    record(popup, "popup");
    // A press in the form, then the pointer over the pop-up: the field keeps it.
    gui.MouseDown(field, {10, 10});
    // Over the pop-up on screen, but reported to the field in its own coordinates: 510,110 less
    // 100,100 gives 410,10.
    gui.MouseMoveOnScreen({510, 110});
    gui.MouseUpOnScreen({510, 110});
    // The pop-up holds the capture while the pointer is over the form.
    SetCapture(popup->Handle());
    // Point 20,30 of the field is screen 120,130. Less the pop-up's origin 500,100 that is
    // -380,30, and it goes to the pop-up because it holds the capture.
    gui.MouseMove(field, {20, 30});
    ReleaseCapture();
    // With the capture released, the move goes to the window under the pointer again.
    gui.MouseMove(popup, {1, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"field move 410,10", "field up 410,10", "popup move -380,30",
                                             "popup move 1,2"}));
}

TEST_F(WindowKindTest, APopupHoldingTheCaptureGetsPressesOutsideAllOurWindows) {
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0);
    // As a menu: it keeps the capture it took across its own clicks.
    popup->SetControlStyle(popup->ControlStyle() & ~csCaptureMouse);
    popup->SetBounds(500, 100, 80, 80);
    popup->Show();
    std::vector<std::string> log;
    auto record = [&log](TControl* c, const char* name) {
        // Only presses are logged. The releases below are sent to complete each click and leave no
        // entry.
        c->WindowProc = [&log, name, old = c->WindowProc](TMessage& m) {
            if (m.Msg == WM_LBUTTONDOWN)
                log.push_back(std::string(name) + " down " + std::to_string(GetXLParam(m.LParam)) + "," +
                              std::to_string(GetYLParam(m.LParam)));
            old(m);
        };
    };
    record(form, "form");
    record(popup, "popup");
    SetCapture(popup->Handle());
    // Qt's grab: a real window system sends it the pointer's events anywhere.
    EXPECT_EQ(QWidget::mouseGrabber(), popup->Widget());
    gui.MouseDownOnScreen({40, 700});  // on no window of ours
    gui.MouseUpOnScreen({40, 700});
    gui.MouseDownOnScreen({700, 250});  // right of it and below
    gui.MouseUpOnScreen({700, 250});
    // The form lies under this point, yet the capture sends the press to the pop-up. The same
    // point after ReleaseCapture reaches the form.
    gui.MouseDownOnScreen({150, 150});  // over the form
    gui.MouseUpOnScreen({150, 150});
    ReleaseCapture();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    gui.MouseDownOnScreen({150, 150});
    gui.MouseUpOnScreen({150, 150});
    // Each pop-up entry is the screen point less 500,100: 40,700 gives -460,600, then 700,250
    // gives 200,150 and 150,150 gives -350,50. The last press is the form's, less 100,100.
    EXPECT_EQ(log, (std::vector<std::string>{"popup down -460,600", "popup down 200,150",
                                             "popup down -350,50", "form down 50,50"}));
    // The grab belongs to pop-ups only, and goes with the window.
    SetCapture(form->Handle());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    SetCapture(popup->Handle());
    // Freed while it still holds the capture: both Qt's grabber and the capture must be cleared,
    // or they would refer to a destroyed window.
    popup->Free();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}

// --- the pointer and the window under it --------------------------------------------

TEST_F(WindowKindTest, GetCursorPosFollowsThePointerOffOurWindows) {
    form->SetBorderStyle(bsNone);
    form->Show();
    gui.MouseMove(form, {10, 20});
    EXPECT_EQ(GetCursorPos(), (TPoint{110, 120}));
    // Moves the pointer without a mouse event for the form, so GetCursorPos must not simply repeat
    // the position of the last event, 110,120.
    gui.MovePointer({-40, 900});  // the pointer left: no event of ours says so
    EXPECT_EQ(GetCursorPos(), (TPoint{-40, 900}));
    EXPECT_EQ(WindowFromPoint(GetCursorPos()), nullptr);
}

TEST_F(WindowKindTest, WindowFromPointFindsTheChildMostWindowOnTop) {
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* panel = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    panel->SetBounds(0, 0, 100, 100);
    auto* inner = AddControl<TStyledControl>(panel, 0u, 0u, 0u);
    inner->SetBounds(10, 10, 30, 30);
    auto* see = AddControl<TStyledControl>(panel, 0u, 0u, 0u);  // answers HTTRANSPARENT
    see->SetBounds(50, 50, 30, 30);
    // A window that answers HTTRANSPARENT is passed over in favour of what lies beneath it, here
    // its parent panel.
    see->WindowProc = [old = see->WindowProc](TMessage& m) {
        if (m.Msg == WM_NCHITTEST) {
            m.Result = HTTRANSPARENT;
            return;
        }
        old(m);
    };
    auto* shaped = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    shaped->SetBounds(150, 0, 100, 100);
    // The region leaves only the top left 50 by 50 pixels of the 100 by 100 control, screen
    // columns 250 to 299 and rows 100 to 149.
    SetWindowRgn(shaped->Handle(), CreateRectRgn(0, 0, 50, 50), false);
    auto* popup = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW, 0);
    popup->SetBounds(190, 190, 40, 40);  // over the form's corner
    popup->Show();
    auto* ghost = new TStyledControl(form, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT, 0);
    // Covers screen 100 to 119 both ways, in front of the panel and a corner of `inner`, so the
    // first two points below also prove that it is skipped.
    ghost->SetBounds(100, 100, 20, 20);  // the mouse passes through it
    ghost->Show();
    struct TCase {
        TPoint screen;
        HWND expected;
    };
    // 115,115 is in `inner` and 105,105 only in the panel; 155,155 is in `see`, which passes to
    // the panel. 260,110 is inside the region of `shaped`, while 290,190 is within its bounds but
    // outside the region and so belongs to the form. 400,100 is the first column to the right of
    // the form.
    for (const TCase& c : {TCase{{115, 115}, inner->Handle()}, TCase{{105, 105}, panel->Handle()},
                           TCase{{155, 155}, panel->Handle()}, TCase{{260, 110}, shaped->Handle()},
                           TCase{{290, 190}, form->Handle()}, TCase{{200, 200}, popup->Handle()},
                           TCase{{100 + 300, 100}, nullptr}})
        EXPECT_EQ(WindowFromPoint(c.screen), c.expected)
            << c.screen.X << "," << c.screen.Y << " " << FindControl(WindowFromPoint(c.screen));
}

// --- painting ---------------------------------------------------------------------

TEST_F(WindowKindTest, EraseHappensInsideThePaintOncePerPaint) {
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* c = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    c->SetBounds(0, 0, 50, 50);
    std::vector<std::string> log;
    int depth = 0;
    c->WindowProc = [&, old = c->WindowProc](TMessage& m) {
        if (m.Msg == WM_PAINT || m.Msg == WM_ERASEBKGND)
            log.push_back(std::string(m.Msg == WM_PAINT ? "paint" : "erase") + " at depth " +
                          std::to_string(depth));
        // Counts how deep the calls are nested, so a message sent while `old` is still handling
        // another is logged one deeper. An erase sent ahead of the paint would show depth 0.
        ++depth;
        old(m);
        --depth;
    };
    gui.Render(c);
    EXPECT_EQ(log, (std::vector<std::string>{"paint at depth 0", "erase at depth 1"}));
    // A paint handler that does not begin the paint erases nothing.
    log.clear();
    // Goes in front of the logging procedure above, which stays in the chain, so an erase would
    // still be logged.
    c->WindowProc = [&, old = c->WindowProc](TMessage& m) {
        if (m.Msg == WM_PAINT) {
            log.push_back("own paint");
            return;
        }
        old(m);
    };
    gui.Render(c);
    EXPECT_EQ(log, (std::vector<std::string>{"own paint"}));
}

TEST_F(WindowKindTest, BeginPaintGivesTheDcAndErasesOnce) {
    form->SetBorderStyle(bsNone);
    form->Show();
    auto* c = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    c->SetBounds(0, 0, 50, 50);
    int erases = 0;
    bool gotDc = false;
    c->WindowProc = [&, old = c->WindowProc](TMessage& m) {
        if (m.Msg == WM_ERASEBKGND)
            ++erases;
        // Only a paint message without a WParam is handled here; one that carries a value goes to
        // the old procedure.
        if (m.Msg == WM_PAINT && m.WParam == 0) {
            TPaintStruct ps;
            HDC dc = BeginPaint(c->Handle(), ps);
            gotDc = dc != nullptr && ps.rcPaint == Bounds(0, 0, 50, 50);
            // Begun a second time within the same paint on purpose: the background must not be
            // erased again, so the count stays at 1.
            BeginPaint(c->Handle(), ps);
            EndPaint(c->Handle(), ps);
            return;
        }
        old(m);
    };
    gui.Render(c);
    EXPECT_TRUE(gotDc);
    EXPECT_EQ(erases, 1);
    TPaintStruct outside;
    // No WM_PAINT is being handled at this point, so there is no device context to give.
    EXPECT_EQ(BeginPaint(c->Handle(), outside), nullptr);
}

// --- keys -------------------------------------------------------------------------

TEST_F(WindowKindTest, AKeyAHookConsumesNeverReachesTheEdit) {
    form->Show();
    auto* edit = AddControl<TEdit>(form);
    edit->SetFocus();
    HWND target = edit->Handle();
    // Returning true consumes the message. The hook is registered with the single TWindowSystem
    // instance and sees messages for other windows too, hence the comparison with `target`.
    int hook = TWindowSystem::Instance().AddHook([target](HWND wnd, TMessage& m) {
        // Consumed without a result, as a hook that only swallows does.
        return wnd == target && m.Msg == WM_KEYDOWN && m.WParam == 'B';
    });
    // WM_KEYDOWN carries the key's code, 'B' for a typed b as well. Swallowing the key must also
    // suppress the character it would have produced, so only a and c arrive.
    gui.Type(edit, "abc");
    TWindowSystem::Instance().RemoveHook(hook);
    EXPECT_EQ(edit->Text(), "ac");
    // WM_CHAR carries the character itself, so this compares with a lower case x. The first hook
    // is already removed and the text still holds "ac", to which only y is added.
    int charHook = TWindowSystem::Instance().AddHook(
        [target](HWND wnd, TMessage& m) { return wnd == target && m.Msg == WM_CHAR && m.WParam == 'x'; });
    gui.Type(edit, "xy");
    TWindowSystem::Instance().RemoveHook(charHook);
    EXPECT_EQ(edit->Text(), "acy");
}

TEST_F(WindowKindTest, RedrawClassStylesRepaintTheWholeWindowOnASizeChange) {
    form->SetBorderStyle(bsNone);
    form->Show();
    // Without them the window keeps what it drew (Qt's static contents).
    class TNoRedraw : public TStyledControl {
    public:
        using TStyledControl::TStyledControl;

    protected:
        // The bits are cleared after the inherited call, which would otherwise set them again.
        void CreateParams(TCreateParams& p) override {
            TStyledControl::CreateParams(p);
            p.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
        }
    };
    auto* still = new TNoRedraw(form, 0u, 0u, 0u);
    still->SetParent(form);
    EXPECT_TRUE(still->ClientWidget()->testAttribute(Qt::WA_StaticContents));
    auto* redrawn = AddControl<TStyledControl>(form, 0u, 0u, 0u);
    // The control was created with class style 0, so both bits come from the parameters its base
    // class sets up.
    EXPECT_EQ(redrawn->WindowParams().WindowClass.style & (CS_HREDRAW | CS_VREDRAW),
              static_cast<std::uint32_t>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_FALSE(redrawn->ClientWidget()->testAttribute(Qt::WA_StaticContents));
}

}  // namespace
}  // namespace corvane
