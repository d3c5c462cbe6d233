#include "tools/RoomServer/DemoAccounts.h"

TDemoAccount& TDemoAccounts::Get(std::int32_t userId) {
    const auto found = accounts_.find(userId);
    if (found != accounts_.end())
        return found->second;
    TDemoAccount account;
    account.UserId = userId;
    account.Nickname = "用户" + std::to_string(userId);
    return accounts_.emplace(userId, account).first->second;
}
