#pragma once
// One user present in the room.
// 55 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TRoomUserInfo {
    static constexpr std::size_t Size = 55;

    std::uint32_t UserId = 0;
    std::string Nickname;
    std::uint16_t FaceIndex = 0;
    std::array<std::uint8_t, 2> Unused38{};  // not used: kept as received
    std::int16_t MicKind = -1;               // -1 none
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::uint16_t StarTitle = 0;  // 2016 to 2023, else none
    std::uint8_t HasCamera = 0;
    std::uint8_t Hidden = 0;
    std::uint8_t ChatBanned = 0;
    std::int32_t SealId = -1;  // -1 none

    // Reads the record at the reader's position; a short packet fails the reader.
    static TRoomUserInfo Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TRoomUserInfo&, const TRoomUserInfo&) = default;
};
