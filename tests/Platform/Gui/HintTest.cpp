// The application's hints: the pointer resting on a control with ShowHint
// shows its Hint after the hint pause through the application's hint window
// class; leaving, a click, a key or the hide pause hides it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/ApplicationHints.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/HintWindow.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"

#include <QWidget>
#include <QWindow>

namespace corvane {
namespace {

// The form holds four controls that differ in how they come to show a hint: save and panel set
// ShowHint themselves, inner leaves it to its parent, and quiet has a hint text but no ShowHint.
// The pauses are fixed here so that the tests can step the clock to the exact tick.
class HintTest : public TOneFormTest {
protected:
    HintTest() : TOneFormTest(Bounds(100, 100, 300, 200), bsNone) {
        gui.App().SetHintPause(500);
        gui.App().SetHintShortPause(50);
        gui.App().SetHintHidePause(2500);
        save = AddControl<TButton>(form);
        save->SetBounds(10, 10, 80, 30);
        // The part before the bar is the short hint, the one the hint window is expected to show.
        save->SetHint("Save|Saves the file");
        save->SetShowHint(true);
        panel = AddControl<TPanel>(form);
        panel->SetBounds(120, 10, 150, 100);
        panel->SetHint("Panel");
        panel->SetShowHint(true);
        // A graphic control has no window of its own. ShowHint is not set on it, so it follows the
        // panel's.
        inner = AddControl<TGraphicControl>(panel);
        inner->SetBounds(10, 10, 40, 40);
        inner->SetHint("Inner");
        quiet = AddControl<TButton>(form);
        quiet->SetBounds(10, 120, 80, 30);
        quiet->SetHint("Quiet");
        form->Show();
        gui.ProcessMessages();
    }

    // The text the hint window shows, empty while none shows.
    std::string Shown() {
        // The window may not exist yet, or may exist hidden; both count as no hint.
        THintWindow* w = gui.App().Hints().HintWindow();
        return w && w->Visible() ? w->Text() : std::string();
    }

    // Rests the pointer on the middle of the control. The screen position is set first and the
    // move message sent after it, so that both tell of the same place.
    void Over(TControl* control) {
        const TPoint p{control->Width() / 2, control->Height() / 2};
        gui.MovePointer(control->ClientToScreen(p));
        gui.MouseMove(control, p);
    }

