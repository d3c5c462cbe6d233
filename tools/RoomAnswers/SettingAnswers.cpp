#include "tools/RoomAnswers/SettingAnswers.h"

#include "Common/Commands.h"
#include "Common/Records/CastleRecord.h"
#include "Common/Records/RoomInfo.h"

namespace room_answers {

TPacket RoomInfoChanged(const TRoomInfo& room) {
    corvane::ByteWriter w = AnswerPacket(CMD_ROOM_INFO_CHANGED, 20 + TRoomInfo::Size);
    room.Write(w);
    return w.Take();
}

TPacket ModifyInfoAnswer(const std::string& error) {
    corvane::ByteWriter w = AnswerPacket(CMD_MODIFY_INFO_ANS, 25 + ModifyInfoTextCapacity);
    w.Seek(24).ShortString(error, ModifyInfoTextCapacity);
    return w.Take();
}

TPacket FavoriteAdded(std::uint32_t userId) {
    corvane::ByteWriter w = AnswerPacket(CMD_ADD_FAVORITE_ANS, 24);
    w.U32(userId);
    return w.Take();
}

TPacket UserInfoAnswer(std::uint32_t code, std::uint32_t userId, std::uint32_t giftScore, std::uint32_t gold,
                       std::uint32_t address) {
    corvane::ByteWriter w = AnswerPacket(CMD_QUERY_USER_INFO_ANS, 40);
    w.U32(code).U32(userId).U32(giftScore).U32(gold).U32(address);
    return w.Take();
}

TPacket UserIpAnswer(std::uint32_t code, std::uint32_t requesterId, std::uint32_t userId,
                     std::uint32_t address, const std::string& location) {
    corvane::ByteWriter w = AnswerPacket(CMD_QUERY_USER_IP_ANS, 37 + LocationCapacity);
    w.U32(code).U32(requesterId).U32(userId).U32(address).ShortString(location, LocationCapacity);
    return w.Take();
}

TPacket CastleChanged(const TCastleRecord& castle, std::uint8_t noRoles) {
    corvane::ByteWriter w = AnswerPacket(CMD_CASTLE_CHANGED, 30 + TCastleRecord::Size);
    w.Seek(28).U8(noRoles);
    w.Seek(30);
    castle.Write(w);
    return w.Take();
}

}  // namespace room_answers
