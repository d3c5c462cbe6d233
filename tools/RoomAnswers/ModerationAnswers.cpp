#include "tools/RoomAnswers/ModerationAnswers.h"

#include "Common/Commands.h"

namespace room_answers {

namespace {
TPacket Seal(std::uint32_t cmd, const TUserRef& actor, const TUserRef& user, std::int32_t sealId) {
    corvane::ByteWriter w = AnswerPacket(cmd, 102);
    WriteUser(w, actor);
    w.Seek(60);
    WriteUser(w, user);
    w.Seek(98).I32(sealId);
    return w.Take();
}
}  // namespace

TPacket NoRight() {
    return IdOnlyPacket(CMD_NO_RIGHT);
}

TPacket PunishAnswer(std::uint8_t forcedExit, std::uint32_t refusal) {
    corvane::ByteWriter w = AnswerPacket(CMD_PUNISH_ANS, 29);
    w.Seek(24).U32(refusal).U8(forcedExit);
    return w.Take();
}

TPacket UserPunished(const TUserRef& actor, std::uint8_t kind, const TUserRef& user) {
    corvane::ByteWriter w = AnswerPacket(CMD_USER_PUNISHED, 95);
    WriteUser(w, actor);
    w.Seek(56).U8(kind);
    w.I32(user.Id);
    w.Seek(63).ShortString(user.Nickname, 31);
    return w.Take();
}

TPacket ManagerChanged(std::uint32_t cmd, const TUserRef& actor, const TUserRef& user, std::uint16_t role) {
    const std::size_t shift = cmd == CMD_ROOM_MANAGER_ADDED ? 2 : 0;
    corvane::ByteWriter w = AnswerPacket(cmd, 94 + shift);
    WriteUser(w, actor);
    w.Seek(56 + shift);
    WriteUser(w, user);
    w.Seek(92 + shift).U16(role);
    return w.Take();
}

TPacket ChatBanMessage(const TUserRef& actor, const TUserRef& user, std::uint32_t kind, std::uint8_t banned) {
    corvane::ByteWriter w = AnswerPacket(CMD_CHAT_BAN_MSG, 101);
    WriteUser(w, actor);
    w.Seek(56);
    WriteUser(w, user);
    w.Seek(92).U32(kind);
    w.Seek(100).U8(banned);
    return w.Take();
}

TPacket SealApplied(const TUserRef& actor, const TUserRef& user, std::int32_t sealId) {
    return Seal(CMD_SEAL_APPLIED, actor, user, sealId);
}

TPacket SealCleared(const TUserRef& actor, const TUserRef& user, std::int32_t sealId) {
    return Seal(CMD_SEAL_CLEARED, actor, user, sealId);
}

}  // namespace room_answers
