#pragma once
// A non-blocking IPv4 UDP socket that closes itself.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace corvane::media {

class TUdpSocket {
public:
    // Addresses and ports in host order; port 0 lets the system choose.
    static std::optional<TUdpSocket> Bind(std::uint32_t address, std::uint16_t port);
    static std::uint32_t Loopback() { return 0x7F000001; }
    // Dotted text to a host-order address; nothing for anything else.
    static std::optional<std::uint32_t> ParseAddress(const char* dotted);

    TUdpSocket(TUdpSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TUdpSocket& operator=(TUdpSocket&& other) noexcept;
    TUdpSocket(const TUdpSocket&) = delete;
    TUdpSocket& operator=(const TUdpSocket&) = delete;
    ~TUdpSocket();

    int Fd() const { return fd_; }
    std::uint16_t LocalPort() const;
    bool SendTo(std::uint32_t address, std::uint16_t port, std::span<const std::uint8_t> bytes) const;
    // One datagram, or nothing when none is waiting. A datagram longer than
    // the buffer is cut (and reported at the buffer's size).
    std::optional<std::size_t> ReceiveFrom(std::span<std::uint8_t> buffer, std::uint32_t& address,
                                           std::uint16_t& port) const;

private:
    explicit TUdpSocket(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace corvane::media
