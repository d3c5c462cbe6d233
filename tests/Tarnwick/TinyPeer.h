#pragma once
// The far end of the link in the socket tests: a loopback listener on a port
// chosen by the system that records raw bytes and writes raw bytes.

#include <QTcpServer>
#include <QTcpSocket>
#include <cstdint>
#include <memory>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class TinyPeer {
public:
    TinyPeer();
    ~TinyPeer();

    std::uint16_t Port() const { return port_; }
    std::size_t Accepted() const { return links_.size(); }

    const Bytes& Received(std::size_t link) const { return links_.at(link)->received; }
    // The packets in what the link received (whole ones only).
    std::vector<Bytes> ReceivedPackets(std::size_t link) const;
    bool ClosedByClient(std::size_t link) const { return links_.at(link)->closed; }

    // Writes and hands the bytes to the system at once.
    void Write(std::size_t link, const Bytes& bytes);
    void Close(std::size_t link);

private:
    struct Link {
        std::unique_ptr<QTcpSocket> socket;
        Bytes received;
        bool closed = false;
    };

    QTcpServer server_;
    std::uint16_t port_ = 0;
    std::vector<std::unique_ptr<Link>> links_;
};

Bytes Framed(const std::vector<Bytes>& packets);
Bytes TestPacket(std::size_t size, std::uint8_t seed);
