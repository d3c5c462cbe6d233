// The module's one export.

#include "Platform/Media/Module/LoadedMediaModule.h"

// C linkage keeps the name unmangled, so a lookup by kMediaModuleEntry can find it.
extern "C" __attribute__((visibility("default"))) corvane::media::IMediaModule* CorvaneMediaModule() {
    static corvane::media::TLoadedMediaModule module;
    return &module;
}
