// The frame's timers run only while they have something to do: a form at
// rest, hidden, or inactive leaves none running in the window system.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

class FrameTimersTest : public FrameTest {
protected:
    int RunningTimers() { return TWindowSystem::Instance().Timers().Count(); }

    // Over the close button until it is hot and its glow has morphed in.
    void HoverClose() {
        gui.MouseMoveAt(form, Centre(Object("closebutton")));
        gui.Advance(50);
        ASSERT_EQ(frame->HotObject(), 0);
        gui.Advance(200);
    }
};

TEST_F(FrameTimersTest, AFormAtRestRunsNoTimer) {
    frame->SetSkinData(&skin);
    ShowForm();
    gui.Advance(100);
    EXPECT_EQ(RunningTimers(), 0);
}

TEST_F(FrameTimersTest, AHiddenFormNeverShownRunsNoTimer) {
    // The hall before the login, a pop-up made at start-up: skinned, never shown.
    frame->SetSkinData(&skin);
    gui.Advance(100);
    EXPECT_EQ(RunningTimers(), 0);
}

TEST_F(FrameTimersTest, HoverWatchesOnlyWhileAnObjectIsHot) {
    frame->SetSkinData(&skin);
    ShowForm();
    HoverClose();
    EXPECT_GT(RunningTimers(), 0) << "the hot object is watched for the pointer leaving it";
    gui.MouseMoveAt(form, {100, 80});
    gui.Advance(300);
    EXPECT_EQ(frame->HotObject(), -1);
    EXPECT_EQ(RunningTimers(), 0);
}

// Whatever takes the form away while an object is hot stops the watch.
struct TAwayCase {
    const char* name;
    std::function<void(TForm&, TGuiHarness&)> away;
};

class FrameTimersAwayTest : public FrameTimersTest, public ::testing::WithParamInterface<TAwayCase> {};

TEST_P(FrameTimersAwayTest, StopsEveryTimer) {
    frame->SetSkinData(&skin);
    ShowForm();
    HoverClose();
    GetParam().away(*form, gui);
    gui.Advance(300);
    EXPECT_EQ(RunningTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTimersAwayTest,
                         ::testing::Values(TAwayCase{"Hidden", [](TForm& f, TGuiHarness&) { f.Hide(); }},
                                           TAwayCase{"Deactivated",
                                                     [](TForm& f, TGuiHarness&) {
                                                         f.Perform(WM_NCACTIVATE, 0, 0);
                                                         f.Perform(WM_ACTIVATE, WA_INACTIVE, 0);
                                                     }},
                                           TAwayCase{"PointerLeftTheWindow",
                                                     [](TForm&, TGuiHarness& g) {
                                                         g.MovePointer({5, 5});
                                                     }}),
                         [](const ::testing::TestParamInfo<TAwayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace corvane::test
