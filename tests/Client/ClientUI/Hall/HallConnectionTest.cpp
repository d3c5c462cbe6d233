// The hall's login connection over loopback: against the demo login server
// (logins, refusals, the update road, fail-over down the server list) and
// against a scripted server that checks the requests byte for byte and sends
// answers the demo server never would.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <map>

#include "Client/ClientUI/Hall/HallConnection.h"
#include "Common/Commands.h"
#include "Platform/Base/ByteWriter.h"
#include "Platform/Base/Crypto.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginServer.h"

using corvane::test::PumpUntil;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr std::uint32_t kVersion4002 = 67108866;
constexpr const char* kMac = "00-11-22-33-44-55";

// What the login window would hear.
struct TSeen {
    std::vector<std::string> errors;
    int updates = 0;
    int logins = 0;
    bool Any() const { return !errors.empty() || updates > 0 || logins > 0; }
};

class HallConnectionFixture : public ::testing::Test {
protected:
    std::unique_ptr<THallConnection> MakeConnection(std::vector<std::string> servers, std::uint16_t port) {
        THallConnection::TSettings settings;
        settings.Port = port;
        settings.ClientVersion = kVersion4002;
        settings.MacAddress = kMac;
        settings.LoadServers = [this, servers] {
            ++loads_;
            return servers;
        };
        settings.TickMs = [] { return 123456u; };
        THallConnection::TEvents events;
        events.LoginError = [this](const std::string& text) { seen_.errors.push_back(text); };
        events.UpdateRequired = [this] { ++seen_.updates; };
        events.LoggedIn = [this](const TLoginAns&) { ++seen_.logins; };
        corvane::TInterfacePtr<TTarnwickSocket> socket = TTarnwickSocket::Create();
        socket_ = socket.Get();
        return std::make_unique<THallConnection>(corvane::TInterfacePtr<ITarnwick>(socket.Get()),
                                                 std::move(settings), std::move(events));
    }

    // Logs in and waits for what the login window hears.
    void Login(THallConnection& hall, const std::string& account, const std::string& password) {
        seen_ = {};
        hall.Login(account, password);
        EXPECT_TRUE(PumpUntil([&] { return seen_.Any(); })) << account;
    }

    // Waits until the connection has taken in everything that came before the
    // server closed its end: the packets and the close reach it in order, in
    // one delivery posted before the socket went idle.
    bool TakenInUntilClosed() {
        if (!PumpUntil([&] { return socket_->State() == TTarnwickSocket::TState::Idle; }))
            return false;
        bool flushed = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { flushed = true; }, Qt::QueuedConnection);
        return PumpUntil([&] { return flushed; });
    }

    TSeen seen_;
    int loads_ = 0;
    TTarnwickSocket* socket_ = nullptr;  // the last connection's
};

class HallConnectionTest : public HallConnectionFixture {
protected:
    void SetUp() override {
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        server_ = MakeServer(0);
        ASSERT_TRUE(server_);
    }

    // Null when `port` (0: one the system chooses) cannot be had on 127.0.0.1.
    std::unique_ptr<TLoginServer> MakeServer(std::uint16_t port) {
        auto server = std::make_unique<TLoginServer>(*store_, limits_, [] { return std::int64_t{0}; });
        if (!server->Listen(port))
            return nullptr;
        server->Service().SetRoomServers({"10.0.0.1,2", "10.0.0.2,1", "10.0.0.3,2", "", "nohost"});
        server->Service().SetLineCode(2);
        return server;
    }

    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    TDemoRoomServer::TLimits limits_;
    std::unique_ptr<TLoginServer> server_;
};

