#pragma once
// One client link of the room server: frames what arrives, hands each packet
// to the server, and writes framed packets or raw bytes back.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Platform/Base/PacketFramer.h"

class QObject;
class QTcpSocket;

class TRoomConnection {
public:
    using TPacketHandler = std::function<void(TRoomConnection&, std::vector<std::uint8_t> packet)>;
    using TClosedHandler = std::function<void(TRoomConnection&)>;

    // Takes the accepted socket; it becomes a child of `owner`, which deletes
    // it if this connection has not let it go first.
    TRoomConnection(int id, QTcpSocket* socket, QObject* owner, TPacketHandler onPacket,
                    TClosedHandler onClosed);
    ~TRoomConnection();
    TRoomConnection(const TRoomConnection&) = delete;
    TRoomConnection& operator=(const TRoomConnection&) = delete;

    int Id() const { return id_; }
    // The client's IPv4 address in network byte order (first octet lowest);
    // kept after the link closes.
    std::uint32_t PeerAddress() const { return peerAddress_; }
    bool IsOpen() const { return socket_ != nullptr; }
    // Whether the server dropped the link (rather than the client closing it).
    bool DroppedByServer() const { return droppedByServer_; }

    // One whole packet, framed; false when it cannot be framed or the link is gone.
    bool Send(std::span<const std::uint8_t> packet);
    // Bytes as they are, for bad or split frames.
    bool SendRaw(std::span<const std::uint8_t> bytes);
    // Closes the link from the server's side.
    void Drop();

private:
    void OnReadyRead();
    void Release();

    const int id_;
    QTcpSocket* socket_;
    std::uint32_t peerAddress_ = 0;
    corvane::PacketFramer framer_;
    TPacketHandler onPacket_;
    TClosedHandler onClosed_;
    bool droppedByServer_ = false;
};
