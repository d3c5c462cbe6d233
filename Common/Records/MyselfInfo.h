#pragma once
// The logged-in user as the room server sees them. Session and the four ticks
// are the engine's own bookkeeping, kept in the same block.
// 168 bytes on the wire, little-endian, packed.

#include <array>
#include <cstdint>
#include <string>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/ByteWriter.h"

struct TMyselfInfo {
    static constexpr std::size_t Size = 168;

    std::int32_t UserId = 0;  // 0 before the first entry, -1 while logging in, the real id once in
    std::string Nickname;
    std::string EnterKey;                     // sent back unchanged when entering
    std::array<std::uint8_t, 34> Unused70{};  // not used: kept as received
    std::uint16_t FaceIndex = 0;
    std::int32_t Score = 0;
    std::int32_t Gold = 0;
    std::uint16_t Role = 0;
    std::uint16_t Level = 0;
    std::array<std::uint8_t, 2> Unused118{};  // not used: kept as received
    std::uint32_t SessionA = 0;
    std::uint16_t SessionB = 0;
    std::array<std::uint8_t, 6> Unused126{};  // not used: kept as received
    std::uint32_t MediaIp1 = 0;               // network byte order
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    std::int16_t MicKind = -1;                // 1 public, 2 to 4 private kinds, -1 none
    std::int16_t MicIndex = -1;               // public slot, -1 none
    std::array<std::uint8_t, 1> Unused146{};  // not used: kept as received
    std::uint8_t ChatBanned = 0;
    std::uint32_t Session = 0;
    std::uint32_t KeepaliveSentTick = 0;
    std::uint32_t KeepaliveAnswerTick = 0;
    std::uint32_t LoginTick = 0;
    std::uint32_t GiftTick = 0;

    // Reads the record at the reader's position; a short packet fails the reader.
    static TMyselfInfo Read(corvane::ByteReader& r);
    void Write(corvane::ByteWriter& w) const;

    friend bool operator==(const TMyselfInfo&, const TMyselfInfo&) = default;
};
