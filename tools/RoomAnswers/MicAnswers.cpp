/*
 * Builds each microphone or video packet by bracing the arguments into a message struct and
 * calling its Write; no code, reason or slot is checked here.
 */
#include "tools/RoomAnswers/MicAnswers.h"

#include <vector>

#include "Common/Messages/MicMessages.h"

namespace room_answers {

// Count and entries come from the same span, so they agree; an empty span gives a count of 0 and
// no entries. The entries are copied, so the caller's array is left alone.
TPacket MicList(std::span<const TMicInfo> mics) {
    return TMicList{static_cast<std::int32_t>(mics.size()), std::vector<TMicInfo>(mics.begin(), mics.end())}
        .Write();
}

TPacket MicReleased(const TUserRef& actor, const TUserRef& user, std::uint16_t micIndex,
                    std::int16_t reason) {
    return ::TMicReleased{actor.Id, actor.Nickname, user.Id, user.Nickname, micIndex, reason}.Write();
}

TPacket TakeMicRefused(std::uint32_t code) {
    return TTakeMicAns{code}.Write();
}

TPacket ReleaseMicAnswer() {
    return TReleaseMicAns{}.Write();
}

TPacket InviteRefused(std::uint32_t code) {
    return TInviteToMicAns{code}.Write();
}

TPacket VideoRequest(std::uint32_t requesterId, std::int16_t role, std::int16_t level,
                     const std::string& nickname) {
    return TRequestVideoIn{requesterId, role, level, nickname}.Write();
}

TPacket VideoClosed(std::uint32_t viewerId) {
    return TCloseVideoIn{viewerId}.Write();
}

TPacket PersonMicCut(const TUserRef& holder) {
    return TCutPersonMicIn{static_cast<std::uint32_t>(holder.Id), holder.Nickname}.Write();
}

}  // namespace room_answers
