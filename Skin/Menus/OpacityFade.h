#pragma once
// The fade-in of a layered pop-up (menu level, hint, images grid): the
// opacity rises from 0 by a fixed step on a timer until it reaches its
// target, so the thread never waits on it.

#include <cstdint>

#include "Platform/Gui/Component.h"
#include "Platform/Gui/Timer.h"

namespace corvane {

class TWinControl;

class TskOpacityFade {
public:
    explicit TskOpacityFade(TWinControl* window);
    // From 0 to `target` by `step` (at least 1) every 10 ms.
    void Start(std::uint8_t target, int step);
    void Stop();
    bool Running() const;

private:
    void Tick();

    TWinControl* window_;
    TComponentPtr<TTimer> timer_;
    int alpha_ = 0;
    int target_ = 255;
    int step_ = 1;
};

}  // namespace corvane
