#pragma once
// A bare TCP link to a server of the community, for clients that misbehave:
// it connects from any loopback address without waiting, sends what it is
// told, reads only when asked, and tells whether the server has closed it.
// For a plain web client it also makes one blocking exchange.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Base/PacketFramer.h"

namespace corvane::test {

class TRawLink {
public:
    // Connects from `source` (a 127.x.y.z address) to 127.0.0.1:`port`; the
    // connection completes in the background. `receiveBuffer` > 0 makes the
    // link's receive window small, as a client that does not read has.
    TRawLink(const char* source, std::uint16_t port, int receiveBuffer = 0)
        : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        if (fd_ < 0)
            return;
        if (receiveBuffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof(from)) != 0 ||
            (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0 && errno != EINPROGRESS)) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~TRawLink() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TRawLink(const TRawLink&) = delete;
    TRawLink& operator=(const TRawLink&) = delete;

    bool Valid() const { return fd_ >= 0; }

    // Bytes as they are; false when the link cannot take them now.
    bool SendRaw(std::span<const std::uint8_t> bytes) {
        return fd_ >= 0 &&
               ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    bool SendRaw(const std::string& text) {
        return SendRaw(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    bool Send(std::span<const std::uint8_t> packet) {
        std::vector<std::uint8_t> frame;
        return corvane::PacketFramer::AppendFrame(frame, packet) && SendRaw(frame);
    }

    // Reads what has come (without waiting), framing it into packets.
    void Read() {
        std::uint8_t buffer[16384];
        while (fd_ >= 0 && !closed_) {
            const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0) {
                framer_.Feed(
                    std::span(buffer, static_cast<std::size_t>(got)),
                    [this](std::span<const std::uint8_t> p) { packets_.emplace_back(p.begin(), p.end()); });
            } else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                closed_ = true;
            } else {
                return;
            }
        }
    }
    // Whether the server closed the link (reads what came first).
    bool Closed() {
        Read();
        return closed_ || fd_ < 0;
    }
    // Waits for the link to be up, sends `request`, and returns the bytes the
    // server answers until it closes the link (what came by then when
    // `timeoutMs` runs out first).
    std::string Exchange(const std::string& request, int timeoutMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string answer;
        if (!WaitUntil(POLLOUT, deadline) || !SendRaw(request))
            return answer;
        char buffer[4096];
        while (!closed_ && WaitUntil(POLLIN, deadline)) {
            const ssize_t got = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (got > 0)
                answer.append(buffer, static_cast<std::size_t>(got));
            else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                closed_ = true;
        }
        return answer;
    }
    const std::vector<std::vector<std::uint8_t>>& Packets() const { return packets_; }
    // Forgets the packets read after the first (a reader that only counts).
    void KeepFirst() { packets_.resize(std::min<std::size_t>(packets_.size(), 1)); }
    int Fd() const { return fd_; }

private:
    // Waits for `events` on the link; false when `deadline` passes first.
    bool WaitUntil(short events, std::chrono::steady_clock::time_point deadline) const {
        for (;;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (fd_ < 0 || left.count() <= 0)
                return false;
            pollfd wait{fd_, events, 0};
            const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
    }

    int fd_;
    bool closed_ = false;
    corvane::PacketFramer framer_;
    std::vector<std::vector<std::uint8_t>> packets_;
};

// Lets the test process hold `files` descriptors; false when the system
// does not allow that many.
inline bool AllowOpenFiles(rlim_t files) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return false;
    if (limit.rlim_cur >= files)
        return true;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < files)
        return false;
    limit.rlim_cur = files;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

}  // namespace corvane::test
