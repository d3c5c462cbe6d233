#pragma once
// The log writer: one line "[date time] text" plus CR LF, appended in GBK to
// "<folder>Log/<month>-<day>.log". Logging never fails and never throws.

#include <functional>
#include <string>
#include <string_view>

#include "Common/DateTime.h"

class TLogWriter {
public:
    using TNow = std::function<TDateTime()>;

    // `folder`: the module's folder (with or without a trailing "/");
    // `now`: the clock (the local date and time by default).
    explicit TLogWriter(std::string folder, TNow now = &TDateTime::Now);

    // Appends one line; creates the "Log" folder (one level) when missing.
    void Write(std::string_view text) const noexcept;

    // The file a line written at `when` goes to.
    std::string FileFor(TDateTime when) const;

private:
    std::string folder_;
    TNow now_;
};

// Appends one line to the log of the module that runs this code (the engine
// library's folder in the library, the program's folder in the program).
void WriteLog(std::string_view text) noexcept;
