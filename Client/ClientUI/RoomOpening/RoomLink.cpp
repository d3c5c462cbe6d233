/*
 * Turns a room address into a TRoomLink: the scheme is checked, the rest is cut at commas and each
 * field is converted on its own. The fields are views into the caller's text, which must stay
 * alive until Parse returns.
 */
#include "Client/ClientUI/RoomOpening/RoomLink.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// Empty fields keep their place: "7,,80,1" gives four, and an empty text gives one empty field.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::int64_t> Number(std::string_view field) {
    // std::from_chars accepts a minus sign but no plus.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the field: "12a" stops early and is refused.
    if (error != std::errc{} || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

std::int32_t RoomIdOf(std::string_view field) {
    const auto value = Number(field);
    // Checked before narrowing, so 2147483648 gives 0 instead of wrapping to a negative id.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(*value);
}

std::uint16_t PortOf(std::string_view field) {
    const auto value = Number(field);
    // 65536 falls back to the default port, while 0 is in range and kept.
    if (!value || *value < 0 || *value > std::numeric_limits<std::uint16_t>::max())
        return TRoomLink::DefaultPort;
    return static_cast<std::uint16_t>(*value);
}

}  // namespace

bool TRoomLink::IsRoomAddress(std::string_view address) {
    const auto colon = address.find(':');
    return colon != std::string_view::npos && address.substr(0, colon) == "room";
}

std::optional<TRoomLink> TRoomLink::Parse(std::string_view address) {
    if (!IsRoomAddress(address))
        return std::nullopt;
    const auto fields = SplitFields(address.substr(address.find(':') + 1));
    if (fields.size() < 4)
        return std::nullopt;
    TRoomLink link;
    link.RoomId = RoomIdOf(fields[0]);
    link.Port = PortOf(fields[2]);
    link.HasPassword = fields[3] == "1";
    if (fields.size() >= 5)
        link.Hidden = fields[4] == "1";
    return link;
}
