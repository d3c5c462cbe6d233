/*
 * Keeps one heap-allocated record per user id, and the other methods reach it through FindUser or
 * the map itself. Ids are signed in the interface and unsigned as keys, so every lookup and erase
 * casts the same way.
 */
#include "Corvane/Engine/UserManager.h"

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
    // Checked after the lookup, so a full table still refreshes known users and turns away only
    // new ids.
    if (users_.size() >= MaxUsers)
        return;
    users_.emplace(user->UserId, std::make_unique<TRoomUserInfo>(*user));
}

TRoomUserInfo* TUserManager::FindUser(std::int32_t userId) {
    const auto found = users_.find(static_cast<std::uint32_t>(userId));
    return found == users_.end() ? nullptr : found->second.get();
}

void TUserManager::RemoveUser(std::int32_t userId) {
    users_.erase(static_cast<std::uint32_t>(userId));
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
    // The role falls back to the level divided by 100, rounded down: a king of level 1030 gets
    // role 10.
    for (const auto& [id, user] : users_)
        if (user->Role == CastleKingRole || user->Role == CastleQueenRole)
            user->Role = static_cast<std::uint16_t>(user->Level / 100);
}
