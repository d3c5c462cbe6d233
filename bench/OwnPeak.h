#pragma once
// The peak memory of the running process ("VmHWM" in kB, 0 when unknown),
// which a measured child reports of itself: the rusage its parent collects
// would also count the pages the child had before its exec.

#include <fstream>
#include <string>

namespace bench {

// One number of the running process's status ("Threads:"), 0 when unknown.
inline long OwnStatus(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

inline long OwnPeakKb() {
    return OwnStatus("VmHWM:");
}

}  // namespace bench
