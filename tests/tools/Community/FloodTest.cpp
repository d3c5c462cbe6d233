// The community under floods on loopback, with raw peers and the figures of
// the attacks that once stopped it: a member who sends thousands of bank
// queries at once does not hold up another user's login; strangers without
// an account who open links by the thousand and keep them alive with
// refused logins keep no member out of a room or the login server; and
// every entrant of a full room reads that it is full.
//
// Scaled where the same fault shows at a smaller size: the pre-login
// time-out is 3 s here (30 s in service) and the strangers' refused logins
// come every second (every 20 s in the attack), a full room has 30 places
// (2,000 in service); the numbers of links and queries are the attacks' own.

#include <QElapsedTimer>

#include <chrono>
#include <cstdio>

#include "Common/Messages/LoginMessages.h"
#include "Common/Messages/RoomEntryMessages.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RawLink.h"
#include "tests/tools/Community/CommunityFixture.h"

using namespace community_test;
using corvane::test::AllowOpenFiles;
using corvane::test::PumpFor;
using corvane::test::PumpUntil;
using corvane::test::TRawLink;

namespace flood_test {

// The pre-login time-out of these tests (30 s in service).
constexpr std::int64_t kLoginMs = 3000;

Bytes BankQuery(std::uint32_t user, const std::string& password) {
    TBankReq query;
    query.UserId = user;
    query.PasswordDigest = corvane::Md5HexOfText(password);
    query.Operation = TBankReq::Query;
    return query.Write();
}

Bytes FloodRoomLogin(std::int32_t userId, const std::string& password, std::int32_t roomId) {
    TRoomLogin login;
    login.UserId = userId;
    login.PasswordDigest = corvane::Md5HexOfText(password);
    login.RoomId = roomId;
    return login.Write();
}

// "127.0.0.<2 + n>": the attackers' addresses, beside the members' 127.0.0.1.
std::string Stranger(std::size_t n) {
    return "127.0.0." + std::to_string(2 + n);
}

// The servers accept on the test's loop: it turns now and then while links
// are opened by the hundred.
void TurnWhileOpening(std::size_t opened) {
    if (opened % 16 == 15)
        QCoreApplication::processEvents();
}

std::size_t ClosedOf(std::vector<std::unique_ptr<TRawLink>>& links) {
    std::size_t closed = 0;
    for (auto& link : links)
        closed += link->Closed() ? 1 : 0;
    return closed;
}

double MsSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace flood_test

namespace {

using namespace flood_test;

class CommunityFlood : public CommunityTest {
protected:
    // How long a login of alice (10002) from 127.0.0.1 takes to be
    // answered and accepted, in ms; -1 when it is not within the deadline.
    double TimeAliceLogin() {
        TRoomClient client(0);
        if (!client.Connect(community_->LoginPort()))
            return -1;
        QElapsedTimer timer;
        timer.start();
        client.Send(LoginReq(10002, "alice123"));
        if (!client.WaitFor(CMD_LOGIN_ANS) || MsSince(timer) > 2000.0)
            return -1;
        room_test::TPacketReader answer(client.Last(CMD_LOGIN_ANS));
        return answer.Seek(24).U8() == 0 ? MsSince(timer) : -1;
    }
};

// One member (bob) with his right password sends bank queries as fast as
// the links take them: 3,000 on 20 links, then 30,000 on 200. Another user
// logs in within 2 s all the same, and the member is answered afterwards.
TEST_F(CommunityFlood, AMembersBankQueriesByTheThousandHoldUpNoOtherLogin) {
    ASSERT_TRUE(AllowOpenFiles(4096));
    Start();
    struct TCase {
        std::size_t links;
        std::size_t queries;
    };
    const Bytes query = BankQuery(10003, "bob123");
    for (const TCase c : {TCase{20, 3000}, TCase{200, 30000}}) {
        SCOPED_TRACE(std::to_string(c.queries) + " queries on " + std::to_string(c.links) + " links");
        // A member's few machines: five links from each address.
        std::vector<std::unique_ptr<TRawLink>> links;
        for (std::size_t i = 0; i < c.links; ++i) {
            links.push_back(std::make_unique<TRawLink>(Stranger(i / 5).c_str(), community_->LoginPort()));
            ASSERT_TRUE(links.back()->Valid());
            TurnWhileOpening(i);
        }
        ASSERT_TRUE(PumpUntil([&] {
            return std::all_of(links.begin(), links.end(), [](auto& l) { return l->SendRaw(Bytes{}); });
        }));
        std::size_t sent = 0;
        for (std::size_t q = 0; q < c.queries / c.links; ++q)
            for (auto& link : links)
                sent += link->Send(query) ? 1 : 0;
        const double loginMs = TimeAliceLogin();
        std::printf("flood: %zu of %zu bank queries sent on %zu links; another login answered in %.0f ms\n",
                    sent, c.queries, c.links, loginMs);
        EXPECT_GE(loginMs, 0.0) << "another user's login is answered within 2 s";
        // A link that sent more than it may have waiting was closed.
        EXPECT_TRUE(PumpUntil([&] { return ClosedOf(links) == links.size(); }, std::chrono::seconds(10)))
            << ClosedOf(links) << " of " << links.size() << " flooding links closed";
        links.clear();
        // The member himself is answered at once afterwards.
        TRoomClient bank(0);
        ASSERT_TRUE(bank.Connect(community_->LoginPort()));
        bank.Send(query);
        EXPECT_TRUE(bank.WaitFor(CMD_BANK_ANS));
    }
}

// 2,100 links from 9 addresses, each sending a refused login now and then
// (a room id that does not exist at the room, an unknown account at the
// login server): a member enters the room and logs in at the login server
// meanwhile, and the strangers' links time out however often they send.
TEST_F(CommunityFlood, StrangersWithoutAnAccountKeepNoMemberOut) {
    ASSERT_TRUE(AllowOpenFiles(16384)) << "the test holds about 8,500 descriptors";
    TDemoRoomServer::TLimits limits;
    limits.LoginMs = kLoginMs;
    Start(limits);
    constexpr std::size_t kLinks = 2100;
    constexpr std::size_t kAddresses = 9;
    struct TServer {
        const char* name;
        std::uint16_t port;
        Bytes refused;
    };
    const std::vector<TServer> servers = {
        {"room", community_->RoomPorts()[0], FloodRoomLogin(10003, "bob123", 9999)},
        {"login server", community_->LoginPort(), LoginReq(424242, "nothing")},
    };
    std::vector<std::vector<std::unique_ptr<TRawLink>>> strangers(servers.size());
    for (std::size_t s = 0; s < servers.size(); ++s)
        for (std::size_t i = 0; i < kLinks; ++i) {
            strangers[s].push_back(
                std::make_unique<TRawLink>(Stranger(i % kAddresses).c_str(), servers[s].port));
            ASSERT_TRUE(strangers[s].back()->Valid());
            TurnWhileOpening(i);
        }
    // Every second a refused login on every link still open.
    QElapsedTimer lastRound;
    const auto attack = [&] {
        if (lastRound.isValid() && lastRound.elapsed() < 1000)
            return;
        lastRound.start();
        for (std::size_t s = 0; s < servers.size(); ++s)
            for (auto& link : strangers[s])
                if (!link->Closed())
                    link->Send(servers[s].refused);
    };
    attack();
    PumpFor(std::chrono::milliseconds(300));

    // Bob enters room 1001 and demo logs in at the login server.
    TRoomClient bob(10003);
    bob.SetDigest(corvane::Md5HexOfText("bob123"));
    EXPECT_TRUE(bob.Enter(community_->RoomPorts()[0], 1001)) << "a member enters during the attack";
    EXPECT_EQ(community_->Members(0), std::vector<std::int32_t>{10003});
    TRoomClient demo(0);
    ASSERT_TRUE(demo.Connect(community_->LoginPort()));
    demo.Send(LoginReq(10001, "demo123"));
    ASSERT_TRUE(demo.WaitFor(CMD_LOGIN_ANS)) << "a login is answered during the attack";
    room_test::TPacketReader answer(demo.Last(CMD_LOGIN_ANS));
    EXPECT_EQ(answer.Seek(24).U8(), 0) << "accepted";

    // However often the strangers send, their links go within the time-out.
    QElapsedTimer since;
    since.start();
    for (std::size_t s = 0; s < servers.size(); ++s) {
        SCOPED_TRACE(servers[s].name);
        EXPECT_TRUE(PumpUntil(
            [&] {
                attack();
                return ClosedOf(strangers[s]) == kLinks;
            },
            std::chrono::milliseconds(kLoginMs + 3000)))
            << ClosedOf(strangers[s]) << " of " << kLinks << " closed after " << since.elapsed() << " ms";
    }
    EXPECT_FALSE(bob.Closed());
}

// A full room (30 places here) and 100 entrants who keep their links: each
// one reads that the room is full and is closed at once, not held.
TEST_F(CommunityFlood, EveryEntrantOfAFullRoomReadsThatItIsFull) {
    TDemoRoomServer::TLimits limits;
    limits.MaxLinks = 30;
    Start(limits);
    std::vector<std::pair<std::int32_t, std::string>> members;
    for (const auto& seed : TAccountStore::DemoAccounts())
        members.emplace_back(seed.Account.UserId, seed.Password);
    while (members.size() < limits.MaxLinks) {
        TStoredAccount account;
        account.Name = "full" + std::to_string(members.size());
        const auto added = community_->Store().Add(account, "fullpass");
        ASSERT_TRUE(added);
        members.emplace_back(added->UserId, "fullpass");
    }
    for (const auto& [id, password] : members)
        Enter(id, password);
    ASSERT_EQ(community_->Members(0).size(), limits.MaxLinks);

    constexpr std::size_t kEntrants = 100;
    std::vector<std::unique_ptr<TRawLink>> entrants;
    std::size_t toldFull = 0;
    for (std::size_t i = 0; i < kEntrants; ++i) {
        entrants.push_back(std::make_unique<TRawLink>("127.0.0.1", community_->RoomPorts()[0]));
        TRawLink& entrant = *entrants.back();
        const Bytes login = FloodRoomLogin(static_cast<std::int32_t>(20000 + i), "entrant", 1001);
        PumpUntil([&] { return entrant.Send(login) || entrant.Closed(); });
        PumpUntil([&] { return !entrant.Packets().empty() || entrant.Closed(); });
        if (entrant.Packets().empty())
            continue;
        room_test::TPacketReader answer{Bytes(entrant.Packets().front())};
        toldFull += answer.Seek(28).ShortString(100) == TDemoRoom::RoomFullText ? 1 : 0;
    }
    EXPECT_EQ(toldFull, kEntrants) << "every entrant reads that the room is full";
    EXPECT_TRUE(PumpUntil([&] { return ClosedOf(entrants) == kEntrants; }))
        << "closed once answered, not held: " << ClosedOf(entrants) << " closed";
    EXPECT_EQ(community_->Members(0).size(), limits.MaxLinks);
}

}  // namespace
