/*
 * Loads shared libraries through dlopen, mapping Windows-style names to the platform's. A TLibrary
 * exists only for a handle that opened; failures return null and leave their message in LastError.
 */
#include "Platform/Base/Library.h"

#include <dlfcn.h>

#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Kept per thread, and not cleared by a later successful load.
thread_local std::string lastError;

void KeepError() {
    // Reading dlerror also clears it, so the text is copied at once.
    const char* error = dlerror();
    lastError = error != nullptr ? error : "unknown error";
}

}  // namespace

std::string PlatformLibraryName(std::string_view systemName) {
    std::string base(systemName);
    std::size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos)
        base = base.substr(slash + 1);
    // "bin\Foo.DLL" becomes "libFoo.so": folder and extension go, the case of the name stays.
    if (base.size() > 4 && EqualsIgnoreAsciiCase(base.substr(base.size() - 4), ".dll")) {
        base.resize(base.size() - 4);
    }
    return "lib" + base + ".so";
}

std::unique_ptr<TLibrary> TLibrary::Load(std::string_view systemName, std::string_view folder) {
    std::string dir = folder.empty() ? ProgramFolder() : WithTrailingSlash(folder);
    std::string path = dir + PlatformLibraryName(systemName);
    // RTLD_NOW makes unresolved functions fail here rather than at their first call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        KeepError();
        return nullptr;
    }
    return std::unique_ptr<TLibrary>(new TLibrary(handle));
}

std::unique_ptr<TLibrary> TLibrary::LoadSystem(const std::string& fileName) {
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        KeepError();
        return nullptr;
    }
    return std::unique_ptr<TLibrary>(new TLibrary(handle));
}

std::string TLibrary::LastError() {
    return lastError;
}

TLibrary::~TLibrary() {
    // Closing may unmap the code, so pointers from Symbol must not outlive this object unless
    // keepLoaded_ is set.
    if (handle_ != nullptr && !keepLoaded_)
        dlclose(handle_);
}

void* TLibrary::Symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace corvane
