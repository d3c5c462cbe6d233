#pragma once
// The room server's moderation answers and broadcasts: missing rights, kicks
// and forced exits, manager appointments, chat bans and seals.

#include <cstdint>

#include "tools/RoomAnswers/AnswerPacket.h"

namespace room_answers {

// Forced exits a punish answer may carry (the byte at 28).
enum TForcedExit : std::uint8_t {
    NoForcedExit = 0,
    ExitRoomClosed = 4,
    ExitLoggedInElsewhere = 10,
};

// Refusals a punish answer may carry (the word at 24).
enum TPunishRefusal : std::uint32_t {
    PunishDone = 0,
    PunishTargetTooHigh = 3,
    PunishGuest = 4,
};

// CMD_NO_RIGHT: the marker and the command id alone.
TPacket NoRight();

// CMD_PUNISH_ANS.
TPacket PunishAnswer(std::uint8_t forcedExit, std::uint32_t refusal);

// CMD_USER_PUNISHED: `user` was kicked or blacklisted by `actor`.
TPacket UserPunished(const TUserRef& actor, std::uint8_t kind, const TUserRef& user);

// CMD_TEMP_MANAGER_ADDED, CMD_TEMP_MANAGER_REMOVED or CMD_ROOM_MANAGER_ADDED
// (the last one's user fields lie 2 bytes further on): the user's new role.
TPacket ManagerChanged(std::uint32_t cmd, const TUserRef& actor, const TUserRef& user, std::uint16_t role);

// CMD_CHAT_BAN_MSG.
TPacket ChatBanMessage(const TUserRef& actor, const TUserRef& user, std::uint32_t kind, std::uint8_t banned);

// CMD_SEAL_APPLIED and CMD_SEAL_CLEARED; an actor id of -1 is the system
// (the seal expired).
TPacket SealApplied(const TUserRef& actor, const TUserRef& user, std::int32_t sealId);
TPacket SealCleared(const TUserRef& actor, const TUserRef& user, std::int32_t sealId);

}  // namespace room_answers
