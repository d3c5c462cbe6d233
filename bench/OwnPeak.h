#pragma once
// The peak memory of the running process ("VmHWM" in kB, 0 when unknown),
// which a measured child reports of itself: the rusage its parent collects
// would also count the pages the child had before its exec.

#include <fstream>
#include <string>

namespace bench {

inline long OwnPeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

}  // namespace bench