TEST_F(HallConnectionTest, LogsInByNumberAndByNameAndOrdersTheRoomServersByTheLoginsLine) {
    for (const std::string account : {"10001", " demo "}) {
        auto hall = MakeConnection({"127.0.0.1"}, server_->Port());
        Login(*hall, account, "demo123");
        ASSERT_EQ(seen_.logins, 1) << account;
        ASSERT_TRUE(hall->LoggedIn());
        EXPECT_EQ(hall->Account()->UserId, 10001u);
        EXPECT_EQ(hall->Account()->Nickname, "演示用户");
        EXPECT_EQ(hall->ServerValue(), 0u);
        // Lines 2, 1, 2 with the login on line 2: the third, the first, the second.
        const std::vector<TRoomServerEntry> expected{
            {"10.0.0.3", 0x0300000A, 2}, {"10.0.0.1", 0x0100000A, 2}, {"10.0.0.2", 0x0200000A, 1}};
        EXPECT_EQ(hall->RoomServers(), expected);
    }
}

TEST_F(HallConnectionTest, AWrongPasswordShowsTheServersTextAndTheNextAttemptLogsIn) {
    auto hall = MakeConnection({"127.0.0.1"}, server_->Port());
    Login(*hall, "10001", "demo124");
    EXPECT_EQ(seen_.errors, std::vector<std::string>{TLoginService::BadLogin});
    EXPECT_FALSE(hall->LoggedIn());
    EXPECT_FALSE(hall->Waiting());
    Login(*hall, "10001", "demo123");
    EXPECT_EQ(seen_.logins, 1);
    EXPECT_TRUE(seen_.errors.empty());
}

TEST_F(HallConnectionTest, AnotherRequiredVersionTakesTheUpdateRoadWithoutLoggingIn) {
    server_->Service().SetRequiredVersion(kVersion4002 + 1);
    auto hall = MakeConnection({"127.0.0.1"}, server_->Port());
    Login(*hall, "10001", "demo123");
    EXPECT_EQ(seen_.updates, 1);
    EXPECT_TRUE(seen_.errors.empty());
    // No login request went out: one would leave the connection waiting for its answer.
    EXPECT_FALSE(hall->Waiting());
    EXPECT_EQ(seen_.logins, 0);
    EXPECT_FALSE(hall->LoggedIn());
}

// A server out of service on another loopback address, on a port the system
// chose there: it takes each link and drops it at once.
class TDroppingServer {
public:
    TDroppingServer() {
        EXPECT_TRUE(server_.listen(QHostAddress("127.0.0.3"), 0));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* link = server_.nextPendingConnection()) {
                ++accepted;
                link->abort();
                link->deleteLater();
            }
        });
    }
    std::uint16_t Port() const { return server_.serverPort(); }
    int accepted = 0;

private:
    QTcpServer server_;
};

TEST_F(HallConnectionTest, OfThreeServersTheTwoOutOfServiceAreDroppedAndTheThirdServesEveryAttempt) {
    // Nothing listens on 127.0.0.2; 127.0.0.3 drops its links; 127.0.0.1 serves.
    // The hall uses one port for all three. A port the login server took on
    // 127.0.0.1 may be another test's on 127.0.0.3 (their links bind there),
    // so the port is taken on 127.0.0.3 first; when 127.0.0.1 has it in use,
    // another is taken (the tried ones stay open so none comes round again).
    std::vector<std::unique_ptr<TDroppingServer>> tried;
    server_.reset();
    for (int attempt = 0; attempt < 50 && !server_; ++attempt) {
        tried.push_back(std::make_unique<TDroppingServer>());
        server_ = MakeServer(tried.back()->Port());
    }
    ASSERT_TRUE(server_) << "no port free on both 127.0.0.1 and 127.0.0.3";
    const TDroppingServer& dropping = *tried.back();
    auto hall = MakeConnection({"127.0.0.2", "127.0.0.3", "127.0.0.1"}, server_->Port());
    Login(*hall, "10001", "demo124");
    EXPECT_EQ(seen_.errors, std::vector<std::string>{TLoginService::BadLogin});
    EXPECT_EQ(dropping.accepted, 1);
    EXPECT_EQ(hall->LoginServers(), std::vector<std::string>{"127.0.0.1"});
    Login(*hall, "10001", "demo123");
    EXPECT_EQ(seen_.logins, 1);
    EXPECT_EQ(dropping.accepted, 1);
}

