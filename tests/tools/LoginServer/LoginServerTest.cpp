// The login server over loopback, requests and answers compared byte for
// byte with layouts written out here: the version check, the login by number
// and by name, refusals, the bank, links that misbehave, and a password check
// that holds no one else up.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "Common/Commands.h"
#include "Platform/Base/Crypto.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/RoomClient.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestGate.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginServer.h"

using namespace room_test;

namespace {

constexpr std::uint32_t kVersion4002 = 67108866;  // "4.0.0.2"

// The fields fill the 18 bytes exactly (4 + 4 + 4 + 2 + 4), so a request cut by a single byte is
// already too short to be one.
Bytes VersionReq(std::uint32_t account) {
    corvane::ByteWriter w(18);
    w.U32(PACKET_MARKER).U32(0x2017).U32(0x0100007F).U16(7400).U32(account);
    return w.Take();
}

// The version is the last four of the 30 bytes. Whatever is not written here stays as Expected
// leaves it, and the tests compare that as well.
Bytes VersionAns(std::uint32_t version) {
    corvane::ByteWriter w = Expected(0x2018, 30);
    w.Seek(26).U32(version);
    return w.Take();
}

// The flag at 24 chooses which of the next two fields names the account: 1 the name, 0 the number.
// Both are sent either way, so a test can fill the one that should be ignored. The password goes
// as its MD5 in hex (32 characters in a field of 33) and once more as typed.
Bytes LoginReq(bool byName, std::uint32_t account, const std::string& name, const std::string& password) {
    corvane::ByteWriter w(153);
    w.U32(PACKET_MARKER).U32(0x2023);
    w.Seek(24).U16(byName ? 1 : 0).U32(account).ShortString(name, 31).U32(123456);
    w.ShortString(corvane::Md5HexOfText(password), 33)
        .ShortString(password, 33)
        .ShortString("00-11-22-33-44-55", 18);
    return w.Take();
}

// A refusal has the command and the 648 bytes of an accepted login. What sets it apart is the text
// at 24, and that no user id or account data is written.
Bytes LoginRefused(const std::string& text) {
    corvane::ByteWriter w = Expected(0x2024, 648);
    w.Seek(24).ShortString(text, 151);
    return w.Take();
}

// demo (10001): 演示用户, face 1, score 1000, gold 100000, role 1, level 100.
Bytes DemoLoginAns() {
    // Offsets worth knowing when a test reads single fields: the user id is at 20, the score at
    // 212 and the gold right after it at 216. The two server strings at the end are those SetUp
    // hands to the service, so this answer fits only a server that was given them.
    corvane::ByteWriter w = Expected(0x2024, 648);
    w.Seek(20).U32(10001);
    w.Seek(176).ShortString("演示用户", 31);
    w.Seek(208).I16(1);
    w.Seek(212).I32(1000).I32(100000).U16(1).U16(100).U16(0).U16(2);
    w.ShortString("127.0.0.1,2", 20).ShortString("localhost,1", 20);
    return w.Take();
}

// The tests use op 0 to deposit, 1 to withdraw and 2 to query, where the amount is 0; 3 stands for
// an operation the server does not know. Each request carries the password's digest itself, so the
// bank needs no login before it on the link.
Bytes BankReq(std::uint32_t user, const std::string& password, std::uint16_t op, std::int32_t amount) {
    corvane::ByteWriter w(64);
    w.U32(PACKET_MARKER).U32(0x20B2);
    w.Seek(20).U32(user).ShortString(corvane::Md5HexOfText(password), 33).U16(op).I32(amount);
    return w.Take();
}

// The gold carried is at 125 and the gold in the bank at 129, the last eight bytes. A refusal for
// the password or the operation shows 0 for both, while a withdrawal beyond the balance still
// shows the real figures.
Bytes BankAns(const std::string& error, std::int32_t carried, std::int32_t bank) {
    corvane::ByteWriter w = Expected(0x20B3, 133);
    w.Seek(24).ShortString(error, 100);
    w.Seek(125).I32(carried).I32(bank);
    return w.Take();
}

// Members are destroyed from the last to the first: the clients, then the server, then the store
// the server works on, and the folder with the database at the very end. Keep that order when
// adding a member. The server's clock is nowMs_, which stands still until a test moves it, so
// rates and timeouts do not depend on how fast the test runs.
class LoginServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        // The limits are handed over when the server is built. A test that wants others sets
        // limits_ and builds the server again, and the new one has neither the room servers nor
        // the line code set below, so its login answers are not compared with DemoLoginAns.
        server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
        server_->Service().SetRoomServers({"127.0.0.1,2", "localhost,1"});
        server_->Service().SetLineCode(2);
        // Port 0 lets the system choose a free port; Connect asks the server which one it got.
        ASSERT_TRUE(server_->Listen(0));
    }

    // The reference stays good when more clients are added: the vector may move its pointers, but
    // not the clients they own. It connects to whatever server_ is at the time, so a test that
    // builds its own server does so before connecting.
    TRoomClient& Connect() {
        clients_.push_back(std::make_unique<TRoomClient>(0));
        EXPECT_TRUE(clients_.back()->Connect(server_->Port()));
        return *clients_.back();
    }

    // Sends a request and returns the answer of `cmd` that follows it.
    Bytes Ask(TRoomClient& client, const Bytes& request, std::uint32_t cmd) {
        // Counted before sending, so that an earlier answer of the same kind cannot pass for this
        // one: with one already there, the wait is for the second.
        const std::size_t before = client.Count(cmd);
        client.Send(request);
        EXPECT_TRUE(client.WaitFor(cmd, before + 1));
        return client.Last(cmd);
    }

    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    TDemoRoomServer::TLimits limits_;
    std::int64_t nowMs_ = 1000;
    std::unique_ptr<TLoginServer> server_;
    std::vector<std::unique_ptr<TRoomClient>> clients_;
};

