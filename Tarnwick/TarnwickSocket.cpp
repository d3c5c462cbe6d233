#include "Tarnwick/TarnwickSocket.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

// How long a closed link may take to hand its last packets to the peer.
constexpr int LingerMs = 5000;

bool IsDottedIPv4(const char* host) {
    in_addr address{};
    return host != nullptr && inet_pton(AF_INET, host, &address) == 1;
}

std::int32_t ConnectFailureCode(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return tarnwick::ConnectRefused;
        case QAbstractSocket::SocketTimeoutError:
            return tarnwick::ConnectTimedOut;
        case QAbstractSocket::HostNotFoundError:
        case QAbstractSocket::SocketAddressNotAvailableError:
            return tarnwick::ConnectBadAddress;
        case QAbstractSocket::NetworkError:
            return tarnwick::ConnectUnreachable;
        default:
            return tarnwick::ConnectFailed;
    }
}

}  // namespace

corvane::TInterfacePtr<TTarnwickSocket> TTarnwickSocket::Create(int connectTimeoutMs) {
    return corvane::TInterfacePtr<TTarnwickSocket>(new TTarnwickSocket(connectTimeoutMs));
}

TTarnwickSocket::TTarnwickSocket(int connectTimeoutMs)
    : connectTimeoutMs_(std::max(connectTimeoutMs, 1)), context_(std::make_unique<QObject>()) {
    connectTimer_ = new QTimer(context_.get());
    connectTimer_->setSingleShot(true);
    QObject::connect(connectTimer_, &QTimer::timeout, context_.get(), [this] { OnConnectTimeout(); });
}

TTarnwickSocket::~TTarnwickSocket() {
    DiscardLink(true);
}

void TTarnwickSocket::SetSink(corvane::IInterface* sink) {
    // The query's reference goes at the end of this scope: the pointer is kept
    // uncounted (the sink owns us).
    const auto socketSink = corvane::TInterfacePtr<ISocketSink>::Query(sink);
    if (sink != nullptr && !socketSink)
        qWarning("Tarnwick: the sink has no ISocketSink; events are dropped");
    sink_ = socketSink.Get();
    if (sink_ == nullptr)
        events_.clear();
}

void TTarnwickSocket::Connect(const char* host, std::uint16_t port) {
    DiscardLink(true);
    events_.clear();
    framer_.Reset();
    if (!IsDottedIPv4(host) || port == 0) {
        Queue(TEventKind::ConnectResult, tarnwick::ConnectBadAddress);
        return;
    }
    state_ = TState::Connecting;
    link_ = new QTcpSocket(context_.get());
    QObject* context = context_.get();
    QObject::connect(link_, &QTcpSocket::connected, context, [this] { OnConnected(); });
    QObject::connect(link_, &QTcpSocket::readyRead, context, [this] { OnReadyRead(); });
    QObject::connect(link_, &QTcpSocket::errorOccurred, context,
                     [this](QAbstractSocket::SocketError error) { OnSocketError(error); });
    QObject::connect(link_, &QTcpSocket::disconnected, context, [this] { OnDisconnected(); });
    connectTimer_->start(connectTimeoutMs_);
    link_->connectToHost(QHostAddress(QString::fromLatin1(host)), port);
}

void TTarnwickSocket::Send(const void* buffer, std::int32_t length) {
    if (state_ != TState::Connected || link_ == nullptr)
        return;
    std::vector<std::uint8_t> frame;
    if (buffer == nullptr || length < 1 ||
        !corvane::PacketFramer::AppendFrame(
            frame, std::span(static_cast<const std::uint8_t*>(buffer), static_cast<std::size_t>(length)))) {
        qWarning("Tarnwick: a packet of %d bytes cannot be sent", static_cast<int>(length));
        return;
    }
    // The socket keeps what the system cannot take yet and writes it from the loop.
    link_->write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
}

void TTarnwickSocket::Close(std::int32_t /*code*/) {
    DiscardLink(true);
    events_.clear();
    framer_.Reset();
}

void TTarnwickSocket::OnConnected() {
    if (state_ != TState::Connecting)
        return;
    connectTimer_->stop();
    state_ = TState::Connected;
    Queue(TEventKind::ConnectResult, tarnwick::ConnectOk);
}

void TTarnwickSocket::OnReadyRead() {
    if (state_ == TState::Connected)
        ReadAvailable();
}

void TTarnwickSocket::OnSocketError(int error) {
    const auto socketError = static_cast<QAbstractSocket::SocketError>(error);
    if (state_ == TState::Connecting) {
        EndLink(ConnectFailureCode(socketError));
    } else if (state_ == TState::Connected && ReadAvailable()) {
        EndLink(socketError == QAbstractSocket::RemoteHostClosedError ? tarnwick::ClosedByPeer
                                                                      : tarnwick::ClosedByError);
    }
}

