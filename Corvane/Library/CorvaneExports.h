#pragma once
// The exports of libCorvane.so. The program links the library for
// SetApplication and loads it by name for the two factories. Each factory
// stores a new object holding one reference, or nil; the caller tests for nil.

#include "Common/ClientEngineInterfaces.h"
#include "Common/DownloadInterfaces.h"

namespace corvane {
class IHostApplication;
}

#define CORVANE_EXPORT __attribute__((visibility("default")))

extern "C" {
// The host's application object during start-up, nil at shut-down.
CORVANE_EXPORT void SetApplication(corvane::IHostApplication* application);
CORVANE_EXPORT void CreateClientEngine(IClientEngine** engine);
CORVANE_EXPORT void CreateDownLoadService(IDownLoadService** service);

typedef void (*TSetApplication)(corvane::IHostApplication* application);
}
