#include <gtest/gtest.h>

#include "GuiTestForms.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Windows.h"

namespace corvane {
namespace {

class FramePaintTest : public TOneFormTest {
protected:
    FramePaintTest() : TOneFormTest(Bounds(100, 100, 300, 200)) {}

    // Counts the paint messages of the form's window procedure.
    void CountPaints() {
        TWndMethod old = form->WindowProc;
        form->WindowProc = [this, old](TMessage& m) {
            if (m.Msg == WM_PAINT)
                ++paints;
            if (m.Msg == WM_NCPAINT)
                ++ncPaints;
            old(m);
        };
    }

    int paints = 0;
    int ncPaints = 0;
};

TEST_F(FramePaintTest, AnIdleShownFormPaintsNothing) {
    CountPaints();
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    gui.ProcessEventsFor(100);  // whatever the first show still has queued
    paints = ncPaints = 0;
    gui.ProcessEventsFor(1000);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(ncPaints, 0);
}

TEST_F(FramePaintTest, DrawingThroughTheWindowDCRepaintsOnlyTheBand) {
    CountPaints();
    form->Show();
    ASSERT_TRUE(gui.ProcessEventsUntil([&] { return paints > 0 && ncPaints > 0; }, 5000));
    gui.ProcessEventsFor(100);
    paints = ncPaints = 0;
    // Outside the frame's own paint (a caption button lighting up, say).
    HDC dc = GetWindowDC(form->Handle());
    ASSERT_NE(dc, nullptr);
    ReleaseDC(form->Handle(), dc);
    EXPECT_TRUE(gui.ProcessEventsUntil([&] { return ncPaints > 0; }, 5000));
    gui.ProcessEventsFor(100);
    EXPECT_EQ(ncPaints, 1);
    EXPECT_EQ(paints, 0);
}

}  // namespace
}  // namespace corvane
