// The community's servers under clients that hold links for nothing: idle
// and half-sent links, many links from one address, slow HTTP clients,
// packets the servers cannot use and members who do not read. Everyone else
// still logs in, enters and fetches pages.

#include <httplib.h>

#include <QElapsedTimer>

#include <algorithm>
#include <fstream>
#include <functional>

#include "Common/Messages/RoomEntryMessages.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RawLink.h"
#include "tests/tools/Community/CommunityFixture.h"

using namespace community_test;
using corvane::test::AllowOpenFiles;
using corvane::test::PumpUntil;
using corvane::test::TRawLink;

namespace {

constexpr auto kTimeOutDeadline = std::chrono::seconds(20);

// Resident memory in kilobytes.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

std::size_t ClosedCount(std::vector<std::unique_ptr<TRawLink>>& links) {
    std::size_t closed = 0;
    for (auto& link : links)
        closed += link->Closed() ? 1 : 0;
    return closed;
}

// The first bytes of a packet of 100 bytes: its length and ten more.
Bytes HalfPacket() {
    Bytes bytes(14, 0x20);
    bytes[0] = 100;
    bytes[1] = bytes[2] = bytes[3] = 0;
    return bytes;
}

Bytes Chat(const TRoomClient& from, const std::string& text) {
    corvane::ByteWriter w = from.Standard(CMD_CHAT, 70);
    w.I32(0).ShortString("大家", 31).U8(0).U8(0).CountedText(text);
    return w.Take();
}

// A page of the site, fetched as the program fetches it.
bool FetchPage(std::uint16_t port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const auto result = client.Get("/help.html");
    return result && result->status == 200 && !result->body.empty();
}

// The servers accept on the test's loop: it turns now and then while links
// are opened by the hundred.
void LetServersAccept(int opened) {
    if (opened % 16 == 15)
        QCoreApplication::processEvents();
}

class HostileClientsTest : public CommunityTest {
protected:
    // A real login through the login server is answered and accepted.
    void ExpectLogin() {
        TRoomClient client(0);
        ASSERT_TRUE(client.Connect(community_->LoginPort()));
        client.Send(LoginReq(10002, "alice123"));
        ASSERT_TRUE(client.WaitFor(CMD_LOGIN_ANS));
        room_test::TPacketReader answer(client.Last(CMD_LOGIN_ANS));
        EXPECT_EQ(answer.Seek(24).U8(), 0) << "accepted";
    }
};

TEST_F(HostileClientsTest, IdleHalfSentAndSlowClientsLeaveRoomForEveryoneElse) {
    ASSERT_TRUE(AllowOpenFiles(16384)) << "the test holds about 5,000 descriptors";
    // The cap of all links per address, with links that have not logged in
    // allowed up to it (their own few per address: CommunityFlood).
    TDemoRoomServer::TLimits limits;
    limits.PreLoginLinksPerAddress = limits.MaxLinksPerAddress;
    Start(limits);
    const std::vector<std::uint16_t> servers = {community_->LoginPort(), community_->RoomPorts()[0]};
    // 600 links to each server from three addresses, under the cap per
    // address; every other one has sent half a packet.
    std::vector<std::unique_ptr<TRawLink>> idle;
    const char* sources[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4"};
    for (const std::uint16_t port : servers)
        for (int i = 0; i < 600; ++i) {
            idle.push_back(std::make_unique<TRawLink>(sources[i % 3], port));
            ASSERT_TRUE(idle.back()->Valid());
            LetServersAccept(i);
        }
    // One address over its cap: the links above it are closed at once.
    const std::size_t over = 40;
    std::vector<std::unique_ptr<TRawLink>> crowd;
    for (const std::uint16_t port : servers)
        for (std::size_t i = 0; i < limits.MaxLinksPerAddress + over; ++i) {
            crowd.push_back(std::make_unique<TRawLink>("127.0.0.9", port));
            LetServersAccept(static_cast<int>(i));
        }
    ASSERT_TRUE(PumpUntil([&] { return ClosedCount(crowd) >= 2 * over; }, kTimeOutDeadline))
        << ClosedCount(crowd) << " closed";
    for (std::size_t i = 0; i < idle.size(); i += 2)
        idle[i]->SendRaw(HalfPacket());
    // 20 slow HTTP clients: half send nothing, half a request without its end.
    std::vector<std::unique_ptr<TRawLink>> slow;
    for (int i = 0; i < 20; ++i) {
        slow.push_back(std::make_unique<TRawLink>("127.0.0.5", community_->SitePort()));
        if (i % 2 == 1)
            PumpUntil([&] { return slow.back()->SendRaw("GET /help.html HTTP/1.1\r\nHost: 127.0.0.1\r\n"); });
    }

    ExpectLogin();
    Enter(10001, "demo123");
    EXPECT_EQ(community_->Members(0), std::vector<std::int32_t>{10001});
    EXPECT_TRUE(FetchPage(community_->SitePort()));
    EXPECT_EQ(ClosedCount(crowd), 2 * over) << "only the links over the cap are closed";
}

// Every rule of time, at short times: the links that break it are closed,
// a member who keeps alive stays.
TEST_F(HostileClientsTest, LinksThatHoldAPlaceForNothingTimeOut) {
    TDemoRoomServer::TLimits limits;
    limits.LoginMs = 400;
    limits.IdleMs = 800;
    limits.PartialPacketMs = 400;
    Start(limits);
    TRoomClient& member = Enter(10001, "demo123");
    struct TCase {
        const char* name;
        std::uint16_t port;
        std::function<void(TRawLink&)> act;
    };
    const std::uint16_t room = community_->RoomPorts()[0];
    const std::uint16_t login = community_->LoginPort();
    const std::vector<TCase> cases = {
        {"silent at the login server", login, [](TRawLink&) {}},
        {"silent at a room server", room, [](TRawLink&) {}},
        {"half a packet at the login server", login, [](TRawLink& l) { l.SendRaw(HalfPacket()); }},
        {"half a packet at a room server", room, [](TRawLink& l) { l.SendRaw(HalfPacket()); }},
    };
    std::vector<std::unique_ptr<TRawLink>> links;
    for (const TCase& c : cases)
        links.push_back(std::make_unique<TRawLink>("127.0.0.2", c.port));
    for (std::size_t i = 0; i < cases.size(); ++i)
        ASSERT_TRUE(PumpUntil([&] { return links[i]->SendRaw(Bytes{}); })) << cases[i].name;
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i].act(*links[i]);
    // The member keeps alive (ten times a second) while the others wait out their time.
    QElapsedTimer sinceKeepalive;
    sinceKeepalive.start();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(PumpUntil(
            [&] {
                if (sinceKeepalive.elapsed() >= 100) {
                    member.Send(member.Standard(CMD_KEEPALIVE, 28).Take());
                    sinceKeepalive.restart();
                }
                return links[i]->Closed();
            },
            kTimeOutDeadline));
    }
    EXPECT_FALSE(member.Closed());
    EXPECT_EQ(community_->Members(0), std::vector<std::int32_t>{10001});
    // A member who stops keeping alive goes after the longer time.
    EXPECT_TRUE(member.WaitClosed());
}

