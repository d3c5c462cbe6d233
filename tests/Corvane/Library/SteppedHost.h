#pragma once
// A host whose clock and timers move only when the test says, while sockets
// and posted calls run on Qt's loop: engines of the library talk to the demo
// room over loopback in real time, but their ticks happen at chosen moments.
// Every timer tick is kept with the clock value it fired at.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CorvaneTestPaths.h"
#include "Platform/Host/ManualHost.h"
#include "Platform/Host/QtHost.h"

namespace engine_test {

class TSteppedHost final : public corvane::IHostApplication {
public:
    explicit TSteppedHost(std::uint32_t startTick)
        : manual_(std::string(CORVANE_PROGRAM_DIR) + "/", startTick) {
        qt_.SetExceptionHandler([this](std::string_view what) { HandleException(what); });
    }

    std::string ProgramFolder() const override { return manual_.ProgramFolder(); }
    const corvane::IClock& Clock() const override { return manual_.Clock(); }
    corvane::TimerId StartTimer(std::uint32_t ms, std::function<void()> tick) override {
        return manual_.StartTimer(ms, [this, tick = std::move(tick)] {
            ticks.push_back(Now());
            tick();
        });
    }
    void StopTimer(corvane::TimerId id) override { manual_.StopTimer(id); }
    void Post(std::function<void()> call) override { qt_.Post(std::move(call)); }
    bool PostMessage(corvane::WindowHandle w, std::uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
        return qt_.PostMessage(w, m, wp, lp);
    }
    void HandleException(std::string_view what) override { exceptions.emplace_back(what); }

    // Moves the clock, firing the timers that fall due on the way; sockets
    // are not served meanwhile.
    void Advance(std::uint32_t ms) { manual_.Advance(ms); }
    std::uint32_t Now() const { return manual_.Clock().TickCount(); }
    std::size_t ActiveTimers() const { return manual_.ActiveTimers(); }

    std::vector<std::uint32_t> ticks;
    std::vector<std::string> exceptions;

private:
    corvane::TManualHost manual_;
    corvane::TQtHost qt_;
};

}  // namespace engine_test
