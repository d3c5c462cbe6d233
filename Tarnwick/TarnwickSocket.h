#pragma once
// The socket library: one TCP link carrying framed packets (PacketFramer),
// driven by the Qt event loop of the thread that created it (the main
// thread). Every event reaches the sink later, from that loop, never from
// inside Connect, Send or Close.
//
// The sink is held as a plain pointer, without a reference: the sink is
// normally the object that owns this socket, so a counted reference would be
// a cycle. The sink must hold a reference of its own when it calls SetSink
// and must call SetSink(nullptr) before its last reference goes. Around each
// delivery the socket holds a reference on itself and on the sink, so either
// may drop its last outside reference inside the callback.

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "Common/SocketInterfaces.h"
#include "Platform/Base/Interface.h"
#include "Platform/Base/PacketFramer.h"

class QObject;
class QTcpSocket;
class QTimer;

namespace tarnwick {

// Codes of OnConnectResult (those of the system's platform).
constexpr std::int32_t ConnectOk = 0;
constexpr std::int32_t ConnectBadAddress = 10049;
constexpr std::int32_t ConnectTimedOut = 10060;
constexpr std::int32_t ConnectRefused = 10061;
constexpr std::int32_t ConnectUnreachable = 10065;
constexpr std::int32_t ConnectFailed = 10050;

// Codes of OnClosed.
constexpr std::int32_t ClosedByPeer = 0;
constexpr std::int32_t ClosedByError = 10054;
// The peer sent a length outside 1..65535.
constexpr std::int32_t ClosedProtocolError = 10071;

constexpr int DefaultConnectTimeoutMs = 10000;

}  // namespace tarnwick

class TTarnwickSocket : public corvane::TInterfacedObject<ITarnwick> {
public:
    enum class TState { Idle, Connecting, Connected };

    // A new socket held by the returned reference.
    static corvane::TInterfacePtr<TTarnwickSocket> Create(
        int connectTimeoutMs = tarnwick::DefaultConnectTimeoutMs);

    void SetSink(corvane::IInterface* sink) override;
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Connect(const char* host, std::uint16_t port) override;
    void Reserved10() override {}
    void Send(const void* buffer, std::int32_t length) override;
    void Close(std::int32_t code) override;

    TState State() const { return state_; }
    int ConnectTimeoutMs() const { return connectTimeoutMs_; }
    // Events waiting for the event loop.
    std::size_t PendingEvents() const { return events_.size(); }

protected:
    explicit TTarnwickSocket(int connectTimeoutMs);
    ~TTarnwickSocket() override;

private:
    enum class TEventKind { ConnectResult, Packet, Closed };
    struct TEvent {
        TEventKind kind;
        std::int32_t code = 0;
        std::vector<std::uint8_t> data;
    };

    void OnConnected();
    void OnReadyRead();
    void OnSocketError(int error);
    void OnDisconnected();
    void OnConnectTimeout();

    // Reads what the link holds and frames it; false when the link was
    // dropped for a bad length.
    bool ReadAvailable();
    // Fails a connect in progress or ends an open link, with its event.
    void EndLink(std::int32_t code);
    // Lets go of the current link: graceful lets queued bytes reach the peer.
    void DiscardLink(bool graceful);
    // Hands a let-go link to the application until its last bytes are out
    // and the peer has closed too (or LingerMs passed).
    static void Linger(QTcpSocket* link);

    void Queue(TEventKind kind, std::int32_t code, std::vector<std::uint8_t> data = {});
    void Deliver();

    const int connectTimeoutMs_;
    ISocketSink* sink_ = nullptr;  // not counted, see above
    TState state_ = TState::Idle;
    // Events of the current link only: Connect and Close drop the queue.
    std::deque<TEvent> events_;
    bool deliveryPosted_ = false;
    corvane::PacketFramer framer_;

    // Receiver of the link's signals and parent of the link and its timer;
    // goes with this object, which cuts every connection to it.
    std::unique_ptr<QObject> context_;
    QTcpSocket* link_ = nullptr;
    QTimer* connectTimer_ = nullptr;
    // Expires with this object; posted deliveries check it.
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};
