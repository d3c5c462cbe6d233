#include "Tarnwick/TarnwickSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>

#include "TinyPeer.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RecordingSocketSink.h"

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;
using Kind = SinkEvent::Kind;

namespace {

// A loopback port with nobody listening: bound by a listener that is gone.
std::uint16_t UnusedPort() {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const std::uint16_t port = server.serverPort();
    server.close();
    return port;
}

// A loopback listener whose accept queue is full, so that the next connect
// hangs: Linux drops a SYN to a listener whose accept queue is full, and the
// client only retransmits after a second. This gives a real unanswered connect
// without leaving loopback (an unroutable address would need a network), and
// without a hook in the socket. Fillers connect until one stays pending.
class SaturatedListener {
public:
    SaturatedListener() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener_, 0), 0);
        EXPECT_EQ(getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
        for (int i = 0; i < 16 && !saturated_; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM, 0);
            fcntl(filler, F_SETFL, O_NONBLOCK);
            fillers_.push_back(filler);
            if (connect(filler, reinterpret_cast<sockaddr*>(&address), size) == 0)
                continue;
            pollfd pending{filler, POLLOUT, 0};
            saturated_ = poll(&pending, 1, 200) == 0;
        }
    }
    ~SaturatedListener() {
        for (int fd : fillers_)
            close(fd);
        close(listener_);
    }
    std::uint16_t Port() const { return port_; }
    bool Saturated() const { return saturated_; }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    std::uint16_t port_ = 0;
    bool saturated_ = false;
};

class TarnwickSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        socket_ = TTarnwickSocket::Create();
        sink_ = RecordingSocketSink::Create();
        socket_->SetSink(sink_.Get());
    }
    void TearDown() override {
        if (socket_) {
            socket_->SetSink(nullptr);
            socket_->Close(0);
        }
    }

    bool WaitForEvents(std::size_t count, RecordingSocketSink* sink = nullptr) {
        RecordingSocketSink* s = sink ? sink : sink_.Get();
        return PumpUntil([&] { return s->events.size() >= count; });
    }
    // Connects to the peer and waits for both ends.
    void ConnectToPeer() {
        sink_->events.clear();
        socket_->Connect("127.0.0.1", peer_.Port());
        ASSERT_TRUE(WaitForEvents(1));
        ASSERT_EQ(sink_->events[0].kind, Kind::ConnectResult);
        ASSERT_EQ(sink_->events[0].code, tarnwick::ConnectOk);
        ASSERT_TRUE(PumpUntil([&] { return peer_.Accepted() == 1; }));
        sink_->events.clear();
    }

    TinyPeer peer_;
    TInterfacePtr<TTarnwickSocket> socket_;
    TInterfacePtr<RecordingSocketSink> sink_;
};

}  // namespace

TEST_F(TarnwickSocketTest, ConnectReportsSuccessLaterFromTheLoop) {
    socket_->Connect("127.0.0.1", peer_.Port());
    EXPECT_TRUE(sink_->events.empty());
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(sink_->events[0].kind, Kind::ConnectResult);
    EXPECT_EQ(sink_->events[0].code, tarnwick::ConnectOk);
    EXPECT_EQ(sink_->events[0].socket, static_cast<ITarnwick*>(socket_.Get()));
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Connected);
    EXPECT_TRUE(PumpUntil([&] { return peer_.Accepted() == 1; }));
}

