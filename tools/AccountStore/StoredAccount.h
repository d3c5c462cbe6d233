#pragma once
// One account of the demo community as the store keeps it.

#include <cstdint>
#include <string>

struct TStoredAccount {
    std::int32_t UserId = 0;
    std::string Name;  // the login name, unique
    // A salted slow hash of the password's MD5 digest (TPasswordHash): the
    // digest itself, which logs in, is not kept.
    std::string PasswordHash;
    std::string Nickname;
    std::int16_t FaceIndex = 0;
    std::uint16_t Role = 1;
    std::uint16_t Level = 100;
    std::uint16_t StarTitle = 0;
    std::int32_t Gold = 1000;
    std::int32_t Score = 100;
    std::int32_t Bank = 0;
};

// The balances a room moves.
struct TStoredBalance {
    std::int32_t UserId = 0;
    std::int32_t Gold = 0;
    std::int32_t Score = 0;
};

// Gold paid by one account, and what another account gets for it (no
// other account when PayeeId is 0).
struct TStoredTransfer {
    std::int32_t PayerId = 0;
    std::int64_t Cost = 0;
    std::int32_t PayeeId = 0;
    std::int64_t PayeeGold = 0;
    std::int64_t PayeeScore = 0;
};

// The two accounts' balances after a transfer (the payee's are zero
// without one).
struct TTransferResult {
    TStoredBalance Payer;
    TStoredBalance Payee;
};

// One gift given in a room.
struct TStoredGift {
    std::int32_t GiverId = 0;
    std::int32_t ReceiverId = 0;
    std::int32_t GiftId = 0;
    std::int32_t Count = 0;
    std::int64_t Value = 0;
};
