/*
 * Passes settings, look-up results and castle changes into their messages and returns the written
 * packets.
 */
#include "tools/RoomAnswers/SettingAnswers.h"

#include "Common/Messages/NoticeMessages.h"

namespace room_answers {

TPacket RoomInfoChanged(const TRoomInfo& room) {
    return TRoomInfoChanged{room}.Write();
}

TPacket ModifyInfoAnswer(const std::string& error) {
    return TModifyInfoAns{error}.Write();
}

TPacket FavoriteAdded(std::uint32_t userId) {
    return TAddFavoriteAns{static_cast<std::int32_t>(userId)}.Write();
}

// The casts satisfy the signed message fields and keep the bits, so a gold value of 0xFFFFFFFF
// becomes -1. The address goes through as given, with no byte swap, so the caller supplies it in
// network order.
TPacket UserInfoAnswer(std::uint32_t code, std::uint32_t userId, std::uint32_t giftScore, std::uint32_t gold,
                       std::uint32_t address) {
    return TQueryUserInfoAns{code, static_cast<std::int32_t>(userId), static_cast<std::int32_t>(giftScore),
                             static_cast<std::int32_t>(gold), address}
        .Write();
}

TPacket UserIpAnswer(std::uint32_t code, std::uint32_t requesterId, std::uint32_t userId,
                     std::uint32_t address, const std::string& location) {
    return TQueryUserIpAns{code, static_cast<std::int32_t>(requesterId), static_cast<std::int32_t>(userId),
                           address, location}
        .Write();
}

// The flag goes ahead of the castle in the message, the reverse of the parameters.
TPacket CastleChanged(const TCastleRecord& castle, std::uint8_t noRoles) {
    return TCastleChanged{noRoles, castle}.Write();
}

}  // namespace room_answers
