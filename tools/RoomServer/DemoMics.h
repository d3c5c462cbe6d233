#pragma once
// The demo room's microphones: three public slots (0 to 2) and up to ten
// private microphones, taken, switched, released, given by invitation and
// taken away by managers.
//
// Rules: below role 29 a user of level 100 or lower may take a public (or
// private) microphone only when the room allows free ones (refusal 1).
// Asking for the public microphone while all three slots are held puts the
// user in the microphone queue: he is on the public microphone (kind 1) in
// slot 3, outside the slots, without media, and the first in line takes
// the next slot that frees. Asking again, in a slot or in line, is refusal
// 2; a full line (ten waiting) refusal 4; the same private kind again
// refusal 5, an eleventh private microphone refusal 6. Switching between
// public and private first releases the old one (reasons 5 and 6). Inviting
// and cancelling (out of a slot or out of the line) need role 30 and a
// target of a lower role; an invitation to the public microphone needs a
// free slot. Everyone sees every change (CMD_MIC_TAKEN, CMD_MIC_RELEASED)
// with the holder's media address (his link's address) and port (30000 plus
// his id modulo 10000).

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "Common/Messages/MicMessages.h"
#include "Common/Records/MicInfo.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoMics {
public:
    static constexpr int PublicSlots = 3;
    static constexpr int PrivateLimit = 10;
    static constexpr std::size_t WaitingLimit = 10;
    // The slot of a user waiting in the microphone queue.
    static constexpr std::int16_t WaitingSlot = PublicSlots;
    static constexpr std::uint16_t MediaPortBase = 30000;

    explicit TDemoMics(const TRoomContext& room);

    // The occupied microphones, for a member entering.
    std::vector<TMicInfo> Occupied();
    // Takes a leaving member off his microphone; the others see it with
    // `actor` and `reason`.
    void ReleaseLeaving(TRoomMember& member, const room_answers::TUserRef& actor, std::int16_t reason);

private:
    void OnTake(TRoomMember& member, const TTakeMic& request);
    void OnRelease(TRoomMember& member, const TReleaseMic& request);
    void OnInvite(TRoomMember& actor, const TInviteToMic& request);
    void OnCancel(TRoomMember& actor, const TCancelUserMic& request);

    // Refusal code of taking `mode` by oneself, 0 when it can go ahead.
    std::uint32_t TakeRefusal(const TRoomMember& member, std::int16_t mode);
    std::uint32_t InviteRefusal(const TRoomMember& actor, const TRoomMember& target, std::int16_t kind);
    // Puts `member` on a microphone of `kind`, releasing an old one of the
    // other sort first with `switchReason`.
    void Put(TRoomMember& member, const TRoomMember& actor, std::int16_t kind, std::int16_t switchReason);
    void Release(TRoomMember& member, const room_answers::TUserRef& actor, std::int16_t reason,
                 int exceptConnection = 0);
    // The media address and port of a new microphone: the relay's when the
    // room runs one, else the holder's own.
    void PlaceMedia(TRoomMember& member);
    void CloseMedia(TRoomMember& member);
    std::optional<std::int16_t> FreeSlot();
    int PrivateCount();
    // The first in line takes each free slot.
    void MoveQueueUp();

    TRoomContext room_;
    // User ids waiting for a public slot, first in line first.
    std::deque<std::int32_t> waiting_;
};
