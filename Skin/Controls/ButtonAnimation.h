#pragma once
// The hover animation the skinned button and the speed button share: the
// frames of the element's strip played forward (the pointer came in) or back
// (it left), one frame per interval, the button repainted at each change.
// The timer exists from the first animation on and runs only while one plays.

#include <functional>
#include <memory>

#include "Platform/Gui/Timer.h"

namespace corvane {

class TskButtonAnimation {
public:
    explicit TskButtonAnimation(std::function<void()> repaint) : repaint_(std::move(repaint)) {}

    // From the first frame forward, or from the last (`frameCount`) back.
    void Start(bool forward, int frameCount, int intervalMs);
    void Stop();
    bool Running() const { return timer_ && timer_->Enabled(); }
    // 0 when none plays.
    int Frame() const { return frame_; }
    bool Forward() const { return forward_; }

private:
    void Tick();

    std::function<void()> repaint_;
    std::unique_ptr<TTimer> timer_;
    int frame_ = 0;
    int frameCount_ = 0;
    bool forward_ = true;
};

}  // namespace corvane
