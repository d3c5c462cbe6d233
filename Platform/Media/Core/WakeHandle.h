#pragma once
// A handle a thread waiting in poll() can be woken by from any thread (an
// eventfd that closes itself).

namespace corvane::media {

class TWakeHandle {
public:
    TWakeHandle();
    ~TWakeHandle();
    TWakeHandle(const TWakeHandle&) = delete;
    TWakeHandle& operator=(const TWakeHandle&) = delete;

    int Fd() const { return fd_; }
    void Wake() const;
    // Clears the wake-up; called by the woken thread.
    void Clear() const;

private:
    int fd_ = -1;
};

}  // namespace corvane::media
