/*
 * Hands the arguments after the program name to RunSknTool and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/skntool/SknTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return corvane::RunSknTool(args, std::cout, std::cerr);
}
