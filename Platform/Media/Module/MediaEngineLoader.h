#pragma once
// Loads the media module's heavy half (see MediaEngineModule) from the folder
// the module itself was loaded from, the first time one of its parts is used,
// and keeps it for the rest of the run. One try: a half that cannot be
// loaded stays missing, and its reason is written once to the standard
// error.

namespace corvane::media {

class IMediaEngineModule;

class TMediaEngineLoader {
public:
    // The half, or null when it cannot be loaded.
    static IMediaEngineModule* Get();
};

}  // namespace corvane::media
