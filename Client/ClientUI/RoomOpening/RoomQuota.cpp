/*
 * Turns a user's level and role codes into a limit on open room windows and a right to enter
 * hidden. The role is looked at first, so a role without a limit wins over whatever the level
 * would give.
 */
#include "Client/ClientUI/RoomOpening/RoomQuota.h"

#include <algorithm>
#include <array>

namespace RoomQuota {

namespace {

bool Between(std::uint16_t value, std::uint16_t low, std::uint16_t high) {
    return value >= low && value <= high;
}

bool RoleWithoutLimit(std::uint8_t role) {
    constexpr std::array<std::uint8_t, 7> kRoles{60, 70, 80, 100, 200, 235, 255};
    return std::find(kRoles.begin(), kRoles.end(), role) != kRoles.end();
}

std::optional<int> LevelLimit(std::uint16_t level) {
    if (level == 1010 || level == 1020 || Between(level, 2010, 2012))
        return 2;
    if (level == 1030 || level == 1040 || Between(level, 2013, 2023))
        return 3;
    if (Between(level, 1050, 1080) || level == 2025 || level == 2030)
        return std::nullopt;
    // Codes between the listed ranges, such as 1045 or 2024, end here too.
    return 1;
}

}  // namespace

std::optional<int> Limit(std::uint16_t level, std::uint16_t role) {
    if (RoleWithoutLimit(static_cast<std::uint8_t>(role & 0xFF)))
        return std::nullopt;
    return LevelLimit(level);
}

bool CanOpen(int openRooms, std::uint16_t level, std::uint16_t role) {
    const auto limit = Limit(level, role);
    return !limit || openRooms < *limit;
}

// Compares the whole role code, unlike Limit: role 326 (256 + 70) has no window limit but gets no
// hidden entry.
bool HasHiddenEntryRight(std::uint16_t level, std::uint16_t role) {
    return role == 70 || role == 80 || role == 235 || role == 255 || (role == 10 && level >= 1050);
}

}  // namespace RoomQuota