TEST_F(TarnwickSocketTest, AFailedConnectReportsItsCodeLaterAndANewConnectWorks) {
    struct Case {
        const char* name;
        const char* host;
        std::uint16_t port;
        std::int32_t code;
    };
    const std::uint16_t unused = UnusedPort();
    const Case cases[] = {
        {"refused", "127.0.0.1", unused, tarnwick::ConnectRefused},
        {"host name", "localhost", peer_.Port(), tarnwick::ConnectBadAddress},
        {"short address", "127.1", peer_.Port(), tarnwick::ConnectBadAddress},
        {"out of range", "127.0.0.256", peer_.Port(), tarnwick::ConnectBadAddress},
        {"empty", "", peer_.Port(), tarnwick::ConnectBadAddress},
        {"no text", nullptr, peer_.Port(), tarnwick::ConnectBadAddress},
        {"port zero", "127.0.0.1", 0, tarnwick::ConnectBadAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_->events.clear();
        socket_->Connect(c.host, c.port);
        EXPECT_TRUE(sink_->events.empty());
        ASSERT_TRUE(WaitForEvents(1));
        EXPECT_EQ(sink_->events[0].kind, Kind::ConnectResult);
        EXPECT_EQ(sink_->events[0].code, c.code);
        EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Idle);
    }
    // A second report of the last failure would come before the next
    // connect's, which must be the first event and a success.
    ConnectToPeer();
}

TEST_F(TarnwickSocketTest, AConnectFromInsideTheFailedConnectsCallbackWorks) {
    // As the room engine does when it fails over to the next address.
    sink_->onEvent = [&](const SinkEvent& e) {
        if (e.kind == Kind::ConnectResult && e.code != tarnwick::ConnectOk)
            socket_->Connect("127.0.0.1", peer_.Port());
    };
    socket_->Connect("127.0.0.1", UnusedPort());
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(sink_->events[0].code, tarnwick::ConnectRefused);
    EXPECT_EQ(sink_->events[1].kind, Kind::ConnectResult);
    EXPECT_EQ(sink_->events[1].code, tarnwick::ConnectOk);
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Connected);
    EXPECT_TRUE(PumpUntil([&] { return peer_.Accepted() == 1; }));
}

TEST_F(TarnwickSocketTest, AConnectNobodyAnswersTimesOut) {
    SaturatedListener silent;
    ASSERT_TRUE(silent.Saturated());
    socket_ = TTarnwickSocket::Create(150);
    socket_->SetSink(sink_.Get());
    socket_->Connect("127.0.0.1", silent.Port());
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(sink_->events[0].kind, Kind::ConnectResult);
    EXPECT_EQ(sink_->events[0].code, tarnwick::ConnectTimedOut);
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Idle);
    ConnectToPeer();
}

TEST_F(TarnwickSocketTest, TheDefaultConnectTimeOutIsTenSeconds) {
    EXPECT_EQ(socket_->ConnectTimeoutMs(), 10000);
}

TEST_F(TarnwickSocketTest, SendFramesWholePacketsOfEverySize) {
    ConnectToPeer();
    const std::vector<Bytes> packets = {TestPacket(20, 1), TestPacket(1, 2), TestPacket(65535, 3),
                                        TestPacket(300, 4)};
    for (const Bytes& p : packets)
        socket_->Send(p.data(), static_cast<std::int32_t>(p.size()));
    EXPECT_TRUE(sink_->events.empty());
    const Bytes wire = Framed(packets);
    ASSERT_TRUE(PumpUntil([&] { return peer_.Received(0).size() >= wire.size(); }));
    EXPECT_EQ(peer_.Received(0), wire);
}

TEST_F(TarnwickSocketTest, PacketsThatCannotBeFramedOrHaveNoLinkAreDropped) {
    const Bytes p = TestPacket(10, 1);
    socket_->Send(p.data(), 10);  // not connected yet
    ConnectToPeer();
    const Bytes big(65536, 1);
    socket_->Send(big.data(), 65536);
    socket_->Send(p.data(), 0);
    socket_->Send(p.data(), -1);
    socket_->Send(nullptr, 10);
    socket_->Send(p.data(), 10);
    // A later packet marks the end: whatever the dropped ones wrote came before it.
    const Bytes last = TestPacket(6, 2);
    socket_->Send(last.data(), 6);
    const Bytes wire = Framed({p, last});
    ASSERT_TRUE(PumpUntil([&] { return peer_.Received(0).size() >= wire.size(); }));
    EXPECT_EQ(peer_.Received(0), wire);
    // Nor did they report anything: the peer's packet is the first event.
    peer_.Write(0, Framed({TestPacket(4, 3)}));
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_EQ(sink_->events[0].kind, Kind::Packet);
}

