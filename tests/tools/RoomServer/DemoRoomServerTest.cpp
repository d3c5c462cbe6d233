/*
 * Drives a scripted room server over real loopback sockets and checks what reaches each side. A
 * test scripts steps for a command or acts on a connection by its id, a client sends packets, and
 * PumpUntil runs the event loop until the server's records or the client's sink show the outcome.
 * The sink's event 0 is the connect result, so awaited packets and closes count from 1. Connection
 * ids also begin at 1, in order of acceptance, and their records stay readable after the link has
 * closed.
 */
#include "tools/RoomServer/DemoRoomServer.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <chrono>
#include <memory>

#include "Platform/Base/ByteWriter.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RawLink.h"
#include "tests/support/RecordingSocketSink.h"

using namespace corvane;
using namespace corvane::test;
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Kind = SinkEvent::Kind;

namespace {

Bytes Body(std::initializer_list<std::uint32_t> values) {
    ByteWriter w;
    for (std::uint32_t v : values)
        w.U32(v);
    return w.Take();
}

// A packet of `header` and `body`.
Bytes Build(const TMsgHeader& header, const Bytes& body = {}) {
    // The result starts at the header. The four-byte length in front of a frame is not part of it,
    // which is why the records in Received() can be compared with it directly.
    ByteWriter w;
    header.Write(w);
    w.Bytes(body);
    return w.Take();
}

// A packet of `cmd` and `body`, the rest of the header zero.
Bytes Build(std::uint32_t cmd, const Bytes& body = {}) {
    TMsgHeader header;
    header.Cmd = cmd;
    return Build(header, body);
}

// A client of the server: the real socket library and a recording sink.
struct Client {
    TInterfacePtr<TTarnwickSocket> socket = TTarnwickSocket::Create();
    TInterfacePtr<RecordingSocketSink> sink = RecordingSocketSink::Create();

    Client() { socket->SetSink(sink.Get()); }
    ~Client() {
        // The sink is detached first, so that closing the socket has no sink to report to. The
        // members are then released in reverse order, the sink before the socket.
        socket->SetSink(nullptr);
        socket->Close(0);
    }
    bool Connect(std::uint16_t port) {
        socket->Connect("127.0.0.1", port);
        return WaitFor(1) && sink->events[0].kind == Kind::ConnectResult && sink->events[0].code == 0;
    }
    void Send(const Bytes& packet) { socket->Send(packet.data(), static_cast<std::int32_t>(packet.size())); }
    bool WaitFor(std::size_t events) {
        return PumpUntil([&] { return sink->events.size() >= events; });
    }
};

class DemoRoomServerTest : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which Port() then reports, so tests running at once
    // do not collide.
    void SetUp() override { ASSERT_TRUE(server_.Listen(0)); }

    bool WaitForReceived(std::size_t count) {
        return PumpUntil([&] { return server_.Received().size() >= count; });
    }

    TDemoRoomServer server_;
};

}  // namespace

TEST_F(DemoRoomServerTest, RecordsEveryPacketAndAnswersTheScriptedCommand) {
    const Bytes answer = Build(101, Body({7, 8}));
    server_.Script().Answer(100, answer);
    Client client;
    ASSERT_TRUE(client.Connect(server_.Port()));
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 1; }));

    TMsgHeader header;
    header.Cmd = 100;
    header.SessionA = 0x01020304;
    header.SessionB = 0x0506;
    const Bytes request = Build(header, Body({1, 2, 3}));
    const Bytes unscripted = Build(55);
    // The unscripted command goes first: if it were answered, that packet would take event 1 and
    // the check on the answer to 100 would fail.
    client.Send(unscripted);
    client.Send(request);

    ASSERT_TRUE(client.WaitFor(2));
    EXPECT_EQ(client.sink->events[1].kind, Kind::Packet);
    EXPECT_EQ(client.sink->events[1].data, answer);
    ASSERT_TRUE(WaitForReceived(2));
    const auto& received = server_.Received();
    EXPECT_EQ(received[0].bytes, unscripted);
    EXPECT_EQ(received[1].bytes, request);
    EXPECT_EQ(received[1].connection, 1);
    ASSERT_TRUE(received[1].header);
    EXPECT_EQ(received[1].header->Marker, PACKET_MARKER);
    EXPECT_EQ(received[1].header->Cmd, 100u);
    EXPECT_EQ(received[1].header->SessionA, 0x01020304u);
    EXPECT_EQ(received[1].header->SessionB, 0x0506u);
    EXPECT_EQ(server_.ReceivedCommand(100).size(), 1u);
    // The answer to a later command comes next: nothing else was sent before it.
    const Bytes later = Build(102, Body({9}));
    server_.Script().Answer(200, later);
    client.Send(Build(200));
    ASSERT_TRUE(client.WaitFor(3));
    EXPECT_EQ(client.sink->events[2].data, later);
}

