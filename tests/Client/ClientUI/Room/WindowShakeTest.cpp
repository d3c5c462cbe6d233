// The window shake on the harness's clock: 3-pixel steps right, up, left,
// down every 40 ms, at most 17 steps or two seconds, then back home.

#include "Client/ClientUI/Room/WindowShake.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Gui/Timer.h"

using namespace corvane;

namespace {

class WindowShakeTest : public testing::Test {
protected:
    void SetUp() override {
        form = gui.App().CreateForm<TForm>();
        form->SetBounds(200, 150, 300, 200);
        form->Show();
        shake = std::make_unique<TWindowShake>(*form);
    }

    TPoint Position() const { return {form->Left(), form->Top()}; }
    // Each timer tick, the window's place after it.
    std::vector<TPoint> Run(int ticks) {
        std::vector<TPoint> places;
        for (int i = 0; i < ticks; ++i) {
            // One interval per pass gives one timer tick, so places[i] is the window after step i
            // + 1.
            gui.Advance(TWindowShake::IntervalMs);
            places.push_back(Position());
        }
        return places;
    }

    TGuiHarness gui;
    TForm* form = nullptr;
    // Declared last, so the shake is destroyed before the harness and the form it refers to.
    std::unique_ptr<TWindowShake> shake;
};

TEST_F(WindowShakeTest, StepsOffsetsInTurnAndTheTimerRunsAt40Ms) {
    EXPECT_EQ(shake->TimerShake().Interval(), 40u);
    EXPECT_FALSE(shake->Running());
    const std::vector<TPoint> offsets = {TWindowShake::StepOffset(0), TWindowShake::StepOffset(1),
                                         TWindowShake::StepOffset(2), TWindowShake::StepOffset(3),
                                         TWindowShake::StepOffset(4)};
    EXPECT_EQ(offsets, (std::vector<TPoint>{{3, 0}, {0, -3}, {-3, 0}, {0, 3}, {3, 0}}));
}

TEST_F(WindowShakeTest, SeventeenStepsThenHome) {
    shake->Start();
    EXPECT_TRUE(shake->Running());
    // The offsets add up: 200,150 goes to 203,150, then 203,147, 200,147 and back to 200,150. Step
    // 17 has index 16, and 16 mod 4 = 0, so it is a step to the right again. The tick after it
    // puts the window home.
    const std::vector<TPoint> places = Run(17);
    const std::vector<TPoint> firstFour = {places[0], places[1], places[2], places[3]};
    EXPECT_EQ(firstFour, (std::vector<TPoint>{{203, 150}, {203, 147}, {200, 147}, {200, 150}}));
    EXPECT_EQ(places[16], (TPoint{203, 150})) << "the 17th step";
    EXPECT_TRUE(shake->Running());
    Run(1);
    EXPECT_FALSE(shake->Running());
    EXPECT_EQ(Position(), (TPoint{200, 150}));
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 200);
}

TEST_F(WindowShakeTest, TwoSecondsEndTheShakeEvenWithStepsLeft) {
    shake->Start();
    // Three ticks run in this test, far fewer than 17 steps, so the time limit alone can end the
    // shake.
    Run(2);
    gui.Clock().Advance(1990);  // the loop was slow: 2070 ms since the start at the next tick
    Run(1);
    EXPECT_FALSE(shake->Running());
    EXPECT_EQ(Position(), (TPoint{200, 150}));
}

TEST_F(WindowShakeTest, ANewShakeRestartsFromWhereTheWindowIs) {
    shake->Start();
    Run(1);  // at 203,150
    shake->Start();
    // Counting starts over with the second Start: 17 more steps run, and one further tick brings
    // the window home.
    Run(17);
    Run(1);
    EXPECT_FALSE(shake->Running());
    EXPECT_EQ(Position(), (TPoint{203, 150})) << "home is where the second shake began";
}

TEST_F(WindowShakeTest, TheShakeEndsAcrossAWrapOfTheTick) {
    // The 32-bit tick wraps 16 ms later, before the first step. The 18 ticks take 720 ms, so the
    // shake must end by its step count, with elapsed time still measured correctly over the wrap.
    gui.Clock().Set(0xFFFFFFF0u);
    shake->Start();
    Run(18);
    EXPECT_FALSE(shake->Running());
    EXPECT_EQ(Position(), (TPoint{200, 150}));
}

}  // namespace
