#pragma once
// How many room windows a user may have open, and who may enter rooms hidden,
// by the user's level and role codes.

#include <cstdint>
#include <optional>

namespace RoomQuota {

// The number of room windows that may be open before a new one opens;
// nothing when there is no limit. Only the role code's low byte counts.
std::optional<int> Limit(std::uint16_t level, std::uint16_t role);
// Whether one more room window may open while `openRooms` are open.
bool CanOpen(int openRooms, std::uint16_t level, std::uint16_t role);
// Users who may enter hidden; they never type a room password either.
bool HasHiddenEntryRight(std::uint16_t level, std::uint16_t role);

}  // namespace RoomQuota
