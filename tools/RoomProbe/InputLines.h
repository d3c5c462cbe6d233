#pragma once
// Standard input (or any readable descriptor) as lines on the Qt event loop:
// each complete line, without its line end (LF or CR LF), goes to the line
// handler; at the end of the input what is left of a last line goes too,
// then the end handler runs once.

#include <QSocketNotifier>
#include <functional>
#include <string>

class TInputLines {
public:
    TInputLines(int fd, std::function<void(const std::string& line)> onLine, std::function<void()> onEnd);

private:
    void OnReadable();
    void Emit(std::string line);

    int fd_;
    QSocketNotifier notifier_;
    std::string pending_;
    std::function<void(const std::string&)> onLine_;
    std::function<void()> onEnd_;
};
