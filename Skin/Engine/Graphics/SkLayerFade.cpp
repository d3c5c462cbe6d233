#include "Skin/Engine/Graphics/SkLayerFade.h"

#include <algorithm>

namespace corvane::skin {

void TskLayerFade::Start(int target) {
    target_ = std::clamp(target, 0, 255);
    // A target below 10 would give a step of 0 and a fade that never ends.
    step_ = std::max(target_ / 10, 1);
    current_ = 0;
    running_ = true;
}

int TskLayerFade::Tick() {
    if (!running_)
        return current_;
    current_ = std::min(current_ + step_, target_);
    if (current_ == target_)
        running_ = false;
    return current_;
}

}  // namespace corvane::skin
