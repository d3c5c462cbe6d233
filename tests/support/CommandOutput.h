#pragma once
// The standard output of a shell command (pactl and the like), its trailing
// line breaks dropped; empty when the command could not start.

#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr)
            out += buffer;
        pclose(p);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}
