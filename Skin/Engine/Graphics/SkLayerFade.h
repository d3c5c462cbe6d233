#pragma once
// The constant-alpha ramp of a layer being faded in: from 0 to the target in
// steps of a tenth of it, one step per 25 ms tick. The layer manager of the
// window layer drives it from its timer.

namespace corvane::skin {

class TskLayerFade {
public:
    static constexpr int kInterval = 25;  // milliseconds per tick

    // Starts from 0 towards Target (0..255).
    void Start(int target);
    void Stop() { running_ = false; }
    // One tick: the new alpha; the fade stops when it reaches the target.
    int Tick();

    bool Running() const { return running_; }
    int CurrentAlpha() const { return current_; }
    int TargetAlpha() const { return target_; }
    int AlphaStep() const { return step_; }

private:
    int target_ = 0;
    int current_ = 0;
    int step_ = 0;
    bool running_ = false;
};

}  // namespace corvane::skin