void TTarnwickSocket::OnDisconnected() {
    if (state_ == TState::Connecting)
        EndLink(tarnwick::ConnectFailed);
    else if (state_ == TState::Connected && ReadAvailable())
        EndLink(tarnwick::ClosedByPeer);
}

void TTarnwickSocket::OnConnectTimeout() {
    if (state_ == TState::Connecting)
        EndLink(tarnwick::ConnectTimedOut);
}

bool TTarnwickSocket::ReadAvailable() {
    // A link the peer has closed is closed for reading too; Qt has handed
    // over what it held before that.
    if (!link_->isReadable())
        return true;
    const QByteArray bytes = link_->readAll();
    const bool ok = framer_.Feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())),
                                 [this](std::span<const std::uint8_t> packet) {
                                     Queue(TEventKind::Packet, 0,
                                           std::vector<std::uint8_t>(packet.begin(), packet.end()));
                                 });
    if (ok)
        return true;
    qWarning("Tarnwick: the peer sent a packet length of %u; closing the link", framer_.BadLength());
    DiscardLink(false);
    Queue(TEventKind::Closed, tarnwick::ClosedProtocolError);
    return false;
}

void TTarnwickSocket::EndLink(std::int32_t code) {
    const TState was = state_;
    DiscardLink(false);
    if (was == TState::Connecting)
        Queue(TEventKind::ConnectResult, code);
    else if (was == TState::Connected)
        Queue(TEventKind::Closed, code);
}

void TTarnwickSocket::DiscardLink(bool graceful) {
    connectTimer_->stop();
    state_ = TState::Idle;
    QTcpSocket* link = std::exchange(link_, nullptr);
    if (link == nullptr)
        return;
    // Called from the link's own signals too: cut it loose and delete it later.
    QObject::disconnect(link, nullptr, context_.get(), nullptr);
    if (graceful && link->state() == QAbstractSocket::ConnectedState) {
        Linger(link);
        return;
    }
    link->abort();
    link->deleteLater();
}

void TTarnwickSocket::Linger(QTcpSocket* link) {
    // A closed socket still hands its last packets (a goodbye) to the peer,
    // for a while, even after this object is gone. Closing the descriptor
    // while answers wait unread would reset the link, and a reset throws
    // away what the system has not sent yet and may make the peer drop what
    // it has not read yet. So the link is only shut for sending once every
    // byte is handed over (the end follows the data), what still comes is
    // read and dropped, and the descriptor goes when the peer closes too.
    link->setParent(QCoreApplication::instance());
    QObject::connect(link, &QTcpSocket::readyRead, link, [link] { link->readAll(); });
    QObject::connect(link, &QTcpSocket::disconnected, link, &QObject::deleteLater);
    QTimer::singleShot(LingerMs, link, [link] {
        link->abort();
        link->deleteLater();
    });
    const auto shutForSending = [link] {
        if (link->bytesToWrite() == 0 && link->state() == QAbstractSocket::ConnectedState)
            ::shutdown(static_cast<int>(link->socketDescriptor()), SHUT_WR);
    };
    QObject::connect(link, &QTcpSocket::bytesWritten, link, shutForSending);
    // What the system takes at once goes now: the program may end before its
    // event loop runs again.
    link->flush();
    shutForSending();
}

void TTarnwickSocket::Queue(TEventKind kind, std::int32_t code, std::vector<std::uint8_t> data) {
    events_.push_back(TEvent{kind, code, std::move(data)});
    if (deliveryPosted_)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        qWarning("Tarnwick: no event loop; events cannot be delivered");
        return;
    }
    deliveryPosted_ = true;
    // Posted to the application, not to an object of ours: the delivery may
    // free this object, and a delivery left over after that finds the token
    // expired.
    QMetaObject::invokeMethod(
        app,
        [this, life = std::weak_ptr<int>(lifeToken_)] {
            if (!life.expired())
                Deliver();
        },
        Qt::QueuedConnection);
}

void TTarnwickSocket::Deliver() {
    deliveryPosted_ = false;
    // Declared first so that it goes last: the sink may drop the last outside
    // reference to this socket inside its callback.
    const corvane::TInterfacePtr<ITarnwick> self(this);
    while (sink_ != nullptr && !events_.empty()) {
        // Not const: the packet is the receiver's own copy for the call.
        TEvent event = std::move(events_.front());
        events_.pop_front();
        const corvane::TInterfacePtr<ISocketSink> sink(sink_);
        switch (event.kind) {
            case TEventKind::ConnectResult:
                sink->OnConnectResult(event.code, 0, this);
                break;
            case TEventKind::Packet:
                sink->OnPacket(event.data.data(), static_cast<std::int32_t>(event.data.size()), this);
                break;
            case TEventKind::Closed:
                sink->OnClosed(this, event.code);
                break;
        }
    }
}