TEST_F(LoginServerTest, AnswersTheVersionTheProgramCarriesOrTheOneItIsToldToDemand) {
    TRoomClient& client = Connect();
    EXPECT_EQ(Ask(client, VersionReq(10001), CMD_VERSION_ANS), VersionAns(kVersion4002));
    // The demanded version takes effect on a link that is already open and has been answered with
    // the old one.
    server_->Service().SetRequiredVersion(*TLoginService::ParseVersion("4.0.1.0"));
    EXPECT_EQ(Ask(client, VersionReq(0), CMD_VERSION_ANS), VersionAns(0x04000100));
}

TEST_F(LoginServerTest, LogsInByNumberAndByNameWithTheAccountAndTheRoomServers) {
    TRoomClient& client = Connect();
    EXPECT_EQ(Ask(client, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS), DemoLoginAns());
    EXPECT_EQ(Ask(client, LoginReq(true, 0, "demo", "demo123"), CMD_LOGIN_ANS), DemoLoginAns());
}

// The packets are compared whole, so a wrong password, an unknown name and an unknown number
// cannot be told apart by any byte of the answer.
TEST_F(LoginServerTest, RefusesAWrongPasswordAndAnUnknownAccountWithOneText) {
    TRoomClient& client = Connect();
    const Bytes refused = LoginRefused("帐号或密码错误，请重新输入！");
    EXPECT_EQ(Ask(client, LoginReq(false, 10001, "", "demo124"), CMD_LOGIN_ANS), refused);
    EXPECT_EQ(Ask(client, LoginReq(true, 0, "nobody", "demo123"), CMD_LOGIN_ANS), refused);
    EXPECT_EQ(Ask(client, LoginReq(false, 424242, "", "demo123"), CMD_LOGIN_ANS), refused);
    // By name the number is not looked at, and by number the name is not.
    EXPECT_EQ(Ask(client, LoginReq(true, 10001, "", "demo123"), CMD_LOGIN_ANS), refused);
    EXPECT_EQ(Ask(client, LoginReq(false, 0, "demo", "demo123"), CMD_LOGIN_ANS), refused);
    // The link stays: the user may try again.
    EXPECT_EQ(Ask(client, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS), DemoLoginAns());
}