TEST_F(HostileClientsTest, APacketTheRoomCannotUseClosesItsLink) {
    Start();
    TRoomClient& hong = Enter(10003, "bob123");
    struct TCase {
        const char* name;
        bool enter;
        std::function<Bytes(const TRoomClient&)> build;
    };
    const std::vector<TCase> cases = {
        {"shorter than a header", false,
         [](const TRoomClient&) {
             return Bytes{1, 2, 3};
         }},
        {"without the marker", false,
         [](const TRoomClient& c) {
             Bytes bytes = c.Standard(CMD_KEEPALIVE, 28).Take();
             bytes[0] ^= 0xFF;
             return bytes;
         }},
        {"of no known command", false, [](const TRoomClient& c) { return c.Standard(0x7FFF, 28).Take(); }},
        {"a keepalive before the login", false,
         [](const TRoomClient& c) { return c.Standard(CMD_KEEPALIVE, 28).Take(); }},
        {"a chat line before the login", false, [](const TRoomClient& c) { return Chat(c, "还没进来"); }},
        {"a room login of 65,535 bytes", false,
         [](const TRoomClient& c) {
             TRoomLogin login;
             login.UserId = c.UserId();
             login.PasswordDigest = corvane::Md5HexOfText("demo123");
             login.RoomId = 1001;
             Bytes bytes = login.Write();
             bytes.resize(65535);
             return bytes;
         }},
        {"a room login one byte too long", false,
         [](const TRoomClient& c) {
             TRoomLogin login;
             login.UserId = c.UserId();
             login.PasswordDigest = corvane::Md5HexOfText("demo123");
             login.RoomId = 1001;
             Bytes bytes = login.Write();
             bytes.push_back(0);
             return bytes;
         }},
        {"a chat line naming another sender", true,
         [](const TRoomClient& c) {
             Bytes bytes = Chat(c, "冒名");
             bytes[24] = 0x13;  // the prefix's user id: 10003 (0x2713), not 10001
             return bytes;
         }},
        {"a short chat line", true,
         [](const TRoomClient& c) {
             Bytes bytes = Chat(c, "短");
             bytes.resize(40);
             return bytes;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRoomClient client(10001);
        client.SetDigest(corvane::Md5HexOfText("demo123"));
        if (c.enter)
            ASSERT_TRUE(client.Enter(community_->RoomPorts()[0], 1001));
        else
            ASSERT_TRUE(client.Connect(community_->RoomPorts()[0]));
        client.Send(c.build(client));
        EXPECT_TRUE(client.WaitClosed());
        EXPECT_TRUE(PumpUntil([&] { return community_->Members(0) == std::vector<std::int32_t>{10003}; }));
    }
    EXPECT_FALSE(hong.Closed());
    EXPECT_EQ(hong.Count(CMD_CHAT_MSG), 0u);
}

TEST_F(HostileClientsTest, AMemberWhoDoesNotReadIsDroppedAndTheRoomGoesOn) {
    TDemoRoomServer::TLimits limits;
    limits.SendQueueBytes = 256 * 1024;
    limits.Burst = 1000;
    Start(limits);
    TRoomClient& reader = Enter(10003, "bob123");
    // A member whose client stops taking bytes: a raw link that reads the
    // login's answer and nothing after the entry.
    TRawLink stuck("127.0.0.2", community_->RoomPorts()[0], 4096);
    ASSERT_TRUE(stuck.Valid());
    {
        TRoomLogin login;
        login.UserId = 10004;
        login.PasswordDigest = corvane::Md5HexOfText("manager123");
        login.RoomId = 1001;
        const Bytes bytes = login.Write();
        ASSERT_TRUE(PumpUntil([&] { return stuck.Send(bytes); }));
    }
    ASSERT_TRUE(PumpUntil([&] {
        stuck.Read();
        return !stuck.Packets().empty();
    }));
    room_test::TPacketReader answer(stuck.Packets().front());
    const std::uint32_t session = answer.Seek(20).U32();
    const TMyselfInfo myself = TMyselfInfo::Read(answer.Seek(267));
    const TEnterRoom enter{{myself.SessionA, myself.SessionB, session, 10004}, myself.EnterKey};
    ASSERT_TRUE(stuck.Send(enter.Write()));
    const auto stuckIsIn = [&] {
        const auto members = community_->Members(0);
        return std::find(members.begin(), members.end(), 10004) != members.end();
    };
    ASSERT_TRUE(PumpUntil(stuckIsIn));
    [[maybe_unused]] const long startKb = ResidentKb();

    // Long lines, each heard back by their sender, until the stuck member is gone.
    const std::string line(30000, 'x');
    std::size_t sent = 0;
    EXPECT_TRUE(PumpUntil(
        [&] {
            if (!stuckIsIn())
                return true;
            reader.Forget();
            reader.Send(Chat(reader, line));
            ++sent;
            reader.WaitFor(CMD_CHAT_MSG);
            return false;
        },
        kTimeOutDeadline));
    EXPECT_LT(sent * line.size(), 16u << 20) << "dropped long before the room wrote 16 MB to him";
#ifndef __SANITIZE_ADDRESS__
    // (The address sanitizer holds freed memory back for a while: no measure there.)
    EXPECT_LT(ResidentKb() - startKb, 32 * 1024) << "the server's memory stays bounded";
#endif
    EXPECT_TRUE(PumpUntil([&] { return stuck.Closed(); }));
    // The room goes on.
    reader.Forget();
    reader.Send(Chat(reader, "还在"));
    EXPECT_TRUE(reader.WaitFor(CMD_CHAT_MSG));
    EXPECT_FALSE(reader.Closed());
}

}  // namespace
