#pragma once
// The login server of the demo community on 127.0.0.1: the login service on
// the socket library's framing, with the room server's limits on links and
// request rates. A link that sends a packet the service refuses is dropped.
//
// Logins and bank requests check a password, whose slow hash would hold up
// everything else on the loop (the community's rooms too): they are answered
// on a worker thread, one at a time, and so is whatever a link sends while
// one of its requests is there, so that each link gets its answers in order.

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "tools/LoginServer/LoginService.h"
#include "tools/RoomServer/DemoRoomServer.h"

class TLoginServer {
public:
    static constexpr std::uint16_t DefaultPort = 7400;

    TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                 std::function<std::int64_t()> clockMs);
    // Waits for the answer under way.
    ~TLoginServer();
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
    void OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet);
    // Back on the loop with the answer to a link's request.
    void Answered(int connection, const std::optional<TPacketBytes>& answer, std::size_t size);
    void Reply(TRoomConnection& link, const std::optional<TPacketBytes>& answer, std::size_t size);

    TLoginService service_;
    TDemoRoomServer transport_;
    // Requests of each link on the worker.
    std::map<int, int> pending_;
    // Answers posted back die with the server.
    std::unique_ptr<QObject> posted_ = std::make_unique<QObject>();
    std::unique_ptr<QThreadPool> worker_ = std::make_unique<QThreadPool>();
};
