#pragma once
// The demo community's accounts and balances in one SQLite file. The login
// server, the room servers and the web site share one store; every call is
// one transaction, committed before it returns, so nothing a server has
// answered is lost when the process dies right after. Calls may come from any
// thread.
//
// A new file gets its tables and the demo accounts (DemoAccounts). A file
// from before passwords were hashed has its bare digests replaced by hashes
// when it is opened.
//
// Every check of a password digest counts failures per account and per
// client address (TLoginThrottle): a guesser soon waits between tries.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/AccountStore/LoginThrottle.h"
#include "tools/AccountStore/StoredAccount.h"

struct sqlite3;

// What the personal bank answers: an error text (empty on success) and the
// account's two amounts after the operation.
struct TBankResult {
    std::string Error;
    std::int32_t Carried = 0;
    std::int32_t Bank = 0;
};

class TAccountStore {
public:
    enum class TBankOperation { Deposit = 0, Withdraw = 1, Query = 2 };

    // The demo accounts of a new store, with their passwords in plain text.
    struct TDemoSeed {
        TStoredAccount Account;
        std::string Password;
    };
    static const std::vector<TDemoSeed>& DemoAccounts();

    // Opens (or creates) the store; nothing when the file cannot be used.
    static std::unique_ptr<TAccountStore> Open(const std::string& path);
    ~TAccountStore();
    TAccountStore(const TAccountStore&) = delete;
    TAccountStore& operator=(const TAccountStore&) = delete;

    std::optional<TStoredAccount> Find(std::int32_t userId);
    std::optional<TStoredAccount> FindByName(const std::string& name);
    // The account when the digest is its password's, and the check is not
    // held back by earlier failures of the account or the address (0: unknown).
    std::optional<TStoredAccount> Check(std::int32_t userId, const std::string& digest,
                                        std::uint32_t address = 0);
    // Adds an account under the next free id (its UserId is ignored); nothing
    // when the name is empty, taken (in any case, with any spaces) or not fit
    // to show (TAccountNames), or the nickname is not.
    std::optional<TStoredAccount> Add(TStoredAccount account, const std::string& password);
    std::vector<TStoredAccount> All();

    // Writes the balances of several accounts, and the gift that moved them
    // if any, in one transaction.
    bool SaveBalances(std::span<const TStoredBalance> balances, const TStoredGift* gift = nullptr);
    // Writes the account's nickname and face, and its password digest when
    // `newDigest` is not empty; false when the store refused.
    bool SaveProfile(std::int32_t userId, const std::string& nickname, std::int16_t face,
                     const std::string& newDigest);
    // The same with the new password's hash already made (TPasswordHash),
    // empty to keep the password.
    bool SaveProfileHashed(std::int32_t userId, const std::string& nickname, std::int16_t face,
                           const std::string& passwordHash);
    // Moves the transfer's gold and points, and records the gift if any, in
    // one transaction on the balances the store holds at that moment;
    // nothing (and nothing changed) when the payer cannot pay the cost, a
    // balance would leave 32 bits, or the store refused.
    std::optional<TTransferResult> Transfer(const TStoredTransfer& transfer,
                                            const TStoredGift* gift = nullptr);
    // Gifts given and received by an account: count of gifts and their value.
    std::int64_t GiftsGivenValue(std::int32_t userId);
    std::int64_t GiftsReceivedValue(std::int32_t userId);

    // The personal bank: the password digest is checked first (as Check
    // does). No amount may leave either balance outside 32 bits.
    TBankResult Bank(std::int32_t userId, const std::string& digest, TBankOperation operation,
                     std::int32_t amount, std::uint32_t address = 0);

private:
    explicit TAccountStore(sqlite3* db);
    bool CreateSchema();
    bool Migrate();
    // The password check: the throttle and the account under the store's
    // lock, the slow hash outside it. Called under checkMutex_.
    std::optional<TStoredAccount> Admits(std::int32_t userId, const std::string& digest,
                                         std::uint32_t address);
    bool Exec(const char* sql);
    std::optional<TStoredAccount> Select(const char* where, std::int64_t id, const std::string& text);
    std::optional<TStoredAccount> AddLocked(TStoredAccount account, const std::string& password);
    bool Insert(const TStoredAccount& account);
    std::int64_t SumGifts(const char* column, std::int32_t userId);
    bool ApplyTransfer(const TStoredTransfer& transfer, const TStoredGift* gift);
    std::optional<TStoredBalance> BalanceLocked(std::int32_t userId);

    // Password checks take turns, so the throttle sees each failure before
    // the next try; the store's own lock is not held while a hash is
    // computed. Taken before mutex_, never after.
    std::mutex checkMutex_;
    std::mutex mutex_;
    sqlite3* db_;
    TLoginThrottle throttle_;
};
