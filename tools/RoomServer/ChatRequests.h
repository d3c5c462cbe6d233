/*
 * Holds one plain struct per chat-side request, each with a static Decode that gives a filled
 * value or nothing. The structs own their texts as strings, so a decoded request stays usable
 * after the packet's bytes are gone. Who sent it is kept in Origin.
 */
#pragma once
// The chat-side requests a client sends: chat lines, window shakes, dice,
// notices and horns, decoded from their exact layouts.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/RoomServer/RoomRequest.h"

struct TChatRequest {
    TRequestOrigin Origin;
    std::int32_t ToUserId = 0;  // 0: everyone
    std::string ToNickname;
    std::uint8_t Stealthily = 0;
    std::uint8_t AutoReply = 0;
    std::string Html;
    static std::optional<TChatRequest> Decode(std::span<const std::uint8_t> packet);
};

// Two user ids live here: Origin.UserId is read from the packet's head, UserId from behind the
// nickname.
struct TShakeRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::int32_t UserId = 0;
    static std::optional<TShakeRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TDiceRequest {
    TRequestOrigin Origin;
    std::uint16_t Value = 0;
    static std::optional<TDiceRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TTempNoticeRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::string Text;
    static std::optional<TTempNoticeRequest> Decode(std::span<const std::uint8_t> packet);
};

// Decode fills only UserId and Session of Origin; the room id has its own field.
struct TSystemNoticeRequest {
    TRequestOrigin Origin;
    std::uint32_t RoomId = 0;
    std::string Text;
    static std::optional<TSystemNoticeRequest> Decode(std::span<const std::uint8_t> packet);
};

struct THornRequest {
    TRequestOrigin Origin;
    std::uint32_t RoomId = 0;
    std::uint16_t Kind = 0;  // 0 room horn, 1 world horn
    std::string OwnNick;
    std::string Text;
    static std::optional<THornRequest> Decode(std::span<const std::uint8_t> packet);
};
