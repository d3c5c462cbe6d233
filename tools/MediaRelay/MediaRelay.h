#pragma once
// The media relay: one UDP port per open microphone on each of its addresses
// (one per line code), a thread that forwards what arrives as the switch
// says, and the rights the room server keeps up to date. Forward only: the
// relay never decodes or changes a stream.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Media/Core/UdpSocket.h"
#include "Platform/Media/Core/WakeHandle.h"
#include "tools/MediaRelay/MediaRights.h"
#include "tools/MediaRelay/RelaySwitch.h"

namespace corvane::media {

struct TRelayConfig {
    // Host-order IPv4 addresses; the first is line 0's, the second line 1's.
    std::vector<std::uint32_t> Addresses{TUdpSocket::Loopback()};
    // The pool of ports; FirstPort 0 lets the system choose each one.
    std::uint16_t FirstPort = 0;
    std::uint16_t PortCount = 0;
};

class TMediaRelay {
public:
    explicit TMediaRelay(TRelayConfig config, const IClock& clock = SystemClock::Instance());
    ~TMediaRelay();
    TMediaRelay(const TMediaRelay&) = delete;
    TMediaRelay& operator=(const TMediaRelay&) = delete;

    // The room's side. OpenMic gives the microphone's port, nothing when the
    // pool is used up or no port can be bound.
    std::optional<std::uint16_t> OpenMic(std::uint32_t holderId, std::uint16_t kind);
    // Tells every viewer and the publisher they are cut off, then closes the port.
    void CloseMic(std::uint16_t port);
    void SetMember(std::uint32_t userId, const TMemberPass& pass);
    void RemoveMember(std::uint32_t userId);
    void Grant(std::uint16_t port, std::uint32_t viewerId);
    void Revoke(std::uint16_t port, std::uint32_t viewerId);

    // Network-order addresses, as the microphone records carry them.
    std::uint32_t MediaIp(std::size_t line) const;

    std::size_t Viewers(std::uint16_t port) const;
    bool HasPublisher(std::uint16_t port) const;
    std::uint64_t Forwarded() const;
    void SetLoss(std::function<bool(std::uint64_t)> loss);

private:
    struct TMicSockets {
        std::vector<TUdpSocket> Sockets;  // one per address
    };
    std::optional<TMicSockets> BindPort();
    void Run();
    void Drain(std::uint16_t port, std::uint8_t local, const TUdpSocket& socket);
    void Send(const std::vector<TOutgoing>& out);
    // Applies a change of rights: peers that lost theirs are told and dropped.
    void ApplyRights();

    TRelayConfig config_;
    const IClock& clock_;
    mutable std::mutex mutex_;
    TMediaRights rights_;
    TRelaySwitch switch_;
    std::map<std::uint16_t, TMicSockets> mics_;
    // What a datagram makes the relay send, reused from one to the next.
    std::vector<TOutgoing> outgoing_;
    std::vector<TMicSockets> closing_;
    std::condition_variable closed_;
    TWakeHandle wake_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace corvane::media