TEST_F(TarnwickSocketTest, ReceivesManyPacketsInOneWriteAsSeparatePackets) {
    ConnectToPeer();
    const std::vector<Bytes> packets = {TestPacket(20, 1), TestPacket(1, 2), TestPacket(4000, 3),
                                        TestPacket(65535, 4), TestPacket(7, 5)};
    peer_.Write(0, Framed(packets));
    ASSERT_TRUE(WaitForEvents(packets.size()));
    EXPECT_EQ(sink_->Packets(), packets);
    EXPECT_EQ(sink_->Count(Kind::Packet), sink_->events.size());
}

TEST_F(TarnwickSocketTest, ReceivesAPacketSplitOverManyWrites) {
    ConnectToPeer();
    const Bytes packet = TestPacket(1000, 9);
    const Bytes wire = Framed({packet, packet});
    // Prefix bytes one by one, then the body in uneven pieces, each handed to
    // the system and the loop run in between.
    std::size_t pos = 0;
    for (std::size_t size : {1, 1, 1, 1, 3, 100, 500, 396, 2, 700, 1, 302}) {
        peer_.Write(0, Bytes(wire.begin() + pos, wire.begin() + pos + size));
        pos += size;
        const std::size_t complete = pos / (packet.size() + 4);
        // A packet given out early would also show as a wrong one at the end.
        ASSERT_TRUE(PumpUntil([&] { return sink_->events.size() >= complete; }));
        EXPECT_EQ(sink_->events.size(), complete);
    }
    ASSERT_EQ(pos, wire.size());
    EXPECT_EQ(sink_->Packets(), (std::vector<Bytes>{packet, packet}));
}

TEST_F(TarnwickSocketTest, ABadLengthClosesTheLinkAfterTheGoodPackets) {
    for (std::uint32_t length : {0u, 65536u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(length);
        TinyPeer peer;
        socket_->Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(WaitForEvents(1));
        ASSERT_EQ(sink_->events[0].code, tarnwick::ConnectOk);
        ASSERT_TRUE(PumpUntil([&] { return peer.Accepted() == 1; }));
        sink_->events.clear();

        Bytes wire = Framed({TestPacket(5, 1)});
        for (int i = 0; i < 4; ++i)
            wire.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
        const Bytes more = Framed({TestPacket(5, 2)});
        wire.insert(wire.end(), more.begin(), more.end());
        peer.Write(0, wire);

        ASSERT_TRUE(WaitForEvents(2));
        EXPECT_EQ(sink_->events[0].kind, Kind::Packet);
        EXPECT_EQ(sink_->events[0].data, TestPacket(5, 1));
        EXPECT_EQ(sink_->events[1].kind, Kind::Closed);
        EXPECT_EQ(sink_->events[1].code, tarnwick::ClosedProtocolError);
        EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Idle);
        EXPECT_TRUE(PumpUntil([&] { return peer.ClosedByClient(0); }));
        // Nothing of the closed link follows: the next connect's result is the next event.
        socket_->Connect("127.0.0.1", peer.Port());
        ASSERT_TRUE(WaitForEvents(3));
        EXPECT_EQ(sink_->events[2].kind, Kind::ConnectResult);
        EXPECT_EQ(sink_->events[2].code, tarnwick::ConnectOk);
        socket_->Close(0);
        sink_->events.clear();
    }
}

TEST_F(TarnwickSocketTest, APeerCloseIsReportedAfterItsLastPackets) {
    ConnectToPeer();
    peer_.Write(0, Framed({TestPacket(30, 1)}));
    peer_.Close(0);
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(sink_->events[0].kind, Kind::Packet);
    EXPECT_EQ(sink_->events[1].kind, Kind::Closed);
    EXPECT_EQ(sink_->events[1].code, tarnwick::ClosedByPeer);
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Idle);
    // A send on the dead link goes nowhere and reports nothing: the next
    // connect's result is the next event.
    socket_->Send(TestPacket(3, 1).data(), 3);
    socket_->Connect("127.0.0.1", peer_.Port());
    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(sink_->events[2].kind, Kind::ConnectResult);
    EXPECT_EQ(sink_->events[2].code, tarnwick::ConnectOk);
}

