#pragma once
// The moderation requests a client sends: managers, punishments, chat bans
// and seals.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/RoomServer/RoomRequest.h"

struct TManagerRequest {
    TRequestOrigin Origin;
    std::int32_t UserId = 0;
    // Appointing or dismissing a temporary manager.
    static std::optional<TManagerRequest> Decode(std::span<const std::uint8_t> packet);
    // Appointing a room manager: the user id lies 2 bytes further on.
    static std::optional<TManagerRequest> DecodeRoomManager(std::span<const std::uint8_t> packet);
};

struct TPunishRequest {
    TRequestOrigin Origin;
    std::uint8_t Kind = 0;  // 1 kick, 2 kick and blacklist, 3 kick and ban the address, 4 blacklist
    std::int32_t UserId = 0;
    static std::optional<TPunishRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TBanChatRequest {
    TRequestOrigin Origin;
    std::int32_t UserId = 0;
    std::uint32_t Kind = 0;
    std::uint32_t DurationMs = 0;
    std::uint8_t On = 0;
    static std::optional<TBanChatRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TSealRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::uint32_t RoomId = 0;
    std::int32_t UserId = 0;
    std::string TargetNick;
    std::int32_t SealId = -1;  // clearing: not sent
    static std::optional<TSealRequest> Decode(std::span<const std::uint8_t> packet);
    static std::optional<TSealRequest> DecodeClear(std::span<const std::uint8_t> packet);
};
