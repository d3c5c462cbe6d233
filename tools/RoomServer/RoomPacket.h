#pragma once
// A packet as the room server of the demo community received it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Common/MsgHeader.h"

struct TRoomPacket {
    // The connection that sent it.
    int connection = 0;
    // The whole packet, exactly as received.
    std::vector<std::uint8_t> bytes;
    // Empty when the packet is shorter than a header.
    std::optional<TMsgHeader> header;

    // A packet of `cmd` with the given body, the rest of the header zero.
    static std::vector<std::uint8_t> Build(std::uint32_t cmd, std::span<const std::uint8_t> body = {});
    static std::vector<std::uint8_t> Build(const TMsgHeader& header, std::span<const std::uint8_t> body = {});
};
