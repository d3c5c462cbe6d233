/*
 * Checks the order in which window messages, and the handlers they raise, reach forms and
 * controls. The tests put controls on a form, drive them through the harness or the window calls,
 * and compare a recorded list with the expected one. Recording works by swapping a control's
 * WindowProc for a lambda that notes the message and then calls the procedure it replaced, so the
 * control still behaves as usual. Sent messages have arrived when the call returns, while posted
 * ones and invalidated paints wait for gui.ProcessMessages(), so the point at which a test pumps
 * is part of what it checks. The last test takes messages from a manual host's queue instead and
 * hands them to the window dispatcher itself.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "GuiTestForms.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

// Records every message a control's window procedure sees, then lets the
// previous procedure handle it.
class TRecorder {
public:
    // Copies the current procedure into old_ before the body replaces it. The new procedure
    // captures this, so the recorder must stay where it is for as long as it is installed.
    explicit TRecorder(TControl* control) : control_(control), old_(control->WindowProc) {
        control->WindowProc = [this](TMessage& m) {
            // Logged before it is passed on, so a message sent from inside the handling of another
            // stands after the outer one in the log.
            log.push_back(m.Msg);
            old_(m);
        };
    }
    // Puts back the procedure found at construction, whatever has been installed since. The
    // control must therefore still exist here, and recorders stacked on one control must end in
    // reverse order.
    ~TRecorder() { control_->WindowProc = old_; }
    // The log without the messages not in `interesting`.
    std::vector<UINT> Only(std::initializer_list<UINT> interesting) const {
        // Keeps the order and the repeats, so one comparison checks both the sequence and how
        // often each message came.
        std::vector<UINT> out;
        for (UINT m : log)
            if (std::find(interesting.begin(), interesting.end(), m) != interesting.end())
                out.push_back(m);
        return out;
    }
    std::vector<UINT> log;

private:
    TControl* control_;
    TWndMethod old_;
};

// Notes its own paints and resizes in events, which shows what reached the virtual methods and not
// just the window procedure.
class TProbeControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> events;

protected:
    void Paint() override {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(ClientRect());
        events.push_back("paint");
    }
    void Resize() override { events.push_back("resize"); }
};

class MessageTest : public TOneFormTest {
protected:
    MessageTest() : TOneFormTest(Bounds(10, 10, 200, 150)) {}
};

// The recorder goes on before Show, so the messages of the showing itself are in the log.
TEST_F(MessageTest, ShowSendsShowingThenShowWindowThenPaints) {
    TRecorder rec(form);
    form->Show();
    gui.Render(form);
    auto seen = rec.Only({CM_SHOWINGCHANGED, WM_SHOWWINDOW, WM_ERASEBKGND, WM_PAINT, WM_NCPAINT});
    // A lower bound, not an exact count, because further paint messages may follow. It also makes
    // the two index reads below valid.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], CM_SHOWINGCHANGED);
    EXPECT_EQ(seen[1], WM_SHOWWINDOW);
    // The background is erased from inside the paint, by its begin-paint.
    auto erase = std::find(seen.begin(), seen.end(), WM_ERASEBKGND);
    ASSERT_NE(erase, seen.end());
    // Guards the step back to erase - 1, which would leave the vector if the erase came first.
    ASSERT_NE(erase, seen.begin());
    // The recorder logs a message before handling it, so an erase sent by the paint handler stands
    // directly after its WM_PAINT.
    EXPECT_EQ(*(erase - 1), WM_PAINT);
}

TEST_F(MessageTest, SetBoundsSendsPositionChangesMoveThenSize) {
    auto* c = AddControl<TProbeControl>(form);
    TRecorder rec(c);
    c->SetBounds(5, 6, 50, 40);
    EXPECT_EQ(rec.Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    // One change of bounds gives one Resize call, although four messages were sent for it.
    EXPECT_EQ(c->events, std::vector<std::string>{"resize"});
    rec.log.clear();
    c->SetBounds(5, 6, 50, 40);  // no change, no messages
    EXPECT_TRUE(rec.log.empty());
}

TEST_F(MessageTest, RepaintPaintsAtOnceInvalidateAtTheNextPass) {
    auto* c = AddControl<TProbeControl>(form);
    c->SetBounds(5, 6, 50, 40);
    form->Show();
    gui.ProcessMessages();
    // Drops the paints and the resize caused by the setup, so the counts below start from nothing.
    c->events.clear();
    // Only marks the control for painting. The list is still empty right after the call and gains
    // its one paint in the next ProcessMessages.
    c->Invalidate();
    EXPECT_TRUE(c->events.empty());
    gui.ProcessMessages();
    EXPECT_EQ(c->events, std::vector<std::string>{"paint"});
    c->Repaint();
    c->Refresh();
    // One paint from the pass above plus one each from Repaint and Refresh makes three, with no
    // pumping in between.
    EXPECT_EQ(c->events, (std::vector<std::string>{"paint", "paint", "paint"}));
    // Client and screen points of nested controls agree with each other.
    TPoint screen = c->ClientToScreen({1, 2});
    // The control sits at (5, 6) in the form, so its point (1, 2) is the form's (6, 8), and both
    // must give the same screen point.
    EXPECT_EQ(screen, form->ClientToScreen({5 + 1, 6 + 2}));
    EXPECT_EQ(c->ScreenToClient(screen), (TPoint{1, 2}));
}

TEST_F(MessageTest, MouseClickDoubleClickEnterLeaveInThePlatformsOrder) {
    auto* c = AddControl<TProbeControl>(form);
    c->SetBounds(20, 20, 60, 40);
    form->Show();
    std::vector<std::string> events;
    c->OnClick = [&](TObject*) { events.push_back("click"); };
    c->OnDblClick = [&](TObject*) { events.push_back("dblclick"); };
    c->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    c->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    TRecorder rec(c);
    gui.DoubleClick(c, {5, 5});
    // The control covers x 20 to 80 and y 20 to 60 of the form, so (150, 120) is outside it and
    // brings the leave.
    gui.MouseMove(form, {150, 120});
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of a second
    // WM_LBUTTONDOWN, and each press has its own release.
    EXPECT_EQ(rec.Only({CM_MOUSEENTER, CM_MOUSELEAVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{CM_MOUSEENTER, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                 CM_MOUSELEAVE}));
    // A double click raises OnClick once, for the first press and release. The second pair gives
    // OnDblClick and no further click.
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "dblclick", "leave"}));
}

TEST_F(MessageTest, ClickNeedsTheReleaseInsideTheControl) {
    auto* c = AddControl<TProbeControl>(form);
    c->SetBounds(20, 20, 60, 40);
    form->Show();
    int clicks = 0;
    c->OnClick = [&](TObject*) { ++clicks; };
    gui.MouseDown(c, {5, 5});
    gui.MouseMove(c, {100, 100});  // captured: still reaches the control
    // (100, 100) lies beyond the control's 60 by 40 area. The release still goes to the control
    // that took the press, but must not count as a click.
    gui.MouseUp(c, {100, 100});
    EXPECT_EQ(clicks, 0);
}

// A control whose presses its parents hear nothing of.
class TQuietControl : public TProbeControl {
public:
    using TProbeControl::TProbeControl;

protected:
    void CreateParams(TCreateParams& params) override {
        TProbeControl::CreateParams(params);
        // Added after the base call and with |=, so the extended styles the base class chose are
        // kept.
        params.ExStyle |= WS_EX_NOPARENTNOTIFY;
    }
};

// A press on a child window is told to each parent up the chain before the
// child sees it: the button's plain press (a double click and a non-client
// press too) and the point in that parent's client. A child that asks for
// none is not told of.
TEST_F(MessageTest, APressOnAChildIsToldToEachParentUnlessItAsksForNone) {
    auto* panel = AddControl<TProbeControl>(form);
    panel->SetBounds(10, 10, 150, 100);
    auto* child = AddControl<TProbeControl>(panel);
    child->SetBounds(20, 20, 60, 40);
    auto* quiet = AddControl<TQuietControl>(panel);
    quiet->SetBounds(90, 20, 40, 40);
    form->Show();
    struct TSeen {
        std::string who;
        UINT msg;
        WPARAM wParam;
        TPoint at;
        // Lets EXPECT_EQ compare whole lists, so sender, message, parameter and point are all
        // checked together with the order.
        bool operator==(const TSeen&) const = default;
    };
    std::vector<TSeen> seen;
    std::vector<std::pair<TControl*, TWndMethod>> saved;
    const auto watch = [&](TControl* control, const std::string& who) {
        saved.emplace_back(control, control->WindowProc);
        // The capture of old is made before the assignment takes effect, so it holds the previous
        // procedure and not this lambda. The name is copied because the parameter ends with the
        // call to watch.
        control->WindowProc = [&seen, who, old = control->WindowProc](TMessage& m) {
            // The range runs over the down, up and double-click messages of the left, right and
            // middle buttons. WM_MOUSEMOVE lies just below it and stays out of the list.
            if (m.Msg == WM_PARENTNOTIFY || (m.Msg >= WM_LBUTTONDOWN && m.Msg <= WM_MBUTTONDBLCLK))
                seen.push_back({who,
                                m.Msg,
                                m.WParam,
                                {static_cast<std::int16_t>(LoWord(m.LParam)),
                                 static_cast<std::int16_t>(HiWord(m.LParam))}});
            old(m);
        };
    };
    watch(form, "form");
    watch(panel, "panel");
    watch(child, "child");
    watch(quiet, "quiet");
    gui.MouseDown(child, {5, 6}, mbRight);
    gui.MouseUp(child, {5, 6}, mbRight);
    // The child's (5, 6) becomes (25, 26) in the panel, as the child sits at (20, 20), and (35,
    // 36) in the form, as the panel sits at (10, 10). The notices go from the nearest parent
    // outwards, the child comes last, and the release is told to no parent.
    EXPECT_EQ(seen, (std::vector<TSeen>{{"panel", WM_PARENTNOTIFY, WM_RBUTTONDOWN, {25, 26}},
                                        {"form", WM_PARENTNOTIFY, WM_RBUTTONDOWN, {35, 36}},
                                        {"child", WM_RBUTTONDOWN, MK_RBUTTON, {5, 6}},
                                        {"child", WM_RBUTTONUP, 0, {5, 6}}}));
    seen.clear();
    gui.DoubleClick(child, {1, 1});
    // Both presses must be told as WM_LBUTTONDOWN, though the child gets the second as a double
    // click. Counting the form's notices alone gives one per press.
    const auto notices = std::count_if(seen.begin(), seen.end(), [](const TSeen& s) {
        return s.msg == WM_PARENTNOTIFY && s.wParam == WM_LBUTTONDOWN && s.who == "form";
    });
    EXPECT_EQ(notices, 2) << "the double click's second press";
    seen.clear();
    gui.Click(quiet, {3, 3});
    // Neither the panel nor the form appears, so the style silences the whole chain above the
    // control and not just its direct parent.
    EXPECT_EQ(seen, (std::vector<TSeen>{{"quiet", WM_LBUTTONDOWN, MK_LBUTTON, {3, 3}},
                                        {"quiet", WM_LBUTTONUP, 0, {3, 3}}}));
    // Puts the procedures back while the list they write to still exists. Each control was watched
    // once, so the order does not matter.
    for (auto& [control, old] : saved)
        control->WindowProc = old;
}

TEST_F(MessageTest, KeysGoDownThenCharThenUpAndAZeroedKeyIsDropped) {
    auto* c = AddControl<TProbeControl>(form);
    std::vector<std::string> events;
    c->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState s) {
        events.push_back("down " + std::to_string(key) + (s & ssShift ? " shift" : ""));
    };
    c->OnKeyPress = [&](TObject*, char16_t& key) {
        events.push_back(std::string("press ") + static_cast<char>(key));
        // The key is passed by reference, and setting it to zero is how a handler swallows it.
        // Only the lower-case x is swallowed here, so the A typed below goes through.
        if (key == u'x')
            key = 0;
    };
    c->OnKeyUp = [&](TObject*, std::uint16_t& key, TShiftState) {
        events.push_back("up " + std::to_string(key));
    };
    TRecorder rec(c);
    gui.Key(c, Qt::Key_A, "A", Qt::ShiftModifier);
    EXPECT_EQ(rec.Only({WM_KEYDOWN, WM_CHAR, WM_KEYUP}), (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    EXPECT_EQ(events, (std::vector<std::string>{"down 65 shift", "press A", "up 65"}));

    // Given straight to the procedure to read back Result, which starts at 0 and must become 1
    // once OnKeyPress has zeroed the character.
    TMessage m{WM_CHAR, u'x', 0, 0};
    c->WindowProc(m);
    EXPECT_EQ(m.Result, 1);  // dropped
}

TEST_F(MessageTest, KeyPreviewLetsTheFormSeeKeysFirst) {
    auto* c = AddControl<TProbeControl>(form);
    std::vector<std::string> order;
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
        order.push_back("form");
        // Zeroing the key in the form's handler keeps it from the control. B therefore gives
        // "form" and "control", while Escape gives "form" alone.
        if (key == VK_ESCAPE)
            key = 0;
    };
    c->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { order.push_back("control"); };
    gui.Key(c, Qt::Key_B, "b");
    gui.Key(c, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(order, (std::vector<std::string>{"form", "control", "form"}));
}

TEST_F(MessageTest, FocusRaisesExitThenEnter) {
    auto* a = AddControl<TProbeControl>(form);
    auto* b = AddControl<TProbeControl>(form);
    std::vector<std::string> events;
    a->OnEnter = [&](TObject*) { events.push_back("a enter"); };
    a->OnExit = [&](TObject*) { events.push_back("a exit"); };
    b->OnEnter = [&](TObject*) { events.push_back("b enter"); };
    form->Show();
    a->SetFocus();
    b->SetFocus();
    // Nothing is left when a takes the focus, so it only enters. Moving on to b must raise the
    // exit of a before the enter of b.
    EXPECT_EQ(events, (std::vector<std::string>{"a enter", "a exit", "b enter"}));
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(MessageTest, FocusMovesWithKillFocusThenSetFocusThenExitAndEnter) {
    auto* a = AddControl<TProbeControl>(form);
    auto* b = AddControl<TProbeControl>(form);
    std::vector<std::string> log;
    auto record = [&](TControl* c, const std::string& name) {
        c->WindowProc = [&log, name, old = c->WindowProc](TMessage& m) {
            if (m.Msg == WM_SETFOCUS || m.Msg == WM_KILLFOCUS || m.Msg == CM_ENTER || m.Msg == CM_EXIT)
                log.push_back(name + (m.Msg == WM_SETFOCUS    ? " set"
                                      : m.Msg == WM_KILLFOCUS ? " kill"
                                      : m.Msg == CM_ENTER     ? " enter"
                                                              : " exit"));
            old(m);
        };
    };
    record(a, "a");
    record(b, "b");
    form->Show();
    a->SetFocus();
    // Removes what showing the form and focusing a have logged, leaving just the move from a to b.
    log.clear();
    b->SetFocus();
    // Both focus messages come before CM_EXIT and CM_ENTER, so the window focus has already moved
    // to b when the exit of a is handled.
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b set", "a exit", "b enter"}));
    EXPECT_EQ(GetFocus(), b->Handle());
}

TEST_F(MessageTest, EnabledAndFontChangesReachTheControlAndItsChildren) {
    auto* parent = AddControl<TProbeControl>(form);
    auto* child = AddControl<TProbeControl>(parent);
    TRecorder onParent(parent);
    TRecorder onChild(child);
    parent->SetEnabled(false);
    EXPECT_EQ(onParent.Only({CM_ENABLEDCHANGED, WM_ENABLE}),
              (std::vector<UINT>{CM_ENABLEDCHANGED, WM_ENABLE}));
    EXPECT_FALSE(IsWindowEnabled(parent->Handle()));
    parent->Font().SetHeight(-20);
    EXPECT_EQ(onParent.Only({CM_FONTCHANGED}), std::vector<UINT>{CM_FONTCHANGED});
    // The child has no font of its own yet, so it is first told that its parent's font changed and
    // then, having taken it over, that its own did.
    EXPECT_EQ(onChild.Only({CM_PARENTFONTCHANGED, CM_FONTCHANGED}),
              (std::vector<UINT>{CM_PARENTFONTCHANGED, CM_FONTCHANGED}));
    EXPECT_EQ(child->Font().Height(), -20);
    child->Font().SetHeight(-9);  // its own font now: the parent's next change passes it by
    parent->Font().SetHeight(-30);
    EXPECT_EQ(child->Font().Height(), -9);
}

TEST_F(MessageTest, WheelBecomesMouseWheelWithTheDeltaAndScreenPoint) {
    auto* c = AddControl<TProbeControl>(form);
    c->SetBounds(20, 20, 60, 40);
    form->SetBorderStyle(bsNone);
    form->Show();
    int delta = 0;
    TPoint at;
    c->OnMouseWheel = [&](TObject*, TShiftState, int d, TPoint p, bool& handled) {
        delta = d;
        at = p;
        // Marks the wheel turn as dealt with by this control.
        handled = true;
    };
    TRecorder rec(c);
    // The form's (30, 30) lies inside the control at (20, 20), so the control gets the message
    // although the form is named as the target.
    gui.WheelAt(form, {30, 30}, -120);
    EXPECT_EQ(rec.Only({WM_MOUSEWHEEL}), std::vector<UINT>{WM_MOUSEWHEEL});
    EXPECT_EQ(delta, -120);
    // The handler's point is in screen coordinates, unlike the client coordinates OnMouseMove
    // receives.
    EXPECT_EQ(at, form->ClientToScreen({30, 30}));
}

TEST_F(MessageTest, TheCaptureHolderGetsEveryMouseMessageInItsOwnCoordinates) {
    form->SetBorderStyle(bsNone);
    auto* a = AddControl<TProbeControl>(form);
    a->SetBounds(0, 0, 50, 50);
    auto* b = AddControl<TProbeControl>(form);
    b->SetBounds(100, 0, 50, 50);
    form->Show();
    std::vector<std::string> log;
    auto record = [&](TProbeControl* c, const std::string& name) {
        c->OnMouseMove = [&log, name](TObject*, TShiftState, int x, int y) {
            log.push_back(name + " " + std::to_string(x) + "," + std::to_string(y));
        };
    };
    record(a, "a");
    record(b, "b");
    // SetCapture returns the previous holder, and null shows that nothing held the mouse before.
    EXPECT_EQ(SetCapture(a->Handle()), nullptr);
    gui.MouseMove(b, {5, 6});  // over b, but a holds the capture
    gui.MouseMoveAt(form, {60, 70});
    ReleaseCapture();
    gui.MouseMove(b, {7, 8});
    // The point (5, 6) in b is (105, 6) counted from a, which sits at the form's origin. (60, 70)
    // is over neither control and still goes to a. After the release, b gets its own (7, 8).
    EXPECT_EQ(log, (std::vector<std::string>{"a 105,6", "a 60,70", "b 7,8"}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MessageTest, WindowActivationSendsNcActivateThenActivate) {
    form->Show();
    TRecorder rec(form);
    QEvent deactivate(QEvent::WindowDeactivate);
    // Deactivation is sent first so that the activation after it is a real change. Both go
    // directly to the form's widget, so the test does not depend on the desktop moving the focus.
    QCoreApplication::sendEvent(form->Widget(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form->Widget(), &activate);
    // Each of the two events gives the same pair, the non-client message before WM_ACTIVATE.
    EXPECT_EQ(rec.Only({WM_NCACTIVATE, WM_ACTIVATE}),
              (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_NCACTIVATE, WM_ACTIVATE}));
    EXPECT_TRUE(form->Active());
    EXPECT_EQ(Screen->ActiveForm(), form);
}

TEST_F(MessageTest, TabMovesFocusInTabOrder) {
    std::vector<TProbeControl*> cs;
    for (int i = 0; i < 3; ++i) {
        auto* c = AddControl<TProbeControl>(form);
        c->SetTabStop(true);
        cs.push_back(c);
    }
    cs[2]->SetTabOrder(0);  // order: 2, 0, 1
    form->Show();
    cs[2]->SetFocus();
    gui.Key(cs[2], Qt::Key_Tab, "\t");
    EXPECT_EQ(form->ActiveControl(), cs[0]);
    // Shift with Tab goes back from control 0 to control 2, the one before it in tab order and not
    // in order of creation.
    gui.Key(cs[0], Qt::Key_Backtab, "", Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), cs[2]);
}

TEST_F(MessageTest, PerformSendAndPostDifferInHooksAndTiming) {
    constexpr UINT kMsg = WM_USER + 42;
    std::vector<std::string> seen;
    form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
        if (m.Msg == kMsg) {
            seen.push_back("proc " + std::to_string(m.WParam));
            m.Result = 7;
            // Answered without calling old, so the 7 stays in Result and is what Perform and
            // SendMessage return.
            return;
        }
        old(m);
    };
    auto hook = gui.App().AddMessageHook([&](HWND, TMessage& m) {
        if (m.Msg == kMsg)
            seen.push_back("hook " + std::to_string(m.WParam));
        // False lets the message go on to the window procedure, so the hook only observes.
        return false;
    });
    EXPECT_EQ(form->Perform(kMsg, 1, 0), 7);                // direct: no hook
    EXPECT_EQ(SendMessage(form->Handle(), kMsg, 2, 0), 7);  // now: hook, then procedure
    EXPECT_TRUE(PostMessage(form->Handle(), kMsg, 3, 0));   // later
    // The posted message is missing here. The pump below adds its hook and procedure entries,
    // which takes the list from three to five.
    EXPECT_EQ(seen, (std::vector<std::string>{"proc 1", "hook 2", "proc 2"}));
    gui.ProcessMessages();
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4], "proc 3");
}

TEST_F(MessageTest, PostToAGoneWindowIsDroppedAndStaleHandlesAreUnknown) {
    auto* c = new TProbeControl(form);
    // Kept in a variable because c must not be touched after Free, while the stale handle is what
    // the rest of the test needs.
    HWND h = c->Handle();
    // Queued while the window still exists, so the drop has to happen at delivery and not at
    // posting.
    EXPECT_TRUE(PostMessage(h, WM_USER, 0, 0));
    c->Free();
    gui.ProcessMessages();  // nothing to deliver to, nothing crashes
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
}

TEST_F(MessageTest, PostingFromAnotherThreadArrivesOnTheMainThread) {
    std::thread::id handledOn;
    form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
        if (m.Msg == WM_USER + 1)
            handledOn = std::this_thread::get_id();
        old(m);
    };
    // The handle is read on the main thread as the capture is made, so the worker does nothing
    // with the form but post to its handle.
    std::thread worker([h = form->Handle()] { PostMessage(h, WM_USER + 1, 0, 0); });
    // Waiting for the worker makes sure the message is queued before the pump runs. If it never
    // arrived, handledOn would keep its default value, which matches no running thread.
    worker.join();
    gui.ProcessMessages();
    EXPECT_EQ(handledOn, std::this_thread::get_id());
}

TEST_F(MessageTest, ReplacedWindowProcedureChainsToThePreviousOne) {
    std::vector<std::string> calls;
    TWndMethod original = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_USER)
            calls.push_back("outer");
        original(m);
    };
    // A copy of the first wrapper, taken before the next assignment. Calling form->WindowProc from
    // inside the new procedure would reach that same procedure again without end.
    TWndMethod middle = form->WindowProc;
    form->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_USER) {
            calls.push_back("frame");
            if (m.WParam == 1) {  // answered here, not passed on
                m.Result = 5;
                return;
            }
        }
        middle(m);
    };
    EXPECT_EQ(form->Perform(WM_USER, 0, 0), 0);
    EXPECT_EQ(form->Perform(WM_USER, 1, 0), 5);
    // The first call passes through both wrappers, giving "frame" and "outer". The second has
    // WParam 1 and is answered in the outermost one, which adds just "frame".
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "outer", "frame"}));
    // Neither wrapper handles WM_SETTEXT, so the caption changes only if both pass the message
    // down to the original procedure.
    form->Perform(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("still handled"));
    EXPECT_EQ(form->Caption(), "still handled");
}

TEST_F(MessageTest, HooksRemovedOutOfOrderLeaveTheOthersWorking) {
    std::vector<int> calls;
    auto add = [&](int n) {
        return gui.App().AddMessageHook([&calls, n](HWND, TMessage& m) {
            if (m.Msg == WM_USER)
                calls.push_back(n);
            return false;
        });
    };
    auto h1 = add(1);
    auto h2 = add(2);
    auto h3 = add(3);
    h1.Reset();  // the first owner goes first
    SendMessage(form->Handle(), WM_USER, 0, 0);
    h3.Reset();
    SendMessage(form->Handle(), WM_USER, 0, 0);
    h2.Reset();
    SendMessage(form->Handle(), WM_USER, 0, 0);
    // Hooks run in the order they were added. With 1 removed the first send gives 2 and 3, with 3
    // removed the second gives 2, and the third finds no hook left.
    EXPECT_EQ(calls, (std::vector<int>{2, 3, 2}));

    // A hook that removes another while running: the removed one is skipped.
    THookRegistration later;
    // Added before the hook it removes, so it runs first and the removal happens while the same
    // message is still on its way to the other one.
    auto first = gui.App().AddMessageHook([&](HWND, TMessage& m) {
        if (m.Msg == WM_USER + 5)
            later.Reset();
        return false;
    });
    bool laterRan = false;
    later = gui.App().AddMessageHook([&](HWND, TMessage&) {
        laterRan = true;
        return false;
    });
    SendMessage(form->Handle(), WM_USER + 5, 0, 0);
    EXPECT_FALSE(laterRan);
}

TEST_F(MessageTest, AConsumingHookKeepsTheMessageFromTheProcedure) {
    bool reached = false;
    form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
        if (m.Msg == WM_USER)
            reached = true;
        old(m);
    };
    auto hook = gui.App().AddMessageHook([](HWND, TMessage& m) {
        if (m.Msg != WM_USER)
            return false;
        m.Result = 99;
        // True ends the handling here: the window procedure is skipped and SendMessage returns the
        // 99 set by the hook.
        return true;
    });
    EXPECT_EQ(SendMessage(form->Handle(), WM_USER, 0, 0), 99);
    EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace corvane

#include "Platform/Gui/HostBridge.h"
#include "Platform/Host/ManualHost.h"

namespace corvane {
namespace {

TEST(HostBridgeTest, MessagesPostedThroughTheHostReachTheWindow) {
    TGuiHarness gui;
    auto* form = gui.App().CreateForm<TForm>();
    std::vector<WPARAM> seen;
    form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
        if (m.Msg == 6580)  // a download message
            seen.push_back(m.WParam);
        old(m);
    };
    TManualHost host;
    auto dispatch = WindowMessageDispatcher();
    EXPECT_TRUE(host.PostMessage(ToWindowHandle(form->Handle()), 6580, 12, 0));
    // The host only stores what is posted to it, so the test takes the messages out and dispatches
    // them by hand. True from the dispatcher means the window was found.
    for (const auto& p : host.TakePostedMessages())
        EXPECT_TRUE(dispatch(p.Window, p.Msg, p.WParam, p.LParam));
    // No pump is needed first, because the dispatcher has run the window procedure by the time it
    // returns.
    EXPECT_EQ(seen, std::vector<WPARAM>{12});
    // The handle has to be read before Free, as the form cannot be asked for it afterwards.
    // Dispatching to it must then report false.
    HWND gone = form->Handle();
    form->Free();
    EXPECT_FALSE(dispatch(ToWindowHandle(gone), 6580, 1, 0));
}

}  // namespace
}  // namespace corvane
