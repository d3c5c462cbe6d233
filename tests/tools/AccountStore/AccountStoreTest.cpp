// The community's account store: a new file holds the demo accounts, what is
// written survives closing and opening it again, the bank keeps its rules,
// passwords are kept only as salted hashes, names are checked and guessing
// passwords is slowed down.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "Platform/Base/Crypto.h"
#include "tests/support/TempFolder.h"
#include "tools/AccountStore/AccountStore.h"
#include "tools/AccountStore/PasswordHash.h"

namespace {

using TOp = TAccountStore::TBankOperation;

// Runs the account store against a real database file in a temporary folder that each test gets
// for itself. The tests build on the fixed ids and starting balances of the demo accounts. Check
// and Bank take a password as its MD5 digest and share the waits that wrong tries bring. The case
// tables for transfers, the bank and names each run on one open store, so a row starts from what
// the rows before it left. The upgrade test also works beneath the store: it writes an old
// database through SQLite directly and later searches the raw bytes of the files.
class AccountStoreTest : public ::testing::Test {
protected:
    // Gives null when the file cannot be used, so callers test the pointer first. Calling it again
    // while a store is still open gives a second store on the same file.
    std::unique_ptr<TAccountStore> Open() { return TAccountStore::Open(folder_ / "community.db"); }

    // The stores are locals of the test bodies, so they are closed before the fixture and this
    // folder go.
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
        EXPECT_TRUE(TPasswordHash::IsHash(byName->PasswordHash));
        // Check accepts the digest itself, so a digest readable in the stored text would be as
        // good as the password.
        EXPECT_EQ(byName->PasswordHash.find(corvane::Md5HexOfText(seed.Password)), std::string::npos);
        EXPECT_TRUE(store->Check(seed.Account.UserId, corvane::Md5HexOfText(seed.Password)));
        EXPECT_FALSE(store->Check(seed.Account.UserId, corvane::Md5HexOfText(seed.Password + "x")));
        EXPECT_FALSE(store->Check(seed.Account.UserId, ""));
    }
}

TEST_F(AccountStoreTest, WhatIsWrittenSurvivesReopeningAndTheDemoAccountsAreNotAddedTwice) {
    // Kept outside the block, which closes the first store at its end, so that the id can be
    // compared after reopening.
    std::int32_t added = 0;
    {
        auto store = Open();
        ASSERT_TRUE(store);
        const std::vector<TStoredBalance> balances = {{10001, 123, 45}, {10002, 678, 90}};
        // Giver and receiver come first and the value last; the two sums read after reopening must
        // both find these 20000.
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
    // The one extra account is newcomer: neither the refused second Add nor the reopening may
    // leave a row.
    EXPECT_EQ(store->All().size(), TAccountStore::DemoAccounts().size() + 1);
}

TEST_F(AccountStoreTest, TransfersMoveGoldOnWhatTheStoreHoldsOrNothingAtAll) {
    auto store = Open();
    ASSERT_TRUE(store);
    // bob (10003) holds 1000 gold and 100 points, alice (10002) 50000 and 2000.
    struct Case {
        const char* name;
        // Payer, cost, payee, then the gold and the points the payee earns. In the first row bob
        // pays 300 of his 1000 and keeps 700, while alice's points go from 2000 to 2300.
        TStoredTransfer transfer;
        bool moved;
        // The payer's gold is compared in refused rows too, the payee's values only when the
        // transfer went through. A seal has no payee, so its result must hold zeros there.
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
    // The order of the rows matters: bob goes 1000, 700, 500, 0, so the fourth row fails for a
    // single coin. Alice has earned 600 by then, and the seal takes her from 50600 back to 50000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TStoredGift gift{c.transfer.PayerId, c.transfer.PayeeId, 1, 1, c.transfer.Cost};
        // The sum grows over the rows, so only the difference belongs to this one: bob's second
        // gift raises it from 300 to 500.
        const std::int64_t givenBefore = store->GiftsGivenValue(c.transfer.PayerId);
        const auto result = store->Transfer(c.transfer, c.transfer.PayeeId != 0 ? &gift : nullptr);
        // Fatal on a mismatch, because the result is dereferenced below whenever the row expects a
        // move.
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
    // This read gives the first store the chance to remember 1000. A transfer of 300 decided on
    // that number would pass, though the file covers only 100 by then.
    ASSERT_EQ(room->Find(10003)->Gold, 1000);
    const std::vector<TStoredBalance> spent = {{10003, 100, 100}};
    ASSERT_TRUE(other->SaveBalances(spent));
    // The room read 1000 gold before; the store holds 100 now.
    EXPECT_FALSE(room->Transfer({10003, 300, 10002, 0, 300}));
    // Exactly what the other store left is still payable, so the refusal above came from the
    // amount and not from the second writer as such.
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
    // Carried and banked gold add up to 105000 in each row, so nothing is made or lost.
    // Withdrawing 45001 from 45000 and depositing 105001 of 105000 each miss by one coin.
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
        // A refusal reports its reason together with the unchanged balances, while an empty text
        // means success.
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.Carried, c.carried);
        EXPECT_EQ(result.Bank, c.bank);
        EXPECT_EQ(store->Find(10001)->Gold, c.carried);
        EXPECT_EQ(store->Find(10001)->Bank, c.bank);
    }
    const TBankResult wrong = store->Bank(10001, corvane::Md5HexOfText("nope"), TOp::Withdraw, 1);
    EXPECT_EQ(wrong.Error, "密码错误，请重新输入！");
    EXPECT_EQ(store->Find(10001)->Gold, 105000);
    // An unknown account gets the same answer as a wrong password, so the reply does not tell
    // which ids exist.
    EXPECT_EQ(store->Bank(99999, digest, TOp::Query, 0).Error, "密码错误，请重新输入！");
}

