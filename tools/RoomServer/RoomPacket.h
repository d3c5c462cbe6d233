#pragma once
// A packet as the room server of the demo community received it.

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/MsgHeader.h"

struct TRoomPacket {
    // The connection that sent it.
    int connection = 0;
    // The whole packet, exactly as received.
    std::vector<std::uint8_t> bytes;
    // Empty when the packet is shorter than a header.
    std::optional<TMsgHeader> header;
};
