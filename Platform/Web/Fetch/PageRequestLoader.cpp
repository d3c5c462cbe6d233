#include "Platform/Web/Fetch/PageRequestLoader.h"

#include <memory>

#include "Platform/Base/Library.h"

namespace corvane {
namespace {

struct TEntries {
    PageRequestEntry Page = nullptr;
    LimitedPageRequestEntry Limited = nullptr;
    std::string Failure;
};

TEntries LoadEntries() {
    TEntries entries;
    std::unique_ptr<TLibrary> library = TLibrary::Load(kPageFetchModuleName);
    if (!library)
        library = TLibrary::LoadSystem(PlatformLibraryName(kPageFetchModuleName));
    if (!library) {
        entries.Failure = "cannot load " + TLibrary::LastError();
        return entries;
    }
    if (!library->Resolve(entries.Page, kPageFetchModuleEntry) ||
        !library->Resolve(entries.Limited, kPageFetchLimitedEntry)) {
        entries = {};
        entries.Failure = PlatformLibraryName(kPageFetchModuleName) + " has no page requests";
        return entries;
    }
    // Replies and their queued events outlive any one request.
    library->KeepLoaded();
    return entries;
}

// Looked up once, by the first fetch of any thread: a module missing now
// stays missing for this run.
const TEntries& Entries() {
    static const TEntries entries = LoadEntries();
    return entries;
}

}  // namespace

PageRequestEntry TPageRequestLoader::Entry(std::string& why) {
    why = Entries().Failure;
    return Entries().Page;
}

LimitedPageRequestEntry TPageRequestLoader::LimitedEntry(std::string& why) {
    why = Entries().Failure;
    return Entries().Limited;
}

}  // namespace corvane
