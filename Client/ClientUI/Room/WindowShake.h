#pragma once
// A window shake as the room window plays it: every 40 ms the window moves
// 3 pixels right, up, left and down in turn, at most 17 steps and at most
// two seconds long; then it goes back to the rectangle it had when the
// shake began. The steps run on a timer, never in a loop.

#include <cstdint>

#include "Platform/Base/Geometry.h"
#include "Platform/Gui/Component.h"

namespace corvane {
class TControl;
class TTimer;
}  // namespace corvane

class TWindowShake {
public:
    static constexpr std::uint32_t IntervalMs = 40;
    static constexpr int MaxStep = 16;  // steps 0..16
    static constexpr std::uint32_t MaxDurationMs = 2000;
    static constexpr int Distance = 3;

    // The shake owns its timer: no tick outlives it.
    explicit TWindowShake(corvane::TControl& window);

    // Starts a shake from where the window is now (a running one restarts).
    void Start();
    bool Running() const;
    corvane::TTimer& TimerShake() const { return *timer_; }

    // The offset of step `count` (right, up, left, down).
    static corvane::TPoint StepOffset(std::int32_t count);

private:
    void TimerShakeTimer();
    void ShakeStep();

    corvane::TControl& window_;
    corvane::TComponentPtr<corvane::TTimer> timer_;
    corvane::TRect FShakeRect;
    std::int32_t FShakeCount = 0;
    std::uint32_t FShakeStartTick = 0;
};
