#include "tools/LoginServer/LoginServer.h"

#include <QtGlobal>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"

TLoginServer::TLoginServer(TAccountStore& store, const TDemoRoomServer::TLimits& limits,
                           std::function<std::int64_t()> clockMs)
    : service_(store) {
    worker_->setMaxThreadCount(1);
    transport_.ServeWithLimits(limits, std::move(clockMs));
    transport_.OnAnyPacket(
        [this](TRoomConnection& link, std::span<const std::uint8_t> p) { OnPacket(link, p); });
}

TLoginServer::~TLoginServer() {
    worker_->waitForDone();
}

void TLoginServer::OnPacket(TRoomConnection& link, std::span<const std::uint8_t> packet) {
    const int connection = link.Id();
    const auto cmd = TMsgHeader::PeekMarkedCmd(packet);
    const bool checksPassword = cmd && (*cmd == CMD_LOGIN_REQ || *cmd == CMD_BANK_REQ);
    if (!checksPassword && !pending_.contains(connection)) {
        Reply(link, service_.Answer(packet, link.PeerAddress()), packet.size());
        return;
    }
    ++pending_[connection];
    QObject* posted = posted_.get();
    worker_->start([this, posted, connection, bytes = std::vector<std::uint8_t>(packet.begin(), packet.end()),
                    address = link.PeerAddress()] {
        std::optional<TPacketBytes> answer = service_.Answer(bytes, address);
        QMetaObject::invokeMethod(
            posted,
            [this, connection, answer = std::move(answer), size = bytes.size()] {
                Answered(connection, answer, size);
            },
            Qt::QueuedConnection);
    });
}

void TLoginServer::Answered(int connection, const std::optional<TPacketBytes>& answer, std::size_t size) {
    if (--pending_[connection] == 0)
        pending_.erase(connection);
    TRoomConnection* link = transport_.Connection(connection);
    if (link == nullptr || !link->IsOpen())
        return;
    Reply(*link, answer, size);
}

void TLoginServer::Reply(TRoomConnection& link, const std::optional<TPacketBytes>& answer, std::size_t size) {
    if (!answer) {
        qWarning("loginserver: connection %d sent a packet of %zu bytes it may not; dropping it", link.Id(),
                 size);
        link.Drop();
        return;
    }
    // A link that asked something may rest as long as a room's member (the
    // bank window keeps its link while it is open).
    link.SetLoggedIn();
    link.Send(*answer);
}
