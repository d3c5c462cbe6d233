#pragma once
// A benchmark's child process: started with its standard output on a pipe,
// read line by line by the parent (each side measured in a process of its
// own, so that neither's threads count for the other).

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct TChild {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// Runs `args` (the program's path first); a child without a pid on failure.
inline TChild Spawn(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    return {pid, fdopen(fds[0], "r")};
}

// The rest of the child's next line starting with `word`, or nothing.
inline std::optional<std::string> ReadLine(TChild& child, const std::string& word) {
    char buffer[256];
    while (child.out != nullptr && std::fgets(buffer, sizeof buffer, child.out) != nullptr) {
        const std::string line(buffer);
        if (line.rfind(word, 0) == 0)
            return line.substr(word.size());
    }
    return std::nullopt;
}

}  // namespace bench