// The steps build on each other from 100000 carried and 5000 in the bank: depositing 30000 gives
// 70000 and 35000, asking for 35001 is one too many and changes nothing, and withdrawing 5000
// gives 75000 and 30000. The refusals after that must leave these two figures alone, which the
// login and the store confirm at the end.
TEST_F(LoginServerTest, TheBankQueriesDepositsAndWithdrawsWithinTheBalances) {
    TRoomClient& client = Connect();
    EXPECT_EQ(Ask(client, BankReq(10001, "demo123", 2, 0), CMD_BANK_ANS), BankAns("", 100000, 5000));
    EXPECT_EQ(Ask(client, BankReq(10001, "demo123", 0, 30000), CMD_BANK_ANS), BankAns("", 70000, 35000));
    EXPECT_EQ(Ask(client, BankReq(10001, "demo123", 1, 35001), CMD_BANK_ANS),
              BankAns("银行中的金币不足！", 70000, 35000));
    EXPECT_EQ(Ask(client, BankReq(10001, "demo123", 1, 5000), CMD_BANK_ANS), BankAns("", 75000, 30000));
    EXPECT_EQ(Ask(client, BankReq(10001, "wrong", 1, 5000), CMD_BANK_ANS),
              BankAns("密码错误，请重新输入！", 0, 0));
    EXPECT_EQ(Ask(client, BankReq(10001, "demo123", 3, 5000), CMD_BANK_ANS),
              BankAns("不支持的银行操作！", 0, 0));
    // An empty password (the bank window's first query) shows nothing of
    // the account and moves nothing.
    EXPECT_EQ(Ask(client, BankReq(10001, "", 2, 0), CMD_BANK_ANS), BankAns("密码错误，请重新输入！", 0, 0));
    EXPECT_EQ(Ask(client, BankReq(10001, "", 0, 5000), CMD_BANK_ANS),
              BankAns("密码错误，请重新输入！", 0, 0));
    EXPECT_EQ(Ask(client, BankReq(10001, "wrong", 2, 0), CMD_BANK_ANS),
              BankAns("密码错误，请重新输入！", 0, 0));
    // The login after the bank shows what it moved.
    const Bytes login = Ask(client, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS);
    // The braces matter: with round brackets this line would declare a function taking a Bytes
    // named login, not a reader.
    TPacketReader answer{Bytes(login)};
    EXPECT_EQ(answer.Seek(216).I32(), 75000);
    EXPECT_EQ(store_->Find(10001)->Bank, 30000);
}

TEST_F(LoginServerTest, ALinkThatSendsAForgedOrShortPacketIsDroppedAndOthersGoOn) {
    TRoomClient& good = Connect();
    Bytes shortVersion = VersionReq(1);
    shortVersion.pop_back();
    // Three ways to be wrong: 3 bytes that are no packet, a version request of 17 bytes in place
    // of 18, and a well-formed packet that only a server sends.
    for (const Bytes& bad : std::vector<Bytes>{Bytes{1, 2, 3}, shortVersion, LoginRefused("an answer")}) {
        TRoomClient& client = Connect();
        client.Send(bad);
        EXPECT_TRUE(client.WaitClosed()) << bad.size();
        EXPECT_EQ(client.Count(CMD_VERSION_ANS) + client.Count(CMD_LOGIN_ANS), 0u);
    }
    EXPECT_EQ(Ask(good, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002));
}

TEST_F(LoginServerTest, ALinkOverItsRateIsDroppedAndItsTokensComeBackWithTime) {
    limits_.PacketsPerSecond = 2;
    limits_.Burst = 3;
    server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
    ASSERT_TRUE(server_->Listen(0));
    TRoomClient& patient = Connect();
    // The clock stands still, so these three use up the burst of 3. Half a second at 2 packets a
    // second then brings back exactly one token, enough for the next request.
    for (int i = 0; i < 3; ++i)
        Ask(patient, VersionReq(1), CMD_VERSION_ANS);
    nowMs_ += 500;  // one token back
    EXPECT_EQ(Ask(patient, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002));

    TRoomClient& flooder = Connect();
    // A new link starts with its own full burst, whatever the patient one has used. Three requests
    // are answered, and the fourth, with no time passed, closes the link.
    for (int i = 0; i < 4; ++i)
        flooder.Send(VersionReq(1));
    EXPECT_TRUE(flooder.WaitClosed());
    EXPECT_EQ(flooder.Count(CMD_VERSION_ANS), 3u);
}

