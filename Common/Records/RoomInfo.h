#pragma once
// The room's settings; sent back whole when a manager saves them.
// 136 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TRoomInfo {
    static constexpr std::size_t Size = 136;

    std::uint32_t RoomId = 0;
    std::string RoomName;
    std::uint32_t OwnerId = 0;
    std::array<std::uint32_t, 4> ViceOwnerIds{};  // 0 = none
    std::uint8_t HasPassword = 0;
    std::string RoomPassword;
    std::array<std::uint8_t, 6> Unused110{};  // not used: kept as received
    std::uint32_t GiftIntervalMs = 0;         // pause between two queued gift lines
    std::array<std::uint8_t, 1> Unused120{};  // not used: kept as received
    std::uint8_t AllowDice = 0;
    std::uint8_t FreePublicMic = 0;
    std::uint8_t FreePrivateMic = 0;
    std::uint8_t RoomClosed = 0;
    std::uint8_t AllowColorWords = 0;
    std::uint8_t PublicChatOn = 0;
    std::uint8_t PrivateChatOn = 0;
    std::uint8_t TempNoticeOn = 0;
    std::uint8_t ShowEnterLeave = 0;
    std::array<std::uint8_t, 6> Unused130{};  // not used: kept as received

    // Reads the record at the reader's position; a short packet fails the reader.
    static TRoomInfo Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TRoomInfo&, const TRoomInfo&) = default;
};
