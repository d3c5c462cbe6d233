/*
 * Converts system-style paths and finds the folders of the program and its modules.
 * FindExistingPath first changes the separators, then walks the path by component, listing a
 * folder only where the exact name is absent. ModuleFolder falls back to ProgramFolder, which
 * falls back to "./".
 */
#include "Platform/Base/Paths.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "Platform/Base/Text.h"

namespace corvane {
namespace fs = std::filesystem;

std::string WithTrailingSlash(std::string_view folder) {
    std::string out(folder);
    if (out.empty() || out.back() != '/')
        out.push_back('/');
    return out;
}

std::string ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return WithTrailingSlash(exe.parent_path().string());
}

std::string ModuleFolder(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return ProgramFolder();
    std::error_code ec;
    fs::path file = fs::canonical(info.dli_fname, ec);
    if (ec)
        return ProgramFolder();
    return WithTrailingSlash(file.parent_path().string());
}

std::string ToPlatformPath(std::string_view systemPath) {
    std::string out(systemPath);
    for (char& c : out) {
        if (c == '\\')
            c = '/';
    }
    return out;
}

std::string FindExistingPath(std::string_view path) {
    std::string wanted = ToPlatformPath(path);
    std::error_code ec;
    if (wanted.empty() || fs::exists(wanted, ec))
        return wanted;

    fs::path given(wanted);
    fs::path found = given.is_absolute() ? fs::path("/") : fs::path(".");
    for (const fs::path& part : given.relative_path()) {
        fs::path exact = found / part;
        if (fs::exists(exact, ec)) {
            found = exact;
            continue;
        }
        bool matched = false;
        // Listing order is unspecified, so among names differing only in case any one may be
        // taken.
        for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec)) {
            if (EqualsIgnoreAsciiCase(it->path().filename().string(), part.string())) {
                found = it->path();
                matched = true;
                break;
            }
        }
        // One unmatched component gives up the whole walk: the caller gets the path with its
        // separators converted, not a half-corrected one.
        if (!matched)
            return wanted;
    }
    // The walk started at ".", so found reads like "./data/a.txt" here; this makes it "data/a.txt"
    // again.
    if (!given.is_absolute())
        found = found.lexically_relative(".");
    return found.string();
}

}  // namespace corvane