TEST_F(LoginServerTest, OfThreeServersTheFirstTwoRefuseAndTheThirdLogsIn) {
    std::vector<std::unique_ptr<TLoginServer>> servers;
    // All three share one store and differ only in SetRefusing. A refusing server still accepts
    // the connection, so Connect succeeds, and then closes the link without an answer to the
    // version request.
    for (int i = 0; i < 3; ++i) {
        servers.push_back(std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; }));
        servers.back()->SetRefusing(i < 2);
        ASSERT_TRUE(servers.back()->Listen(0));
    }
    for (int i = 0; i < 2; ++i) {
        TRoomClient client(0);
        ASSERT_TRUE(client.Connect(servers[static_cast<std::size_t>(i)]->Port()));
        client.Send(VersionReq(10001));
        EXPECT_TRUE(client.WaitClosed()) << i;
        EXPECT_EQ(client.Count(CMD_VERSION_ANS), 0u);
    }
    TRoomClient third(0);
    ASSERT_TRUE(third.Connect(servers[2]->Port()));
    EXPECT_EQ(Ask(third, VersionReq(10001), CMD_VERSION_ANS), VersionAns(kVersion4002));
    TPacketReader answer(Ask(third, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS));
    EXPECT_EQ(answer.Seek(20).U32(), 10001u);
}

TEST_F(LoginServerTest, LinksBeyondTheLimitAreClosedAtOnce) {
    limits_.MaxLinks = 2;
    limits_.FullLinks = 0;
    server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
    ASSERT_TRUE(server_->Listen(0));
    TRoomClient& first = Connect();
    TRoomClient& second = Connect();
    // Both log in first, because a link that has not logged in would give way to the third and the
    // limit would not show.
    Ask(first, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS);
    Ask(second, LoginReq(false, 10002, "", "alice123"), CMD_LOGIN_ANS);
    TRoomClient& third = Connect();
    EXPECT_TRUE(third.WaitClosed());
    EXPECT_EQ(Ask(first, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002));
    EXPECT_FALSE(second.Closed());
}

// A link that only asked the version has not logged in: it gives way to a
// newcomer when the places are taken, and its time runs from its acceptance.
TEST_F(LoginServerTest, ALinkThatHasNotLoggedInGivesWayAndTimesOutWhateverItAsks) {
    limits_.MaxLinks = 2;
    limits_.FullLinks = 0;
    limits_.LoginMs = 300;
    nowMs_ = 0;
    server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
    ASSERT_TRUE(server_->Listen(0));
    TRoomClient& member = Connect();
    Ask(member, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS);
    TRoomClient& asker = Connect();
    // The asker is accepted at 0 and asks at 100 and at 200. If a request renewed its time it
    // would last until 500; it has to be closed at 300 all the same.
    for (int i = 0; i < 2; ++i) {
        nowMs_ += 100;
        Ask(asker, VersionReq(1), CMD_VERSION_ANS);
    }
    nowMs_ += 100;
    EXPECT_TRUE(asker.WaitClosed()) << "timed out 300 ms after its acceptance";
    // Accepted at 300, this link takes the second place beside the member. The clock does not move
    // before the newcomer arrives, so only the lack of places can close it, not its time.
    TRoomClient& waiting = Connect();
    Ask(waiting, VersionReq(1), CMD_VERSION_ANS);
    TRoomClient& newcomer = Connect();
    EXPECT_TRUE(waiting.WaitClosed()) << "gave way";
    EXPECT_EQ(Ask(newcomer, LoginReq(false, 10002, "", "alice123"), CMD_LOGIN_ANS).size(), 648u);
    // Well past the 300 ms given for logging in, which no longer apply to the member.
    nowMs_ += 1000;
    EXPECT_EQ(Ask(member, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002)) << "logged in: stays";
}

}  // namespace

TEST_F(LoginServerTest, APasswordCheckUnderWayHoldsNoOneElseUpAndEachLinkGetsItsAnswersInOrder) {
    // The demo's check waits until the test lets it go.
    corvane::test::TTestGate gate;
    TAccountStore& store = *store_;
    // The check runs away from the thread that pumps the events, or waiting in it would stop the
    // whole test. The gate is captured by value, and its copies share one state: opening the
    // test's own gate lets the waiting check go.
    server_->Service().SetPasswordCheck(
        [gate, &store](std::int32_t id, const std::string& digest, std::uint32_t address) {
            if (id == 10001) {
                gate.Arrive();
                gate.Wait();
            }
            return store.Check(id, digest, address);
        });
    TRoomClient& demo = Connect();
    demo.Send(LoginReq(false, 10001, "", "demo123"));
    // Behind the login on its link: answered after it.
    demo.Send(VersionReq(10001));
    // Go on only when the check is really being held; otherwise the answers below could come
    // simply because the login had not been reached yet.
    ASSERT_TRUE(corvane::test::PumpUntil([&] { return gate.Arrivals() == 1; }));

    // Another link is answered meanwhile; a bank request waits its turn.
    TRoomClient& other = Connect();
    EXPECT_EQ(Ask(other, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002));
    // This needs a check of the same account, so it waits behind the demo's login. The third
    // link's answer is fetched before counting, which gives the server time to send something too
    // early if it were going to.
    other.Send(BankReq(10001, "demo123", 2, 0));
    TRoomClient& third = Connect();
    EXPECT_EQ(Ask(third, VersionReq(1), CMD_VERSION_ANS), VersionAns(kVersion4002));
    EXPECT_EQ(demo.Count(CMD_LOGIN_ANS) + demo.Count(CMD_VERSION_ANS) + other.Count(CMD_BANK_ANS), 0u);

    gate.Open();
    ASSERT_TRUE(demo.WaitFor(CMD_VERSION_ANS));
    // The whole list is compared: exactly these two packets, the login first, although the version
    // alone needs no check.
    EXPECT_EQ(demo.Packets(), (std::vector<Bytes>{DemoLoginAns(), VersionAns(kVersion4002)}));
    ASSERT_TRUE(other.WaitFor(CMD_BANK_ANS));
    EXPECT_EQ(other.Last(CMD_BANK_ANS), BankAns("", 100000, 5000));
}

