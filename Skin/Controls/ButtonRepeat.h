#pragma once
// Clicks repeated while a button in repeat mode is held, as the skinned
// button and the speed button do: the first after half a second, then one
// per interval until the button comes up.

#include <functional>
#include <memory>

#include "Platform/Gui/Timer.h"

namespace corvane {

class TskButtonRepeat {
public:
    static constexpr int DelayMs = 500;

    explicit TskButtonRepeat(std::function<void()> click) : click_(std::move(click)) {}

    void Start(int intervalMs);
    void Stop();

private:
    void Tick();

    std::function<void()> click_;
    std::unique_ptr<TTimer> timer_;
    int intervalMs_ = 100;
    bool started_ = false;
};

}  // namespace corvane
