/*
 * Supplies a fallback application object and the slot that switches between it and the host's.
 * Callers reach the current object through the slot on each call, so a switch takes effect at
 * their next look-up.
 */
#include "Corvane/Library/LibraryApplication.h"

#include "Common/Utility/LogWriter.h"
#include "Platform/Base/Paths.h"

std::string TLibraryApplication::ProgramFolder() const {
    return corvane::ModuleFolder(reinterpret_cast<const void*>(&ApplicationSlot));
}

const corvane::IClock& TLibraryApplication::Clock() const {
    return corvane::SystemClock::Instance();
}

corvane::TimerId TLibraryApplication::StartTimer(std::uint32_t, std::function<void()>) {
    return 0;
}

void TLibraryApplication::StopTimer(corvane::TimerId) {}

void TLibraryApplication::Post(std::function<void()>) {}

bool TLibraryApplication::PostMessage(corvane::WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t) {
    return false;
}

void TLibraryApplication::HandleException(std::string_view what) {
    WriteLog(what);
}

void TApplicationSlot::SetApplication(corvane::IHostApplication* host) {
    if (host != nullptr) {
        // Only one earlier object is remembered: after installing A and then B, null brings back
        // A, and another null leaves A in place.
        remembered_ = current_;
        current_ = host;
    } else {
        current_ = remembered_;
    }
}

TApplicationSlot& ApplicationSlot() {
    // Constructed before `slot`, which keeps its address, and therefore destroyed after it.
    static TLibraryApplication own;
    static TApplicationSlot slot(own);
    return slot;
}
