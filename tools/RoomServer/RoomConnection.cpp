#include "tools/RoomServer/RoomConnection.h"

#include <QTcpSocket>
#include <QtEndian>
#include <utility>

TRoomConnection::TRoomConnection(int id, QTcpSocket* socket, QObject* owner, TPacketHandler onPacket,
                                 TClosedHandler onClosed)
    : id_(id), socket_(socket), onPacket_(std::move(onPacket)), onClosed_(std::move(onClosed)) {
    socket_->setParent(owner);
    peerAddress_ = qToBigEndian(static_cast<quint32>(socket_->peerAddress().toIPv4Address()));
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { OnReadyRead(); });
    QObject::connect(socket_, &QTcpSocket::disconnected, socket_, [this] {
        // Whatever came with the close is still read.
        OnReadyRead();
        if (IsOpen()) {
            Release();
            onClosed_(*this);
        }
    });
}

TRoomConnection::~TRoomConnection() {
    if (socket_ != nullptr) {
        QObject::disconnect(socket_, nullptr, socket_, nullptr);
        socket_->abort();
        socket_->deleteLater();
    }
}

bool TRoomConnection::Send(std::span<const std::uint8_t> packet) {
    std::vector<std::uint8_t> frame;
    if (!corvane::PacketFramer::AppendFrame(frame, packet))
        return false;
    return SendRaw(frame);
}

bool TRoomConnection::SendRaw(std::span<const std::uint8_t> bytes) {
    if (socket_ == nullptr)
        return false;
    socket_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    socket_->flush();
    return true;
}

void TRoomConnection::Drop() {
    if (socket_ == nullptr)
        return;
    droppedByServer_ = true;
    // What was written before the drop still goes out.
    socket_->flush();
    Release();
    onClosed_(*this);
}

void TRoomConnection::OnReadyRead() {
    // A socket the peer has closed is closed for reading too.
    if (socket_ == nullptr || !socket_->isReadable())
        return;
    const QByteArray bytes = socket_->readAll();
    const bool ok =
        framer_.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size())),
                     [this](std::span<const std::uint8_t> packet) {
                         // A handler may have dropped the link: the rest is not for anyone.
                         if (IsOpen())
                             onPacket_(*this, std::vector<std::uint8_t>(packet.begin(), packet.end()));
                     });
    if (!ok && IsOpen()) {
        qWarning("roomserver: connection %d sent a packet length of %u; dropping it", id_,
                 framer_.BadLength());
        Drop();
    }
}

void TRoomConnection::Release() {
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    QObject::disconnect(socket, nullptr, socket, nullptr);
    // Called from the socket's own signals: it goes later, after flushing.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}