    TButton* save = nullptr;
    TPanel* panel = nullptr;
    TGraphicControl* inner = nullptr;
    TButton* quiet = nullptr;
};

TEST_F(HintTest, ShowsTheShortHintAfterThePauseBelowThePointer) {
    Over(save);
    // One tick short of the 500 pause; the single tick after it must bring the hint.
    gui.Advance(499);
    EXPECT_EQ(Shown(), "");
    gui.Advance(1);
    EXPECT_EQ(Shown(), "Save");
    THintWindow* w = gui.App().Hints().HintWindow();
    // The middle of the 80 x 30 button, where Over() put the pointer.
    const TPoint pointer = save->ClientToScreen({40, 15});
    EXPECT_EQ(w->Left(), pointer.X);
    EXPECT_GT(w->Top(), pointer.Y);
    // A pop-up of no form: it never takes the activation.
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    // A widget that has no native window yet has no transient parent either, so the expression
    // gives null in that case too.
    EXPECT_EQ(w->Widget()->windowHandle() ? w->Widget()->windowHandle()->transientParent() : nullptr,
              nullptr);
}

struct THideCase {
    const char* name;
    // Has to make the hint go away by itself; the hint is checked right after it returns.
    std::function<void(TGuiHarness&, TForm*)> act;
};

class HintHideTest : public HintTest, public ::testing::WithParamInterface<THideCase> {};

TEST_P(HintHideTest, HidesTheHintAndStopsItsTimer) {
    Over(save);
    gui.Advance(500);
    ASSERT_EQ(Shown(), "Save");
    GetParam().act(gui, form);
    EXPECT_EQ(Shown(), "");
    // Nothing shows again while the pointer stays, and no timer is left.
    gui.Advance(3000);
    EXPECT_EQ(Shown(), "");
    // An empty hint alone would not prove this: a timer still running would keep firing with
    // nothing to show.
    EXPECT_EQ(TWindowSystem::Instance().Timers().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HintHideTest,
    ::testing::Values(THideCase{"Leave",
                                [](TGuiHarness& g, TForm* f) {
                                    // The point (200, 180) lies below all the child controls, on
                                    // the bare form, which has no hint.
                                    g.MouseMove(f, {200, 180});
                                }},
                      THideCase{"Click",
                                [](TGuiHarness& g, TForm* f) {
                                    // Controls(0) is the save button, the first control the
                                    // fixture adds and the one whose hint is showing.
                                    g.MouseDown(f->Controls(0), {5, 5});
                                }},
                      THideCase{"Key",
                                [](TGuiHarness& g, TForm* f) {
                                    g.Key(static_cast<TWinControl*>(f->Controls(0)), Qt::Key_A, "a");
                                }},
                      THideCase{"HidePause", [](TGuiHarness& g, TForm*) { g.Advance(2500); }}),
    [](const ::testing::TestParamInfo<THideCase>& info) { return std::string(info.param.name); });

// Which control's hint shows: ShowHint follows the parent unless set.
TEST_F(HintTest, ParentShowHintDecidesWhichControlsShowHints) {
    struct TCase {
        const char* name;
        // Runs inside the loop just before the pointer moves, not when the table is built, so one
        // row's settings do not reach the rows before it.
        std::function<void()> setUp;
        TControl* over;
        std::string shown;
    };
    const std::vector<TCase> cases{
        {"windowless child takes the panel's ShowHint", [] {}, inner, "Inner"},
        {"a control without ShowHint shows nothing", [] {}, quiet, ""},
        {"the panel's own hint", [] {}, panel, "Panel"},
        {"the panel's ShowHint off reaches its child", [&] { panel->SetShowHint(false); }, inner, ""},
        {"the child's own ShowHint holds against the parent's",
         [&] {
             panel->SetShowHint(false);
             inner->SetShowHint(true);
         },
         inner, "Inner"},
        {"the application's ShowHint off shows nothing", [&] { gui.App().SetShowHint(false); }, save, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one form. Cancelling the hint and moving to the bare form makes the next
        // move a fresh arrival, even when two rows in turn use the same control.
        gui.App().CancelHint();
        gui.MouseMove(form, {200, 180});
        c.setUp();
        Over(c.over);
        gui.Advance(500);
        EXPECT_EQ(Shown(), c.shown);
        panel->SetShowHint(true);
        // Undoes a ShowHint set on the child itself; from here on it follows the panel again.
        inner->SetParentShowHint(true);
        gui.App().SetShowHint(true);
    }
}

// A disabled control gets no input of its own: the pointer's moves over it
// go to its parent. Its hint shows all the same; the pointer moving on to
// where no hint is, or leaving the parent, takes it away.
TEST_F(HintTest, ADisabledControlShowsItsHintFromItsParentsMoves) {
    struct TCase {
        const char* name;
        TControl* disabled;
        // The control under the pointer, which differs from the disabled one when the disabled one
        // is its container.
        TControl* over;
        // The window that receives the moves in place of the disabled control: the panel for
        // inner, but the form when the panel itself is disabled.
        TWinControl* parent;
        std::string shown;
    };
    const std::vector<TCase> cases{
        {"a windowed control", save, save, form, "Save"},
        {"a windowless control", inner, inner, panel, "Inner"},
        {"a control inside a disabled one", panel, inner, form, "Inner"},
        {"a disabled control with no hint to show", quiet, quiet, form, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.disabled->SetEnabled(false);
        const TPoint screen = c.over->ClientToScreen({c.over->Width() / 2, c.over->Height() / 2});
        gui.MovePointer(screen);
        // The same screen point, expressed in the coordinates of the window that gets the message.
        gui.MouseMove(c.parent, c.parent->ScreenToClient(screen));
        gui.Advance(500);
        EXPECT_EQ(Shown(), c.shown);
        gui.MovePointer(form->ClientToScreen({200, 180}));
        gui.MouseMove(form, {200, 180});
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(gui.App().Hints().HintControl(), nullptr);
        // Restored for the next row, which may use this control as an enabled parent or child.
        c.disabled->SetEnabled(true);
    }
    inner->SetEnabled(false);
    const TPoint screen = inner->ClientToScreen({5, 5});
    gui.MovePointer(screen);
    gui.MouseMove(panel, panel->ScreenToClient(screen));
    gui.Advance(500);
    ASSERT_EQ(Shown(), "Inner");
    // The leave message goes to the panel, since the panel got the moves; the hint of its disabled
    // child has to go with it.
    panel->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(gui.App().Hints().HintControl(), nullptr);
}

TEST_F(HintTest, MovingOnWhileAHintShowsTakesTheShortPause) {
    Over(save);
    gui.Advance(500);
    ASSERT_EQ(Shown(), "Save");
    Over(panel);
    // The old hint is gone at once, and the new one waits 49 + 1 = 50 ticks, the short pause,
    // instead of 500.
    gui.Advance(49);
    EXPECT_EQ(Shown(), "");
    gui.Advance(1);
    EXPECT_EQ(Shown(), "Panel");
}

// The hint goes through the application's hint window class, and the
// application's OnShowHint may change or refuse it.
class TRecordingHintWindow : public THintWindow {
public:
    // The log is kept by reference, so it must be alive whenever ActivateHint runs.
    explicit TRecordingHintWindow(TComponent* owner, std::vector<std::string>& log)
        : THintWindow(owner), log_(log) {}
    void ActivateHint(const TRect& rect, const std::string& hint) override {
        // Notes the text as it arrives, after OnShowHint has had its say, then lets the base class
        // show it.
        log_.push_back(hint);
        THintWindow::ActivateHint(rect, hint);
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(HintTest, GoesThroughTheHintWindowClassAndOnShowHint) {
    std::vector<std::string> log;
    // Set before the first hint, so the window that shows it is already made by this function.
    gui.App().SetHintWindowClass([&](TComponent* owner) { return new TRecordingHintWindow(owner, log); });
    std::vector<TControl*> asked;
    // Text and canShow are passed by reference; what the handler leaves in them decides what is
    // shown, if anything.
    gui.App().OnShowHint = [&](std::string& text, bool& canShow, THintInfo& info) {
        asked.push_back(info.HintControl);
        if (info.HintControl == panel)
            canShow = false;
        else
            text += "!";
    };
    Over(save);
    gui.Advance(500);
    EXPECT_EQ(Shown(), "Save!");
    EXPECT_NE(dynamic_cast<TRecordingHintWindow*>(gui.App().Hints().HintWindow()), nullptr);
    gui.MouseMove(form, {200, 180});
    Over(panel);
    gui.Advance(500);
    EXPECT_EQ(Shown(), "");
    // The refused panel hint is missing here although the handler was asked about it: a refusal
    // stops the hint before ActivateHint.
    EXPECT_EQ(log, (std::vector<std::string>{"Save!"}));
    EXPECT_EQ(asked, (std::vector<TControl*>{save, panel}));
    // The handler refers to a local vector that ends with this body, while the application lives
    // on in the fixture.
    gui.App().OnShowHint = nullptr;
}

TEST_F(HintTest, AControlGoingAwayTakesItsHintAlong) {
    Over(save);
    gui.Advance(500);
    ASSERT_EQ(Shown(), "Save");
    // Deleted while its hint is up, so the application must drop its pointer to the control as
    // well as hide the window.
    delete save;
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(gui.App().Hints().HintControl(), nullptr);
    gui.Advance(3000);
    EXPECT_EQ(TWindowSystem::Instance().Timers().Count(), 0);
}

TEST(HintWindowFitTest, KeepsTheHintOnItsMonitor) {
    const TRect monitor = Rect(0, 0, 1280, 1024);
    EXPECT_EQ(FitToMonitor(Rect(10, 10, 110, 30), monitor), Rect(10, 10, 110, 30));
    // Over the right edge by 70 and the bottom by 6, so it moves by just that much and stays 100 x
    // 20.
    EXPECT_EQ(FitToMonitor(Rect(1250, 1010, 1350, 1030), monitor), Rect(1180, 1004, 1280, 1024));
    EXPECT_EQ(FitToMonitor(Rect(-20, -5, 80, 15), monitor), Rect(0, 0, 100, 20));
    // Wider than the monitor, so moving cannot help and the width is cut to 1280.
    EXPECT_EQ(FitToMonitor(Rect(0, 0, 2000, 20), monitor), Rect(0, 0, 1280, 20));
}

}  // namespace
}  // namespace corvane
