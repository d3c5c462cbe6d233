#include "Platform/Web/Fetch/PageRequestLoader.h"

#include <memory>

#include "Platform/Base/Library.h"

namespace corvane {
namespace {

PageRequestEntry LoadEntry(std::string& why) {
    std::unique_ptr<TLibrary> library = TLibrary::Load(kPageFetchModuleName);
    if (!library)
        library = TLibrary::LoadSystem(PlatformLibraryName(kPageFetchModuleName));
    if (!library) {
        why = "cannot load " + TLibrary::LastError();
        return nullptr;
    }
    const auto entry = library->Function<PageRequestEntry>(kPageFetchModuleEntry);
    if (entry == nullptr) {
        why = PlatformLibraryName(kPageFetchModuleName) + " has no page requests";
        return nullptr;
    }
    // Replies and their queued events outlive any one request.
    library->KeepLoaded();
    return entry;
}

}  // namespace

PageRequestEntry TPageRequestLoader::Entry(std::string& why) {
    // Looked up once: a module missing now stays missing for this run.
    static std::string failure;
    static const PageRequestEntry entry = LoadEntry(failure);
    why = failure;
    return entry;
}

}  // namespace corvane
