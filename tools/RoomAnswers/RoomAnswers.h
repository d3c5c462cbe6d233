#pragma once
// The room server's side of room entry and the user list: the answers and
// broadcasts as the room server sends them, whole and at their exact sizes.
// Used by the demo room server and by the engine's tests.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tools/RoomAnswers/AnswerPacket.h"

struct TRoomInfo;
struct TMyselfInfo;
struct TRoomUserInfo;
struct TGiftShowRecord;
struct TCastleRecord;
struct TChequeRecord;

namespace room_answers {

// CMD_ROOM_LOGIN_ANS accepting the login.
TPacket LoginAccepted(std::uint32_t session, const TRoomInfo& room, const TMyselfInfo& myself);
// CMD_ROOM_LOGIN_ANS refusing it with a text (at most 100 GBK bytes kept).
TPacket LoginRefused(const std::string& text);
// The marker and the command id alone.
TPacket KeepaliveAnswer();

// The history shown on entry: the latest gift, the castle and the latest cheque.
struct TSessionHistory {
    const TGiftShowRecord* Gift = nullptr;
    const TCastleRecord* Castle = nullptr;
    const TChequeRecord* Cheque = nullptr;
};
// CMD_SESSION_INFO: the session values in the header, the own role; the
// history only when `history` holds a gift.
TPacket SessionInfo(std::uint32_t sessionA, std::uint16_t sessionB, std::uint16_t role,
                    const TSessionHistory& history = {});

TPacket UserList(std::span<const TRoomUserInfo> users);
// The whole list in order, in as few packets as hold it (TUserList::MaxUsers
// each); one empty list when there is nobody.
std::vector<TPacket> UserLists(std::span<const TRoomUserInfo> users);
// A user list whose count field says `count` whatever the entries.
TPacket UserListWithCount(std::int32_t count, std::span<const TRoomUserInfo> users);
TPacket UserEnter(const TRoomUserInfo& user);
TPacket UserLeave(std::uint32_t userId, const std::string& nickname);
TPacket RoomNotice(std::uint16_t index, const std::string& text);
TPacket UserRenamed(std::uint32_t userId, const std::string& nickname, std::uint16_t faceIndex);

}  // namespace room_answers
