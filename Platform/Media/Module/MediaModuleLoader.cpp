/*
 * Loads the media module's library from a folder and gets the module object from its entry
 * function. Only successes are remembered, by folder; SoundPlayers wraps the same load in a
 * factory that runs it when called.
 */
#include "Platform/Media/Module/MediaModuleLoader.h"

#include <iostream>
#include <map>
#include <memory>

#include "Platform/Base/Library.h"
#include "Platform/Base/Paths.h"
#include "Platform/Media/Module/MediaModule.h"

namespace corvane::media {

IMediaModule* TMediaModuleLoader::Load(const std::string& folder, std::string& why) {
    // One module per folder, kept with its library for the rest of the run.
    static std::map<std::string, IMediaModule*> loaded;
    // The slash is added before the lookup, so "/opt/app" and "/opt/app/" share one entry, as do
    // an empty folder and the program folder's own path.
    const std::string dir = WithTrailingSlash(folder.empty() ? ProgramFolder() : folder);
    if (const auto it = loaded.find(dir); it != loaded.end())
        return it->second;
    const std::string file = dir + PlatformLibraryName(kMediaModuleName);
    std::unique_ptr<TLibrary> library = TLibrary::Load(kMediaModuleName, dir);
    if (!library) {
        why = "cannot load " + TLibrary::LastError();
        return nullptr;
    }
    const auto entry = library->Function<MediaModuleEntry>(kMediaModuleEntry);
    IMediaModule* module = entry ? entry() : nullptr;
    if (module == nullptr) {
        why = file + " has no media module";
        return nullptr;
    }
    // The local library pointer ends here while the map keeps a pointer into the library, so it
    // must stay loaded.
    library->KeepLoaded();
    loaded.emplace(dir, module);
    return module;
}

SoundPlayerFactory TMediaModuleLoader::SoundPlayers(std::string folder) {
    // The folder is captured by value because the factory can outlive this call.
    return [folder = std::move(folder)]() -> std::unique_ptr<ISoundPlayer> {
        std::string why;
        IMediaModule* module = Load(folder, why);
        if (module == nullptr) {
            std::cerr << "no sounds: " << why << '\n';
            return nullptr;
        }
        // This can still be null: the module may load while its heavy half does not.
        return module->CreateSoundPlayer();
    };
}

}  // namespace corvane::media
