/*
 * Loads the socket library at run time, takes its factory function and drives the resulting socket
 * purely through ITarnwick: reference counts first, then a loopback connect and one packet. The
 * library handle is declared before the socket pointer and so outlives it, which matters because
 * the socket's code lives in the library.
 */
#include <gtest/gtest.h>

#include "Common/SocketInterfaces.h"
#include "CorvaneTestPaths.h"
#include "Platform/Base/Library.h"
#include "Tarnwick/TarnwickSocket.h"
#include "TinyPeer.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RecordingSocketSink.h"

using namespace corvane;
using namespace corvane::test;

TEST(TarnwickLibrary, IsLoadedByTheSystemsNameAndCreatesWorkingSockets) {
    const auto library = TLibrary::Load("Tarnwick.dll", CORVANE_PROGRAM_DIR);
    ASSERT_NE(library, nullptr);
    const auto create = library->Function<TCreateTarnwick>("CreateTarnwick");
    ASSERT_NE(create, nullptr);
    // Only the factory is exported.
    EXPECT_EQ(library->Symbol("_ZN15TTarnwickSocket6CreateEi"), nullptr);

    auto socket = TInterfacePtr<ITarnwick>::Adopt(create());
    ASSERT_TRUE(socket);
    // The factory's one reference is ours.
    EXPECT_EQ(socket->AddRef(), 2);
    EXPECT_EQ(socket->Release(), 1);
    // A successful QueryInterface adds a reference, which the Release below gives back.
    void* asked = nullptr;
    ASSERT_EQ(socket->QueryInterface(ITarnwick::IID, &asked), S_OK);
    EXPECT_EQ(asked, static_cast<void*>(socket.Get()));
    socket->Release();

    TinyPeer peer;
    auto sink = RecordingSocketSink::Create();
    socket->SetSink(sink.Get());
    socket->Connect("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return !sink->events.empty(); }));
    EXPECT_EQ(sink->events[0].code, tarnwick::ConnectOk);
    const Bytes packet = TestPacket(40, 1);
    socket->Send(packet.data(), 40);
    // The 40 bytes arrive as 44, behind a 4-byte length prefix.
    ASSERT_TRUE(PumpUntil([&] { return peer.Accepted() == 1 && peer.Received(0).size() == 44; }));
    EXPECT_EQ(peer.ReceivedPackets(0), std::vector<Bytes>{packet});
    // The sink is destroyed before the socket pointer, so it is detached first.
    socket->SetSink(nullptr);
    socket->Close(0);
}
