#pragma once
// What a process has spent so far, as the system counts it for the whole
// process (all its threads, living and ended): CPU time (user and system)
// and page faults (minor and major), read from /proc/<pid>/stat and the
// process's CPU clock.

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

// The CPU time of a whole process (all its threads, living and ended) by
// its CPU clock, to the nanosecond; nothing once it is gone.
std::optional<double> ReadProcessCpuMs(pid_t pid);

// The usage of a living (or not yet reaped) process; nothing once it is gone.
// Its CPU time is the process's CPU clock where the system gives it.
std::optional<TProcessUsage> ReadProcessUsage(pid_t pid);

}  // namespace bench
