// The community's account store: a new file holds the demo accounts, what is
// written survives closing and opening it again, and the bank keeps its rules.

#include <gtest/gtest.h>

#include "Platform/Base/Crypto.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"

namespace {

using TOp = TAccountStore::TBankOperation;

class AccountStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<TAccountStore> Open() { return TAccountStore::Open(folder_ / "community.db"); }

    TTempFolder folder_;
};

TEST_F(AccountStoreTest, ANewStoreHoldsTheDemoAccountsWithTheirPasswords) {
    auto store = Open();
    ASSERT_TRUE(store);
    for (const auto& seed : TAccountStore::DemoAccounts()) {
        SCOPED_TRACE(seed.Account.Name);
        const auto byName = store->FindByName(seed.Account.Name);
        ASSERT_TRUE(byName);
        EXPECT_EQ(byName->UserId, seed.Account.UserId);
        EXPECT_EQ(byName->Gold, seed.Account.Gold);
        EXPECT_EQ(byName->PasswordDigest, corvane::Md5HexOfText(seed.Password));
        EXPECT_TRUE(store->Check(seed.Account.UserId, corvane::Md5HexOfText(seed.Password)));
        EXPECT_FALSE(store->Check(seed.Account.UserId, corvane::Md5HexOfText(seed.Password + "x")));
        EXPECT_FALSE(store->Check(seed.Account.UserId, ""));
    }
}

TEST_F(AccountStoreTest, WhatIsWrittenSurvivesReopeningAndTheDemoAccountsAreNotAddedTwice) {
    std::int32_t added = 0;
    {
        auto store = Open();
        ASSERT_TRUE(store);
        const std::vector<TStoredBalance> balances = {{10001, 123, 45}, {10002, 678, 90}};
        const TStoredGift gift{10001, 10002, 6, 2, 20000};
        ASSERT_TRUE(store->SaveBalances(balances, &gift));
        TStoredAccount account;
        account.Name = "newcomer";
        const auto made = store->Add(account, "secret1");
        ASSERT_TRUE(made);
        added = made->UserId;
        EXPECT_FALSE(store->Add(account, "other")) << "names are unique";
    }
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find(10001)->Gold, 123);
    EXPECT_EQ(store->Find(10001)->Score, 45);
    EXPECT_EQ(store->Find(10002)->Gold, 678);
    EXPECT_EQ(store->GiftsGivenValue(10001), 20000);
    EXPECT_EQ(store->GiftsReceivedValue(10002), 20000);
    EXPECT_EQ(store->GiftsReceivedValue(10001), 0);
    EXPECT_EQ(store->FindByName("newcomer")->UserId, added);
    EXPECT_GT(added, TAccountStore::DemoAccounts().back().Account.UserId);
    EXPECT_EQ(store->All().size(), TAccountStore::DemoAccounts().size() + 1);
}

