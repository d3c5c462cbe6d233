#pragma once
// The login server of the demo community on 127.0.0.1: the login service on
// the socket library's framing, with the room server's limits on links and
// request rates. A link that sends a packet the service refuses is dropped.

#include <cstdint>
#include <functional>

#include "tools/LoginServer/LoginService.h"
#include "tools/RoomServer/DemoRoomServer.h"

class TLoginServer {
public:
    static constexpr std::uint16_t DefaultPort = 7400;

    TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                 std::function<std::int64_t()> clockMs);

    bool Listen(std::uint16_t port = 0) { return transport_.Listen(port); }
    std::uint16_t Port() const { return transport_.Port(); }
    void SetVerbose(bool verbose) { transport_.SetVerbose(verbose); }
    TLoginService& Service() { return service_; }
    // A login server that is out of service: it closes every link at once,
    // and the program tries the next one of its list.
    void SetRefusing(bool refusing) { transport_.SetCloseOnAccept(refusing); }

private:
    void OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet);

    TLoginService service_;
    TDemoRoomServer transport_;
};