TEST_F(HallConnectionTest, NoServerToReachEndsInTheTimeOutTextAndAnEmptyListIsReadAgainFirst) {
    auto unreachable = MakeConnection({"127.0.0.2"}, server_->Port());
    Login(*unreachable, "10001", "demo123");
    EXPECT_EQ(seen_.errors, std::vector<std::string>{THallConnection::TimeOutText});
    EXPECT_TRUE(unreachable->LoginServers().empty());
    // The list ran out: the next attempt reads it again and tries once more.
    const int loadsBefore = loads_;
    Login(*unreachable, "10001", "demo123");
    EXPECT_EQ(loads_, loadsBefore + 1);
    EXPECT_EQ(seen_.errors, std::vector<std::string>{THallConnection::TimeOutText});

    auto none = MakeConnection({}, server_->Port());
    Login(*none, "10001", "demo123");
    EXPECT_EQ(seen_.errors, std::vector<std::string>{THallConnection::NoServerText});
}

// A server that records the requests and answers each command with what the
// test put in its script (nothing for a command without one).
class HallConnectionScriptedTest : public HallConnectionFixture {
protected:
    void SetUp() override {
        server_.OnAnyPacket([this](TRoomConnection& link, std::span<const std::uint8_t> packet) {
            requests_.emplace_back(packet.begin(), packet.end());
            link_ = link.Id();
            const std::uint32_t cmd = corvane::ByteReader(packet).Seek(4).U32();
            if (const auto answer = script_.find(cmd); answer != script_.end())
                server_.Send(link.Id(), answer->second);
        });
        ASSERT_TRUE(server_.Listen(0));
        hall_ = MakeConnection({"127.0.0.1"}, server_.Port());
    }

    std::size_t Requests(std::uint32_t cmd) const {
        std::size_t n = 0;
        for (const Bytes& r : requests_)
            n += corvane::ByteReader(r).Seek(4).U32() == cmd ? 1 : 0;
        return n;
    }

    TDemoRoomServer server_;
    std::map<std::uint32_t, Bytes> script_;
    std::vector<Bytes> requests_;
    int link_ = 0;
    std::unique_ptr<THallConnection> hall_;
};

Bytes VersionAnswer(std::uint32_t required, std::size_t size = 30) {
    TVersionAns answer;
    answer.ServerValue = 77;
    answer.RequiredVersion = required;
    Bytes bytes = answer.Write();
    bytes.resize(size);
    return bytes;
}

Bytes LoginAnswer(const std::string& error, std::size_t size = 648) {
    TLoginAns answer;
    answer.UserId = 5;
    answer.Error = error;
    Bytes bytes = answer.Write();
    bytes.resize(size);
    return bytes;
}

TEST_F(HallConnectionScriptedTest, TheRequestsCarryTheAccountByNumberOrByNameInTheirLayout) {
    struct TCase {
        std::string typed;
        std::uint32_t versionAccount;
        std::uint16_t byName;
        std::uint32_t account;
        std::string name;
    };
    const TCase cases[] = {
        {"12345", 12345, 0, 12345, ""},
        {"abc", 0, 1, 0, "abc"},
        {"-1", 0xFFFFFFFF, 1, 0, "-1"},
        {" 42 ", 0, 0, 42, ""},  // the version request reads the box untrimmed
    };
    script_[CMD_VERSION_REQ] = VersionAnswer(kVersion4002);
    script_[CMD_LOGIN_REQ] = LoginAnswer("no");
    for (const TCase& c : cases) {
        requests_.clear();
        Login(*hall_, c.typed, "pw");
        ASSERT_EQ(requests_.size(), 2u) << c.typed;
        corvane::ByteWriter version(18);
        version.U32(PACKET_MARKER)
            .U32(CMD_VERSION_REQ)
            .U32(0x0100007F)
            .U16(server_.Port())
            .U32(c.versionAccount);
        EXPECT_EQ(requests_[0], version.Take()) << c.typed;
        corvane::ByteWriter login(153);
        login.U32(PACKET_MARKER).U32(CMD_LOGIN_REQ);
        login.Seek(24).U16(c.byName).U32(c.account).ShortString(c.name, 31).U32(123456);
        login.ShortString(corvane::Md5HexOfText("pw"), 33).ShortString("pw", 33).ShortString(kMac, 18);
        EXPECT_EQ(requests_[1], login.Take()) << c.typed;
    }
}