TEST_F(AccountStoreTest, AFileThatIsNoDatabaseIsRefused) {
    // SQLite opens a file without reading it, so the store can notice this text only by running a
    // statement before it reports success.
    folder_.AddFile("community.db", "this is not a database, just text long enough to be read as a header");
    EXPECT_FALSE(Open());
}

}  // namespace

namespace {

// A store as it was before passwords were hashed: bare MD5 digests, no
// folded names.
void WriteOldStore(const std::string& path,
                   const std::vector<std::pair<std::string, std::string>>& accounts) {
    sqlite3* db = nullptr;
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql =
        "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, digest TEXT NOT NULL, "
        "nickname TEXT NOT NULL, face INTEGER NOT NULL DEFAULT 0, role INTEGER NOT NULL DEFAULT 1, "
        "level INTEGER NOT NULL DEFAULT 100, star INTEGER NOT NULL DEFAULT 0, gold INTEGER NOT NULL DEFAULT "
        "1000, score INTEGER NOT NULL DEFAULT 100, bank INTEGER NOT NULL DEFAULT 0);";
    // Ids follow the order of the list, so its first account is 20001 and its second 20002.
    int id = 20001;
    // Names go into the SQL unescaped, so a name given here must not hold a single quote.
    for (const auto& [name, password] : accounts)
        sql += "INSERT INTO accounts (id, name, digest, nickname) VALUES (" + std::to_string(id++) + ", '" +
               name + "', '" + corvane::Md5HexOfText(password) + "', '" + name + "');";
    // Not fatal, so that the database is closed even when a statement fails.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A file that does not exist reads as empty text. The search of the journal relies on this, since
// SQLite normally removes the journal when the last connection closes.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(AccountStoreTest, AStoreFromBeforeKeepsItsLoginsAndHoldsNoBareDigestAfterwards) {
    const std::vector<std::pair<std::string, std::string>> old = {{"old1", "first1"}, {"Old Two", "second2"}};
    WriteOldStore(folder_ / "community.db", old);
    // Shows that the search can find a digest in the raw file; without this, finding none later
    // would prove nothing.
    ASSERT_TRUE(FileText(folder_ / "community.db").find(corvane::Md5HexOfText("first1")) !=
                std::string::npos);
    {
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Check(20001, corvane::Md5HexOfText("first1")));
        EXPECT_TRUE(store->Check(20002, corvane::Md5HexOfText("second2")));
        // Each converted hash must stay with its own account.
        EXPECT_FALSE(store->Check(20002, corvane::Md5HexOfText("first1")));
        for (const TStoredAccount& account : store->All())
            EXPECT_TRUE(TPasswordHash::IsHash(account.PasswordHash)) << account.Name;
        TStoredAccount taken;
        taken.Name = "oldtwo";
        EXPECT_FALSE(store->Add(taken, "third33")) << "the old names are folded too";
        taken.Name = "oId1";
        EXPECT_FALSE(store->Add(taken, "third33")) << "and their look-alikes are known (a capital I for l)";
        // A changed password is stored hashed as well.
        ASSERT_TRUE(store->SaveProfile(20001, "old1", 0, corvane::Md5HexOfText("changed1")));
    }
    // Neither the file nor its journal holds any digest, old or new, after closing.
    for (const char* file : {"community.db", "community.db-wal"}) {
        const std::string bytes = FileText(folder_ / file);
        for (const char* password : {"first1", "second2", "changed1", "demo123"})
            EXPECT_EQ(bytes.find(corvane::Md5HexOfText(password)), std::string::npos)
                << file << " " << password;
    }
    // The second opening must leave converted entries alone: hashing a hash again would shut its
    // owner out.
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Check(20001, corvane::Md5HexOfText("changed1")));
    EXPECT_FALSE(store->Check(20001, corvane::Md5HexOfText("first1")));
}

