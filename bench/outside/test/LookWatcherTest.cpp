// The watcher of window looks against a real X server (Xvfb with openbox):
// a tiny client paints given steps, and the watcher must report the last
// step that really changed the pixels as the last change, counting neither
// a repaint of the same pixels nor, when asked, a caret-wide blink.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "bench/outside/ProcessUsage.h"

namespace {

struct TWatched {
    int status = -1;
    double lastMs = 0;
    double firstMs = 0;
    int changes = 0;
    int windows = 0;
};

TWatched Watch(const std::string& options, const std::string& steps) {
    const std::string command = std::string(CORVANE_LOOK_WATCHER) + " --quiet 1000 " + options + " -- " +
                                CORVANE_LOOK_PAINTER + " " + steps;
    TWatched watched;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return watched;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, out) != nullptr;
    const int status = pclose(out);
    watched.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (read)
        std::sscanf(line,
                    "last-change-ms %lf cpu-ms %*f faults %*d first-change-ms %lf changes %d windows %d",
                    &watched.lastMs, &watched.firstMs, &watched.changes, &watched.windows);
    return watched;
}

struct TCase {
    const char* name;
    const char* options;
    const char* steps;  // the painter's arguments
    int changes;        // the map and each real change
    double lastAfterFirstMin;
    double lastAfterFirstMax;
};

// Each step paints its delay after the one before (bench/outside/test/LookPainter.cpp).
const TCase kCases[] = {
    {"second paint last, its repaint uncounted", "", "300:ff0000 600:00ff00 600:00ff00", 3, 850, 1450},
    {"a repaint of the same pixels is no change", "", "300:ff0000 600:ff0000", 2, 250, 850},
    {"a caret-wide blink is no change", "--caret 3", "300:ff0000 600:0000ff:2 600:ff0000:2", 2, 250, 850},
    {"a narrow paint counts without the caret option", "", "300:ff0000 600:0000ff:2 600:ff0000:2", 4, 1450,
     2050},
};

void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.name;
}

class LookWatcherTest : public ::testing::TestWithParam<TCase> {};

TEST_P(LookWatcherTest, ReportsTheLastRealChange) {
    const TCase& c = GetParam();
    const TWatched watched = Watch(c.options, c.steps);
    ASSERT_EQ(watched.status, 0) << c.name;
    EXPECT_EQ(watched.windows, 1) << c.name;
    EXPECT_EQ(watched.changes, c.changes) << c.name;
    const double lastAfterFirst = watched.lastMs - watched.firstMs;
    EXPECT_GE(lastAfterFirst, c.lastAfterFirstMin) << c.name;
    EXPECT_LT(lastAfterFirst, c.lastAfterFirstMax) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Steps, LookWatcherTest, ::testing::ValuesIn(kCases));

TEST(LookWatcherEndTest, AProgramThatShowsNoWindowFails) {
    const std::string command =
        std::string(CORVANE_LOOK_WATCHER) + " --first-window 500 -- /bin/sleep 5 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

struct TStatCase {
    const char* stat;
    bool parsed;
    double cpuMs;
    long faults;
};

// Fields: pid (comm) state ppid pgrp session tty tpgid flags minflt cminflt
// majflt cmajflt utime stime ...
const TStatCase kStats[] = {
    {"42 (Client) S 1 42 42 0 -1 4194304 1500 3 7 0 250 30 0 0 20 0 1 0", true, 2800, 1507},
    {"42 (a) b) S 1 42 42 0 -1 4194304 10 0 2 0 1 1 0 0 20 0 1 0", true, 20, 12},
    {"42 (x) S 1 42 42 0 -1 4194304 10 0", false, 0, 0},
    {"42 Client S 1 42", false, 0, 0},
    {"", false, 0, 0},
};

TEST(ProcessUsageTest, ReadsCpuAndFaultsAfterTheCommandName) {
    for (const TStatCase& c : kStats) {
        const std::optional<bench::TProcessUsage> usage = bench::ParseProcessStat(c.stat, 100);
        ASSERT_EQ(usage.has_value(), c.parsed) << c.stat;
        if (!usage)
            continue;
        EXPECT_DOUBLE_EQ(usage->cpuMs, c.cpuMs) << c.stat;
        EXPECT_EQ(usage->faults, c.faults) << c.stat;
    }
}

TEST(ProcessUsageTest, ReadsItsOwnProcess) {
    const std::optional<bench::TProcessUsage> usage = bench::ReadProcessUsage(getpid());
    ASSERT_TRUE(usage.has_value());
    EXPECT_GT(usage->faults, 0);
}

// Read from outside, the CPU time is the process's own clock, not whole
// clock ticks: it lies between two readings of that clock around it.
TEST(ProcessUsageTest, TheCpuTimeIsTheProcesssClockToTheNanosecond) {
    const auto ownMs = [] {
        timespec spent{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
        return static_cast<double>(spent.tv_sec) * 1000.0 + static_cast<double>(spent.tv_nsec) / 1e6;
    };
    const double before = ownMs();
    const std::optional<bench::TProcessUsage> usage = bench::ReadProcessUsage(getpid());
    const double after = ownMs();
    ASSERT_TRUE(usage.has_value());
    EXPECT_GE(usage->cpuMs, before);
    EXPECT_LE(usage->cpuMs, after);
}

}  // namespace
