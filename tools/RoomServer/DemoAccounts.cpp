/*
 * Keeps the accounts in a map and, when a store is set, lets the store decide every admission,
 * balance change and profile change. A change first goes through Get, or in SaveProfileHashed
 * through the store, and the map entry then takes the outcome. Without a store the same methods
 * check and change the map alone. References from Get stay valid while other accounts are added,
 * because std::map does not move its entries; Transfer relies on this.
 */
#include "tools/RoomServer/DemoAccounts.h"

#include <limits>
#include <optional>

#include "tools/AccountStore/AccountNames.h"
#include "tools/AccountStore/AccountStore.h"

TDemoAccount& TDemoAccounts::Get(std::int32_t userId) {
    if (store_ != nullptr) {
        if (const auto stored = store_->Find(userId)) {
            TDemoAccount& account = accounts_[userId];
            // Overwrites the entry in place, so a reference taken earlier sees the fresh values
            // too.
            account = TDemoAccount{stored->UserId,
                                   stored->Nickname,
                                   stored->Role,
                                   stored->Level,
                                   stored->Gold,
                                   stored->Score,
                                   static_cast<std::uint16_t>(stored->FaceIndex)};
            return account;
        }
    }
    // Also reached with a store that does not know the id: such an account lives only in the map.
    const auto found = accounts_.find(userId);
    if (found != accounts_.end())
        return found->second;
    TDemoAccount account;
    account.UserId = userId;
    account.Nickname = "用户" + std::to_string(userId);
    return accounts_.emplace(userId, account).first->second;
}

bool TDemoAccounts::Admits(std::int32_t userId, const std::string& digest, std::uint32_t address) const {
    return store_ == nullptr || store_->Check(userId, digest, address).has_value();
}

bool TDemoAccounts::AddToBalances(std::int32_t userId, std::int64_t gold, std::int64_t score) {
    TDemoAccount& account = Get(userId);
    if (store_ != nullptr) {
        // The balances are taken from the store's answer and not computed from `account`, which
        // may be older than what the store added to.
        const std::optional<TStoredBalance> after = store_->AddToBalances(userId, gold, score);
        if (!after)
            return false;
        account.Gold = after->Gold;
        account.Score = after->Score;
        return true;
    }
    // Both sums are checked before either is changed, so a refused score leaves the gold alone.
    if (!Fits(account.Gold, gold) || !Fits(account.Score, score))
        return false;
    account.Gold += static_cast<std::int32_t>(gold);
    account.Score += static_cast<std::int32_t>(score);
    return true;
}

// A PayeeId of 0 means nobody is paid, as when the gold is simply spent. `gift` is used only with
// a store.
bool TDemoAccounts::Transfer(const TStoredTransfer& transfer, const TStoredGift* gift) {
    TDemoAccount& payer = Get(transfer.PayerId);
    TDemoAccount* payee = transfer.PayeeId != 0 ? &Get(transfer.PayeeId) : nullptr;
    if (store_ != nullptr) {
        const std::optional<TTransferResult> result = store_->Transfer(transfer, gift);
        if (!result)
            return false;
        payer.Gold = result->Payer.Gold;
        payer.Score = result->Payer.Score;
        if (payee != nullptr) {
            payee->Gold = result->Payee.Gold;
            payee->Score = result->Payee.Score;
        }
        return true;
    }
    const std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    // Every check comes before the first change. With 1000 gold, a Cost of 300 and a PayeeGold of
    // 200, the payer keeps 700 and the payee gains 200; the two amounts need not match.
    if (transfer.Cost < 0 || payer.Gold < transfer.Cost ||
        (payee != nullptr &&
         (payee->Gold + transfer.PayeeGold > limit || payee->Score + transfer.PayeeScore > limit)))
        return false;
    payer.Gold -= static_cast<std::int32_t>(transfer.Cost);
    if (payee != nullptr) {
        payee->Gold += static_cast<std::int32_t>(transfer.PayeeGold);
        payee->Score += static_cast<std::int32_t>(transfer.PayeeScore);
    }
    return true;
}

bool TDemoAccounts::Fits(std::int32_t balance, std::int64_t amount) {
    // Added in 64 bits, where the sum of a full balance and 1 is 2147483648 and is refused instead
    // of overflowing. 1000 less 1000 gives 0 and fits.
    const std::int64_t after = std::int64_t{balance} + amount;
    return after >= 0 && after <= std::numeric_limits<std::int32_t>::max();
}

TProfileSaved TDemoAccounts::SaveProfileHashed(std::int32_t userId, const std::string& nickname,
                                               std::uint16_t face, const std::string& passwordHash) {
    if (store_ != nullptr) {
        // The cast is undone in Get: face 40000 goes out as -25536 and turns back into 40000.
        const TProfileSaved saved =
            store_->SaveProfileHashed(userId, nickname, static_cast<std::int16_t>(face), passwordHash);
        if (!saved)
            return saved;
    } else if (const TNameRefusal refusal = Refusal(userId, nickname); refusal != TNameRefusal::None) {
        return {false, refusal};
    }
    TDemoAccount& account = Get(userId);
    account.Nickname = nickname;
    account.FaceIndex = face;
    return {true, TNameRefusal::None};
}

// The account's own entry is skipped, so a user can keep his nickname and change only the face. A
// name counts as taken when either its folded form or its skeleton equals another's. Only accounts
// already in the map are compared.
TNameRefusal TDemoAccounts::Refusal(std::int32_t userId, const std::string& nickname) const {
    if (const TNameRefusal refusal = TAccountNames::Refusal(nickname); refusal != TNameRefusal::None)
        return refusal;
    const std::string folded = TAccountNames::Folded(nickname);
    const std::string skeleton = TAccountNames::Skeleton(nickname);
    for (const auto& [id, account] : accounts_)
        if (id != userId && (TAccountNames::Folded(account.Nickname) == folded ||
                             TAccountNames::Skeleton(account.Nickname) == skeleton))
            return TNameRefusal::Taken;
    return TNameRefusal::None;
}
