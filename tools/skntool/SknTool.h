#pragma once
// skntool: builds, unpacks and checks skin files.
//
//   skntool build <skin.ini> <out.skn>   skin folder (ini and BMP files) to a container
//   skntool unpack <in.skn> <dir>        pictures as BMP files and the ini text "skin.ini"
//   skntool check <in.skn>               known types, picture indexes, rectangles
//
// Pictures are always written with 40-byte headers. Every failure prints a
// message to `err` and gives a non-zero exit code.

#include <iosfwd>
#include <string>
#include <vector>

namespace corvane {

// `args` without the program name. Returns the exit code.
int RunSknTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace corvane
