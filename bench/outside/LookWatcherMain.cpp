// Starts a program and watches the look of its windows from outside until it
// settles (bench/outside/LookWatcher.h), then closes it and prints what the
// system measured at the last change of its pixels:
//   last-change-ms <ms> cpu-ms <ms> faults <n> first-change-ms <ms> changes <n> windows <n>
// CPU time comes from the process's CPU clock, page faults from
// /proc/<pid>/stat.
//
//   LookWatcher [--quiet ms] [--first-window ms] [--caret px] [--cpu core]
//               [--shot file.ppm] [--verbose] -- program [arguments...]
//
// --cpu pins the program (not the watcher) to one core; --caret ignores
// changes no wider than a caret; --shot keeps the last changed window's final
// pixels; --verbose lists every change on stderr. It exits 0 once it saw a
// change and ended the program itself, 1 otherwise.

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/outside/LookWatcher.h"

extern char** environ;

namespace {

// How long a program asked to end may take before it is killed.
constexpr int kEndMs = 5000;

struct TArguments {
    bench::TWatchOptions watch;
    int core = -1;
    std::string shot;
    std::vector<char*> program;
};

bool Parse(int argc, char** argv, TArguments& arguments) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string option = argv[i];
        if (option == "--verbose") {
            arguments.watch.verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (option == "--quiet")
            arguments.watch.quietMs = std::atoi(value);
        else if (option == "--first-window")
            arguments.watch.firstWindowMs = std::atoi(value);
        else if (option == "--caret")
            arguments.watch.caretWidth = std::atoi(value);
        else if (option == "--cpu")
            arguments.core = std::atoi(value);
        else if (option == "--shot")
            arguments.shot = value;
        else
            return false;
    }
    for (++i; i < argc; ++i)
        arguments.program.push_back(argv[i]);
    arguments.program.push_back(nullptr);
    return arguments.program.size() > 1 && arguments.watch.quietMs > 0;
}

// The program inherits the watcher's affinity at its spawn: the watcher
// takes the program's core for that moment, then leaves it to the program.
pid_t Spawn(const TArguments& arguments) {
    cpu_set_t own;
    CPU_ZERO(&own);
    sched_getaffinity(0, sizeof own, &own);
    if (arguments.core >= 0) {
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(arguments.core, &core);
        sched_setaffinity(0, sizeof core, &core);
    }
    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments.program[0], nullptr, nullptr, arguments.program.data(), environ) != 0)
        pid = -1;
    if (arguments.core >= 0) {
        if (CPU_COUNT(&own) > 1)
            CPU_CLR(arguments.core, &own);
        sched_setaffinity(0, sizeof own, &own);
    }
    return pid;
}

// Asks the program to end, then makes it; its status.
int End(pid_t pid, int pidFd) {
    kill(pid, SIGTERM);
    pollfd ended{pidFd, POLLIN, 0};
    if (poll(&ended, 1, kEndMs) <= 0)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    TArguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: LookWatcher [--quiet ms] [--first-window ms] [--caret px] [--cpu core] "
                     "[--shot file.ppm] [--verbose] -- program [arguments...]\n");
        return 2;
    }
    // Connected first: the program's windows are seen from their creation.
    std::unique_ptr<bench::TLookWatcher> watcher = bench::TLookWatcher::Connect();
    if (!watcher)
        return 1;
    const auto start = bench::TLookWatcher::TClock::now();
    const pid_t pid = Spawn(arguments);
    if (pid < 0) {
        std::fprintf(stderr, "cannot start %s\n", arguments.program[0]);
        return 1;
    }
    // Readable once the program ends: the watch waits on it with the X connection.
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const bench::TWatchEnd end = watcher->Watch(pid, pidFd, start, arguments.watch);
    const int status = End(pid, pidFd);
    close(pidFd);
    if (end.exited)
        std::fprintf(stderr, "the program ended by itself (status %d)\n", status);
    if (end.changes.empty()) {
        std::fprintf(stderr, "no window of the program changed\n");
        return 1;
    }
    if (!arguments.shot.empty() && !bench::SavePpm(watcher->LastLook(), arguments.shot))
        std::fprintf(stderr, "cannot write %s\n", arguments.shot.c_str());
    const bench::TLookChange& last = end.changes.back();
    std::printf("last-change-ms %.1f cpu-ms %.1f faults %ld first-change-ms %.1f changes %zu windows %d\n",
                last.atMs, last.usage.cpuMs, last.usage.faults, end.changes.front().atMs, end.changes.size(),
                end.windows);
    return end.exited ? 1 : 0;
}
