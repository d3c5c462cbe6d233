/*
 * Checks that a hint window appears without disturbing the forms around it, and that its rectangle
 * is measured and placed correctly. The first test compares the active window and form before and
 * after each showing. The others feed rectangles to FitToMonitor, which needs no window, or
 * measure text with CalcHintRect. Where a test makes a window, the harness is declared first, so
 * hints on the stack are destroyed before it.
 */
#include "Client/ClientUI/ShellGui/ZorvHintWindow.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

using namespace corvane;

TEST(ZorvHintWindow, ShownWithoutOwnerOrActivation) {
    TGuiHarness gui;
    auto* main = gui.App().CreateForm<TForm>();
    main->SetBounds(50, 50, 400, 300);
    main->Show();
    auto* other = gui.App().CreateForm<TForm>();
    other->SetBounds(100, 100, 300, 200);
    other->Show();
    gui.ProcessMessages();
    // Read once both forms are up and their messages handled, so a later difference can come from
    // the hint alone.
    HWND active = GetActiveWindow();
    TCustomForm* activeForm = Screen->ActiveForm();
    ASSERT_NE(active, nullptr);

    // Made by one window, shown twice: never owned, never active.
    auto* hint = new TZorv_HintWindow(other);
    // The second rectangle differs in place and size (80 x 20, then 120 x 40), so a reused window
    // must move and resize; the expected heights are 24 and 44.
    for (const TRect& rect : {TRect{120, 130, 200, 150}, TRect{140, 160, 260, 200}}) {
        hint->ActivateHint(rect, "宝石: 100 金币");
        gui.ProcessMessages();
        EXPECT_TRUE(hint->Visible());
        EXPECT_FALSE(hint->Activating());
        EXPECT_EQ(hint->Text(), "宝石: 100 金币");
        // Four pixels higher than asked.
        EXPECT_EQ(hint->BoundsRect(), (TRect{rect.Left, rect.Top, rect.Right, rect.Bottom + 4}));
        QWidget* widget = hint->Widget();
        // Asserted, since the window handle is dereferenced below. A null transient parent shows
        // that the form given to the constructor did not become the owner.
        ASSERT_TRUE(widget->isWindow());
        ASSERT_NE(widget->windowHandle(), nullptr);
        EXPECT_EQ(widget->windowHandle()->transientParent(), nullptr);
        EXPECT_TRUE(widget->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(GetActiveWindow(), active);
        EXPECT_EQ(Screen->ActiveForm(), activeForm);
    }
    hint->ShowWindow(false, false);
    EXPECT_FALSE(hint->Widget()->isVisible());
    EXPECT_EQ(GetActiveWindow(), active);
}

// A rectangle that sticks out is shifted and keeps its size: a right edge of 1100 is 76 past 1024,
// so left goes from 1000 to 924. One larger than the monitor takes both of the monitor's edges on
// that axis.
TEST(ZorvHintWindow, KeptOnTheMonitor) {
    const TRect monitor{0, 0, 1024, 768};
    struct Case {
        TRect in, out;
    } cases[] = {
        {{100, 100, 200, 124}, {100, 100, 200, 124}},     // fits
        {{1000, 100, 1100, 124}, {924, 100, 1024, 124}},  // moved left
        {{100, 760, 200, 784}, {100, 744, 200, 768}},     // moved up
        {{-50, -10, 50, 14}, {0, 0, 100, 24}},            // moved right and down
        {{10, 10, 2000, 30}, {0, 10, 1024, 30}},          // wider than the monitor
        {{10, 10, 60, 1000}, {10, 0, 60, 768}},           // higher than the monitor
        {{-300, -300, 3000, 3000}, {0, 0, 1024, 768}},    // both
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToMonitor(c.in, monitor), c.out) << c.in.Left << "," << c.in.Top;
    // A second monitor to the right keeps its own origin.
    EXPECT_EQ(FitToMonitor({1000, 5, 1100, 29}, {1024, 0, 2048, 768}), (TRect{1024, 5, 1124, 29}));
}

TEST(ZorvHintWindow, HintRectWrapsAtTheMaximalWidth) {
    TGuiHarness gui;
    TZorv_HintWindow hint(nullptr);
    const TRect oneLine = hint.CalcHintRect(1000, "short");
    EXPECT_EQ(oneLine.Left, 0);
    EXPECT_EQ(oneLine.Top, 0);
    EXPECT_GT(oneLine.Width(), 0);
    EXPECT_GT(oneLine.Height(), 0);
    const std::string text = "a rather long hint that cannot stay on one line of a narrow hint";
    const TRect wide = hint.CalcHintRect(1000, text);
    const TRect narrow = hint.CalcHintRect(120, text);
    EXPECT_EQ(wide.Height(), oneLine.Height());
    EXPECT_GT(narrow.Height(), 2 * oneLine.Height() - 8);
    // The maximal width binds the text rather than the rectangle, which may be up to 6 wider: 126
    // passes for 120.
    EXPECT_LE(narrow.Width(), 120 + 6);
}

// The rectangle is measured in the font the window paints with, not in what
// the canvas last held: a larger font needs a larger hint.
TEST(ZorvHintWindow, HintRectFollowsTheWindowsFont) {
    TGuiHarness gui;
    TZorv_HintWindow hint(nullptr);
    hint.UseProgramFont();
    const TRect small = hint.CalcHintRect(1000, "提示 hint");
    // Nothing but the font size changes between the two measurements, so a stale font would give
    // two equal rectangles.
    hint.Font().SetSize(24);
    const TRect large = hint.CalcHintRect(1000, "提示 hint");
    EXPECT_GT(large.Height(), small.Height() + 10);
    EXPECT_GT(large.Width(), small.Width() + 20);
    EXPECT_EQ(hint.Font().Name(), "宋体");
}
