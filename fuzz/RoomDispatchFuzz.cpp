// The demo room server's request dispatch, as a community serves it (links
// limited, refused packets closing their link), over loopback: two members
// log in and enter, then send whatever the input holds. Nothing may crash;
// every packet the server sends is framed and begins with the protocol's
// marker and a command; and once everything sent was handled, the room lists no member
// whose link the server has closed.
//
// Input: packets, each one byte (bit 0: which of the two members sends it;
// bit 1: his session values and id are written over the header's and the
// standard prefix's, so that requests reach their handlers), a 16-bit
// little-endian length and that many bytes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Common/Commands.h"
#include "Common/MsgHeader.h"
#include "Common/Records/MyselfInfo.h"
#include "Common/Records/RoomInfo.h"
#include "FuzzCheck.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"
#include "tests/support/RawLink.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using corvane::test::TRawLink;

constexpr std::int32_t kRoomId = 77;
constexpr std::int32_t kUsers[2] = {10001, 10002};

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct TWorld {
    TWorld() {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        TDemoRoomServer::TLimits limits;
        limits.PacketsPerSecond = 1e6;
        limits.Burst = 1e6;
        server.ServeWithLimits(limits, SteadyMs);
        FUZZ_CHECK(server.Listen(0));
        TRoomInfo info;
        info.RoomId = kRoomId;
        info.RoomName = "演示房间";
        info.OwnerId = kUsers[1];
        info.AllowDice = 1;
        room = std::make_unique<TDemoRoom>(server, info);
    }
    std::unique_ptr<QCoreApplication> app;
    TDemoRoomServer server;
    std::unique_ptr<TDemoRoom> room;
};

TWorld& World() {
    static TWorld world;
    return world;
}

// Runs the server's loop until `done` holds or a second has passed.
template <class Pred>
bool PumpUntil(Pred done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct TMember {
    std::unique_ptr<TRawLink> link;
    std::size_t checked = 0;
    std::uint32_t session = 0;
    TMyselfInfo myself;
};

// Logs in and enters; false when the room did not let him in.
bool Enter(TMember& member, std::int32_t userId) {
    member.link = std::make_unique<TRawLink>("127.0.0.1", World().server.Port());
    corvane::ByteWriter login(125);
    TMsgHeader header;
    header.Cmd = CMD_ROOM_LOGIN;
    header.Write(login);
    login.Seek(24).I32(userId).ShortString("0123456789abcdef0123456789abcdef", 33).ShortString("", 18);
    login.Seek(85).I32(kRoomId).ShortString("", 33).U8(0).U8(0);
    const Bytes loginBytes = login.Take();
    if (!PumpUntil([&] { return member.link->Send(loginBytes); }))
        return false;
    if (!PumpUntil([&] {
            member.link->Read();
            return !member.link->Packets().empty();
        }))
        return false;
    corvane::ByteReader answer(member.link->Packets().front());
    member.session = answer.Seek(20).U32();
    member.myself = TMyselfInfo::Read(answer.Seek(267));
    corvane::ByteWriter enter(62);
    header.Cmd = CMD_ENTER_ROOM;
    header.SessionA = member.myself.SessionA;
    header.SessionB = member.myself.SessionB;
    header.Write(enter);
    enter.Seek(20).U32(member.session).I32(userId).ShortString(member.myself.EnterKey, 33);
    return member.link->Send(enter.Take());
}

// The sender's session values and id over the packet's header and prefix.
Bytes AsFrom(const TMember& member, std::int32_t userId, std::span<const std::uint8_t> packet) {
    Bytes bytes(packet.begin(), packet.end());
    if (bytes.size() < TMsgHeader::Size + 8)
        return bytes;
    corvane::ByteWriter w(TMsgHeader::Size + 8);
    TMsgHeader header = *TMsgHeader::Parse(bytes);
    header.SessionA = member.myself.SessionA;
    header.SessionB = member.myself.SessionB;
    header.Write(w);
    w.Seek(TMsgHeader::Size).U32(member.session).I32(userId);
    const Bytes prefix = w.Take();
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    return bytes;
}

std::uint32_t Cmd(const Bytes& packet) {
    corvane::ByteReader reader(packet);
    reader.U32();
    return reader.U32();
}

// Every listed member's link is open on the server.
bool NoGhosts() {
    TWorld& world = World();
    for (const std::int32_t id : world.room->Members()) {
        const TRoomConnection* link = world.server.Connection(world.room->ConnectionOf(id));
        if (link == nullptr || !link->IsOpen())
            return false;
    }
    return true;
}

// Every packet that came is one of ours.
void CheckPackets(TMember& member) {
    member.link->Read();
    const auto& packets = member.link->Packets();
    for (; member.checked < packets.size(); ++member.checked) {
        // The marker and the command at least (a keepalive answer is no more).
        corvane::ByteReader reader(packets[member.checked]);
        FUZZ_CHECK(reader.U32() == PACKET_MARKER);
        reader.U32();
        FUZZ_CHECK(reader.Ok());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWorld& world = World();
    TMember members[2];
    for (int i = 0; i < 2; ++i)
        FUZZ_CHECK(Enter(members[i], kUsers[i]));
    FUZZ_CHECK(PumpUntil([&] { return world.room->Members().size() == 2; }));

    std::span<const std::uint8_t> rest(data, size);
    while (rest.size() >= 3) {
        const int sender = rest[0] & 1;
        const bool filled = (rest[0] & 2) != 0;
        TMember& from = members[sender];
        const std::size_t length = std::min<std::size_t>(rest[1] | rest[2] << 8, rest.size() - 3);
        const auto raw = rest.subspan(3, length);
        rest = rest.subspan(3 + length);
        // A packet that cannot be framed is not sent: the framing is not under test.
        if (raw.empty())
            continue;
        const Bytes packet = filled ? AsFrom(from, kUsers[sender], raw) : Bytes(raw.begin(), raw.end());
        PumpUntil([&] { return from.link->Closed() || from.link->Send(packet); });
    }
    // Everything sent is handled once a keepalive of each open link is answered.
    for (TMember& member : members) {
        if (member.link->Closed())
            continue;
        corvane::ByteWriter keepalive(28);
        TMsgHeader header;
        header.Cmd = CMD_KEEPALIVE;
        header.SessionA = member.myself.SessionA;
        header.SessionB = member.myself.SessionB;
        header.Write(keepalive);
        keepalive.Seek(20).U32(member.session);
        const Bytes bytes = keepalive.Take();
        member.link->Send(bytes);
        PumpUntil([&] {
            CheckPackets(member);
            const auto& packets = member.link->Packets();
            return member.link->Closed() ||
                   std::any_of(packets.begin() + 1, packets.end(),
                               [](const Bytes& p) { return Cmd(p) == CMD_KEEPALIVE_ANS; });
        });
    }
    for (TMember& member : members)
        CheckPackets(member);
    // Departures are handled on the loop's next turns.
    PumpUntil(NoGhosts);
    FUZZ_CHECK(NoGhosts());
    // Both leave before the next input.
    for (TMember& member : members)
        member.link.reset();
    FUZZ_CHECK(PumpUntil([&] { return world.room->Members().empty(); }));
    return 0;
}
