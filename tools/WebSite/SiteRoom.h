#pragma once
// A room as the web site lists it.

#include <cstdint>
#include <string>

struct TSiteRoom {
    std::uint32_t RoomId = 0;
    std::string Name;
    std::uint16_t Port = 0;  // its room server's port
    bool HasPassword = false;
    std::int32_t AreaId = 1;  // the hall area (navigation entry) it belongs to
};
