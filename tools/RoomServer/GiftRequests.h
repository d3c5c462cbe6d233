#pragma once
// The paid requests of the gift side: gifts, cheques and the score exchange.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/RoomServer/RoomRequest.h"

struct TGiftRequest {
    TRequestOrigin Origin;
    std::int32_t ReceiverId = 0;
    std::int32_t GiftId = 0;
    std::int32_t Count = 0;
    std::uint8_t WorldFlag = 0;
    std::string Text;
    static std::optional<TGiftRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TChequeRequest {
    TRequestOrigin Origin;
    std::uint32_t RoomId = 0;
    std::uint16_t PictureId = 0;
    std::uint16_t Amount = 0;  // units of 10,000 coins
    std::string OwnNick;
    std::int32_t ReceiverId = 0;
    std::string ReceiverNick;
    static std::optional<TChequeRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TExchangeRequest {
    TRequestOrigin Origin;
    std::int32_t Amount = 0;  // points to change
    static std::optional<TExchangeRequest> Decode(std::span<const std::uint8_t> packet);
};
