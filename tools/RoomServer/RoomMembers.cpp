/*
 * Keeps two maps in step: members_ owns each member by connection, and byEntry_ points into it at
 * those who have entered, keyed by their entry number. A std::map leaves its elements in place
 * while others come and go, so such a pointer holds until its own member is erased. Add,
 * MarkEntered and Take therefore unlist a member before they replace, renumber or remove him.
 * Sending to several picks its targets from byEntry_ and reaches the links through the server by
 * connection id.
 */
#include "tools/RoomServer/RoomMembers.h"

#include <QtGlobal>

#include "Platform/Base/PacketFramer.h"

#include "tools/RoomServer/DemoRoomServer.h"

TRoomMember& TRoomMembers::Add(TRoomMember member) {
    const int connection = member.Connection;
    // The old entry number is lost once the member is overwritten, so his listing goes first;
    // otherwise that number would still point at this slot and could list the newcomer as entered.
    if (const TRoomMember* replaced = AtConnection(connection))
        Unlist(*replaced);
    TRoomMember& added = members_.insert_or_assign(connection, std::move(member)).first->second;
    if (added.Entered)
        byEntry_[added.EntryOrder] = &added;
    return added;
}

void TRoomMembers::MarkEntered(TRoomMember& member) {
    // Marking a member twice moves him to the end: with entries 1 and 2, marking the first again
    // leaves 2 and 3, not three listings for two members.
    Unlist(member);
    member.Entered = true;
    member.EntryOrder = nextEntry_++;
    byEntry_[member.EntryOrder] = &member;
}

void TRoomMembers::Unlist(const TRoomMember& member) {
    if (member.Entered)
        byEntry_.erase(member.EntryOrder);
}

TRoomMember* TRoomMembers::AtConnection(int connection) {
    const auto found = members_.find(connection);
    return found == members_.end() ? nullptr : &found->second;
}

TRoomMember* TRoomMembers::Entered(int connection) {
    TRoomMember* member = AtConnection(connection);
    return member != nullptr && member->Entered ? member : nullptr;
}

TRoomMember* TRoomMembers::Find(std::int32_t userId) {
    TRoomMember* member = AnyWithId(userId);
    return member != nullptr && member->Entered ? member : nullptr;
}

TRoomMember* TRoomMembers::AnyWithId(std::int32_t userId) {
    // A scan in order of connection, so if two links share an id the lowest connection is found.
    for (auto& [connection, member] : members_)
        if (member.Id() == userId)
            return &member;
    return nullptr;
}

std::optional<TRoomMember> TRoomMembers::Take(int connection) {
    const auto found = members_.find(connection);
    if (found == members_.end())
        return std::nullopt;
    // Must precede the move and the erase, which would leave byEntry_ pointing at a destroyed
    // member.
    Unlist(found->second);
    TRoomMember member = std::move(found->second);
    members_.erase(found);
    return member;
}

std::vector<TRoomMember*> TRoomMembers::InOrder() {
    std::vector<TRoomMember*> entered;
    entered.reserve(byEntry_.size());
    for (const auto& [order, member] : byEntry_)
        entered.push_back(member);
    return entered;
}

std::vector<std::int32_t> TRoomMembers::Ids() {
    std::vector<std::int32_t> ids;
    for (const TRoomMember* member : InOrder())
        ids.push_back(member->Id());
    return ids;
}

void TRoomMembers::Send(const TRoomMember& member, std::span<const std::uint8_t> packet) {
    server_.Send(member.Connection, packet);
}

void TRoomMembers::Broadcast(std::span<const std::uint8_t> packet, int exceptConnection) {
    SendWhere(packet, [exceptConnection](const TRoomMember& m) { return m.Connection != exceptConnection; });
}

void TRoomMembers::SendWhere(std::span<const std::uint8_t> packet,
                             const std::function<bool(const TRoomMember&)>& pick) {
    // The targets first: a link that fails while written to is removed later,
    // on the room's own turn, never under this loop.
    std::vector<int> targets;
    targets.reserve(byEntry_.size());
    for (const auto& [order, member] : byEntry_)
        if (pick(*member))
            targets.push_back(member->Connection);
    std::vector<std::uint8_t> frame;
    if (!corvane::PacketFramer::AppendFrame(frame, packet)) {
        qWarning("roomserver: a broadcast of %zu bytes cannot be framed; not sent", packet.size());
        return;
    }
    server_.SendFrame(targets, frame);
}
