#pragma once
// Paths of the program folder. The system writes paths with "\" and names
// files without regard to case; here "\" becomes "/" and an existing file is
// found whatever the case of its name.

#include <string>
#include <string_view>

namespace corvane {

// Folder of the running executable, with a trailing "/".
std::string ProgramFolder();

// Folder of the shared object or executable that contains `address`, with a
// trailing "/" (the module's own folder, where a library writes its log).
std::string ModuleFolder(const void* address);

// "\" separators become "/".
std::string ToPlatformPath(std::string_view systemPath);

// The path of an existing file or folder whose name matches `path` without
// regard to ASCII case, component by component; `path` itself when it exists
// or when nothing matches.
std::string FindExistingPath(std::string_view path);

// `folder` with a trailing "/".
std::string WithTrailingSlash(std::string_view folder);

}  // namespace corvane
