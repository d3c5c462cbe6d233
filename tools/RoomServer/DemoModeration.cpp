/*
 * Carries out what managers do to other members: appointing and removing managers, punishing and
 * banning from chat. Each handler checks the actor's rank, finds the target, changes the room's
 * state and has the change announced. A punishment differs in that its notice travels with the
 * departure handed to depart_. Timed chat bans outlive the request: OnBanChat numbers each one,
 * and LiftBan acts only if that number is still the current one for the user.
 */
#include "tools/RoomServer/DemoModeration.h"

#include <QTimer>
#include <QtGlobal>

#include "Common/Commands.h"
#include "tools/RoomAnswers/MicAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomServer/RoomRoles.h"

using namespace room_answers;
using namespace room_roles;

// timers_ is the context object of the chat ban timers. Qt drops a pending single shot when its
// context is destroyed, so no callback reaches this object after its end.
TDemoModeration::TDemoModeration(const TRoomContext& room, TDepartFunction depart)
    : room_(room), depart_(std::move(depart)), timers_(std::make_unique<QObject>()) {
    RouteRequest<TAddTempManager>(
        room_, [this](TRoomMember& m, const TAddTempManager& q) { OnAddTempManager(m, q); });
    RouteRequest<TRemoveTempManager>(
        room_, [this](TRoomMember& m, const TRemoveTempManager& q) { OnRemoveTempManager(m, q); });
    RouteRequest<TAddRoomManager>(
        room_, [this](TRoomMember& m, const TAddRoomManager& q) { OnAddRoomManager(m, q); });
    RouteRequest<TPunish>(room_, [this](TRoomMember& m, const TPunish& q) { OnPunish(m, q); });
    RouteRequest<TBanChat>(room_, [this](TRoomMember& m, const TBanChat& q) { OnBanChat(m, q); });
}

// A null result means the case has been dealt with, silently or with a refusal to the actor, so
// callers simply return.
TRoomMember* TDemoModeration::TargetOf(TRoomMember& actor, std::int32_t userId) {
    TRoomMember* target = room_.Members.Find(userId);
    if (target == nullptr || target == &actor) {
        qInfo("roomserver: %d acts on %d, who is not here or himself; dropped", actor.Id(), userId);
        return nullptr;
    }
    if (!Outranks(actor, *target)) {
        room_.Members.Send(actor, NoRight());
        return nullptr;
    }
    return target;
}

// Changes the role only on the member in the room. The role in his account stays as it was, and
// OnRemoveTempManager depends on that to restore it.
void TDemoModeration::Appoint(std::uint32_t cmd, const TRoomMember& actor, TRoomMember& target,
                              std::uint16_t role) {
    target.User.Role = role;
    room_.Members.Broadcast(ManagerChanged(cmd, RefOf(actor), RefOf(target), role));
}

void TDemoModeration::OnAddTempManager(TRoomMember& actor, const TAddTempManager& request) {
    if (actor.Role() < RoomManager)
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = TargetOf(actor, request.UserId);
    if (target == nullptr)
        return;
    // Without this, a member of higher role would be lowered by the appointment.
    if (target->Role() >= TempManager)
        return room_.Members.Send(actor, NoRight());
    Appoint(CMD_TEMP_MANAGER_ADDED, actor, *target, TempManager);
}

void TDemoModeration::OnRemoveTempManager(TRoomMember& actor, const TRemoveTempManager& request) {
    if (actor.Role() < RoomManager)
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = TargetOf(actor, request.UserId);
    if (target == nullptr)
        return;
    if (target->Role() != TempManager)
        return room_.Members.Send(actor, NoRight());
    const std::uint16_t own = room_.Accounts.Get(target->Id()).Role;
    // The member falls back to the role in his account. If that is itself at or above temporary
    // manager, restoring it would not take the powers away, so he gets role 1.
    Appoint(CMD_TEMP_MANAGER_REMOVED, actor, *target, own < TempManager ? own : 1);
}

// A match on particular roles and levels, not a minimum. Only the low byte of the role is
// compared.
bool TDemoModeration::MayAppointRoomManager(const TRoomMember& actor) const {
    const std::uint8_t role = static_cast<std::uint8_t>(actor.Role() & 0xFF);
    return role == ViceOwner || role == Owner || role == Service || role == Webmaster ||
           IsOwner(actor, room_.Records.Room) || actor.Level() == 1070 || actor.Level() == 1080;
}