TEST_F(TarnwickSocketTest, NoEventReachesTheSinkAfterSetSinkNil) {
    ConnectToPeer();
    // The three packets arrive together: when the first is delivered the
    // others are already waiting in the queue.
    sink_->onEvent = [&](const SinkEvent&) { socket_->SetSink(nullptr); };
    peer_.Write(0, Framed({TestPacket(4, 1), TestPacket(4, 2), TestPacket(4, 3)}));
    ASSERT_TRUE(WaitForEvents(1));

    // A later sink gets only what arrives after it was set; the last packet
    // written comes last, so once it is there nothing else is on its way.
    auto next = RecordingSocketSink::Create();
    socket_->SetSink(next.Get());
    peer_.Write(0, Framed({TestPacket(4, 4)}));
    ASSERT_TRUE(WaitForEvents(1, next.Get()));
    EXPECT_EQ(sink_->Packets(), std::vector<Bytes>{TestPacket(4, 1)});
    EXPECT_EQ(next->Packets(), std::vector<Bytes>{TestPacket(4, 4)});
    socket_->SetSink(nullptr);
}

TEST_F(TarnwickSocketTest, ASinkWithoutTheSinkInterfaceGetsNothing) {
    class NotASink : public TInterfacedObject<IInterface> {};
    TInterfacePtr<NotASink> other(new NotASink);
    socket_->SetSink(other.Get());
    EXPECT_EQ(other->RefCount(), 1);
    socket_->Connect("127.0.0.1", peer_.Port());
    ASSERT_TRUE(PumpUntil([&] { return socket_->State() == TTarnwickSocket::TState::Connected; }));
    EXPECT_TRUE(sink_->events.empty());
}

TEST_F(TarnwickSocketTest, CloseIsSafeAtAnyTimeAndReportsNothing) {
    socket_->Close(0);
    socket_->Close(0);
    // Closed while connecting: the connect's outcome never comes.
    socket_->Connect("127.0.0.1", peer_.Port());
    socket_->Close(0);
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Idle);
    // By the time the peer sees the link end, its handshake is long over.
    EXPECT_TRUE(PumpUntil([&] { return peer_.Accepted() == 1 && peer_.ClosedByClient(0); }));
    EXPECT_TRUE(sink_->events.empty());

    // Closed inside the connect callback, then connected again from there.
    TinyPeer peer;
    sink_->onEvent = [&](const SinkEvent& e) {
        if (e.kind == Kind::ConnectResult && sink_->events.size() == 1) {
            socket_->Close(0);
            socket_->Close(0);
            socket_->Connect("127.0.0.1", peer.Port());
        }
    };
    socket_->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(WaitForEvents(2));
    EXPECT_EQ(sink_->events[1].kind, Kind::ConnectResult);
    EXPECT_EQ(sink_->events[1].code, tarnwick::ConnectOk);
    EXPECT_EQ(socket_->State(), TTarnwickSocket::TState::Connected);
    EXPECT_TRUE(PumpUntil([&] { return peer.Accepted() == 2 && peer.ClosedByClient(0); }));
    EXPECT_FALSE(peer.ClosedByClient(1));
}

TEST_F(TarnwickSocketTest, ClosedPacketsStillReachThePeer) {
    ConnectToPeer();
    const Bytes goodbye = TestPacket(20000, 7);
    socket_->Send(goodbye.data(), static_cast<std::int32_t>(goodbye.size()));
    socket_->Close(0);
    socket_.Reset();
    ASSERT_TRUE(PumpUntil([&] { return peer_.ClosedByClient(0); }));
    EXPECT_EQ(peer_.ReceivedPackets(0), std::vector<Bytes>{goodbye});
    EXPECT_TRUE(sink_->events.empty());
}

