#pragma once
// Finds the page-fetch module on first use and keeps it loaded for the rest
// of the run: in the program folder, otherwise where the platform looks for
// libraries (the build's test and benchmark programs find the program
// folder's copy through their run path).

#include <string>

#include "Platform/Web/Fetch/PageRequest.h"

namespace corvane {

class TPageRequestLoader {
public:
    // The module's entries, or nullptr with `why` set.
    static PageRequestEntry Entry(std::string& why);
    static LimitedPageRequestEntry LimitedEntry(std::string& why);
};

}  // namespace corvane
