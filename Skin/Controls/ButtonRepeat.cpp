/*
 * Runs held-button clicks from one timer, which its own first tick switches from the initial delay
 * to the caller's interval.
 */
#include "Skin/Controls/ButtonRepeat.h"

#include <algorithm>

namespace corvane {

void TskButtonRepeat::Start(int intervalMs) {
    if (!timer_)
        timer_ = std::make_unique<TTimer>(nullptr);
    intervalMs_ = intervalMs;
    started_ = false;
    timer_->SetInterval(DelayMs);
    timer_->SetOnTimer([this](TObject*) { Tick(); });
    timer_->SetEnabled(true);
}

void TskButtonRepeat::Stop() {
    if (timer_)
        timer_->SetEnabled(false);
}

void TskButtonRepeat::Tick() {
    // The first tick only changes the interval; at 100 ms the first click comes about 600 ms after
    // Start.
    if (!started_) {
        started_ = true;
        timer_->SetInterval(static_cast<std::uint32_t>(std::max(1, intervalMs_)));
        return;
    }
    click_();
}

}  // namespace corvane
