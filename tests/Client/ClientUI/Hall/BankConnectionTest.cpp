// The personal bank's link against the demo login server over loopback: the
// query on connecting, deposits and withdrawals, refusals and a server that
// cannot be reached.

#include <gtest/gtest.h>

#include "Client/ClientUI/Hall/BankConnection.h"
#include "Tarnwick/TarnwickSocket.h"
#include "tests/support/QtEventLoop.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/LoginServer/LoginServer.h"

using corvane::test::PumpFor;
using corvane::test::PumpUntil;

namespace {

// Runs a real login server and a bank link in one event loop, so nothing is answered until a test
// pumps it.
class BankConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = TAccountStore::Open(folder_ / "community.db");
        ASSERT_TRUE(store_);
        // Short, because one test really waits this long for the server to drop a link.
        limits_.LoginMs = 400;
        server_ = std::make_unique<TLoginServer>(*store_, limits_, [this] { return nowMs_; });
        ASSERT_TRUE(server_->Listen(0));
        corvane::TInterfacePtr<TTarnwickSocket> socket = TTarnwickSocket::Create();
        bank_ = std::make_unique<TBankConnection>(corvane::TInterfacePtr<ITarnwick>(socket.Get()));
        bank_->SetOnChange([this] { ++changes_; });
        bank_->SetConnection(10001, "127.0.0.1", server_->Port());
    }

    // Reconnects and waits for the query's answer.
    void Refresh() {
        bank_->Refresh();
        // Inputs must be enabled as well, so this serves for refusals but not for a server out of
        // reach. A failed ASSERT leaves only this helper; the test goes on.
        ASSERT_TRUE(PumpUntil([&] {
            return bank_->Status() != TBankConnection::ConnectedText &&
                   bank_->Status() != TBankConnection::ConnectingText && bank_->InputsEnabled();
        }));
    }

    // Sends a deposit or withdrawal and waits for its answer.
    void Confirm(TBankReq::TOperation operation, const std::string& amount) {
        // Read before the request is sent, so that no change it causes can be missed.
        const int before = changes_;
        ASSERT_TRUE(bank_->Confirm(operation, amount));
        ASSERT_TRUE(PumpUntil([&] { return changes_ > before; }));
    }

    // The servers' clock: moved by the tests that let a link time out.
    std::int64_t nowMs_ = 0;
    // Destruction runs upwards from here: the link goes before the server, the server before the
    // store it refers to, and the folder with the database last.
    TTempFolder folder_;
    std::unique_ptr<TAccountStore> store_;
    TDemoRoomServer::TLimits limits_;
    std::unique_ptr<TLoginServer> server_;
    std::unique_ptr<TBankConnection> bank_;
    int changes_ = 0;
};

TEST_F(BankConnectionTest, QueriesOnConnectingThenDepositsAndWithdrawsWithinTheBalances) {
    bank_->SetPassword("demo123");
    Refresh();
    EXPECT_EQ(bank_->Status(), TBankConnection::DoneText);
    EXPECT_EQ(bank_->Carried(), 100000);
    EXPECT_EQ(bank_->Bank(), 5000);
    Confirm(TBankReq::Deposit, "30000");
    EXPECT_EQ(bank_->Status(), TBankConnection::DoneText);
    EXPECT_EQ(bank_->Carried(), 70000);
    EXPECT_EQ(bank_->Bank(), 35000);
    // One more than the 35000 in the bank, the smallest amount that must be refused.
    Confirm(TBankReq::Withdraw, "35001");
    EXPECT_EQ(bank_->Status(), "银行中的金币不足！");
    Confirm(TBankReq::Withdraw, "5000");
    EXPECT_EQ(bank_->Carried(), 75000);
    EXPECT_EQ(bank_->Bank(), 30000);
    // Asks the store itself, so the server's record is checked and not only what the link shows.
    EXPECT_EQ(store_->Find(10001)->Bank, 30000);
}

