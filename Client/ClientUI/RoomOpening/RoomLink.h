#pragma once
// A room link of the hall page: "room:" followed by comma-separated fields
// (room id, an unused field, port, password flag and an optional hidden flag).

#include <cstdint>
#include <optional>
#include <string_view>

struct TRoomLink {
    static constexpr std::uint16_t DefaultPort = 10086;

    std::int32_t RoomId = 0;
    std::uint16_t Port = DefaultPort;
    bool HasPassword = false;
    // Set only when the link has the fifth field; otherwise the hidden-entry
    // question decides.
    std::optional<bool> Hidden;

    // True when the address's scheme (the text before its first ":") is
    // exactly "room": the hall then cancels the navigation whatever follows.
    static bool IsRoomAddress(std::string_view address);
    // The link of a room address, or nothing when it has fewer than four
    // fields or is no room address. A room id or port that is not a number
    // takes 0 or DefaultPort.
    static std::optional<TRoomLink> Parse(std::string_view address);
};
