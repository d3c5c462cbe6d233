#pragma once
// The login server of the demo community on 127.0.0.1: the login service on
// the socket library's framing, with the room server's limits on links and
// request rates. A link that sends a packet the service refuses is dropped.
//
// Logins and bank requests check a password, whose slow hash would hold up
// everything else on the loop (the community's rooms too): they are
// answered by a few worker threads, in turns per account (TCheckQueue), and
// so is whatever a link sends while one of its requests waits, so that each
// link gets its answers in order. A link or address that has too much
// waiting is closed, and what a closed link had waiting is dropped. A link
// that proved a password is answered the same digest again without a new
// hash, and has logged in: it rests as long as a room's member (the bank
// window keeps its link while it is open).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "tools/LoginServer/CheckQueue.h"
#include "tools/LoginServer/LoginService.h"
#include "tools/RoomServer/DemoRoomServer.h"

class TLoginServer {
public:
    static constexpr std::uint16_t DefaultPort = 7400;
    // Threads that check passwords side by side.
    static constexpr int CheckThreads = 4;

    TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                 std::function<std::int64_t()> clockMs);
    TLoginServer(const TLoginServer&) = delete;
    TLoginServer& operator=(const TLoginServer&) = delete;

    bool Listen(std::uint16_t port = 0) { return transport_.Listen(port); }
    std::uint16_t Port() const { return transport_.Port(); }
    void SetVerbose(bool verbose) { transport_.SetVerbose(verbose); }
    TLoginService& Service() { return service_; }
    // A login server that is out of service: it closes every link at once,
    // and the program tries the next one of its list.
    void SetRefusing(bool refusing) { transport_.SetCloseOnAccept(refusing); }

private:
    // What a link's requests share: its proof, read and written by one
    // request at a time (a link's requests take turns in one lane).
    using TProof = std::shared_ptr<TLoginService::TLinkProof>;

    void OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet);
    // Back on the loop with the answer to a link's request.
    void Answered(int connection, const std::optional<TPacketBytes>& answer, std::size_t size, bool proven);
    void Reply(TRoomConnection& link, const std::optional<TPacketBytes>& answer, std::size_t size);
    TProof& ProofOf(int connection);

    TLoginService service_;
    TDemoRoomServer transport_;
    std::map<int, TProof> proofs_;
    // Goes first: the checks under way use the service and the proofs.
    std::unique_ptr<TCheckQueue> checks_;
};
