#pragma once
// Which libraries this process has loaded, by a part of their file names: for
// tests that a library comes only with its first use.

#include <link.h>

#include <cstddef>
#include <cstring>
#include <set>
#include <string>

// Whether a loaded library's path contains `name` ("libcurl", "libvpx.so").
inline bool LibraryLoaded(const char* name) {
    struct TSearch {
        const char* name;
        bool found;
    } search{name, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<TSearch*>(data);
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, s->name) != nullptr)
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

// Which of `names` are loaded.
inline std::set<std::string> LoadedLibraries(const std::set<std::string>& names) {
    std::set<std::string> loaded;
    for (const std::string& name : names)
        if (LibraryLoaded(name.c_str()))
            loaded.insert(name);
    return loaded;
}