TEST_F(HallConnectionScriptedTest, AnswersShorterThanTheirLayoutAreDropped) {
    struct TCase {
        Bytes version;
        Bytes login;
    };
    const TCase cases[] = {
        {VersionAnswer(kVersion4002, 29), {}},
        {VersionAnswer(kVersion4002), LoginAnswer("", 647)},
    };
    for (const TCase& c : cases) {
        script_.clear();
        script_[CMD_VERSION_REQ] = c.version;
        if (!c.login.empty())
            script_[CMD_LOGIN_REQ] = c.login;
        requests_.clear();
        seen_ = {};
        hall_->Login("10001", "pw");
        ASSERT_TRUE(PumpUntil([&] { return requests_.size() == (c.login.empty() ? 1u : 2u); }));
        // The server closes the link after its short answer: the close is the
        // first thing the connection hears, so it gives up the only server.
        server_.Drop(link_);
        ASSERT_TRUE(PumpUntil([&] { return seen_.Any(); }));
        EXPECT_EQ(seen_.errors, std::vector<std::string>{THallConnection::TimeOutText});
        EXPECT_EQ(seen_.logins + seen_.updates, 0);
        EXPECT_FALSE(hall_->LoggedIn());
    }
}

TEST_F(HallConnectionScriptedTest, TheTimeOutEndsTheWaitForAServerThatNeverAnswers) {
    script_[CMD_VERSION_REQ] = VersionAnswer(kVersion4002);
    hall_->Login("10001", "pw");
    ASSERT_TRUE(PumpUntil([&] { return requests_.size() == 2u; }));
    EXPECT_FALSE(seen_.Any());
    EXPECT_TRUE(hall_->Waiting());
    hall_->LoginTimedOut();
    EXPECT_EQ(seen_.errors, std::vector<std::string>{THallConnection::TimeOutText});
    EXPECT_FALSE(hall_->Waiting());
    EXPECT_FALSE(hall_->LoggedIn());
}

TEST_F(HallConnectionScriptedTest, AVersionAnswerOutsideALoginSendsNothing) {
    script_[CMD_VERSION_REQ] = VersionAnswer(kVersion4002);
    script_[CMD_LOGIN_REQ] = LoginAnswer("refused");
    Login(*hall_, "10001", "pw");
    ASSERT_EQ(seen_.errors, std::vector<std::string>{"refused"});
    seen_ = {};
    server_.Send(link_, VersionAnswer(kVersion4002));
    server_.Send(link_, VersionAnswer(kVersion4002 + 1));
    server_.Drop(link_);
    ASSERT_TRUE(TakenInUntilClosed());
    EXPECT_EQ(Requests(CMD_LOGIN_REQ), 1u);
    EXPECT_FALSE(seen_.Any());
    EXPECT_EQ(hall_->ServerValue(), 77u);
}

TEST_F(HallConnectionScriptedTest, ASecondAttemptClosesTheLinkOfTheFirst) {
    script_[CMD_VERSION_REQ] = VersionAnswer(kVersion4002);
    script_[CMD_LOGIN_REQ] = LoginAnswer("refused");
    Login(*hall_, "10001", "pw");
    const int first = link_;
    Login(*hall_, "10001", "pw");
    EXPECT_NE(link_, first);
    EXPECT_TRUE(PumpUntil([&] { return server_.OpenConnections() == std::vector<int>{link_}; }));
}

}  // namespace
