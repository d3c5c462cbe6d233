#pragma once
// The room to enter, as the room window hands it to the engine (in memory
// only); the fields are the arguments of entering a room, in this order.

#include <cstdint>
#include <string>

struct TRoomLoginInfo {
    std::int32_t RoomId = 0;
    std::int32_t UserId = 0;
    std::string RoomPassword;
    std::string PasswordDigest;  // MD5 of the account password, lower-case hex
    std::uint16_t Port = 0;      // room server port
    std::uint8_t Hidden = 0;     // enter hidden

    friend bool operator==(const TRoomLoginInfo&, const TRoomLoginInfo&) = default;
};