TEST_F(AccountStoreTest, TheHashIsSaltedAndReadsOnlyWhatItWrote) {
    const std::string digest = corvane::Md5HexOfText("same");
    const std::string a = TPasswordHash::Make(digest);
    const std::string b = TPasswordHash::Make(digest);
    EXPECT_NE(a, b) << "two salts";
    // The salt is part of the stored text, so Matches can repeat the calculation although a and b
    // differ.
    EXPECT_TRUE(TPasswordHash::Matches(a, digest));
    EXPECT_TRUE(TPasswordHash::Matches(b, digest));
    EXPECT_FALSE(TPasswordHash::Matches(a, corvane::Md5HexOfText("other")));
    EXPECT_FALSE(TPasswordHash::Matches(a, ""));
    // The text has four parts split by dollar signs: scheme, round count, salt in hex and 64 hex
    // digits of hash. The entries break them in turn: a count of zero or far too high, a salt that
    // is empty or not hex, 62 digits, another scheme, a fifth part. The bare digest must fail too,
    // which keeps old entries distinguishable from hashed ones.
    const std::string malformed[] = {
        "",
        digest,
        "pbkdf2-sha256$0$00$" + std::string(64, '0'),
        "pbkdf2-sha256$99999999$00$" + std::string(64, '0'),
        "pbkdf2-sha256$10$$" + std::string(64, '0'),
        "pbkdf2-sha256$10$zz$" + std::string(64, '0'),
        "pbkdf2-sha256$10$00$" + std::string(62, '0'),
        "pbkdf2-sha1$10$00$" + std::string(64, '0'),
        a + "$",
    };
    for (const std::string& text : malformed) {
        EXPECT_FALSE(TPasswordHash::IsHash(text)) << text;
        EXPECT_FALSE(TPasswordHash::Matches(text, digest)) << text;
    }
}

