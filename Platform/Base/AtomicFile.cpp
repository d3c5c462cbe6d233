#include "Platform/Base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace corvane {
namespace {

// Closes the descriptor and removes the temporary file unless it was renamed.
class TTempFile {
public:
    explicit TTempFile(const std::string& target) : name_(target + ".XXXXXX") {
        std::vector<char> pattern(name_.begin(), name_.end());
        pattern.push_back('\0');
        fd_ = ::mkstemp(pattern.data());
        name_.assign(pattern.data());
    }
    ~TTempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            std::remove(name_.c_str());
    }
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    void SetMode(mode_t mode) { ::fchmod(fd_, mode); }

    bool WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Flushes to the disk, closes and moves the file over `target`.
    bool CommitTo(const std::string& target) {
        bool ok = ::fsync(fd_) == 0;
        ok = ::close(fd_) == 0 && ok;
        fd_ = -1;
        if (!ok || std::rename(name_.c_str(), target.c_str()) != 0)
            return false;
        renamed_ = true;
        return true;
    }

private:
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TTempFile temp(path);
    if (!temp.Opened())
        return false;
    // A replaced file keeps its permissions; a new one is readable by all, not
    // private as mkstemp makes it.
    struct stat old {};
    temp.SetMode(::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    return temp.WriteAll(bytes) && temp.CommitTo(path);
}

}  // namespace corvane
