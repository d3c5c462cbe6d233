#pragma once
// The accounts the demo room knows: nickname, role, level and the balances,
// which outlive a member's stay in the room. Without a store, an account not
// added is made on first use with the nickname "用户<id>", role 1, level 100,
// 1000 gold and 100 points, and any password is taken.
//
// With the community's account store, every Get reads the account afresh
// (the login server's bank may have moved its gold meanwhile), and every
// change of a balance is one statement of the store that adds or takes on
// what the store holds then (AddToBalances, Transfer), made before the
// answer goes out: a balance read here is shown, never written back.

#include <cstdint>
#include <map>
#include <string>

#include "tools/AccountStore/AccountStore.h"
#include "tools/AccountStore/StoredAccount.h"

struct TDemoAccount {
    std::int32_t UserId = 0;
    std::string Nickname;
    std::uint16_t Role = 1;
    std::uint16_t Level = 100;
    std::int32_t Gold = 1000;
    std::int32_t Score = 100;
    std::uint16_t FaceIndex = 0;
};

class TDemoAccounts {
public:
    void SetStore(TAccountStore* store) { store_ = store; }
    void Add(const TDemoAccount& account) { accounts_[account.UserId] = account; }
    // The account, made when it does not exist yet.
    TDemoAccount& Get(std::int32_t userId);
    // Whether the room login's password digest opens the account (failures
    // are counted per account and client address, network byte order).
    bool Admits(std::int32_t userId, const std::string& digest, std::uint32_t address) const;
    // Adds `gold` and `score` (negative: takes them) to the account on what
    // the store holds then; the account here takes the balances the store
    // has afterwards. False (nothing moved) when a balance would leave 0 to
    // 2^31-1 or the store refused: the request must then not be answered as
    // done.
    bool AddToBalances(std::int32_t userId, std::int64_t gold, std::int64_t score);

    // Takes `transfer.Cost` gold from the payer and gives the payee its gold
    // and points, with the gift that moved them, in one transaction on what
    // the store holds then; the accounts here take the balances the store
    // has afterwards. False (nothing moved) when the payer cannot pay or the
    // store refused.
    bool Transfer(const TStoredTransfer& transfer, const TStoredGift* gift = nullptr);

    // Whether `amount` more leaves a balance within its 32 bits.
    static bool Fits(std::int32_t balance, std::int64_t amount);

    // Whether passwords are kept, as slow hashes (with the community's store).
    bool KeepsPasswords() const { return store_ != nullptr; }
    // Writes the nickname and face, and the new password's hash when
    // `passwordHash` (TPasswordHash::Make of its digest) is not empty; not
    // saved when the nickname breaks the names' rule of sign-up or another
    // account has it (the refusal says which), or the store refused.
    TProfileSaved SaveProfileHashed(std::int32_t userId, const std::string& nickname, std::uint16_t face,
                                    const std::string& passwordHash);

private:
    // Why the nickname may not be the account's, among the accounts here.
    TNameRefusal Refusal(std::int32_t userId, const std::string& nickname) const;

    std::map<std::int32_t, TDemoAccount> accounts_;
    TAccountStore* store_ = nullptr;
};
