#include "tools/RoomServer/RoomConnection.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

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
    if (!corvane::PacketFramer::AppendFrame(frame, packet)) {
        qWarning("roomserver: connection %d: a packet of %zu bytes cannot be framed; not sent", id_,
                 packet.size());
        return false;
    }
    return SendRaw(frame);
}

bool TRoomConnection::SendRaw(std::span<const std::uint8_t> bytes) {
    if (!Queue(bytes))
        return false;
    Flush();
    return true;
}

void TRoomConnection::Flush() {
    if (socket_ == nullptr)
        return;
    // A write to a link the client has reset fails, and the socket then
    // closes without reading what the client sent before the reset (its
    // goodbye). So what came is read first: the write waits for the loop's
    // reading turn, which is due.
    if (UnreadBytesWaiting()) {
        flushAfterReading_ = true;
        return;
    }
    WriteQueued();
}

void TRoomConnection::WriteQueued() {
    std::size_t written = 0;
    // Straight to the system while the socket holds nothing back (so the
    // order stays): a broadcast to a crowd then costs one call per link.
    if (!queued_.empty() && socket_->bytesToWrite() == 0) {
        const ssize_t sent = ::send(static_cast<int>(socket_->socketDescriptor()), queued_.data(),
                                    queued_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        written = sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }
    HandOver(written);
}

std::optional<TRoomConnection::TDirectWrite> TRoomConnection::TakeDirect() {
    if (socket_ == nullptr || queued_.empty())
        return std::nullopt;
    if (UnreadBytesWaiting() || socket_->bytesToWrite() > 0) {
        Flush();
        return std::nullopt;
    }
    return TDirectWrite{static_cast<int>(socket_->socketDescriptor()), queued_};
}

void TRoomConnection::DirectDone(std::size_t written) {
    if (socket_ != nullptr)
        HandOver(written);
}

void TRoomConnection::HandOver(std::size_t written) {
    // What the link cannot take now the socket writes when it can (and it
    // reports a link that fails).
    if (written < queued_.size())
        socket_->write(reinterpret_cast<const char*>(queued_.data() + written),
                       static_cast<qint64>(queued_.size() - written));
    queued_.clear();
    if (queued_.capacity() > KeptQueueBytes)
        queued_.shrink_to_fit();
    if (socket_->bytesToWrite() > 0)
        socket_->flush();
}

bool TRoomConnection::UnreadBytesWaiting() const {
    int waiting = 0;
    return ::ioctl(static_cast<int>(socket_->socketDescriptor()), FIONREAD, &waiting) == 0 && waiting > 0;
}

bool TRoomConnection::Queue(std::span<const std::uint8_t> bytes) {
    if (socket_ == nullptr)
        return false;
    if (sendLimit_ > 0 && Pending() + bytes.size() > sendLimit_) {
        qWarning("roomserver: connection %d does not read (%zu bytes wait); dropping it", id_, Pending());
        Abort();
        return false;
    }
    queued_.insert(queued_.end(), bytes.begin(), bytes.end());
    return true;
}

std::size_t TRoomConnection::Pending() const {
    return socket_ == nullptr ? 0 : queued_.size() + static_cast<std::size_t>(socket_->bytesToWrite());
}

void TRoomConnection::Drop() {
    if (socket_ == nullptr)
        return;
    // What was written before the drop still goes out (a write that fails
    // may close the link already).
    WriteQueued();
    if (socket_ != nullptr)
        Close();
}

void TRoomConnection::Abort() {
    if (socket_ == nullptr)
        return;
    QObject::disconnect(socket_, nullptr, socket_, nullptr);
    socket_->abort();
    queued_ = {};
    Close();
}

void TRoomConnection::Close() {
    droppedByServer_ = true;
    Release();
    onClosed_(*this);
}

void TRoomConnection::Watch(std::function<std::int64_t()> clockMs) {
    clockMs_ = std::move(clockMs);
    lastPacketMs_ = clockMs_();
    acceptedMs_ = lastPacketMs_;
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
                         if (!IsOpen())
                             return;
                         if (clockMs_)
                             lastPacketMs_ = clockMs_();
                         onPacket_(*this, std::vector<std::uint8_t>(packet.begin(), packet.end()));
                     });
    if (clockMs_ && IsOpen()) {
        if (framer_.Buffered() == 0)
            partialSinceMs_ = -1;
        else if (partialSinceMs_ < 0)
            partialSinceMs_ = clockMs_();
    }
    if (!ok && IsOpen()) {
        qWarning("roomserver: connection %d sent a packet length of %u; dropping it", id_,
                 framer_.BadLength());
        Drop();
    }
    // Written now whatever came meanwhile: a client that keeps sending still
    // gets its answers.
    if (std::exchange(flushAfterReading_, false) && IsOpen())
        WriteQueued();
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
