/*
 * Appends dated lines to one log file per calendar day and swallows every failure, so callers can
 * log from anywhere without checking. Write takes the time once and uses it for both the file name
 * and the line, so the two agree even around midnight.
 */
#include "Common/Utility/LogWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "Platform/Base/Format.h"
#include "Platform/Base/Paths.h"
#include "Platform/Base/Text.h"

namespace {

// Writes all of `bytes` in one append, so lines of several writers never mix.
void AppendToFile(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::size_t done = 0;
    // write may take only part of the bytes, so the rest is offered again; an error ends the
    // attempt and the line stays incomplete.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

}  // namespace

TLogWriter::TLogWriter(std::string folder, TNow now)
    : folder_(corvane::WithTrailingSlash(folder)), now_(std::move(now)) {}

std::string TLogWriter::FileFor(TDateTime when) const {
    auto c = when.ToCalendar();
    if (!c)
        return {};
    // The name holds no year and no padding: 5 March gives "Log/3-5.log", and next year's lines
    // for that day join the same file.
    return corvane::Format("%sLog/%d-%d.log", {folder_, c->Month, c->Day});
}

void TLogWriter::Write(std::string_view text) const noexcept {
    try {
        // An empty clock function falls back to the system time.
        TDateTime when = now_ ? now_() : TDateTime::Now();
        std::string file = FileFor(when);
        if (file.empty())
            return;
        std::error_code ec;
        // The error code is ignored: an existing folder is the normal case, and a real failure
        // shows when the file cannot be opened.
        std::filesystem::create_directory(folder_ + "Log", ec);
        std::string line = corvane::Format("[%s] %s", {when.ToText(), std::string(text)}) + "\r\n";
        AppendToFile(file, corvane::Utf8ToGbk(line));
    } catch (...) {
        // A log line is never worth a failure of its caller.
    }
}

void WriteLog(std::string_view text) noexcept {
    try {
        // The function's own address tells ModuleFolder which loaded module this code belongs to.
        TLogWriter(corvane::ModuleFolder(reinterpret_cast<const void*>(&WriteLog))).Write(text);
    } catch (...) {
    }
}