TEST_F(LoginServerTest, AnAnswerForALinkClosedMeanwhileGoesNowhere) {
    corvane::test::TTestGate gate;
    TAccountStore& store = *store_;
    server_->Service().SetPasswordCheck(
        [gate, &store](std::int32_t id, const std::string& digest, std::uint32_t address) {
            // Arrive returns the number of the arrival, so only the first check is held and the
            // second login goes straight through.
            if (gate.Arrive() == 1)
                gate.Wait();
            return store.Check(id, digest, address);
        });
    auto first = std::make_unique<TRoomClient>(0);
    ASSERT_TRUE(first->Connect(server_->Port()));
    first->Send(LoginReq(false, 10001, "", "demo123"));
    // The result is kept and asserted only after the gate is open: a failed ASSERT returns at once
    // and would leave the check waiting behind a closed gate.
    const bool started = corvane::test::PumpUntil([&] { return gate.Arrivals() == 1; });
    // Destroying the client closes the link while its check is still held, so the check's result
    // comes back to a link that is gone.
    first.reset();
    gate.Open();
    ASSERT_TRUE(started);
    // The next login is answered as ever.
    TRoomClient& client = Connect();
    // The same account again on purpose: the check left without a link must not keep the account's
    // turn.
    EXPECT_EQ(Ask(client, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS), DemoLoginAns());
    EXPECT_EQ(gate.Arrivals(), 2);
}

// A right password is hashed once per link: the same digest again on the
// link (the bank window's queries after its first) costs no new check, as
// long as the account keeps that password; another link checks anew.
TEST_F(LoginServerTest, ALinkThatProvedAPasswordIsNotCheckedAgainForIt) {
    // Atomic, because the checks count on another thread than the one that reads the figure here.
    std::atomic<int> checks = 0;
    TAccountStore& store = *store_;
    server_->Service().SetPasswordCheck(
        [&checks, &store](std::int32_t id, const std::string& digest, std::uint32_t address) {
            ++checks;
            return store.Check(id, digest, address);
        });
    TRoomClient& bank = Connect();
    EXPECT_EQ(Ask(bank, LoginReq(false, 10001, "", "demo123"), CMD_LOGIN_ANS), DemoLoginAns());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ask(bank, BankReq(10001, "demo123", 2, 0), CMD_BANK_ANS), BankAns("", 100000, 5000));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(Ask(bank, BankReq(10001, "wrong", 2, 0), CMD_BANK_ANS),
              BankAns("密码错误，请重新输入！", 0, 0));
    EXPECT_EQ(checks, 2) << "another digest is checked";
    TRoomClient& other = Connect();
    EXPECT_EQ(Ask(other, BankReq(10001, "demo123", 2, 0), CMD_BANK_ANS), BankAns("", 100000, 5000));
    EXPECT_EQ(checks, 3) << "another link is checked";

    // A password changed meanwhile: the link's proof no longer holds.
    ASSERT_TRUE(store.SaveProfile(10001, "演示用户", 1, corvane::Md5HexOfText("changed1")));
    EXPECT_EQ(Ask(bank, BankReq(10001, "demo123", 2, 0), CMD_BANK_ANS),
              BankAns("密码错误，请重新输入！", 0, 0));
    EXPECT_EQ(Ask(bank, BankReq(10001, "changed1", 2, 0), CMD_BANK_ANS), BankAns("", 100000, 5000));
}

