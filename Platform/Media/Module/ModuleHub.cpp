/*
 * Passes engine creation straight to the wrapped TMediaHub.
 */
#include "Platform/Media/Module/ModuleHub.h"

namespace corvane::media {

std::unique_ptr<IAVEngine> TModuleHub::CreateEngine(const TAVIdentity& identity) {
    return hub_.CreateEngine(identity);
}

}  // namespace corvane::media
