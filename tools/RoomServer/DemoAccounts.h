#pragma once
// The accounts the demo room knows: nickname, role, level and the balances,
// which outlive a member's stay in the room. An account not added is made on
// first use with the nickname "用户<id>", role 1, level 100, 1000 gold and
// 100 points.

#include <cstdint>
#include <map>
#include <string>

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
    void Add(const TDemoAccount& account) { accounts_[account.UserId] = account; }
    // The account, made when it does not exist yet.
    TDemoAccount& Get(std::int32_t userId);

private:
    std::map<std::int32_t, TDemoAccount> accounts_;
};
