/*
 * Finds the heavy half's library, loads it and asks its entry function for the module object.
 * Get() reads the outcome from Loaded(), which runs Load() once and keeps either the module or the
 * reason for its absence.
 */
#include "Platform/Media/Module/MediaEngineLoader.h"

#include <dlfcn.h>

#include <iostream>
#include <memory>

#include "Platform/Base/Library.h"
#include "Platform/Base/Paths.h"
#include "Platform/Media/Module/MediaEngineModule.h"

namespace corvane::media {
namespace {

// The folder of the file this code was loaded from (with a trailing "/"):
// the half lies beside the module, wherever the module was loaded from.
std::string OwnFolder() {
    Dl_info info{};
    // Looking up the address of a function defined here names the library that contains this code,
    // not the program that loaded it.
    if (dladdr(reinterpret_cast<const void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::string file = info.dli_fname;
    const std::size_t slash = file.rfind('/');
    // The slash is kept: "/opt/app/libX.so" gives "/opt/app/", and a bare "libX.so" gives an empty
    // string.
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

IMediaEngineModule* Load(std::string& why) {
    const std::string dir = OwnFolder();
    // This path serves only the error message below; the library loader gets the name and the
    // folder separately.
    const std::string file =
        WithTrailingSlash(dir.empty() ? ProgramFolder() : dir) + PlatformLibraryName(kMediaEngineModuleName);
    std::unique_ptr<TLibrary> library = TLibrary::Load(kMediaEngineModuleName, dir);
    if (!library) {
        why = "cannot load " + TLibrary::LastError();
        return nullptr;
    }
    const auto entry = library->Function<MediaEngineModuleEntry>(kMediaEngineModuleEntry);
    IMediaEngineModule* module = entry ? entry() : nullptr;
    if (module == nullptr) {
        why = file + " has no media engine";
        return nullptr;
    }
    // The module object lives inside the library, and the local library pointer ends with this
    // function, so this must come before the return.
    library->KeepLoaded();
    return module;
}

struct TLoaded {
    IMediaEngineModule* module = nullptr;
    std::string why;
};

// Loaded once, by whichever thread asks first.
const TLoaded& Loaded() {
    // A local static is initialised by one thread while others wait, and a failed result is kept
    // just like a good one.
    static const TLoaded loaded = [] {
        TLoaded result;
        result.module = Load(result.why);
        if (result.module == nullptr)
            std::cerr << "media: " << result.why << '\n';
        return result;
    }();
    return loaded;
}

}  // namespace

IMediaEngineModule* TMediaEngineLoader::Get() {
    return Loaded().module;
}

}  // namespace corvane::media
