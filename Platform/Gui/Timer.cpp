/*
 * Keeps one entry per component in the window system's timer queue, under the key (this, 1). A
 * changed property or a newly set handler drops that entry, adds a fresh one if the timer may run,
 * and then has the window system rearm.
 */
#include "Platform/Gui/Timer.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WindowSystem.h"

namespace corvane {

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    Update();
}

TTimer::~TTimer() {
    TWindowSystem::Instance().Timers().Kill(this, 1);
    TWindowSystem::Instance().RearmTimers();
}

void TTimer::SetEnabled(bool value) {
    if (value == enabled_)
        return;
    enabled_ = value;
    Update();
}

void TTimer::SetInterval(std::uint32_t ms) {
    if (ms == interval_)
        return;
    interval_ = ms;
    Update();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
    OnTimer = std::move(handler);
    Update();
}

void TTimer::Update() {
    auto& ws = TWindowSystem::Instance();
    ws.Timers().Kill(this, 1);
    if (enabled_ && interval_ > 0 && !IsDestroying()) {
        // OnTimer is read at each tick, so a handler assigned directly to the field takes effect
        // without restarting the interval.
        ws.Timers().Set(this, 1, interval_, [this] {
            if (!OnTimer)
                return;
            try {
                OnTimer(this);
            } catch (const std::exception& e) {
                if (Application)
                    Application->HandleException(e);
            }
        });
    }
    ws.RearmTimers();
}

}  // namespace corvane
