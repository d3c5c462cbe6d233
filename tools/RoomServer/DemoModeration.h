#pragma once
// The demo room's managers, punishments and chat bans.
//
// Rules: a manager acts only on users of a lower role, else CMD_NO_RIGHT (a
// punishment: refusal 3). Temporary managers (role 29) are appointed and
// dismissed from role 30; a dismissed one gets back his account's role.
// Room managers (role 30, kept in the account) are appointed by roles 49,
// 50, 235 and 255, the room's owners and levels 1070 and 1080. Kicking needs
// role 29, blacklisting 49, banning an address role 70, 80 or 235 and above.
// A punished user (kicked, blacklisted or both) gets CMD_USER_PUNISHED like
// everyone else and his link is dropped; a blacklisted one cannot log in
// again (guests cannot be blacklisted: refusal 4), an address ban also
// refuses his machine. Chat bans need role 29;
// a banned member's chat lines are dropped. A ban with a duration is lifted
// when its time is up, in the name of whoever set it, unless it was lifted
// or set again meanwhile or the member left.

#include <QObject>
#include <cstdint>
#include <map>
#include <memory>

#include "Common/Messages/ModerationMessages.h"
#include "tools/RoomServer/RoomContext.h"
#include "tools/RoomServer/RoomDeparture.h"
#include "tools/RoomServer/RoomRequest.h"

class TDemoModeration {
public:
    TDemoModeration(const TRoomContext& room, TDepartFunction depart);

private:
    void OnAddTempManager(TRoomMember& actor, const TAddTempManager& request);
    void OnRemoveTempManager(TRoomMember& actor, const TRemoveTempManager& request);
    void OnAddRoomManager(TRoomMember& actor, const TAddRoomManager& request);
    void OnPunish(TRoomMember& actor, const TPunish& request);
    void OnBanChat(TRoomMember& actor, const TBanChat& request);

    bool MayAppointRoomManager(const TRoomMember& actor) const;
    static bool MayPunish(const TRoomMember& actor, std::uint8_t kind);
    // The target of a managerial request, or nothing (and CMD_NO_RIGHT when
    // the actor does not outrank him).
    TRoomMember* TargetOf(TRoomMember& actor, std::int32_t userId);
    void Appoint(std::uint32_t cmd, const TRoomMember& actor, TRoomMember& target, std::uint16_t role);
    // Lifts the ban of turn `turn` on the member of `connection`, when it is
    // still that one.
    void LiftBan(const room_answers::TUserRef& actor, std::int32_t userId, int connection, std::uint32_t kind,
                 std::uint64_t turn);

    TRoomContext room_;
    TDepartFunction depart_;
    // The turn of each member's ban with a time; a timer of another turn
    // (the ban changed meanwhile) lifts nothing.
    std::map<std::int32_t, std::uint64_t> banTurns_;
    std::uint64_t lastTurn_ = 0;
    // The ban timers die with the moderation.
    std::unique_ptr<QObject> timers_;
};
