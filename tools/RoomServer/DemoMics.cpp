/*
 * Runs the room's microphones from state kept on the members themselves: a kind of 1 is public, 2
 * or more is private and anything below 1 is none. Take and invite requests are checked and end in
 * Put; release, cancel and leaving end in Release. Giving up a public slot makes Release call
 * MoveQueueUp, which seats waiting members. The queue holds only ids, so it must agree with the
 * members marked with the waiting slot. Media is opened and closed along with these changes.
 */
#include "tools/RoomServer/DemoMics.h"

#include <QtGlobal>
#include <array>

#include "Common/Commands.h"
#include "Common/Messages/MicMessages.h"
#include "tools/RoomAnswers/MicAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomServer/RoomRoles.h"

using namespace room_answers;

namespace {
// The slot number as messages carry it. A private microphone has an index of -1, which must not be
// cast to an unsigned field, so it gets the fixed private value instead. A waiting member is of
// kind 1 and shows the waiting slot.
std::uint16_t SlotField(const TRoomMember& member) {
    return member.User.MicKind == 1 ? static_cast<std::uint16_t>(member.MicIndex) : PrivateMicSlot;
}
}  // namespace

TDemoMics::TDemoMics(const TRoomContext& room) : room_(room) {
    RouteRequest<TTakeMic>(room_, [this](TRoomMember& m, const TTakeMic& q) { OnTake(m, q); });
    RouteRequest<TReleaseMic>(room_, [this](TRoomMember& m, const TReleaseMic& q) { OnRelease(m, q); });
    RouteRequest<TInviteToMic>(room_, [this](TRoomMember& m, const TInviteToMic& q) { OnInvite(m, q); });
    RouteRequest<TCancelUserMic>(room_, [this](TRoomMember& m, const TCancelUserMic& q) { OnCancel(m, q); });
}

// Members waiting in line are listed too, because their kind is already 1; their slot number tells
// them apart from the holders.
std::vector<TMicInfo> TDemoMics::Occupied() {
    std::vector<TMicInfo> mics;
    for (const TRoomMember* member : room_.Members.InOrder()) {
        if (member->User.MicKind < 1)
            continue;
        TMicInfo mic;
        mic.UserId = member->User.UserId;
        mic.Nickname = member->User.Nickname;
        mic.MicKind = static_cast<std::uint16_t>(member->User.MicKind);
        mic.MicIndex = SlotField(*member);
        mic.MediaIp1 = member->MediaIp1;
        mic.MediaIp2 = member->MediaIp2;
        mic.MediaPort = member->MediaPort;
        mics.push_back(mic);
    }
    return mics;
}

// The member's own connection is left out of the broadcast, so only the others are told. Releasing
// here also takes him out of the line, or frees his slot for the next one waiting.
void TDemoMics::ReleaseLeaving(TRoomMember& member, const TUserRef& actor, std::int16_t reason) {
    if (member.User.MicKind >= 1)
        Release(member, actor, reason, member.Connection);
}

// The right to take a microphone is tested before its availability. Mode 1 depends on the room's
// setting for public microphones, every other mode on the one for private microphones.
std::uint32_t TDemoMics::TakeRefusal(const TRoomMember& member, std::int16_t mode) {
    const TRoomInfo& room = room_.Records.Room;
    const bool free = mode == 1 ? room.FreePublicMic != 0 : room.FreePrivateMic != 0;
    if (!free && member.Role() < room_roles::TempManager && static_cast<std::int16_t>(member.Level()) <= 100)
        return TakeMicNoRight;
    const std::int16_t kind = member.User.MicKind;
    if (mode == 1) {
        if (kind == 1)
            return TakeMicAlreadyQueued;
        // A full line matters only while no slot is free; having no free slot alone just means
        // waiting.
        if (!FreeSlot() && waiting_.size() >= WaitingLimit)
            return TakeMicFull;
        return 0;
    }
    if (kind == mode)
        return TakeMicSameState;
    // Only somebody not yet on a private microphone adds to the count. With ten in use, a change
    // from kind 2 to kind 3 still passes, while a newcomer is refused.
    if (kind < 2 && PrivateCount() >= PrivateLimit)
        return TakeMicNoPrivate;
    return 0;
}

void TDemoMics::OnTake(TRoomMember& member, const TTakeMic& request) {
    if (request.Mode < 1 || request.Mode > 4) {
        qInfo("roomserver: a microphone of mode %d asked by %d; dropped", request.Mode, member.Id());
        return;
    }
    if (const std::uint32_t code = TakeRefusal(member, request.Mode); code != 0)
        return room_.Members.Send(member, TakeMicRefused(code));
    // The member is his own actor here. The reason is used only if Put has to release a microphone
    // of the other sort first.
    Put(member, member, request.Mode, request.Mode == 1 ? ReleasedForPublic : ReleasedForPrivate);
}

