/*
 * Exceptions derived from std::exception pass on their what() text; anything else thrown arrives
 * as a fixed string.
 */
#include "Platform/Host/HostApplication.h"

#include <exception>

namespace corvane {

void IHostApplication::RunGuarded(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        HandleException(e.what());
    } catch (...) {
        HandleException("unknown exception");
    }
}

}  // namespace corvane
