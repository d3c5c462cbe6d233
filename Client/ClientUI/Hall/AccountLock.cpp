/*
 * Holds an exclusive flock on a per-account file for as long as the TAccountLock object lives. The
 * file itself stays on disk afterwards; only the lock on it counts.
 */
#include "Client/ClientUI/Hall/AccountLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace {

void AppendEscaped(std::string& name, const std::string& text) {
    // Read as unsigned so that bytes above 127 do not turn negative: "/" becomes "%2F", and byte
    // 0xE4 becomes "%E4".
    for (const unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            name += hex;
        }
    }
}

}  // namespace

std::string TAccountLock::FileName(const std::string& siteAddress, const std::string& account) {
    std::string name = "Hall";
    AppendEscaped(name, siteAddress);
    AppendEscaped(name, account);
    return name + ".lock";
}

std::unique_ptr<TAccountLock> TAccountLock::Acquire(const std::filesystem::path& folder,
                                                    const std::string& siteAddress,
                                                    const std::string& account) {
    std::error_code error;
    // The error is not looked at, because a missing folder makes the open below fail.
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / FileName(siteAddress, account);
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor and holding the
    // lock on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<TAccountLock>(new TAccountLock(fd));
}

TAccountLock::~TAccountLock() {
    // Closing the only descriptor releases the lock.
    ::close(fd_);
}