TEST_F(AccountStoreTest, NamesThatLookTheSameOrCarryControlsOrMarkupAreRefused) {
    auto store = Open();
    ASSERT_TRUE(store);
    struct TCase {
        // A std::string rather than a C string, because one name carries a zero byte and needs its
        // explicit length of 5.
        std::string name;
        std::string nickname;
        bool added;
    };
    // Newcomer has to come first, since the next three names are refused only for folding to it.
    // The literal with the wide space is split because the c after \x80 would be read as another
    // hex digit. The name goodname is refused for its nickname and then accepted, so a refused Add
    // does not occupy the name.
    const TCase cases[] = {
        {"Newcomer", "", true},
        {"newcomer", "", false},
        {"NEW COMER", "", false},
        {"new\xE3\x80\x80"
         "comer",
         "", false},
        {"Alice", "", false},
        {"tab\there", "", false},
        {std::string("nul\0x", 5), "", false},
        {"del\x7F", "", false},
        {"c1\xC2\x85", "", false},
        {"<b>bold</b>", "", false},
        {"a&b", "", false},
        {"quote\"", "", false},
        {"bad\xFF", "", false},
        {"goodname", "<font color=red>", false},
        {"goodname", "好昵称", true},
        {"中文名", "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TStoredAccount account;
        account.Name = c.name;
        account.Nickname = c.nickname;
        EXPECT_EQ(store->Add(account, "secret1").has_value(), c.added);
    }
}

TEST_F(AccountStoreTest, NoBalanceIsLeftOutside32Bits) {
    auto store = Open();
    ASSERT_TRUE(store);
    const std::string digest = corvane::Md5HexOfText("demo123");
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // demo: 5000 in the bank; his carried gold at the top.
    const std::vector<TStoredBalance> top = {{10001, kMax - 10, 0}};
    ASSERT_TRUE(store->SaveBalances(top));
    // The bank's 5000 would cover 11, but kMax - 10 + 11 is one past the largest value. Taking 10
    // lands exactly on it and is allowed.
    const TBankResult withdraw = store->Bank(10001, digest, TOp::Withdraw, 11);
    EXPECT_EQ(withdraw.Error, "您输入的金币数量不正确，请重新输入！");
    EXPECT_EQ(store->Find(10001)->Gold, kMax - 10);
    EXPECT_EQ(store->Bank(10001, digest, TOp::Withdraw, 10).Error, "");
    EXPECT_EQ(store->Find(10001)->Gold, kMax);
    // The bank at the top (4990 were left in it): a deposit over it is refused.
    EXPECT_EQ(store->Bank(10001, digest, TOp::Deposit, kMax - 4990).Error, "");
    // The deposit before left 4990 carried, so the coin is there and only the full bank can be the
    // reason.
    EXPECT_EQ(store->Bank(10001, digest, TOp::Deposit, 1).Error, "您输入的金币数量不正确，请重新输入！");
    EXPECT_EQ(store->Find(10001)->Bank, kMax);
    // A balance that wrapped round is not stored.
    const std::vector<TStoredBalance> wrapped = {{10002, 5, 5}, {10003, -5, 5}};
    // The first entry is valid by itself, but the negative second one refuses the whole call, so
    // alice keeps her 50000.
    EXPECT_FALSE(store->SaveBalances(wrapped));
    EXPECT_EQ(store->Find(10002)->Gold, 50000);
}

TEST_F(AccountStoreTest, RepeatedWrongPasswordsMakeTheRightOneWait) {
    auto store = Open();
    ASSERT_TRUE(store);
    const std::string right = corvane::Md5HexOfText("bob123");
    const std::string wrong = corvane::Md5HexOfText("guess");
    for (int i = 0; i < TLoginThrottle::AccountFailures; ++i)
        EXPECT_FALSE(store->Check(10003, wrong, 0x0100007F));
    EXPECT_FALSE(store->Check(10003, right, 0x0100007F)) << "held back, right or not";
    // A held-back try at the bank is refused even with the right password, so the bank is no way
    // round the wait at the login.
    EXPECT_FALSE(store->Bank(10003, right, TOp::Query, 0, 0x0100007F).Error.empty()) << "the bank too";
    EXPECT_TRUE(store->Check(10002, corvane::Md5HexOfText("alice123"), 0x0100007F)) << "other accounts go on";
    // The wait ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool admitted = false;
    // Waits in real time. Held-back tries must not count as failures, or asking every 50 ms would
    // keep lengthening the wait.
    while (!admitted && std::chrono::steady_clock::now() < deadline) {
        admitted = store->Check(10003, right, 0x0100007F).has_value();
        if (!admitted)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(admitted);
}

TEST_F(AccountStoreTest, AGuesserOnOtherAddressesDoesNotHoldTheOwnersRightPasswordBack) {
    auto store = Open();
    ASSERT_TRUE(store);
    const std::string right = corvane::Md5HexOfText("owner123");
    const std::string wrong = corvane::Md5HexOfText("guess");
    constexpr std::uint32_t kOwnersAddress = 0x0100007F;
    // Four addresses, each different from the owner's, because failures are counted for an account
    // and address together.
    constexpr std::uint32_t kGuessers[] = {0x0200007F, 0x0300007F, 0x0400007F, 0x0500007F};
    // Each guesser fails as often as it is let, and more: its own tries wait.
    for (int round = 0; round < TLoginThrottle::AccountFailures + 3; ++round) {
        for (const std::uint32_t guesser : kGuessers)
            EXPECT_FALSE(store->Check(10005, wrong, guesser));
        // The owner is answered at once, every time, at the login and at the bank.
        EXPECT_TRUE(store->Check(10005, right, kOwnersAddress)) << "round " << round;
        EXPECT_EQ(store->Bank(10005, right, TOp::Query, 0, kOwnersAddress).Error, "") << "round " << round;
    }
    // The owner's many successes clear failures at his own address only, so they do not release
    // the guessers.
    for (const std::uint32_t guesser : kGuessers)
        EXPECT_FALSE(store->Check(10005, right, guesser)) << "the guesser waits, right password or not";
}

}  // namespace