TEST_F(DemoRoomServerTest, RunsTheStepsOfACommandInOrderWithTheirDelays) {
    const Bytes late = Build(2, Body({1}));
    const Bytes now = Build(3, Body({2}));
    // The delayed step is scripted first and yet arrives last: a delay holds back only its own
    // step, and the two without one keep their order. The client sees command 3, then 4, then 2.
    server_.Script().Answer(1, late, 60);
    server_.Script().Answer(1, now);
    server_.Script().Handle(1, [&](TRoomConnection& connection, const TRoomPacket& packet) {
        // Echoes the request's session values, as a handler of the room would.
        TMsgHeader echo;
        echo.Cmd = 4;
        echo.SessionA = packet.header->SessionA;
        connection.Send(Build(echo));
    });
    Client client;
    ASSERT_TRUE(client.Connect(server_.Port()));
    TMsgHeader header;
    header.Cmd = 1;
    header.SessionA = 99;
    client.Send(Build(header));
    ASSERT_TRUE(client.WaitFor(4));
    const auto packets = client.sink->Packets();
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(packets[0], now);
    EXPECT_EQ(TMsgHeader::Parse(packets[1])->Cmd, 4u);
    EXPECT_EQ(TMsgHeader::Parse(packets[1])->SessionA, 99u);
    EXPECT_EQ(packets[2], late);
}

TEST_F(DemoRoomServerTest, DropsTheLinkOnAScriptedCommand) {
    server_.Script().Answer(9, Build(10));
    server_.Script().DropOn(9);
    Client client;
    ASSERT_TRUE(client.Connect(server_.Port()));
    client.Send(Build(9));
    ASSERT_TRUE(client.WaitFor(3));
    // The answer written before the drop still arrives.
    EXPECT_EQ(client.sink->events[1].kind, Kind::Packet);
    EXPECT_EQ(client.sink->events[2].kind, Kind::Closed);
    EXPECT_EQ(client.sink->events[2].code, tarnwick::ClosedByPeer);
    // A closed connection can still be looked up by its id, along with its records; it is gone
    // only from OpenConnections().
    ASSERT_NE(server_.Connection(1), nullptr);
    EXPECT_FALSE(server_.Connection(1)->IsOpen());
    EXPECT_TRUE(server_.Connection(1)->DroppedByServer());
    EXPECT_EQ(server_.ReceivedOn(1).size(), 1u);
    EXPECT_TRUE(server_.OpenConnections().empty());
}

TEST_F(DemoRoomServerTest, SendsUnsolicitedPacketsAndDropsOnRequest) {
    Client client;
    ASSERT_TRUE(client.Connect(server_.Port()));
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 1; }));
    const int id = server_.LastConnection();
    const Bytes notice = Build(77, Body({5, 6, 7}));
    EXPECT_TRUE(server_.Send(id, notice));
    EXPECT_TRUE(server_.Send(id, notice, 30));
    // The delays run side by side: the second packet goes at 30 and the drop follows at 60, so
    // both packets arrive before the close.
    server_.Drop(id, 60);
    ASSERT_TRUE(client.WaitFor(4));
    EXPECT_EQ(client.sink->Packets(), (std::vector<Bytes>{notice, notice}));
    EXPECT_EQ(client.sink->events[3].kind, Kind::Closed);
    // Send reports false both for a link that has closed and for an id that was not given out.
    EXPECT_FALSE(server_.Send(id, notice));
    EXPECT_FALSE(server_.Send(id + 1, notice));
}

TEST_F(DemoRoomServerTest, ABadFrameFromTheServerClosesTheClient) {
    Client client;
    ASSERT_TRUE(client.Connect(server_.Port()));
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 1; }));
    // Read as a little-endian length, the first four bytes announce 65536 bytes (0x00010000). The
    // client ends the link with a protocol error instead of waiting for more than the three bytes
    // that follow.
    EXPECT_TRUE(server_.SendRaw(1, Bytes{0, 0, 1, 0, 1, 2, 3}));
    ASSERT_TRUE(client.WaitFor(2));
    EXPECT_EQ(client.sink->events[1].kind, Kind::Closed);
    EXPECT_EQ(client.sink->events[1].code, tarnwick::ClosedProtocolError);
    EXPECT_TRUE(PumpUntil([&] { return server_.OpenConnections().empty(); }));
}

TEST_F(DemoRoomServerTest, KeepsTheRecordsOfEachConnectionApart) {
    Client first;
    Client second;
    ASSERT_TRUE(first.Connect(server_.Port()));
    // Waiting for this accept before the next connect ties id 1 to `first` and id 2 to `second`.
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 1; }));
    ASSERT_TRUE(second.Connect(server_.Port()));
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 2; }));
    first.Send(Build(1, Body({1})));
    second.Send(Build(2, Body({2})));
    first.Send(Build(3, Body({3})));
    ASSERT_TRUE(WaitForReceived(3));
    const auto one = server_.ReceivedOn(1);
    const auto two = server_.ReceivedOn(2);
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one[0].bytes, Build(1, Body({1})));
    EXPECT_EQ(one[1].bytes, Build(3, Body({3})));
    EXPECT_EQ(two[0].bytes, Build(2, Body({2})));

    // A client that leaves is closed on the server's side too.
    first.socket->Close(0);
    EXPECT_TRUE(PumpUntil([&] { return server_.OpenConnections() == std::vector<int>{2}; }));
    // Tells a client's own leaving from a drop by the server, which sets this flag.
    EXPECT_FALSE(server_.Connection(1)->DroppedByServer());
}

