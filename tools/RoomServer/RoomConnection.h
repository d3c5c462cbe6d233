#pragma once
// One client link of the room server: frames what arrives, hands each packet
// to the server, and writes framed packets or raw bytes back. It remembers
// when it last completed a packet and since when a packet has stood half
// sent, so that the server can close links that hold a place for nothing.

#include <cstdint>
#include <functional>
#include <optional>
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
    // Bytes kept until Flush (or the next send that goes at once): what a
    // link is sent in one turn of the loop leaves in one write.
    bool Queue(std::span<const std::uint8_t> bytes);
    void Flush();
    // Flush for a crowd written by several threads at once: the link's
    // descriptor and queued bytes when they can go straight to the system
    // now (the link then waits for DirectDone); otherwise nothing, and the
    // link has done what Flush does.
    struct TDirectWrite {
        int Fd = -1;
        std::span<const std::uint8_t> Bytes;
    };
    std::optional<TDirectWrite> TakeDirect();
    // `written` of the bytes TakeDirect gave went out; the socket takes the rest.
    void DirectDone(std::size_t written);
    // Closes the link from the server's side; what was written still goes out.
    void Drop();
    // Closes the link at once, throwing away what it has not taken yet (a
    // client that does not read, or one that timed out).
    void Abort();

    // Times come from `clockMs` from now on (in milliseconds; the link was
    // accepted at its current reading).
    void Watch(std::function<std::int64_t()> clockMs);
    // When the last whole packet came (or the link was accepted).
    std::int64_t LastPacketMs() const { return lastPacketMs_; }
    std::int64_t AcceptedMs() const { return acceptedMs_; }
    // Since when an unfinished packet has been held back; -1 when none is.
    std::int64_t PartialSinceMs() const { return partialSinceMs_; }
    // A link that logged in is held to the keepalive rhythm, not the login's
    // (the server's SetLoggedIn counts it among its members).
    void SetLoggedIn() { loggedIn_ = true; }
    bool LoggedIn() const { return loggedIn_; }
    // Bytes written but not yet taken by the system; above `limit` the link
    // is aborted on the next write (0: no limit).
    void SetSendLimit(std::size_t limit) { sendLimit_ = limit; }
    std::size_t Pending() const;

private:
    // A link's queue keeps its room between turns up to this size.
    // (A member's entry, with the whole user list, is far bigger than what
    // the link is sent later: a crowd would keep that much room per link.)
    static constexpr std::size_t KeptQueueBytes = 4 * 1024;

    void OnReadyRead();
    void WriteQueued();
    // Hands what is queued past `written` to the socket and empties the queue.
    void HandOver(std::size_t written);
    void Release();
    void Close();
    // Whether the system holds bytes of the client that were not read yet.
    bool UnreadBytesWaiting() const;

    const int id_;
    QTcpSocket* socket_;
    std::uint32_t peerAddress_ = 0;
    corvane::PacketFramer framer_;
    TPacketHandler onPacket_;
    TClosedHandler onClosed_;
    bool droppedByServer_ = false;
    std::function<std::int64_t()> clockMs_;
    std::int64_t lastPacketMs_ = 0;
    std::int64_t acceptedMs_ = 0;
    std::int64_t partialSinceMs_ = -1;
    bool loggedIn_ = false;
    std::size_t sendLimit_ = 0;
    bool flushAfterReading_ = false;
    // Bytes queued and not yet handed to the system or the socket.
    std::vector<std::uint8_t> queued_;
};
