#pragma once
// Loads the media module (see MediaModule) from a folder, by default the
// program folder, the first time it is asked for, and keeps it for the rest
// of the run. Main thread.

#include <string>

#include "Platform/Host/SoundPlayer.h"

namespace corvane::media {

class IMediaModule;

// "libClientMedia.so", as the library loader names "ClientMedia".
inline constexpr const char* kMediaModuleName = "ClientMedia";

class TMediaModuleLoader {
public:
    // The module of `folder` (with or without a trailing "/"); null with the
    // reason (the file and what the loader said) when it cannot be loaded.
    // A failed load is tried again by the next call.
    static IMediaModule* Load(const std::string& folder, std::string& why);

    // Sound players from the module of `folder`, for the host: none (and the
    // reason on the standard error) when it cannot be loaded.
    static SoundPlayerFactory SoundPlayers(std::string folder);
};

}  // namespace corvane::media