// Looks the target up directly instead of through TargetOf, so there is no comparison of ranks,
// and a target who is absent or the actor himself is ignored without a log line.
void TDemoModeration::OnAddRoomManager(TRoomMember& actor, const TAddRoomManager& request) {
    if (!MayAppointRoomManager(actor))
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr || target == &actor)
        return;
    if (target->Role() >= RoomManager)
        return room_.Members.Send(actor, NoRight());
    // Written to the account as well as to the member, unlike a temporary appointment, so removing
    // a later temporary role cannot bring back the old one.
    room_.Accounts.Get(target->Id()).Role = RoomManager;
    Appoint(CMD_ROOM_MANAGER_ADDED, actor, *target, RoomManager);
}

// Kind 3 is not a plain threshold: two roles are accepted by exact match, besides everyone from
// Service upwards.
bool TDemoModeration::MayPunish(const TRoomMember& actor, std::uint8_t kind) {
    switch (kind) {
        case 1:
            return actor.Role() >= TempManager;
        case 2:
        case 4:
            return actor.Role() >= ViceOwner;
        case 3:
            return actor.Role() == Patrol || actor.Role() == Operator || actor.Role() >= Service;
        default:
            return false;
    }
}

// Checks run from the request to the actor's right, the target's presence, his rank and his being
// a guest. Nothing is recorded until all of them have passed.
void TDemoModeration::OnPunish(TRoomMember& actor, const TPunish& request) {
    if (request.Kind < 1 || request.Kind > 4) {
        qInfo("roomserver: a punishment of kind %u from %d; dropped", request.Kind, actor.Id());
        return;
    }
    if (!MayPunish(actor, request.Kind))
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr || target == &actor)
        return;
    if (!Outranks(actor, *target))
        return room_.Members.Send(actor, PunishAnswer(NoForcedExit, PunishTargetTooHigh));
    if (request.Kind != 1 && target->Role() == Guest)
        return room_.Members.Send(actor, PunishAnswer(NoForcedExit, PunishGuest));
    // Kind 1 only removes the member from the room; kinds 2 to 4 also blacklist his id, and kind 3
    // adds his MAC address when there is one.
    if (request.Kind != 1)
        room_.Records.Blacklist.insert(target->Id());
    if (request.Kind == 3 && !target->MacAddress.empty())
        room_.Records.BannedMacs.insert(target->MacAddress);
    // Every program drops a punished user from its list and tells what befell
    // him, so a blacklisted one leaves the room as a kicked one does.
    const TDeparture departure{.MicActor = RefOf(actor),
                               .MicReason = ReleasedByManager,
                               .Notice = UserPunished(RefOf(actor), request.Kind, RefOf(*target)),
                               .DropLink = true};
    // The notice and references were built while the target was still a member. Nothing may use
    // the target after this call, which takes him out of the room.
    depart_(target->Connection, departure);
}

void TDemoModeration::OnBanChat(TRoomMember& actor, const TBanChat& request) {
    if (actor.Role() < TempManager)
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = TargetOf(actor, request.UserId);
    if (target == nullptr)
        return;
    // Any value other than 0 is stored and sent as 1.
    const std::uint8_t banned = request.On != 0 ? 1 : 0;
    target->User.ChatBanned = banned;
    const auto kind = static_cast<std::uint32_t>(request.Kind);
    room_.Members.Broadcast(ChatBanMessage(RefOf(actor), RefOf(*target), kind, banned));
    // A change of the ban ends the time of the one before.
    if (banned == 0 || request.DurationMs <= 0) {
        banTurns_.erase(target->Id());
        return;
    }
    // If ban 1 runs for one minute and ban 2 replaces it for ten, the first timer finds number 2
    // in the map and does nothing.
    const std::uint64_t turn = ++lastTurn_;
    banTurns_[target->Id()] = turn;
    // The callback keeps the id and connection by value, not a pointer, because the member may be
    // gone when it runs.
    QTimer::singleShot(request.DurationMs, Qt::PreciseTimer, timers_.get(),
                       [this, ref = RefOf(actor), id = target->Id(), connection = target->Connection, kind,
                        turn] { LiftBan(ref, id, connection, kind, turn); });
}

void TDemoModeration::LiftBan(const TUserRef& actor, std::int32_t userId, int connection, std::uint32_t kind,
                              std::uint64_t turn) {
    const auto current = banTurns_.find(userId);
    if (current == banTurns_.end() || current->second != turn)
        return;
    banTurns_.erase(current);
    TRoomMember* member = room_.Members.Find(userId);
    // A user who left and came back has another connection, and this timer leaves his new stay
    // alone. The entry has already been erased, so it does not linger for absent users.
    if (member == nullptr || member->Connection != connection || member->User.ChatBanned == 0)
        return;
    member->User.ChatBanned = 0;
    room_.Members.Broadcast(ChatBanMessage(actor, RefOf(*member), kind, 0));
}
