/*
 * Moves a window to and fro on timer ticks: Start notes the bounds and tick count and enables the
 * timer, each tick then shifts the window one step, and the first tick past either limit stops the
 * timer and restores the noted bounds.
 */
#include "Client/ClientUI/Room/WindowShake.h"

#include "Platform/Base/Clock.h"
#include "Platform/Gui/Control.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/WindowSystem.h"

using namespace corvane;

namespace {

std::uint32_t Now() {
    return TWindowSystem::Instance().Clock().TickCount();
}

}  // namespace

TWindowShake::TWindowShake(TControl& window) : window_(window), timer_(new TTimer(nullptr)) {
    timer_->SetEnabled(false);
    timer_->SetInterval(IntervalMs);
    timer_->SetOnTimer([this](TObject*) { TimerShakeTimer(); });
}

void TWindowShake::Start() {
    FShakeCount = 0;
    FShakeStartTick = Now();
    FShakeRect = window_.BoundsRect();
    // Restarting the timer keeps a running shake from taking an early step.
    timer_->SetEnabled(false);
    timer_->SetEnabled(true);
}

bool TWindowShake::Running() const {
    return timer_->Enabled();
}

TPoint TWindowShake::StepOffset(std::int32_t count) {
    switch (count % 4) {
        case 0:
            return {Distance, 0};
        case 1:
            return {0, -Distance};
        case 2:
            return {-Distance, 0};
        case 3:
            return {0, Distance};
        default:
            return {0, 0};  // negative counts do not occur
    }
}

void TWindowShake::TimerShakeTimer() {
    // Counts 0 to 16 pass, so 17 ticks move the window and the 18th restores it; late ticks reach
    // the time limit first and give fewer steps.
    if (FShakeCount <= MaxStep && TickElapsed(Now(), FShakeStartTick) <= MaxDurationMs) {
        ShakeStep();
        ++FShakeCount;
        return;
    }
    timer_->SetEnabled(false);
    window_.SetBoundsRect(FShakeRect);
    window_.Repaint();
}

void TWindowShake::ShakeStep() {
    // Offsets add to the current bounds, so four steps cancel out; the 17th leaves the window 3
    // pixels right until the restore.
    TRect r = window_.BoundsRect();
    const TPoint offset = StepOffset(FShakeCount);
    r.Offset(offset.X, offset.Y);
    window_.SetBoundsRect(r);
    window_.Repaint();
}
