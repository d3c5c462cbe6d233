// Preloaded by scripts/hot-functions into the probe program: which pages of
// its code the run touches. At start the program's code is made inaccessible;
// the first touch of each page faults, is noted and opens the page (so each
// page costs one fault, whatever the kernel maps around it). At exit the
// touched pages' addresses (from the start of the program file's image, as
// the linker's map gives them) go to "$CORVANE_HOT_PAGES/<pid>.txt", after a
// first line with the program file's size (which tells the probe from other
// programs named "Client"). Every other process is left alone.

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::uintptr_t kPage = 4096;

std::uintptr_t gImageStart = 0;
std::uintptr_t gCodeStart = 0;
std::uintptr_t gCodeEnd = 0;
unsigned char* gTouched = nullptr;  // one flag per page of the code
long long gFileSize = 0;

std::string ExePath() {
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void OnFault(int, siginfo_t* info, void*) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (address < gCodeStart || address >= gCodeEnd) {
        // Not a page of ours: the fault is real, and repeats without us.
        signal(SIGSEGV, SIG_DFL);
        return;
    }
    const std::uintptr_t page = address & ~(kPage - 1);
    gTouched[(page - gCodeStart) / kPage] = 1;
    mprotect(reinterpret_cast<void*>(page), kPage, PROT_READ | PROT_EXEC);
}

void WriteTouchedPages() {
    const std::string path =
        std::string(std::getenv("CORVANE_HOT_PAGES")) + "/" + std::to_string(getpid()) + ".txt";
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        return;
    std::fprintf(out, "size %lld\n", gFileSize);
    for (std::uintptr_t n = 0; n < (gCodeEnd - gCodeStart) / kPage; ++n)
        if (gTouched[n])
            std::fprintf(out, "%lx\n", static_cast<unsigned long>(gCodeStart - gImageStart + n * kPage));
    std::fclose(out);
}

__attribute__((constructor)) void StartRecording() {
    const std::string exe = ExePath();
    if (exe.size() < 7 || exe.compare(exe.size() - 7, 7, "/Client") != 0 || !std::getenv("CORVANE_HOT_PAGES"))
        return;
    struct stat file = {};
    if (stat(exe.c_str(), &file) == 0)
        gFileSize = static_cast<long long>(file.st_size);
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long start = 0, end = 0, offset = 0;
        char perms[8] = {}, path[4096] = {};
        if (std::sscanf(line, "%lx-%lx %7s %lx %*s %*s %4095s", &start, &end, perms, &offset, path) < 5 ||
            exe != path)
            continue;
        if (offset == 0)
            gImageStart = start;
        if (perms[2] == 'x') {
            gCodeStart = start;
            gCodeEnd = end;
        }
    }
    std::fclose(maps);
    if (gCodeEnd == 0)
        return;
    gTouched = static_cast<unsigned char*>(std::calloc((gCodeEnd - gCodeStart) / kPage, 1));
    struct sigaction action = {};
    action.sa_sigaction = OnFault;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigaction(SIGSEGV, &action, nullptr);
    mprotect(reinterpret_cast<void*>(gCodeStart), gCodeEnd - gCodeStart, PROT_NONE);
    std::atexit(WriteTouchedPages);
}

}  // namespace
