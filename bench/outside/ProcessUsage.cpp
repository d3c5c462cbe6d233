#include "bench/outside/ProcessUsage.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace bench {
namespace {

// Fields after the command name, counted from the state (field 3 of the
// file): minflt is field 10, majflt 12, utime 14, stime 15.
constexpr int kMinorFaults = 10 - 3;
constexpr int kMajorFaults = 12 - 3;
constexpr int kUserTicks = 14 - 3;
constexpr int kSystemTicks = 15 - 3;

}  // namespace

std::optional<TProcessUsage> ParseProcessStat(std::string_view stat, long ticksPerSecond) {
    const std::size_t close = stat.rfind(')');
    if (close == std::string_view::npos || ticksPerSecond <= 0)
        return std::nullopt;
    std::string rest(stat.substr(close + 1));
    const char* at = rest.c_str();
    long fields[kSystemTicks + 1] = {};
    // The state is a letter, not a number: it is skipped.
    while (*at == ' ')
        ++at;
    if (*at == '\0')
        return std::nullopt;
    ++at;
    for (int field = 1; field <= kSystemTicks; ++field) {
        char* end = nullptr;
        fields[field] = std::strtol(at, &end, 10);
        if (end == at)
            return std::nullopt;
        at = end;
    }
    TProcessUsage usage;
    usage.cpuMs = static_cast<double>(fields[kUserTicks] + fields[kSystemTicks]) * 1000.0 /
                  static_cast<double>(ticksPerSecond);
    usage.faults = fields[kMinorFaults] + fields[kMajorFaults];
    return usage;
}

std::optional<double> ReadProcessCpuMs(pid_t pid) {
    clockid_t clock;
    timespec spent{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &spent) != 0)
        return std::nullopt;
    return static_cast<double>(spent.tv_sec) * 1000.0 + static_cast<double>(spent.tv_nsec) / 1e6;
}

std::optional<TProcessUsage> ReadProcessUsage(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof())
        return std::nullopt;
    std::optional<TProcessUsage> usage = ParseProcessStat(stat, sysconf(_SC_CLK_TCK));
    // The file counts in whole clock ticks (10 ms, a sixth of a small
    // program's start-up); the process's CPU clock counts nanoseconds.
    if (usage)
        if (const std::optional<double> cpuMs = ReadProcessCpuMs(pid))
            usage->cpuMs = *cpuMs;
    return usage;
}

}  // namespace bench
