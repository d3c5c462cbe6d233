#pragma once
// The room server's answers about the room and its users: new settings, the
// own-information change, favourites, look-ups of a user and the castle.

#include <cstdint>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

struct TRoomInfo;
struct TCastleRecord;

namespace room_answers {

// Codes of the user look-ups.
enum TLookupCode : std::uint32_t {
    LookupFound = 0,
    LookupNoRight = 1,  // user details
    LookupGone = 2,     // user details
    AddressGone = 1,    // address
    AddressUnknown = 2,
};

// CMD_ROOM_INFO_CHANGED: the room's new settings.
TPacket RoomInfoChanged(const TRoomInfo& room);

// CMD_MODIFY_INFO_ANS: empty on success, else the reason.
TPacket ModifyInfoAnswer(const std::string& error);

// CMD_ADD_FAVORITE_ANS.
TPacket FavoriteAdded(std::uint32_t userId);

// CMD_QUERY_USER_INFO_ANS; the address in network byte order.
TPacket UserInfoAnswer(std::uint32_t code, std::uint32_t userId, std::uint32_t giftScore, std::uint32_t gold,
                       std::uint32_t address);

// CMD_QUERY_USER_IP_ANS to the one who asked.
TPacket UserIpAnswer(std::uint32_t code, std::uint32_t requesterId, std::uint32_t userId,
                     std::uint32_t address, const std::string& location);

// CMD_CASTLE_CHANGED; `noRoles` set: the castle roles are only reset.
TPacket CastleChanged(const TCastleRecord& castle, std::uint8_t noRoles);

}  // namespace room_answers
