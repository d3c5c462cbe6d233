/*
 * Picks from the lines recorded so far, by their beginning or by parts found anywhere and in any
 * order, and returns copies in recorded order. An empty prefix or list of parts selects every
 * line.
 */
#include "tests/support/EngineHost/EngineWindow.h"

#include <algorithm>

namespace engine_test {

std::vector<std::string> TWindow::Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : lines)
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

std::vector<std::string> TWindow::Holding(std::initializer_list<std::string> parts) const {
    std::vector<std::string> out;
    for (const auto& line : lines)
        if (std::all_of(parts.begin(), parts.end(),
                        [&](const std::string& part) { return line.find(part) != std::string::npos; }))
            out.push_back(line);
    return out;
}

}  // namespace engine_test
