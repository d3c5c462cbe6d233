#pragma once
// One occupied microphone.
// 62 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TMicInfo {
    static constexpr std::size_t Size = 62;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::array<std::uint8_t, 2> Unused36{};  // not used: kept as received
    std::uint16_t MicKind = 0;
    std::array<std::uint8_t, 2> Unused40{};  // not used: kept as received
    std::uint16_t MicIndex = 0;
    std::uint32_t MediaIp1 = 0;  // network byte order
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    std::array<std::uint8_t, 8> Unused54{};  // not used: kept as received

    // Reads the record at the reader's position; a short packet fails the reader.
    static TMicInfo Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TMicInfo&, const TMicInfo&) = default;
};
