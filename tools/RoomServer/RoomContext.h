#pragma once
// What every part of the demo room works on: the server that carries the
// packets, the member table, the accounts, the room's records and its
// worker thread. The room owns them all and outlives its parts.

#include <cstdint>
#include <vector>

#include "tools/RoomServer/DemoAccounts.h"
#include "tools/RoomServer/RoomMedia.h"
#include "tools/RoomServer/RoomMembers.h"
#include "tools/RoomServer/RoomRecords.h"

class TDemoRoomServer;
class TRoomWorker;

struct TRoomContext {
    TDemoRoomServer& Server;
    TRoomMembers& Members;
    TDemoAccounts& Accounts;
    TRoomRecords& Records;
    TRoomMedia* Media = nullptr;
    // Work the loop must not wait for.
    TRoomWorker* Worker = nullptr;

    // A line for the whole community, to whoever carries it to every room,
    // else to this room's members.
    void SpreadWorldLine(const std::vector<std::uint8_t>& line) const {
        if (Records.OnWorldLine)
            Records.OnWorldLine(line);
        else
            Members.Broadcast(line);
    }
};
