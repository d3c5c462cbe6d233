// The community under load on loopback: many clients log in at once, then
// members of one room chat in rounds; every login is answered, every member
// hears every line, and the process does not grow with the rounds. The
// figures (logins and chat lines per second) are printed, not checked.
//
// The default run is short; CORVANE_LOAD_CLIENTS, CORVANE_LOAD_MEMBERS and
// CORVANE_LOAD_SECONDS make it the full test (CORVANE_LOAD_TEST in CMakeLists.txt).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/QtEventLoop.h"
#include "tests/tools/Community/CommunityFixture.h"

using namespace community_test;
using corvane::test::PumpUntil;

namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::atoi(value);
}

// Resident memory in kilobytes.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Bytes Chat(const TRoomClient& from, const std::string& text) {
    corvane::ByteWriter w = from.Standard(CMD_CHAT, 70);
    w.I32(0).ShortString("大家", 31).U8(0).U8(0).CountedText(text);
    return w.Take();
}

class CommunityLoad : public CommunityTest {};

TEST_F(CommunityLoad, EveryLoginIsAnsweredAndEveryMemberHearsEveryLine) {
    const int clientCount = Setting("CORVANE_LOAD_CLIENTS", 40);
    const int memberCount = Setting("CORVANE_LOAD_MEMBERS", 8);
    const int seconds = Setting("CORVANE_LOAD_SECONDS", 0);  // 0: a few rounds
    // Every client comes from 127.0.0.1 and all log in at once: the address
    // may have them all logging in and waiting for their checks.
    TDemoRoomServer::TLimits limits;
    limits.PreLoginLinksPerAddress = static_cast<std::size_t>(clientCount);
    limits.WaitingPerAddress = static_cast<std::size_t>(clientCount);
    Start(limits);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < std::max(clientCount, memberCount); ++i) {
        TStoredAccount account;
        account.Name = "load" + std::to_string(i);
        const auto added = community_->Store().Add(account, "loadpass");
        ASSERT_TRUE(added);
        ids.push_back(added->UserId);
    }

    // Logins, all links open at once.
    auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<TRoomClient>> logins;
    for (int i = 0; i < clientCount; ++i) {
        logins.push_back(std::make_unique<TRoomClient>(0));
        ASSERT_TRUE(logins.back()->Connect(community_->LoginPort()));
        logins.back()->Send(
            LoginReq(static_cast<std::uint32_t>(ids[static_cast<std::size_t>(i)]), "loadpass"));
    }
    for (auto& client : logins) {
        ASSERT_TRUE(client->WaitFor(CMD_LOGIN_ANS));
        room_test::TPacketReader answer(client->Last(CMD_LOGIN_ANS));
        EXPECT_EQ(answer.Seek(24).U8(), 0) << "accepted";
    }
    const double loginSeconds = SecondsSince(start);
    logins.clear();

    for (int i = 0; i < memberCount; ++i)
        Enter(ids[static_cast<std::size_t>(i)], "loadpass");
    for (auto& member : clients_)
        member->Forget();

    // Rounds: every member says one line, then waits until he heard all.
    std::vector<std::size_t> heard(clients_.size(), 0);
    long firstRoundKb = 0;
    int rounds = 0;
    start = std::chrono::steady_clock::now();
    const auto roundStart = start;
    while (seconds > 0 ? SecondsSince(start) < seconds : rounds < 20) {
        const auto thisRound = std::chrono::steady_clock::now();
        for (auto& member : clients_)
            member->Send(Chat(*member, "第" + std::to_string(rounds) + "轮"));
        for (std::size_t m = 0; m < clients_.size(); ++m) {
            ASSERT_TRUE(clients_[m]->WaitFor(CMD_CHAT_MSG, static_cast<std::size_t>(memberCount)))
                << "member " << m << " round " << rounds;
            heard[m] += clients_[m]->Count(CMD_CHAT_MSG);
            clients_[m]->Forget();
        }
        ++rounds;
        if (rounds == 1)
            firstRoundKb = ResidentKb();
        // At most ten lines a second per member: a chatty room, within the links' rate.
        const auto spent = std::chrono::steady_clock::now() - thisRound;
        if (seconds > 0 && spent < std::chrono::milliseconds(100))
            corvane::test::PumpFor(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::milliseconds(100) - spent));
    }
    const double chatSeconds = SecondsSince(roundStart);
    for (std::size_t m = 0; m < clients_.size(); ++m)
        EXPECT_EQ(heard[m], static_cast<std::size_t>(rounds * memberCount)) << "member " << m;
    const long growthKb = ResidentKb() - firstRoundKb;
    EXPECT_LT(growthKb, 64 * 1024) << "the process grows with the rounds";

    std::printf(
        "load: %d logins in %.2f s (%.0f logins/s); %d members, %d rounds, %d lines sent, %zu delivered "
        "in %.2f s (%.0f lines/s sent, %.0f delivered/s); memory grew %ld kB after the first round\n",
        clientCount, loginSeconds, clientCount / loginSeconds, memberCount, rounds, rounds * memberCount,
        static_cast<std::size_t>(rounds) * static_cast<std::size_t>(memberCount) * clients_.size(),
        chatSeconds, rounds * memberCount / chatSeconds,
        static_cast<double>(rounds) * memberCount * memberCount / chatSeconds, growthKb);
}

}  // namespace