TEST_F(TarnwickSocketTest, TheSinkMayDropTheLastReferencesInsideACallback) {
    ConnectToPeer();
    // The sink owns the socket, as the room engine does, and lets both go on
    // the first packet; the second packet is already queued.
    auto owner = RecordingSocketSink::Create();
    TInterfacePtr<ITarnwick> owned(socket_.Get());
    socket_.Reset();
    owned->SetSink(owner.Get());
    owner->onEvent = [&](const SinkEvent& e) {
        ASSERT_EQ(e.kind, Kind::Packet);
        e.socket->SetSink(nullptr);
        owned.Reset();
        owner.Reset();
    };
    peer_.Write(0, Framed({TestPacket(4, 1), TestPacket(4, 2)}));
    ASSERT_TRUE(PumpUntil([&] { return !owner; }));
    EXPECT_TRUE(PumpUntil([&] { return peer_.ClosedByClient(0); }));
}

TEST_F(TarnwickSocketTest, EventsNeverComeFromInsideACall) {
    bool insideCall = false;
    sink_->onEvent = [&](const SinkEvent&) { EXPECT_FALSE(insideCall); };
    const auto call = [&](auto&& f) {
        insideCall = true;
        f();
        insideCall = false;
    };
    call([&] { socket_->Connect("127.0.0.1", peer_.Port()); });
    ASSERT_TRUE(WaitForEvents(1));
    ASSERT_TRUE(PumpUntil([&] { return peer_.Accepted() == 1; }));
    peer_.Write(0, Framed({TestPacket(4, 1)}));
    ASSERT_TRUE(WaitForEvents(2));
    call([&] { socket_->Send(TestPacket(4, 2).data(), 4); });
    peer_.Close(0);
    ASSERT_TRUE(WaitForEvents(3));
    call([&] { socket_->Connect("not an address", 1); });
    call([&] { socket_->Close(0); });
    call([&] { socket_->Connect("127.0.0.1", UnusedPort()); });
    ASSERT_TRUE(WaitForEvents(4));
    EXPECT_EQ(sink_->events[3].code, tarnwick::ConnectRefused);
}

// A closed link ends in order even when answers came that nobody read: the
// peer reads every byte sent before the close and then the end of the
// stream, not a reset (which would throw away what the system had not sent
// yet and make the peer drop what it had not read yet).
TEST_F(TarnwickSocketTest, ACloseWithUnreadAnswersEndsInOrderAfterTheLastPacket) {
    for (const bool goodbye : {true, false}) {
        SCOPED_TRACE(goodbye ? "a packet sent just before the close" : "nothing left to send");
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

        auto socket = TTarnwickSocket::Create();
        auto sink = RecordingSocketSink::Create();
        socket->SetSink(sink.Get());
        socket->Connect("127.0.0.1", ntohs(address.sin_port));
        ASSERT_TRUE(WaitForEvents(1, sink.Get()));
        ASSERT_EQ(sink->events[0].code, tarnwick::ConnectOk);
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        ::close(listener);
        ASSERT_GE(peer, 0);

        // Answers reach the client's system while its loop does not run.
        const Bytes answers = Framed({TestPacket(3000, 5), TestPacket(40, 6)});
        ASSERT_EQ(::send(peer, answers.data(), answers.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(answers.size()));
        const Bytes last = TestPacket(60, 9);
        if (goodbye)
            socket->Send(last.data(), static_cast<std::int32_t>(last.size()));
        socket->SetSink(nullptr);
        socket->Close(0);
        socket.Reset();

        Bytes received;
        int end = 1;  // 0: end of stream; an errno otherwise
        ASSERT_TRUE(PumpUntil([&] {
            std::uint8_t buffer[4096];
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0)
                received.insert(received.end(), buffer, buffer + got);
            else if (got == 0)
                end = 0;
            else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                end = errno;
            return end != 1;
        }));
        ::close(peer);
        EXPECT_EQ(end, 0) << std::strerror(end);
        EXPECT_EQ(received, goodbye ? Framed({last}) : Bytes{});
    }
}
