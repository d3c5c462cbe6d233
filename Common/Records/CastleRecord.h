#pragma once
// The castle king and queen.
// 84 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Common/DateTime.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TCastleRecord {
    static constexpr std::size_t Size = 84;

    std::int32_t KingId = 0;  // 0 or less: no king yet (compared signed)
    std::string KingNick;
    std::uint32_t QueenId = 0;
    std::string QueenNick;
    TDateTime SinceTime;
    std::uint32_t Cavalry = 0;

    // Reads the record at the reader's position; a short packet fails the reader.
    static TCastleRecord Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TCastleRecord&, const TCastleRecord&) = default;
};
