/*
 * Turns moderation events into packets by filling a message struct and calling its Write. Where an
 * actor and a user both appear, the actor comes first.
 */
#include "tools/RoomAnswers/ModerationAnswers.h"

#include "Common/Messages/ModerationMessages.h"
#include "Common/Messages/NoticeMessages.h"

namespace room_answers {

namespace {
// Serves the message types that take the same five values in the same order; differences in the
// packet layout are left to each type's Write.
template <class TMessage>
TPacket ManagerChange(const TUserRef& actor, const TUserRef& user, std::uint16_t role) {
    return TMessage{actor.Id, actor.Nickname, user.Id, user.Nickname, role}.Write();
}
}  // namespace

TPacket NoRight() {
    return TNoRight{}.Write();
}

// The message takes the refusal first, the reverse of the parameters: PunishAnswer(4, 0) fills
// TPunishAns{0, 4}.
TPacket PunishAnswer(std::uint8_t forcedExit, std::uint32_t refusal) {
    return TPunishAns{refusal, forcedExit}.Write();
}

TPacket UserPunished(const TUserRef& actor, std::uint8_t kind, const TUserRef& user) {
    return TUserPunished{actor.Id, actor.Nickname, kind, user.Id, user.Nickname}.Write();
}

// An id other than the two temporary-manager ones falls to the default and gives a room-manager
// packet, so the caller must pass one of the three commands.
TPacket ManagerChanged(std::uint32_t cmd, const TUserRef& actor, const TUserRef& user, std::uint16_t role) {
    switch (cmd) {
        case CMD_TEMP_MANAGER_ADDED:
            return ManagerChange<TTempManagerAdded>(actor, user, role);
        case CMD_TEMP_MANAGER_REMOVED:
            return ManagerChange<TTempManagerRemoved>(actor, user, role);
        default:
            return ManagerChange<TRoomManagerAdded>(actor, user, role);
    }
}

TPacket ChatBanMessage(const TUserRef& actor, const TUserRef& user, std::uint32_t kind, std::uint8_t banned) {
    return TChatBanMsg{actor.Id, actor.Nickname, user.Id, user.Nickname, static_cast<std::int32_t>(kind),
                       banned}
        .Write();
}

TPacket SealApplied(const TUserRef& actor, const TUserRef& user, std::int32_t sealId) {
    return TSealApplied{actor.Id, actor.Nickname, user.Id, user.Nickname, sealId}.Write();
}

TPacket SealCleared(const TUserRef& actor, const TUserRef& user, std::int32_t sealId) {
    return TSealCleared{actor.Id, actor.Nickname, user.Id, user.Nickname, sealId}.Write();
}

}  // namespace room_answers
