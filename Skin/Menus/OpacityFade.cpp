/*
 * Start makes the window fully transparent and arms the timer, whose ticks raise the opacity until
 * the target switches it off.
 */
#include "Skin/Menus/OpacityFade.h"

#include <algorithm>

#include "Platform/Gui/WinControl.h"

namespace corvane {

TskOpacityFade::TskOpacityFade(TWinControl* window) : window_(window), timer_(new TTimer(nullptr)) {
    timer_->SetEnabled(false);
    timer_->SetInterval(10);
    timer_->OnTimer = [this](TObject*) { Tick(); };
}

void TskOpacityFade::Start(std::uint8_t target, int step) {
    target_ = target;
    // A step of 0 would keep the timer running without end.
    step_ = std::max(step, 1);
    alpha_ = 0;
    window_->SetOpacity(0);
    timer_->SetEnabled(true);
}

void TskOpacityFade::Stop() {
    timer_->SetEnabled(false);
}

bool TskOpacityFade::Running() const {
    return timer_->Enabled();
}

void TskOpacityFade::Tick() {
    // Summed as int, so 250 + 25 stops at 255 and cannot wrap round a byte.
    alpha_ = std::min(alpha_ + step_, target_);
    window_->SetOpacity(static_cast<std::uint8_t>(alpha_));
    if (alpha_ >= target_)
        timer_->SetEnabled(false);
}

}  // namespace corvane
