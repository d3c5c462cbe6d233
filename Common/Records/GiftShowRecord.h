#pragma once
// One gift given in a room.
// 153 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Common/DateTime.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TGiftShowRecord {
    static constexpr std::size_t Size = 153;

    std::uint32_t SenderId = 0;
    std::string SenderNick;
    std::uint32_t ReceiverId = 0;
    std::string ReceiverNick;
    std::uint32_t GiftId = 0;
    std::uint32_t Count = 0;
    std::string GiftName;
    TDateTime GiveTime;
    std::string GiftText;
    std::uint16_t Platform = 0;  // sister platform of the giver (1 or 2)
    std::uint8_t FromPlatform = 0;

    // Reads the record at the reader's position; a short packet fails the reader.
    static TGiftShowRecord Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TGiftShowRecord&, const TGiftShowRecord&) = default;
};
