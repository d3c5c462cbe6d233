#pragma once
// The requests about the room and its users: saving settings and notices,
// the own information, favourites and look-ups.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Common/Records/RoomInfo.h"
#include "tools/RoomServer/RoomRequest.h"

struct TSaveRoomInfoRequest {
    TRequestOrigin Origin;
    TRoomInfo Room;
    static std::optional<TSaveRoomInfoRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TSaveNoticeRequest {
    TRequestOrigin Origin;
    std::uint16_t Index = 0;
    std::string Text;
    static std::optional<TSaveNoticeRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TModifyInfoRequest {
    TRequestOrigin Origin;
    std::string PasswordDigest;
    std::string Nickname;
    std::string NewPasswordDigest;  // empty: unchanged
    std::uint16_t FaceIndex = 0;
    static std::optional<TModifyInfoRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TFavoriteRequest {
    TRequestOrigin Origin;
    std::uint32_t RoomId = 0;
    static std::optional<TFavoriteRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TLookupRequest {
    TRequestOrigin Origin;
    std::int32_t UserId = 0;
    // The details of a user.
    static std::optional<TLookupRequest> DecodeUserInfo(std::span<const std::uint8_t> packet);
    // The address of a user.
    static std::optional<TLookupRequest> DecodeUserIp(std::span<const std::uint8_t> packet);
};
