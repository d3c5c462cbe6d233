#pragma once
// What a login server answers the hall, read from one of its packets: the
// version answer or the login answer. A packet of another command, or one
// that does not read, is neither. An accepted login's room servers come
// checked and in the order the hall tries them. The login server is outside
// the program's control: nothing here trusts its bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/ClientUI/Hall/RoomServerEntry.h"
#include "Common/Messages/LoginMessages.h"

struct TLoginServerAnswer {
    std::optional<TVersionAns> Version;
    std::optional<TLoginAns> Login;
    // Of an accepted login: its room servers, as OrderRoomServers gives them.
    std::vector<TRoomServerEntry> RoomServers;

    static TLoginServerAnswer Read(std::uint32_t cmd, TPacketView packet);

    // A number typed or sent as text: decimal, the whole text; nothing otherwise.
    static std::optional<std::int32_t> AccountNumber(const std::string& text);
    // "host,line" entries: empty ones and those without a numeric line are
    // skipped; entries on `lineCode` go to the front, the last one first.
    static std::vector<TRoomServerEntry> OrderRoomServers(const std::vector<std::string>& entries,
                                                          std::uint16_t lineCode);
    // The address bytes in network order of a dotted address, 0 for anything
    // else (a host name is not looked up here: that would block the event loop).
    static std::uint32_t DottedAddress(const std::string& text);
};
