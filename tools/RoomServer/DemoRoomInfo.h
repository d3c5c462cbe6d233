#pragma once
// The settings of a room of the demo community: everything allowed, gifts
// every 100 ms, entries and departures shown, owned by `ownerId` (0: nobody).

#include <cstdint>
#include <string>

#include "Common/Records/RoomInfo.h"

TRoomInfo DemoRoomInfo(std::uint32_t roomId, std::string name, std::uint32_t ownerId = 0);
