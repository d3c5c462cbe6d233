#pragma once
// The debug console: trace lines go to the process's standard output while
// the marker file "Debug.txt" exists in the current folder. The file is
// looked for at every line, so removing it stops the trace at once. On this
// platform the console is the standard output the program was started with;
// there is nothing to open or free at start and end.

#include <iosfwd>
#include <string>
#include <string_view>

class TDebugConsole {
public:
    // The marker in the current folder, lines to the standard output.
    TDebugConsole();
    // The marker in `markerFolder`, lines to `out` (which must outlive the console).
    TDebugConsole(std::string markerFolder, std::ostream& out);

    bool Enabled() const;
    // The text and a line break, when enabled.
    void Log(std::string_view text) const;

private:
    std::string markerFolder_;
    std::ostream* out_;
};

// A trace line through the program's console.
void DebugLog(std::string_view text);
