/*
 * Start, Tick and Stop share frame_, which StepAnimation moves and which goes back to 0 when a run
 * ends or is replaced.
 */
#include "Skin/Controls/ButtonAnimation.h"

#include <algorithm>

#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/ButtonPainting.h"

namespace corvane {

void TskButtonAnimation::Start(bool forward, int frameCount, int intervalMs) {
    Stop();
    forward_ = forward;
    frameCount_ = frameCount;
    frame_ = forward ? 1 : frameCount;
    if (!timer_) {
        timer_ = std::make_unique<TTimer>(nullptr);
        timer_->SetOnTimer([this](TObject*) { Tick(); });
    }
    timer_->SetInterval(static_cast<std::uint32_t>(std::max(kMinAnimateInterval, intervalMs)));
    timer_->SetEnabled(true);
}

void TskButtonAnimation::Stop() {
    frame_ = 0;
    if (timer_)
        timer_->SetEnabled(false);
}

void TskButtonAnimation::Tick() {
    const TskAnimationStep step = StepAnimation(frame_, forward_, frameCount_);
    // The repaint comes before Stop: on the last step Running() still holds and Frame() lies just
    // outside 1..frameCount_.
    if (step.Changed)
        repaint_();
    if (!step.Running)
        Stop();
}

}  // namespace corvane
