#pragma once
// One fixture for the tests in a real X server: a harness (the Qt and
// component applications), waits on the window manager by running the event
// loop until a condition holds or a deadline passes (never a fixed sleep), real
// pointer input paced by what the program has seen, and screenshots of the
// whole screen saved as build artifacts (CORVANE_ARTIFACTS).
//
//   TEST_F(XvfbTest, Something) {
//       auto* form = NewForm(Bounds(100, 100, 300, 200));
//       ASSERT_TRUE(ShowAndWait(form));
//       ASSERT_TRUE(Drag(ScreenPoint(form, {150, 10}), {...}));
//       EXPECT_TRUE(WaitFor([&] { return form->Left() == 160; }));
//       Screenshot("something");
//   }

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"

namespace corvane {

class TPointerWatch;

class XvfbTest : public ::testing::Test {
protected:
    XvfbTest();
    ~XvfbTest() override;

    // A form with the plain sizeable frame at `bounds` (screen).
    TForm* NewForm(TRect bounds, TFormBorderStyle border = bsSizeable);
    // Shows the form and waits until the window manager has mapped it where
    // it was asked to be and the server shows it.
    bool ShowAndWait(TCustomForm* form);
    bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000);
    // Runs the loop until what is queued now (the paints a change asked for,
    // what real input brought) has been handled, and what that queued in turn.
    bool RunQueued();
    // A point of the form's window (non-client band included) on the screen.
    static TPoint ScreenPoint(TCustomForm* form, TPoint windowPoint);
    // A press at `from`, moves to `to` in `steps`, a release; after each step
    // the event loop runs until the program has seen the pointer there.
    bool Drag(TPoint from, TPoint to, int steps = 8);
    // Moves there, presses and releases the button, each step seen by the
    // program before the next.
    bool Click(TPoint at, int button = 1);
    // Moves the pointer there and waits until the program has seen it (false
    // when the point is off our windows and nothing of ours sees it).
    bool MovePointer(TPoint to);
    // The whole screen now, also saved as <name>.png among the artifacts.
    QImage Screenshot(const std::string& name);
    static TColor ScreenPixel(const QImage& shot, TPoint p);

    TGuiHarness gui;

private:
    bool SeenPointerAt(TPoint p, int timeoutMs = 2000);

    std::unique_ptr<TPointerWatch> watch_;
};

}  // namespace corvane
