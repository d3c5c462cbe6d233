/*
 * Owns one non-blocking IPv4 UDP socket and closes it when destroyed. Callers give and get
 * addresses and ports in host order; the conversion to and from network order happens here.
 * Nothing waits: a send that would block returns false and a receive with nothing there returns
 * nothing, so the caller decides when to try again.
 */
#include "Platform/Media/Core/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace corvane::media {

namespace {
sockaddr_in Address(std::uint32_t address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(address);
    a.sin_port = htons(port);
    return a;
}
}  // namespace

std::optional<TUdpSocket> TUdpSocket::Bind(std::uint32_t address, std::uint16_t port) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    // The object owns the descriptor from here, so the early return below closes it.
    TUdpSocket s(fd);
    // Room for a burst of pictures to many viewers.
    const int size = 1 << 20;
    // The system may cap or refuse these sizes; the socket is bound all the same.
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    const sockaddr_in a = Address(address, port);
    // Port 0 lets the system choose a free one, which LocalPort then tells.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0)
        return std::nullopt;
    return s;
}

std::optional<std::uint32_t> TUdpSocket::ParseAddress(const char* dotted) {
    in_addr a{};
    if (dotted == nullptr || inet_pton(AF_INET, dotted, &a) != 1)
        return std::nullopt;
    return ntohl(a.s_addr);
}

TUdpSocket& TUdpSocket::operator=(TUdpSocket&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            close(fd_);
        fd_ = other.fd_;
        // Leaves the other without a descriptor, or its destructor would close the one just taken
        // over.
        other.fd_ = -1;
    }
    return *this;
}

TUdpSocket::~TUdpSocket() {
    if (fd_ >= 0)
        close(fd_);
}

std::uint16_t TUdpSocket::LocalPort() const {
    sockaddr_in a{};
    socklen_t size = sizeof a;
    if (getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) != 0)
        return 0;
    return ntohs(a.sin_port);
}

bool TUdpSocket::SendTo(std::uint32_t address, std::uint16_t port,
                        std::span<const std::uint8_t> bytes) const {
    const sockaddr_in a = Address(address, port);
    // An error gives -1, which matches no size; an empty datagram gives 0 and counts as sent.
    return sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&a),
                  sizeof a) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::size_t> TUdpSocket::ReceiveFrom(std::span<std::uint8_t> buffer, std::uint32_t& address,
                                                   std::uint16_t& port) const {
    sockaddr_in a{};
    socklen_t size = sizeof a;
    const ssize_t n =
        recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&a), &size);
    // Zero is not an error but an empty datagram. On failure the caller's address and port stay as
    // they were.
    if (n < 0)
        return std::nullopt;
    address = ntohl(a.sin_addr.s_addr);
    port = ntohs(a.sin_port);
    // With MSG_TRUNC, n is the datagram's full length: 1500 bytes arriving in a buffer of 1200
    // give 1200 here.
    return std::min(static_cast<std::size_t>(n), buffer.size());
}

}  // namespace corvane::media
