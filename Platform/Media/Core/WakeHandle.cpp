/*
 * Wakes a poll() through an eventfd counter that Wake raises and Clear reads back to zero.
 */
#include "Platform/Media/Core/WakeHandle.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace corvane::media {

TWakeHandle::TWakeHandle() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TWakeHandle::~TWakeHandle() {
    if (fd_ >= 0)
        close(fd_);
}

void TWakeHandle::Wake() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(fd_, &one, sizeof one);
}

void TWakeHandle::Clear() const {
    std::uint64_t value = 0;
    // One read takes all earlier wakes together; with none pending it returns at once.
    [[maybe_unused]] const ssize_t n = read(fd_, &value, sizeof value);
}

}  // namespace corvane::media
