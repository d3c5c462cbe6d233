#pragma once
// The role codes the demo room's rules use, and the rules shared by its
// parts. Roles compare as numbers: a user acts only on users of a lower role.

#include <cstdint>

#include "Common/Records/RoomInfo.h"
#include "tools/RoomServer/RoomMember.h"

namespace room_roles {

constexpr std::uint16_t Guest = 0;
constexpr std::uint16_t TempManager = 29;
constexpr std::uint16_t RoomManager = 30;
constexpr std::uint16_t ViceOwner = 49;
constexpr std::uint16_t Owner = 50;
constexpr std::uint16_t Patrol = 70;
constexpr std::uint16_t Operator = 80;
constexpr std::uint16_t Service = 235;
constexpr std::uint16_t Webmaster = 255;

inline bool Outranks(const TRoomMember& actor, const TRoomMember& target) {
    return actor.Role() > target.Role();
}

// A level of the range from `from` to 1099 (the VIP levels of the tenth hundred).
inline bool LevelFrom(const TRoomMember& member, std::uint16_t from) {
    return member.Level() >= from && member.Level() / 100 == 10;
}

// Owners: the room's owner and vice owners by id, and the roles from vice owner up.
inline bool IsOwner(std::int32_t userId, std::uint16_t role, const TRoomInfo& room) {
    if (role >= ViceOwner)
        return true;
    const auto id = static_cast<std::uint32_t>(userId);
    if (id == room.OwnerId)
        return true;
    for (std::uint32_t vice : room.ViceOwnerIds)
        if (vice != 0 && vice == id)
            return true;
    return false;
}

inline bool IsOwner(const TRoomMember& member, const TRoomInfo& room) {
    return IsOwner(member.Id(), member.Role(), room);
}

}  // namespace room_roles