TEST_F(DemoRoomServerTest, ClosesOnAcceptRefusesAfterStoppingAndGreetsOnAccept) {
    server_.SetCloseOnAccept(true);
    {
        Client client;
        ASSERT_TRUE(client.Connect(server_.Port()));
        ASSERT_TRUE(client.WaitFor(2));
        EXPECT_EQ(client.sink->events[1].kind, Kind::Closed);
    }
    server_.SetCloseOnAccept(false);
    const Bytes greeting = Build(500);
    server_.OnAccept([&](TRoomConnection& connection) { connection.Send(greeting); });
    {
        Client client;
        ASSERT_TRUE(client.Connect(server_.Port()));
        ASSERT_TRUE(client.WaitFor(2));
        EXPECT_EQ(client.sink->events[1].data, greeting);
    }
    const std::uint16_t port = server_.Port();
    server_.StopListening();
    Client refused;
    // The socket is used directly because Client::Connect would only return false, without
    // checking which code was reported.
    refused.socket->Connect("127.0.0.1", port);
    ASSERT_TRUE(refused.WaitFor(1));
    EXPECT_EQ(refused.sink->events[0].code, tarnwick::ConnectRefused);
}

TEST_F(DemoRoomServerTest, RecordsShortPacketsAndDropsABadFrame) {
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, server_.Port());
    ASSERT_TRUE(PumpUntil([&] { return server_.Accepted() == 1; }));
    // An answer for command 0 is scripted so that three zero bytes wrongly run as a command would
    // send something back; the empty read buffer at the end shows that nothing came.
    server_.Script().Answer(0, Build(1));
    // Shorter than a header: recorded, not run.
    Bytes wire{3, 0, 0, 0, 0, 0, 0};
    // Then a zero length: the link goes.
    wire.insert(wire.end(), {0, 0, 0, 0, 9, 9});
    // The server reads a length of 3 with the bytes 0, 0, 0, then a length of 0. The two 9s after
    // it are not recorded, since the link is dropped at the bad length.
    raw.write(reinterpret_cast<const char*>(wire.data()), static_cast<qint64>(wire.size()));
    ASSERT_TRUE(PumpUntil([&] { return server_.OpenConnections().empty(); }));
    ASSERT_EQ(server_.Received().size(), 1u);
    EXPECT_EQ(server_.Received()[0].bytes, (Bytes{0, 0, 0}));
    EXPECT_FALSE(server_.Received()[0].header);
    EXPECT_TRUE(PumpUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(raw.bytesAvailable(), 0);
}

// A client's last packets count however its link ends: with the end of its
// stream or with a reset, and even when the server writes to the link before
// its loop has read them.
TEST_F(DemoRoomServerTest, TheLastPacketsBeforeAClientsEndAreRead) {
    struct Case {
        const char* name;
        bool reset;
        bool serverWritesFirst;
    };
    const Case cases[] = {
        {"end of stream", false, false},
        {"end of stream, then the server writes", false, true},
        {"reset", true, false},
        {"reset, then the server writes", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = server_.Received().size();
        auto link = std::make_unique<TRawLink>("127.0.0.1", server_.Port());
        ASSERT_TRUE(link->Valid());
        // The case's index gives the expected number of accepted links: in the third case it is 2,
        // and three links have been accepted. The same index goes into the packet, so a record of
        // an earlier case cannot pass for this one.
        ASSERT_TRUE(
            PumpUntil([&] { return server_.Accepted() == static_cast<std::size_t>(&c - cases) + 1; }));
        const int id = server_.LastConnection();
        const Bytes last = Build(55, Body({static_cast<std::uint32_t>(&c - cases)}));
        ASSERT_TRUE(link->Send(last));
        if (c.reset) {
            // Linger switched on with a time of zero makes the close send a reset instead of the
            // ordinary end of stream.
            const linger now{1, 0};
            ::setsockopt(link->Fd(), SOL_SOCKET, SO_LINGER, &now, sizeof now);
            link.reset();
        } else {
            ::shutdown(link->Fd(), SHUT_WR);
        }
        // Loopback hands the bytes and the end over before the calls return.
        if (c.serverWritesFirst)
            server_.Send(id, Build(77));
        EXPECT_TRUE(PumpUntil([&] { return server_.Received().size() > before; }));
        ASSERT_EQ(server_.Received().size(), before + 1);
        EXPECT_EQ(server_.Received().back().bytes, last);
        // In the end-of-stream cases the link object is still alive here, so the server has to
        // close on the end of the client's stream, without the client closing its socket.
        EXPECT_TRUE(PumpUntil([&] { return !server_.Connection(id)->IsOpen(); }));
    }
}
