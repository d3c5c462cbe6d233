#include "Corvane/Engine/UserManager.h"

#include <algorithm>

namespace {
constexpr std::uint16_t CastleKingRole = 100;
constexpr std::uint16_t CastleQueenRole = 200;
}  // namespace

TUserManager::~TUserManager() {
    ClearUsers();
}

void TUserManager::AddUser(const TRoomUserInfo* user) {
    if (user == nullptr)
        return;
    if (TRoomUserInfo* kept = FindUser(static_cast<std::int32_t>(user->UserId))) {
        *kept = *user;
        return;
    }
    users_.push_back(std::make_unique<TRoomUserInfo>(*user));
}

TRoomUserInfo* TUserManager::FindUser(std::int32_t userId) {
    const auto id = static_cast<std::uint32_t>(userId);
    for (const auto& user : users_)
        if (user->UserId == id)
            return user.get();
    return nullptr;
}

void TUserManager::RemoveUser(std::int32_t userId) {
    const auto id = static_cast<std::uint32_t>(userId);
    std::erase_if(users_, [id](const auto& user) { return user->UserId == id; });
}

void TUserManager::ClearUsers() {
    users_.clear();
}

std::int32_t TUserManager::GetUserCount() {
    return static_cast<std::int32_t>(users_.size());
}

void TUserManager::SetUserRole(std::int32_t userId, std::uint16_t role) {
    if (TRoomUserInfo* user = FindUser(userId))
        user->Role = role;
}

void TUserManager::ResetCastleRoles() {
    for (const auto& user : users_)
        if (user->Role == CastleKingRole || user->Role == CastleQueenRole)
            user->Role = static_cast<std::uint16_t>(user->Level / 100);
}
