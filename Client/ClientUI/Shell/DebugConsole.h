#pragma once
// The debug console: trace lines go to the process's standard output when
// the marker file "Debug.txt" exists in the current folder. The file is
// looked for once, when the console is made: a chat line costs no look-up at
// the disk. On this platform the console is the standard output the program
// was started with; there is nothing to open or free at start and end.

#include <iosfwd>
#include <string>
#include <string_view>

class TDebugConsole {
public:
    // The marker in the current folder, lines to the standard output.
    TDebugConsole();
    // The marker in `markerFolder`, lines to `out` (which must outlive the console).
    TDebugConsole(std::string markerFolder, std::ostream& out);

    // Whether the marker was there when the console was made.
    bool Enabled() const { return enabled_; }
    // The text and a line break, when enabled.
    void Log(std::string_view text) const;

private:
    static bool MarkerExists(const std::string& folder);

    std::ostream* out_;
    bool enabled_;
};

// A trace line through the program's console, made at the first line.
void DebugLog(std::string_view text);
