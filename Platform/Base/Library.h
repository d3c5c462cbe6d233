#pragma once
// Libraries the system loads by file name ("Tarnwick.dll"): the name is mapped
// to ours ("libTarnwick.so") and looked for in a folder, by default the
// program folder. A missing file or symbol is reported as empty, never thrown.

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// "Tarnwick.dll" -> "libTarnwick.so"; a name without ".dll" gets "lib" and ".so".
std::string PlatformLibraryName(std::string_view systemName);

class TLibrary {
public:
    // Loads `systemName` from `folder` (program folder when empty).
    static std::unique_ptr<TLibrary> Load(std::string_view systemName, std::string_view folder = {});
    // Loads a library of the system by its platform file name ("libcurl.so.4"),
    // found where the platform looks for libraries.
    static std::unique_ptr<TLibrary> LoadSystem(const std::string& fileName);
    // Why the last failed Load or LoadSystem of this thread failed, as the
    // platform's loader said it.
    static std::string LastError();

    ~TLibrary();
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    // Address of an exported symbol, or nullptr.
    void* Symbol(const char* name) const;
    template <class Fn>
    Fn Function(const char* name) const {
        return reinterpret_cast<Fn>(Symbol(name));
    }
    // Sets `fn` to the exported function `name`; false when it is missing.
    // A table of a library's functions is filled with one && chain of these.
    template <class Fn>
    bool Resolve(Fn& fn, const char* name) const {
        fn = Function<Fn>(name);
        return fn != nullptr;
    }

    // The library stays loaded for the rest of the run even when this object
    // goes (loaders that hand out objects living on after them).
    void KeepLoaded() { keepLoaded_ = true; }

private:
    explicit TLibrary(void* handle) : handle_(handle) {}

    void* handle_;
    bool keepLoaded_ = false;
};

}  // namespace corvane
