/*
 * Lays a packet out as header bytes followed by the body; given only a command, the other header
 * fields keep their defaults.
 */
#include "tools/RoomServer/RoomPacket.h"

#include "Platform/Base/ByteWriter.h"

std::vector<std::uint8_t> TRoomPacket::Build(std::uint32_t cmd, std::span<const std::uint8_t> body) {
    TMsgHeader header;
    header.Cmd = cmd;
    return Build(header, body);
}

std::vector<std::uint8_t> TRoomPacket::Build(const TMsgHeader& header, std::span<const std::uint8_t> body) {
    corvane::ByteWriter w;
    header.Write(w);
    w.Bytes(body);
    return w.Take();
}
