/*
 * Collects raw reads in pending_ until a line feed completes a line, so a line split over several
 * reads still comes out whole and one read may yield several lines.
 */
#include "tools/RoomProbe/InputLines.h"

#include <unistd.h>

TInputLines::TInputLines(int fd, std::function<void(const std::string&)> onLine, std::function<void()> onEnd)
    : fd_(fd), notifier_(fd, QSocketNotifier::Read), onLine_(std::move(onLine)), onEnd_(std::move(onEnd)) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] { OnReadable(); });
}

void TInputLines::OnReadable() {
    char buffer[4096];
    const ssize_t got = read(fd_, buffer, sizeof buffer);
    // A failed read is treated like the end of the input. The notifier goes off first, because a
    // descriptor at its end stays readable and would keep firing.
    if (got <= 0) {
        notifier_.setEnabled(false);
        if (!pending_.empty())
            Emit(std::exchange(pending_, {}));
        onEnd_();
        return;
    }
    pending_.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        Emit(std::move(line));
    }
}

void TInputLines::Emit(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    onLine_(line);
}
