#pragma once
// The room server of the demo community: listens on loopback, speaks the
// socket library's framing on the caller's Qt event loop, records every packet
// it receives per connection and acts as its script says.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "tools/RoomServer/RateLimit.h"
#include "tools/RoomServer/RoomConnection.h"
#include "tools/RoomServer/RoomPacket.h"
#include "tools/RoomServer/RoomScript.h"
#include "tools/RoomServer/SendPool.h"

class QObject;
class QTcpServer;
class QTimer;

class TDemoRoomServer {
public:
    static constexpr std::uint16_t DefaultPort = 10086;
    // Threads that help the loop write a broadcast to a crowd.
    static constexpr std::size_t SendThreads = 3;

    TDemoRoomServer();
    ~TDemoRoomServer();
    TDemoRoomServer(const TDemoRoomServer&) = delete;
    TDemoRoomServer& operator=(const TDemoRoomServer&) = delete;

    // Listens on 127.0.0.1 (port 0: one chosen by the system).
    bool Listen(std::uint16_t port = 0);
    std::uint16_t Port() const;
    // Stops listening (connects are refused from now on); open links stay.
    void StopListening();
    // Logs every connection and packet (the demo's console).
    void SetVerbose(bool verbose) { verbose_ = verbose; }

    // How a long-running server guards itself against hostile clients.
    struct TLimits {
        // Links that logged in (a room's members); a login past them is told
        // the room is full ...
        std::size_t MaxLinks = 2000;
        // ... and this many more links may be open that have not logged in
        // (yet). Past them a new link closes the oldest link that has not
        // logged in, of the address with the most such links: they never
        // take the places of members.
        std::size_t FullLinks = 64;
        std::size_t MaxLinksPerAddress = 256;  // open links from one client address
        // Links that have not logged in from one client address; a new one
        // past them closes the address's oldest.
        std::size_t PreLoginLinksPerAddress = 8;
        double PacketsPerSecond = 50;  // per link, on average ...
        double Burst = 200;            // ... and at once; a link over it is dropped
        // A link that has not logged in is closed this long after its
        // acceptance, whatever it sent meanwhile ...
        std::int64_t LoginMs = 30'000;
        // ... and one that has, this long after its last whole packet: the
        // program sends a keepalive every 30 s and gives the link up after 120 s.
        std::int64_t IdleMs = 120'000;
        // A packet begun must be whole within this time.
        std::int64_t PartialPacketMs = 15'000;
        // Bytes a link may leave unread; a client over it does not read and
        // is dropped.
        std::size_t SendQueueBytes = 1 << 20;
        // Requests a link, and all links of one client address, may have
        // waiting for a slow check (a password's hash) at the login server;
        // a link that sends more is closed.
        std::size_t WaitingPerLink = 4;
        std::size_t WaitingPerAddress = 32;
    };
    // Serves for good: links are limited and timed out, nothing received is
    // kept, closed links are forgotten, and a packet the server cannot use
    // (headerless, of no known command, before the login, naming another
    // sender) closes its link. `clockMs` gives the time for the limits.
    void ServeWithLimits(const TLimits& limits, std::function<std::int64_t()> clockMs);
    // A request the room refuses: logged, and its link closed when serving for good.
    void Refuse(TRoomConnection& connection, const char* why);
    // The link has logged in: it takes a member's place and rests as long
    // as a member may.
    void SetLoggedIn(TRoomConnection& connection);
    // Whether one more link may log in (a member's place is free).
    bool HasPlace() const;

    // The script: what each command id gets.
    TRoomScript& Script() { return script_; }
    // Runs on every accepted connection (a greeting, a check).
    void OnAccept(std::function<void(TRoomConnection&)> handler) { onAccept_ = std::move(handler); }
    // Runs when a link closes, from either side.
    void OnClose(std::function<void(TRoomConnection&)> handler) { onClose_ = std::move(handler); }
    // Takes every packet instead of the script (a server of another protocol
    // on the same framing, whose packets may be shorter than a room header).
    using TPacketHandler = std::function<void(TRoomConnection&, std::span<const std::uint8_t>)>;
    void OnAnyPacket(TPacketHandler handler) { onAnyPacket_ = std::move(handler); }
    // Closes every new connection right after accepting it.
    void SetCloseOnAccept(bool close) { closeOnAccept_ = close; }

    // Connections, by id (1, 2, ... in order of acceptance); closed ones stay
    // listed with what they received.
    std::size_t Accepted() const { return connections_.size(); }
    std::vector<int> OpenConnections() const;
    TRoomConnection* Connection(int id) const;
    // The latest accepted connection's id, 0 when none.
    int LastConnection() const { return lastId_; }

    // Unsolicited packets and drops, at once or after `delayMs`.
    bool Send(int connection, std::span<const std::uint8_t> packet, int delayMs = 0);
    bool SendRaw(int connection, std::span<const std::uint8_t> bytes);
    // The same framed bytes to several links (a broadcast encoded once);
    // they are written when the loop next turns, with whatever else the
    // links are sent until then.
    void SendFrame(std::span<const int> connections, std::span<const std::uint8_t> frame);
    // Writes what the links were sent so far now rather than at the turn's
    // end: for a long run of broadcasts in one turn, whose bytes would else
    // all wait in memory at once.
    void FlushQueued();
    void Drop(int connection, int delayMs = 0);

    // Every packet received, in order of arrival.
    const std::vector<TRoomPacket>& Received() const { return received_; }
    std::vector<TRoomPacket> ReceivedOn(int connection) const;
    std::vector<TRoomPacket> ReceivedCommand(std::uint32_t cmd) const;

private:
    void OnNewConnections();
    void OnPacket(TRoomConnection& connection, std::vector<std::uint8_t> bytes);
    void OnClosed(TRoomConnection& connection);
    void Later(int delayMs, std::function<void()> action);

    bool OverLimit(TRoomConnection& connection);
    bool Admit(TRoomConnection& connection);
    // Closes the oldest link that has not logged in of `address`, or of the
    // address with the most such links when none is given.
    void EvictPreLogin(std::optional<std::uint32_t> address);
    void ForgetPreLogin(const TRoomConnection& connection);
    void Forget(int connection);
    void Sweep();

    // Destroyed last: the listener, the links and the pending timers are its children.
    std::unique_ptr<QObject> context_;
    QTcpServer* listener_ = nullptr;
    std::map<int, std::unique_ptr<TRoomConnection>> connections_;
    TRoomScript script_;
    std::vector<TRoomPacket> received_;
    std::function<void(TRoomConnection&)> onAccept_;
    std::function<void(TRoomConnection&)> onClose_;
    TPacketHandler onAnyPacket_;
    bool closeOnAccept_ = false;
    bool verbose_ = false;
    std::optional<TLimits> limits_;
    std::function<std::int64_t()> clockMs_;
    std::map<int, TRateLimit> rates_;
    // Open links, in all and per client address; those logged in; those
    // not logged in, per client address in order of acceptance.
    std::size_t open_ = 0;
    std::map<std::uint32_t, std::size_t> perAddress_;
    std::size_t loggedIn_ = 0;
    std::map<std::uint32_t, std::deque<int>> preLogin_;
    // Links with broadcasts not yet written.
    std::vector<int> queued_;
    // What one flush writes through the pool (kept for their room).
    std::vector<TRoomConnection*> direct_;
    std::vector<TSendPool::TJob> jobs_;
    TSendPool sendPool_{SendThreads};
    // Closes timed-out links; runs while links are open.
    QTimer* sweeper_ = nullptr;
    int lastId_ = 0;
};