TEST_F(BankConnectionTest, WithoutAPasswordItAsksForOneAndTheFirstTypedOneIsChecked) {
    bank_->Refresh();
    ASSERT_TRUE(PumpUntil([&] { return bank_->Status() == TBankConnection::PasswordPromptText; }));
    EXPECT_TRUE(bank_->InputsEnabled());
    EXPECT_EQ(bank_->Carried(), 0);
    EXPECT_EQ(bank_->Bank(), 0);
    // Only what the user sent is refused.
    bank_->SetPassword("wrong");
    // A refusal also ends this wait, since it leaves the inputs enabled for another try.
    Refresh();
    EXPECT_EQ(bank_->Status(), "密码错误，请重新输入！");
    bank_->SetPassword("demo123");
    Refresh();
    EXPECT_EQ(bank_->Status(), TBankConnection::DoneText);
    EXPECT_EQ(bank_->Carried(), 100000);
}

TEST_F(BankConnectionTest, AWrongPasswordShowsTheServersTextAndLeavesTheAmounts) {
    bank_->SetPassword("demo123");
    Refresh();
    bank_->SetPassword("wrong");
    // The amounts of the earlier good query must survive the refusal, on the client and in the
    // store.
    Confirm(TBankReq::Deposit, "100");
    EXPECT_EQ(bank_->Status(), "密码错误，请重新输入！");
    EXPECT_EQ(bank_->Carried(), 100000);
    EXPECT_EQ(bank_->Bank(), 5000);
    EXPECT_EQ(store_->Find(10001)->Bank, 5000);
}

TEST_F(BankConnectionTest, AnAmountThatIsNotANumberAboveZeroIsRefusedWithoutARequest) {
    bank_->SetPassword("demo123");
    Refresh();
    // Covers zero, a sign, letters, nothing at all, a number with a tail and one too large for 32
    // bits.
    for (const std::string amount : {"0", "-5", "abc", "", "12x", "99999999999"}) {
        EXPECT_FALSE(bank_->Confirm(TBankReq::Deposit, amount)) << amount;
        EXPECT_EQ(bank_->Status(), TBankConnection::BadAmountText) << amount;
    }
    // A good amount after them is the only one the server gets.
    Confirm(TBankReq::Deposit, "1");
    // Had 12x been read as 12, the store would hold 5013 here.
    EXPECT_EQ(store_->Find(10001)->Bank, 5001);
}

TEST_F(BankConnectionTest, ARequestAfterTheServerClosedTheWaitingLinkConnectsAgainAndIsAnswered) {
    bank_->Refresh();
    ASSERT_TRUE(PumpUntil([&] { return bank_->Status() == TBankConnection::PasswordPromptText; }));
    // The user takes his time: the server closes a link that proved no password.
    nowMs_ += limits_.LoginMs * 2;
    PumpFor(limits_.LoginMs);
    bank_->SetPassword("demo123");
    Confirm(TBankReq::Deposit, "100");
    // Confirm returns at the first change, which may only report the new connection, so the final
    // status needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return bank_->Status() == TBankConnection::DoneText; }));
    EXPECT_EQ(bank_->Bank(), 5100);
    EXPECT_EQ(store_->Find(10001)->Bank, 5100);
    EXPECT_TRUE(bank_->InputsEnabled());
}

TEST_F(BankConnectionTest, AnUnreachableServerKeepsTheInputsDisabledUntilARefreshSucceeds) {
    EXPECT_EQ(bank_->Status(), TBankConnection::ConnectingText);
    bank_->SetConnection(10001, "127.0.0.2", server_->Port());
    bank_->Refresh();
    // The Refresh helper would not do here: it waits for enabled inputs, and these stay disabled.
    ASSERT_TRUE(PumpUntil([&] { return bank_->Status() == TBankConnection::TimeOutText; }));
    EXPECT_FALSE(bank_->InputsEnabled());
    // Giving the good address alone is not enough; the refresh that follows makes the link try
    // again.
    bank_->SetConnection(10001, "127.0.0.1", server_->Port());
    bank_->SetPassword("demo123");
    Refresh();
    EXPECT_EQ(bank_->Bank(), 5000);
}

}  // namespace