// One account's checks held up (its lane stuck at the gate, with more
// waiting behind) hold up no other account's login.
TEST_F(LoginServerTest, OneAccountsWaitingChecksHoldUpNoOtherAccount) {
    corvane::test::TTestGate gate;
    TAccountStore& store = *store_;
    server_->Service().SetPasswordCheck(
        [gate, &store](std::int32_t id, const std::string& digest, std::uint32_t address) {
            if (id == 10003) {
                gate.Arrive();
                gate.Wait();
            }
            return store.Check(id, digest, address);
        });
    std::vector<TRoomClient*> flood;
    // Eight requests for one account over four links. One is held in its check and seven wait
    // behind it, two to a link, and each link must have both its answers after the gate opens.
    for (int i = 0; i < 4; ++i) {
        flood.push_back(&Connect());
        for (int q = 0; q < 2; ++q)
            flood.back()->Send(BankReq(10003, "bob123", 2, 0));
    }
    ASSERT_TRUE(corvane::test::PumpUntil([&] { return gate.Arrivals() == 1; }));
    TRoomClient& alice = Connect();
    TPacketReader answer(Ask(alice, LoginReq(false, 10002, "", "alice123"), CMD_LOGIN_ANS));
    EXPECT_EQ(answer.Seek(20).U32(), 10002u);
    // Read after alice's answer, when the other checks of the held account have had their chance
    // to start.
    EXPECT_EQ(gate.Arrivals(), 1) << "the account's checks take turns";
    gate.Open();
    for (TRoomClient* link : flood)
        EXPECT_TRUE(link->WaitFor(CMD_BANK_ANS, 2));
}

// A link that sends more than it may have waiting is closed, and so is a
// link of an address that has as much waiting as it may; what a closed link
// had waiting is never checked.
TEST_F(LoginServerTest, ALinkOrAddressWithTooMuchWaitingIsClosedAndItsWorkDropped) {
    limits_.WaitingPerLink = 3;
    limits_.WaitingPerAddress = 4;
    server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
    ASSERT_TRUE(server_->Listen(0));
    corvane::test::TTestGate gate;
    TAccountStore& store = *store_;
    server_->Service().SetPasswordCheck(
        [gate, &store](std::int32_t id, const std::string& digest, std::uint32_t address) {
            gate.Arrive();
            gate.Wait();
            return store.Check(id, digest, address);
        });
    TRoomClient& flooder = Connect();
    // The request under way counts as waiting too: one in its check and two behind it make the
    // three allowed, and the fourth closes the link.
    for (int i = 0; i < 4; ++i)
        flooder.Send(BankReq(10003, "bob123", 2, 0));
    EXPECT_TRUE(flooder.WaitClosed()) << "a fourth request past three waiting";
    EXPECT_EQ(flooder.Count(CMD_BANK_ANS), 0u);

    // Four links of one address, one request each (the flooder's first is
    // still under way): the fourth is one too many for the address.
    std::vector<TRoomClient*> links;
    // None of these is 10003, whose turn the flooder's check still holds, so each can start at
    // once. The address then has the flooder's one and three more, which makes its four; the
    // request for 10005 would be the fifth.
    for (std::int32_t id : {10001, 10002, 10004, 10005}) {
        links.push_back(&Connect());
        links.back()->Send(BankReq(static_cast<std::uint32_t>(id), "x", 2, 0));
        // The links so far and the flooder's one: 2, 3 and 4 arrivals. Waiting for each makes sure
        // it is counted before the next link sends, so the one closed is surely the last.
        const int underWay = static_cast<int>(links.size()) + 1;
        if (id != 10005) {
            ASSERT_TRUE(corvane::test::PumpUntil([&] { return gate.Arrivals() == underWay; }));
        }
    }
    EXPECT_TRUE(links.back()->WaitClosed());
    gate.Open();
    // The password "x" is wrong for all of them, so only the coming of an answer is checked, not
    // what it says.
    for (std::size_t i = 0; i + 1 < links.size(); ++i)
        EXPECT_TRUE(links[i]->WaitFor(CMD_BANK_ANS)) << i;
    // Time for dropped work to show itself: if the flooder's waiting requests were still checked,
    // the arrivals would go past 4.
    corvane::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(gate.Arrivals(), 4) << "the flooder's one under way and three others; none of its waiting";
}
