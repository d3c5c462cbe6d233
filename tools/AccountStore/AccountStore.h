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
// Every check of a password digest counts failures per account and client
// address together, and per client address (TLoginThrottle): a guesser soon
// waits between tries, and the account's owner elsewhere does not. Checks
// run side by side (the slow hash outside the store's lock); each counts as
// a failure until its hash proves it right, so tries at the same time
// cannot pass the throttle together.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/AccountStore/AccountNames.h"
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

// Whether a profile was saved, and if not for the nickname's sake, why.
struct TProfileSaved {
    bool Saved = false;
    TNameRefusal Refusal = TNameRefusal::None;
    explicit operator bool() const { return Saved; }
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
    // Adds an account under the next free id (its UserId is ignored; an
    // empty nickname is the name); nothing when the name or the nickname
    // breaks the names' rule (TAccountNames) or is another account's, with
    // the reason in `refusal` if given (None when the store failed).
    std::optional<TStoredAccount> Add(TStoredAccount account, const std::string& password,
                                      TNameRefusal* refusal = nullptr);
    std::vector<TStoredAccount> All();

    // Sets the balances of several accounts outright, and records the gift
    // if any, in one transaction: for seeding a store, never for a change of
    // a balance (a value read earlier and written back loses what another
    // server moved meanwhile; changes go through AddToBalances, Transfer and
    // Bank).
    bool SaveBalances(std::span<const TStoredBalance> balances, const TStoredGift* gift = nullptr);
    // Adds `gold` and `score` (negative: takes them) to the account in one
    // statement on what the store holds at that moment; the balances after
    // it, or nothing (and nothing changed) when either would leave 0 to
    // 2^31-1 or the store refused.
    std::optional<TStoredBalance> AddToBalances(std::int32_t userId, std::int64_t gold, std::int64_t score);
    // Writes the account's nickname and face, and its password digest when
    // `newDigest` is not empty; not saved when the nickname breaks the
    // names' rule or is another account's (the refusal says which), or the
    // store failed (no refusal).
    TProfileSaved SaveProfile(std::int32_t userId, const std::string& nickname, std::int16_t face,
                              const std::string& newDigest);
    // The same with the new password's hash already made (TPasswordHash),
    // empty to keep the password.
    TProfileSaved SaveProfileHashed(std::int32_t userId, const std::string& nickname, std::int16_t face,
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
    // The same for a password already checked: `passwordHash` is the hash
    // of the account Check gave; refused like a wrong password when the
    // account's password has changed since.
    TBankResult BankChecked(std::int32_t userId, const std::string& passwordHash, TBankOperation operation,
                            std::int32_t amount);
    static constexpr const char* BadBankPassword = "密码错误，请重新输入！";

private:
    explicit TAccountStore(sqlite3* db);
    bool CreateSchema();
    bool Migrate();
    bool Exec(const char* sql);
    std::optional<TStoredAccount> Select(const char* where, std::int64_t id, const std::string& text);
    std::optional<TStoredAccount> AddLocked(TStoredAccount account, TNameRefusal& refusal);
    // Whether another account than `exceptId` has a name (or a nickname)
    // that folds alike or looks alike.
    bool Taken(bool nickname, const std::string& name, std::int32_t exceptId);
    bool Insert(const TStoredAccount& account);
    std::int64_t SumGifts(const char* column, std::int32_t userId);
    bool ApplyTransfer(const TStoredTransfer& transfer, const TStoredGift* gift);
    std::optional<TStoredBalance> BalanceLocked(std::int32_t userId);
    // Moves `toBank` gold (negative: out of the bank) within the bank's
    // transaction; false (nothing moved) when a balance would leave 32 bits.
    bool MoveToBank(std::int32_t userId, std::int64_t toBank, TBankResult& result);

    std::mutex mutex_;
    sqlite3* db_;
    TLoginThrottle throttle_;
};
