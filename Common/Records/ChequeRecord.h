#pragma once
// One cheque given.
// 88 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Common/DateTime.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TChequeRecord {
    static constexpr std::size_t Size = 88;

    std::array<std::uint8_t, 4> Unused0{};  // not used: kept as received
    std::int16_t PictureId = 0;
    std::int16_t Amount = 0;    // units of 10,000 coins
    std::int32_t SenderId = 0;  // 0 or less: no cheque (compared signed)
    std::string SenderNick;
    std::uint32_t ReceiverId = 0;
    std::string ReceiverNick;
    TDateTime GiveTime;

    // Reads the record at the reader's position; a short packet fails the reader.
    static TChequeRecord Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TChequeRecord&, const TChequeRecord&) = default;
};
