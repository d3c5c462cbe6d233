#pragma once
// The library's application object. Until the host installs its own with
// SetApplication the library works with one of its own, which has no message
// loop and no audio: its timers never tick, its posted calls never run and
// it plays no sound. The installed object is the one program-wide value of
// the library.

#include "Platform/Host/HostApplication.h"

// The library's own application object.
class TLibraryApplication final : public corvane::IHostApplication {
public:
    std::string ProgramFolder() const override;
    const corvane::IClock& Clock() const override;
    corvane::TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) override;
    void StopTimer(corvane::TimerId id) override;
    void Post(std::function<void()> call) override;
    bool PostMessage(corvane::WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                     std::intptr_t lParam) override;
    void HandleException(std::string_view what) override;
};

// Which application object is in use: the library's own, or the host's while
// it is installed.
class TApplicationSlot {
public:
    explicit TApplicationSlot(corvane::IHostApplication& own) : current_(&own), remembered_(&own) {}

    corvane::IHostApplication& Current() const { return *current_; }
    // Non-nil: remember the current object and install `host` in its place;
    // nil: put the remembered one back.
    void SetApplication(corvane::IHostApplication* host);

private:
    corvane::IHostApplication* current_;
    corvane::IHostApplication* remembered_;
};

// The library's slot.
TApplicationSlot& ApplicationSlot();
inline corvane::IHostApplication& Application() {
    return ApplicationSlot().Current();
}
