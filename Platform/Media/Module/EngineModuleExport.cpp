// The heavy half's one export.

#include "Platform/Media/Module/EngineModule.h"

extern "C" __attribute__((visibility("default"))) corvane::media::IMediaEngineModule*
CorvaneMediaEngineModule() {
    static corvane::media::TEngineModule module;
    return &module;
}
