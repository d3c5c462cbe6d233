/*
 * Accepts loopback connections and keeps one heap-held Link per connection in accept order, so the
 * index a test passes is the order of arrival. Qt signal handlers fill each Link's bytes and
 * closed flag, so a test has to let events run before it looks at them. ReceivedPackets cuts the
 * recorded bytes into packets with the same framer that Framed uses to build them.
 */
#include "TinyPeer.h"

#include <gtest/gtest.h>

#include "Platform/Base/PacketFramer.h"

TinyPeer::TinyPeer() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    port_ = server_.serverPort();
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* accepted = server_.nextPendingConnection()) {
            // Without this the server, as Qt parent, would also delete the socket that the Link's
            // unique_ptr owns.
            accepted->setParent(nullptr);
            auto link = std::make_unique<Link>();
            link->socket.reset(accepted);
            // The pointer stays good when links_ grows, since only the unique_ptr moves.
            Link* raw = link.get();
            QObject::connect(accepted, &QTcpSocket::readyRead, accepted, [raw] {
                const QByteArray bytes = raw->socket->readAll();
                raw->received.insert(raw->received.end(), bytes.begin(), bytes.end());
            });
            // Set on either side's disconnect, so also after Close.
            QObject::connect(accepted, &QTcpSocket::disconnected, accepted, [raw] { raw->closed = true; });
            links_.push_back(std::move(link));
        }
    });
}

TinyPeer::~TinyPeer() {
    // Aborting here lets disconnected fire while its Link is still whole.
    for (auto& link : links_)
        link->socket->abort();
}

std::vector<Bytes> TinyPeer::ReceivedPackets(std::size_t link) const {
    std::vector<Bytes> packets;
    corvane::PacketFramer framer;
    framer.Feed(Received(link),
                [&](std::span<const std::uint8_t> p) { packets.emplace_back(p.begin(), p.end()); });
    return packets;
}

void TinyPeer::Write(std::size_t link, const Bytes& bytes) {
    QTcpSocket& socket = *links_.at(link)->socket;
    socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    socket.flush();
}

void TinyPeer::Close(std::size_t link) {
    links_.at(link)->socket->disconnectFromHost();
}

Bytes Framed(const std::vector<Bytes>& packets) {
    Bytes wire;
    for (const Bytes& p : packets)
        corvane::PacketFramer::AppendFrame(wire, p);
    return wire;
}

Bytes TestPacket(std::size_t size, std::uint8_t seed) {
    Bytes p(size);
    // The cast wraps at 256: seed 250 gives 250, then 263 - 256 = 7.
    for (std::size_t i = 0; i < size; ++i)
        p[i] = static_cast<std::uint8_t>(seed + i * 13);
    return p;
}
