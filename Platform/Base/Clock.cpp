/*
 * Cuts the steady clock's millisecond count to its low 32 bits, behind one shared instance built
 * on first use.
 */
#include "Platform/Base/Clock.h"

#include <chrono>

namespace corvane {

std::uint32_t SystemClock::TickCount() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

const SystemClock& SystemClock::Instance() {
    static const SystemClock clock;
    return clock;
}

}  // namespace corvane
