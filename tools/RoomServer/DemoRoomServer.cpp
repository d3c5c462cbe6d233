#include "tools/RoomServer/DemoRoomServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TDemoRoomServer::TDemoRoomServer() : context_(std::make_unique<QObject>()) {
    listener_ = new QTcpServer(context_.get());
    QObject::connect(listener_, &QTcpServer::newConnection, context_.get(), [this] { OnNewConnections(); });
}

TDemoRoomServer::~TDemoRoomServer() {
    // The links go before the object that owns their sockets.
    connections_.clear();
}

bool TDemoRoomServer::Listen(std::uint16_t port) {
    if (!listener_->listen(QHostAddress::LocalHost, port)) {
        qWarning("roomserver: cannot listen on port %u: %s", port, qPrintable(listener_->errorString()));
        return false;
    }
    return true;
}

std::uint16_t TDemoRoomServer::Port() const {
    return listener_->serverPort();
}

void TDemoRoomServer::StopListening() {
    listener_->close();
}

std::vector<int> TDemoRoomServer::OpenConnections() const {
    std::vector<int> open;
    for (const auto& [id, connection] : connections_)
        if (connection->IsOpen())
            open.push_back(id);
    return open;
}

TRoomConnection* TDemoRoomServer::Connection(int id) const {
    const auto found = connections_.find(id);
    return found == connections_.end() ? nullptr : found->second.get();
}

bool TDemoRoomServer::Send(int connection, std::span<const std::uint8_t> packet, int delayMs) {
    if (delayMs > 0) {
        Later(delayMs, [this, connection, bytes = std::vector<std::uint8_t>(packet.begin(), packet.end())] {
            Send(connection, bytes);
        });
        return Connection(connection) != nullptr;
    }
    TRoomConnection* link = Connection(connection);
    return link != nullptr && link->Send(packet);
}

bool TDemoRoomServer::SendRaw(int connection, std::span<const std::uint8_t> bytes) {
    TRoomConnection* link = Connection(connection);
    return link != nullptr && link->SendRaw(bytes);
}

void TDemoRoomServer::Drop(int connection, int delayMs) {
    if (delayMs > 0) {
        Later(delayMs, [this, connection] { Drop(connection); });
        return;
    }
    if (TRoomConnection* link = Connection(connection))
        link->Drop();
}

std::vector<TRoomPacket> TDemoRoomServer::ReceivedOn(int connection) const {
    std::vector<TRoomPacket> packets;
    for (const TRoomPacket& p : received_)
        if (p.connection == connection)
            packets.push_back(p);
    return packets;
}

std::vector<TRoomPacket> TDemoRoomServer::ReceivedCommand(std::uint32_t cmd) const {
    std::vector<TRoomPacket> packets;
    for (const TRoomPacket& p : received_)
        if (p.header && p.header->Cmd == cmd)
            packets.push_back(p);
    return packets;
}

void TDemoRoomServer::OnNewConnections() {
    while (QTcpSocket* socket = listener_->nextPendingConnection()) {
        const int id = LastConnection() + 1;
        auto connection = std::make_unique<TRoomConnection>(
            id, socket, context_.get(),
            [this](TRoomConnection& link, std::vector<std::uint8_t> bytes) {
                OnPacket(link, std::move(bytes));
            },
            [this](TRoomConnection& link) { OnClosed(link); });
        TRoomConnection& link = *connection;
        connections_.emplace(id, std::move(connection));
        if (verbose_)
            qInfo("roomserver: connection %d accepted", id);
        if (closeOnAccept_) {
            link.Drop();
            continue;
        }
        if (onAccept_)
            onAccept_(link);
    }
}

void TDemoRoomServer::OnPacket(TRoomConnection& connection, std::vector<std::uint8_t> bytes) {
    TRoomPacket packet;
    packet.connection = connection.Id();
    packet.header = TMsgHeader::Parse(bytes);
    packet.bytes = std::move(bytes);
    received_.push_back(packet);
    if (!packet.header || packet.header->Marker != PACKET_MARKER) {
        qWarning("roomserver: connection %d sent a packet of %zu bytes without a header", connection.Id(),
                 packet.bytes.size());
        return;
    }
    if (verbose_)
        qInfo("roomserver: connection %d: command %u, %zu bytes", connection.Id(), packet.header->Cmd,
              packet.bytes.size());
    script_.Run(
        connection, packet,
        [this](int id, std::vector<std::uint8_t> answer, int delayMs) { Send(id, answer, delayMs); },
        [this](int id, int delayMs) { Drop(id, delayMs); });
}

void TDemoRoomServer::OnClosed(TRoomConnection& connection) {
    if (verbose_)
        qInfo("roomserver: connection %d closed%s", connection.Id(),
              connection.DroppedByServer() ? " by the server" : "");
}

void TDemoRoomServer::Later(int delayMs, std::function<void()> action) {
    QTimer::singleShot(delayMs, context_.get(), std::move(action));
}
