#pragma once
// The demo room's member table, shared by every part of the room: who is
// logged in on which link, who entered and in what order, and sending to one
// member, to some or to all.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "tools/RoomServer/RoomMember.h"

class TDemoRoomServer;

class TRoomMembers {
public:
    explicit TRoomMembers(TDemoRoomServer& server) : server_(server) {}

    // Adds or replaces the member of its connection.
    TRoomMember& Add(TRoomMember member);
    // The member of a connection, entered or not.
    TRoomMember* AtConnection(int connection);
    // The entered member of a connection.
    TRoomMember* Entered(int connection);
    // The entered member with this user id.
    TRoomMember* Find(std::int32_t userId);
    // The member with this user id, entered or not.
    TRoomMember* AnyWithId(std::int32_t userId);
    void MarkEntered(TRoomMember& member);
    // Takes the member of a connection out of the table.
    std::optional<TRoomMember> Take(int connection);

    // Entered members in order of entry.
    std::vector<TRoomMember*> InOrder();
    std::vector<std::int32_t> Ids();

    void Send(const TRoomMember& member, std::span<const std::uint8_t> packet);
    // To every entered member but the one on `exceptConnection`.
    void Broadcast(std::span<const std::uint8_t> packet, int exceptConnection = 0);
    // To every entered member for whom `pick` holds. The packet is framed
    // once and the same bytes go to every one of them.
    void SendWhere(std::span<const std::uint8_t> packet, const std::function<bool(const TRoomMember&)>& pick);

private:
    void Unlist(const TRoomMember& member);

    TDemoRoomServer& server_;
    std::map<int, TRoomMember> members_;             // by connection
    std::map<std::uint64_t, TRoomMember*> byEntry_;  // entered members, in order of entry
    std::uint64_t nextEntry_ = 1;
};
