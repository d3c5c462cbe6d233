#include "tools/LoginServer/LoginServer.h"

#include <QtGlobal>

TLoginServer::TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                           std::function<std::int64_t()> clockMs)
    : service_(store) {
    transport_.ServeWithLimits(limits, std::move(clockMs));
    transport_.OnAnyPacket(
        [this](TRoomConnection& link, std::span<const std::uint8_t> p) { OnPacket(link, p); });
}

void TLoginServer::OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet) {
    const auto answer = service_.Answer(packet, link.PeerAddress());
    if (!answer) {
        qWarning("loginserver: connection %d sent a packet of %zu bytes it may not; dropping it", link.Id(),
                 packet.size());
        link.Drop();
        return;
    }
    // A link that asked something may rest as long as a room's member (the
    // bank window keeps its link while it is open).
    link.SetLoggedIn();
    link.Send(*answer);
}
