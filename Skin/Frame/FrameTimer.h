#pragma once
// The frame's timers: owned by the part that runs them, created stopped.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Gui/Timer.h"

namespace corvane {

inline std::unique_ptr<TTimer> MakeFrameTimer(std::uint32_t ms, std::function<void()> tick) {
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->SetInterval(ms);
    timer->SetOnTimer([tick = std::move(tick)](TObject*) { tick(); });
    return timer;
}

}  // namespace corvane