TEST_F(AccountStoreTest, TransfersMoveGoldOnWhatTheStoreHoldsOrNothingAtAll) {
    auto store = Open();
    ASSERT_TRUE(store);
    // bob (10003) holds 1000 gold and 100 points, alice (10002) 50000 and 2000.
    struct Case {
        const char* name;
        TStoredTransfer transfer;
        bool moved;
        std::int32_t payerGold, payeeGold, payeeScore;
    } cases[] = {
        {"a gift earning points", {10003, 300, 10002, 0, 300}, true, 700, 50000, 2300},
        {"a gift earning coins", {10003, 200, 10002, 100, 0}, true, 500, 50100, 2300},
        {"exactly what is left", {10003, 500, 10002, 500, 0}, true, 0, 50600, 2300},
        {"more than is left", {10003, 1, 10002, 1, 0}, false, 0, 50600, 2300},
        {"a seal: no payee", {10002, 600, 0, 0, 0}, true, 50000, 0, 0},
        {"an unknown payee", {10002, 10, 99999, 10, 0}, false, 50000, 0, 0},
        {"a negative cost", {10002, -10, 10003, 0, 0}, false, 50000, 0, 0},
        {"past 32 bits", {10002, 1, 10003, 2147483648LL, 0}, false, 50000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TStoredGift gift{c.transfer.PayerId, c.transfer.PayeeId, 1, 1, c.transfer.Cost};
        const std::int64_t givenBefore = store->GiftsGivenValue(c.transfer.PayerId);
        const auto result = store->Transfer(c.transfer, c.transfer.PayeeId != 0 ? &gift : nullptr);
        ASSERT_EQ(result.has_value(), c.moved);
        EXPECT_EQ(store->Find(c.transfer.PayerId)->Gold, c.payerGold);
        if (c.moved) {
            EXPECT_EQ(result->Payer.Gold, c.payerGold);
            EXPECT_EQ(result->Payee.Gold, c.payeeGold);
            EXPECT_EQ(result->Payee.Score, c.payeeScore);
        }
        if (c.moved && c.transfer.PayeeId != 0) {
            EXPECT_EQ(store->Find(c.transfer.PayeeId)->Gold, c.payeeGold);
            EXPECT_EQ(store->Find(c.transfer.PayeeId)->Score, c.payeeScore);
        }
        // A refused transfer records no gift either.
        EXPECT_EQ(store->GiftsGivenValue(c.transfer.PayerId) - givenBefore,
                  c.moved && c.transfer.PayeeId != 0 ? c.transfer.Cost : 0);
    }
}

TEST_F(AccountStoreTest, ATransferSeesGoldThatAnotherWriterMovedMeanwhile) {
    auto room = Open();
    auto other = Open();  // another server on the same file
    ASSERT_TRUE(room && other);
    ASSERT_EQ(room->Find(10003)->Gold, 1000);
    const std::vector<TStoredBalance> spent = {{10003, 100, 100}};
    ASSERT_TRUE(other->SaveBalances(spent));
    // The room read 1000 gold before; the store holds 100 now.
    EXPECT_FALSE(room->Transfer({10003, 300, 10002, 0, 300}));
    const auto paid = room->Transfer({10003, 100, 10002, 0, 100});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->Payer.Gold, 0);
    EXPECT_EQ(other->Find(10003)->Gold, 0);
}

TEST_F(AccountStoreTest, TheBankMovesGoldWithinTheAccountsMeans) {
    auto store = Open();
    ASSERT_TRUE(store);
    const std::string digest = corvane::Md5HexOfText("demo123");
    // demo: 100000 carried, 5000 in the bank.
    struct Case {
        TOp op;
        std::int32_t amount;
        std::string error;
        std::int32_t carried;
        std::int32_t bank;
    };
    const Case cases[] = {
        {TOp::Query, 0, "", 100000, 5000},
        {TOp::Deposit, 40000, "", 60000, 45000},
        {TOp::Withdraw, 45001, "银行中的金币不足！", 60000, 45000},
        {TOp::Withdraw, 45000, "", 105000, 0},
        {TOp::Deposit, 105001, "携带的金币不足！", 105000, 0},
        {TOp::Deposit, 0, "您输入的金币数量不正确，请重新输入！", 105000, 0},
        {TOp::Withdraw, -5, "您输入的金币数量不正确，请重新输入！", 105000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + " " + std::to_string(c.amount));
        const TBankResult result = store->Bank(10001, digest, c.op, c.amount);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.Carried, c.carried);
        EXPECT_EQ(result.Bank, c.bank);
        EXPECT_EQ(store->Find(10001)->Gold, c.carried);
        EXPECT_EQ(store->Find(10001)->Bank, c.bank);
    }
    const TBankResult wrong = store->Bank(10001, corvane::Md5HexOfText("nope"), TOp::Withdraw, 1);
    EXPECT_EQ(wrong.Error, "密码错误，请重新输入！");
    EXPECT_EQ(store->Find(10001)->Gold, 105000);
    EXPECT_EQ(store->Bank(99999, digest, TOp::Query, 0).Error, "密码错误，请重新输入！");
}

TEST_F(AccountStoreTest, AFileThatIsNoDatabaseIsRefused) {
    folder_.AddFile("community.db", "this is not a database, just text long enough to be read as a header");
    EXPECT_FALSE(Open());
}

}  // namespace