void TDemoMics::OnRelease(TRoomMember& member, const TReleaseMic&) {
    if (member.User.MicKind >= 1)
        Release(member, RefOf(member), ReleasedByUser);
    // The answer is sent even when there was nothing to release.
    room_.Members.Send(member, ReleaseMicAnswer());
}

// Unlike taking a microphone oneself, an invitation never puts the target in line: without a free
// slot it is refused.
std::uint32_t TDemoMics::InviteRefusal(const TRoomMember& actor, const TRoomMember& target,
                                       std::int16_t kind) {
    if (!room_roles::Outranks(actor, target))
        return InviteTooHigh;
    if (kind == 1 && target.User.MicKind == 1)
        return InviteAlreadyPublic;
    if (kind == 1 && !FreeSlot())
        return InviteFull;
    if (kind == 3 && target.User.MicKind == 3)
        return InviteAlreadyVip;
    return 0;
}

void TDemoMics::OnInvite(TRoomMember& actor, const TInviteToMic& request) {
    if (request.MicKind < 1 || request.MicKind > 4 || request.UserId == actor.Id()) {
        qInfo("roomserver: an invitation of %d to %d, kind %d; dropped", actor.Id(), request.UserId,
              request.MicKind);
        return;
    }
    if (actor.Role() < room_roles::RoomManager)
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr)
        return room_.Members.Send(actor, InviteRefused(InviteAbsent));
    if (const std::uint32_t code = InviteRefusal(actor, *target, request.MicKind); code != 0)
        return room_.Members.Send(actor, InviteRefused(code));
    // Kinds 1 and 3 already had their own refusal codes for this case, so this silent return
    // serves kinds 2 and 4.
    if (target->User.MicKind == request.MicKind)
        return;
    const std::int16_t reason = request.MicKind == 1   ? ReleasedInvitedToPublic
                                : request.MicKind == 3 ? ReleasedInvitedToVip
                                                       : ReleasedForPrivate;
    Put(*target, actor, request.MicKind, reason);
}

void TDemoMics::OnCancel(TRoomMember& actor, const TCancelUserMic& request) {
    if (actor.Role() < room_roles::RoomManager)
        return room_.Members.Send(actor, NoRight());
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr || target->User.MicKind < 1)
        return;
    // A manager may always take himself off; the rank comparison applies only to other members.
    if (target != &actor && !room_roles::Outranks(actor, *target))
        return room_.Members.Send(actor, NoRight());
    Release(*target, RefOf(actor), target == &actor ? ReleasedByUser : ReleasedByManager);
}

// Callers must have ruled out a member who is already on the public microphone asking for it
// again. The old kind is saved first because Release resets it, and the message at the end still
// has to report it.
void TDemoMics::Put(TRoomMember& member, const TRoomMember& actor, std::int16_t kind,
                    std::int16_t switchReason) {
    const std::int16_t old = member.User.MicKind;
    // Going from 1 to 3 crosses between public and private and is announced as a release first.
    // Going from 2 to 3 is not: everyone sees one change message, and PlaceMedia replaces the
    // stream.
    if (old >= 1 && (old == 1) != (kind == 1))
        Release(member, RefOf(actor), switchReason);
    // Must be set before PlaceMedia, which opens the relay's stream under the member's current
    // kind.
    member.User.MicKind = kind;
    const std::optional<std::int16_t> slot = kind == 1 ? FreeSlot() : std::nullopt;
    if (kind == 1 && !slot) {
        member.MicIndex = WaitingSlot;
        waiting_.push_back(member.Id());
    } else {
        // A private microphone has no slot and gets -1, which keeps it out of the count in
        // FreeSlot.
        member.MicIndex = slot.value_or(-1);
        PlaceMedia(member);
    }
    const TMicTaken change{.ActorId = actor.Id(),
                           .ActorNick = actor.User.Nickname,
                           .UserId = member.Id(),
                           .Nickname = member.User.Nickname,
                           .OldKind = old,
                           .NewKind = static_cast<std::uint16_t>(kind),
                           .MicIndex = SlotField(member),
                           .MediaIp1 = member.MediaIp1,
                           .MediaIp2 = member.MediaIp2,
                           .MediaPort = member.MediaPort};
    room_.Members.Broadcast(change.Write());
}

