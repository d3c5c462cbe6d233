/*
 * Holds the decoded form of each microphone and video request, one struct per packet layout. A
 * static Decode builds the struct from the raw bytes and gives nullopt when the packet is too
 * short for its fields. Numbers keep the width and sign they have on the wire, and their values
 * are passed on unchecked.
 */
#pragma once
// The microphone and video requests a client sends.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tools/RoomServer/RoomRequest.h"

struct TTakeMicRequest {
    TRequestOrigin Origin;
    // Decode passes on other values too, negative ones included.
    std::int16_t Mode = 0;  // 1 public, 2 to 4 private kinds
    static std::optional<TTakeMicRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TReleaseMicRequest {
    TRequestOrigin Origin;
    static std::optional<TReleaseMicRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TInviteRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::int32_t UserId = 0;
    // Signed here but unsigned in TVideoAnswerRequest, so compare the two with care.
    std::int16_t MicKind = 0;
    static std::optional<TInviteRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TCancelMicRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::int32_t UserId = 0;
    static std::optional<TCancelMicRequest> Decode(std::span<const std::uint8_t> packet);
};

struct TVideoRequest {
    TRequestOrigin Origin;
    std::string OwnNick;
    std::int32_t HolderId = 0;
    static std::optional<TVideoRequest> Decode(std::span<const std::uint8_t> packet);
};

// Origin carries the user id alone, as the packet has no session. The kind, addresses and port are
// the client's own statement and are not compared with anything in Decode.
struct TVideoAnswerRequest {
    TRequestOrigin Origin;  // the holder
    std::string OwnNick;
    std::int32_t RequesterId = 0;
    std::uint16_t MicKind = 0;
    std::uint32_t MediaIp1 = 0;
    std::uint32_t MediaIp2 = 0;
    std::uint16_t MediaPort = 0;
    std::uint8_t Agree = 0;
    static std::optional<TVideoAnswerRequest> Decode(std::span<const std::uint8_t> packet);
};

// Of Origin only UserId is read from the packet.
struct TCloseVideoRequest {
    TRequestOrigin Origin;  // the viewer
    std::int32_t HolderId = 0;
    static std::optional<TCloseVideoRequest> Decode(std::span<const std::uint8_t> packet);
};

// Of Origin only UserId is read from the packet; the nickname comes next.
struct TCutViewerRequest {
    TRequestOrigin Origin;  // the holder
    std::string OwnNick;
    std::int32_t ViewerId = 0;
    static std::optional<TCutViewerRequest> Decode(std::span<const std::uint8_t> packet);
};
