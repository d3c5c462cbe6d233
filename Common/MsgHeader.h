#pragma once
// The 20-byte header in front of every packet of the login and room servers.

#include <cstdint>
#include <optional>
#include <span>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

constexpr std::uint32_t PACKET_MARKER = 8214;

struct TMsgHeader {
    static constexpr std::size_t Size = 20;

    std::uint32_t Marker = PACKET_MARKER;
    std::uint32_t Cmd = 0;
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;

    void Write(corvane::ByteWriter& w) const;
    // Reads the header at the reader's position; the reader fails on a short packet.
    static TMsgHeader Read(corvane::ByteReader& r);
    // The header of a received packet, or nothing when it is too short.
    static std::optional<TMsgHeader> Parse(std::span<const std::uint8_t> packet);
    // The command id of a received packet, or nothing when it has fewer than
    // 8 bytes: some answers are the marker and the id alone.
    static std::optional<std::uint32_t> PeekCmd(std::span<const std::uint8_t> packet);
    // The same for a packet that must start with the marker: nothing when it
    // starts with anything else.
    static std::optional<std::uint32_t> PeekMarkedCmd(std::span<const std::uint8_t> packet);
};
