#pragma once
// What a library needs of the program that hosts it: the program folder, the
// tick clock, timers and deferred calls on the host's main loop, messages
// posted to windows from any thread, the handler for exceptions that escape a
// timer tick, and sound playback. The program installs a Qt implementation; tests use a
// manual one that moves only when told to.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Base/Clock.h"

namespace corvane {

// A window as the system names it in messages: our window handle.
using WindowHandle = std::uintptr_t;
using TimerId = std::uint32_t;

// Delivers a posted message to a window on the main loop; false when no such
// window exists any more. Installed by the window layer.
using MessageDispatcher =
    std::function<bool(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam)>;

class IHostApplication {
public:
    virtual ~IHostApplication() = default;

    // Folder of the host's executable, with a trailing "/".
    virtual std::string ProgramFolder() const = 0;
    virtual const IClock& Clock() const = 0;

    // A repeating timer on the main loop. An exception escaping `onTick` goes
    // to HandleException. Returns 0 when no timer could be made.
    virtual TimerId StartTimer(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
    // Stopping an unknown or stopped timer does nothing; a stopped timer never
    // ticks again, even from inside its own tick.
    virtual void StopTimer(TimerId id) = 0;

    // Runs `call` later on the main loop. Safe from any thread.
    virtual void Post(std::function<void()> call) = 0;

    // Posts a window message, delivered later on the main loop. Safe from any
    // thread. False when it could not be queued.
    virtual bool PostMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wParam,
                             std::intptr_t lParam) = 0;

    // The host's handler for exceptions that escaped a timer tick or a posted call.
    virtual void HandleException(std::string_view what) = 0;

    // Starts playing a WAV file and returns at once. A file that cannot be
    // played, or a machine without an audio device, plays nothing.
    virtual void PlaySoundFile(const std::string& /*path*/) {}

protected:
    // Runs a timer tick or a posted call; what escapes it goes to HandleException.
    void RunGuarded(const std::function<void()>& call);
};

}  // namespace corvane
