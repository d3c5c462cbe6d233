#pragma once
// Layouts of the requests the engine sends on its own: the room login, the
// entry confirmation, the keepalive and the leave. Each is built whole in a
// zero-filled buffer of its exact size.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Base/ByteWriter.h"

struct TMyselfInfo;

struct TRoomLoginRequest {
    std::int32_t UserId = 0;
    std::string PasswordDigest;
    std::string MacAddress;
    std::int32_t RoomId = 0;
    std::string RoomPassword;
    std::uint8_t VideoDeviceFlag = 0;
    std::uint8_t Hidden = 0;
};

namespace engine_requests {

constexpr std::size_t RoomLoginSize = 125;
constexpr std::size_t EnterRoomSize = 62;
constexpr std::size_t KeepaliveSize = 28;
constexpr std::size_t LeaveRoomSize = 32;

// A zero-filled request of `size` bytes whose header carries the own session
// values, with the own session at 20 and the own id at 24; the writer stands at 28.
corvane::ByteWriter StandardRequest(std::uint32_t cmd, std::size_t size, const TMyselfInfo& myself);
// A zero-filled request of `size` bytes with no session values; the writer stands at 20.
corvane::ByteWriter NoSessionRequest(std::uint32_t cmd, std::size_t size);

std::vector<std::uint8_t> RoomLogin(const TRoomLoginRequest& login);
std::vector<std::uint8_t> EnterRoom(const TMyselfInfo& myself);
std::vector<std::uint8_t> Keepalive(const TMyselfInfo& myself);
std::vector<std::uint8_t> LeaveRoom(const TMyselfInfo& myself, std::uint32_t roomId);

}  // namespace engine_requests