// Clears everything the microphone left on the member, tells the room and then lets the line move.
void TDemoMics::Release(TRoomMember& member, const TUserRef& actor, std::int16_t reason,
                        int exceptConnection) {
    // The slot and whether it was a real one are worked out before the fields are reset, as both
    // the message and the last step need them.
    const std::uint16_t slot = SlotField(member);
    const bool heldSlot = member.User.MicKind == 1 && member.MicIndex >= 0 && member.MicIndex < PublicSlots;
    if (member.User.MicKind == 1 && member.MicIndex == WaitingSlot)
        std::erase(waiting_, member.Id());
    CloseMedia(member);
    member.User.MicKind = -1;
    member.MicIndex = -1;
    member.MediaIp1 = 0;
    member.MediaIp2 = 0;
    member.MediaPort = 0;
    member.Viewers.clear();
    room_.Members.Broadcast(MicReleased(actor, RefOf(member), slot, reason), exceptConnection);
    // Comes after the broadcast, so that clients see the slot released before they see the next
    // member take it. Leaving the line or a private microphone frees no public slot.
    if (heldSlot)
        MoveQueueUp();
}

// Each pass seats one member and then looks for a slot again, so several free slots are filled in
// one call. An id that no longer belongs to a waiting member is thrown away and the next one gets
// the slot.
void TDemoMics::MoveQueueUp() {
    while (!waiting_.empty()) {
        const std::optional<std::int16_t> slot = FreeSlot();
        if (!slot)
            return;
        TRoomMember* next = room_.Members.Find(waiting_.front());
        waiting_.pop_front();
        if (next == nullptr || next->User.MicKind != 1 || next->MicIndex != WaitingSlot)
            continue;
        next->MicIndex = *slot;
        PlaceMedia(*next);
        // From the queue to the slot: the same kind, now with media.
        const TMicTaken change{.ActorId = next->Id(),
                               .ActorNick = next->User.Nickname,
                               .UserId = next->Id(),
                               .Nickname = next->User.Nickname,
                               .OldKind = 1,
                               .NewKind = 1,
                               .MicIndex = SlotField(*next),
                               .MediaIp1 = next->MediaIp1,
                               .MediaIp2 = next->MediaIp2,
                               .MediaPort = next->MediaPort};
        room_.Members.Broadcast(change.Write());
    }
}

// Expects the member's kind to be set already, and fills in the address and port that the change
// message will carry.
void TDemoMics::PlaceMedia(TRoomMember& member) {
    corvane::media::TMediaRelay* relay = room_.Media != nullptr ? room_.Media->Relay : nullptr;
    if (relay == nullptr) {
        member.MediaIp1 = member.Address;
        member.MediaIp2 = member.Address;
        // User id 123456 gets port 30000 + 3456 = 33456.
        member.MediaPort = static_cast<std::uint16_t>(MediaPortBase + member.User.UserId % 10000);
        return;
    }
    // A new kind is a new stream: the viewers of the old one are cut off.
    CloseMedia(member);
    const auto port = relay->OpenMic(member.User.UserId, static_cast<std::uint16_t>(member.User.MicKind));
    // The member keeps the microphone even so, with port 0, which CloseMedia takes as nothing to
    // close.
    if (!port)
        qWarning("roomserver: no media port left for %d", member.Id());
    member.MediaIp1 = relay->MediaIp(0);
    member.MediaIp2 = relay->MediaIp(1);
    member.MediaPort = port.value_or(0);
}

// Setting the port to 0 makes a second call harmless, which matters because both Release and
// PlaceMedia call this without asking whether a stream is open.
void TDemoMics::CloseMedia(TRoomMember& member) {
    if (room_.Media != nullptr && room_.Media->Relay != nullptr && member.MediaPort != 0)
        room_.Media->Relay->CloseMic(member.MediaPort);
    member.MediaPort = 0;
}

// Finds the lowest free slot from the members' own indexes, so there is no separate table to keep
// in step. With slots 0 and 2 held it returns 1. The upper bound leaves out waiting members, whose
// index lies just past the array.
std::optional<std::int16_t> TDemoMics::FreeSlot() {
    std::array<bool, PublicSlots> used{};
    for (const TRoomMember* member : room_.Members.InOrder())
        if (member->User.MicKind == 1 && member->MicIndex >= 0 && member->MicIndex < PublicSlots)
            used[static_cast<std::size_t>(member->MicIndex)] = true;
    for (int slot = 0; slot < PublicSlots; ++slot)
        if (!used[static_cast<std::size_t>(slot)])
            return static_cast<std::int16_t>(slot);
    return std::nullopt;
}

int TDemoMics::PrivateCount() {
    int count = 0;
    for (const TRoomMember* member : room_.Members.InOrder())
        count += member->User.MicKind >= 2 ? 1 : 0;
    return count;
}
