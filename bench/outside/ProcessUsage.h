#pragma once
// What a process has spent so far, as the system counts it for the whole
// process (all its threads, living and ended): CPU time (user and system)
// and page faults (minor and major), read from /proc/<pid>/stat.

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace bench {

struct TProcessUsage {
    double cpuMs = 0;
    long faults = 0;
};

// The usage in the text of a /proc/<pid>/stat file; nothing when it is not
// one. The command name may hold spaces and parentheses: the fields are read
// after its last ')'.
std::optional<TProcessUsage> ParseProcessStat(std::string_view stat, long ticksPerSecond);

// The usage of a living (or not yet reaped) process; nothing once it is gone.
std::optional<TProcessUsage> ReadProcessUsage(pid_t pid);

}  // namespace bench
