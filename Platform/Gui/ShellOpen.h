#pragma once
// The desktop's "open" verb: hands a document or address to the program the
// user's desktop associates with it.

#include <string>

namespace corvane {

// False when the desktop has no handler for it.
bool ShellOpen(const std::string& target);

}  // namespace corvane
